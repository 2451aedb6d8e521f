#pragma once

#include "engine/cleanengine.h"

#include <QSet>
#include <QString>

#include <memory>

// The engines the command-line program drives, made and configured as the
// window program makes them.
namespace Engines {

// "junk", "browser" or "registry", with its rule table loaded; null with an
// error text when the rules cannot be read.
std::unique_ptr<CleanEngine> create(const QString& name, QString* error);

// Every category id the engine can ever produce.
QSet<QString> categoryIds(const QString& name, const CleanEngine& engine);

void setBackupPath(CleanEngine& registryEngine, const QString& path);

QString rulesListing(const QString& name, const CleanEngine& engine, bool json);

// Applies a registry-editor file; returns the command's exit code.
int importRegistryFile(const QString& path);

} // namespace Engines
