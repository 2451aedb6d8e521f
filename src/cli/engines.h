#pragma once

#include <QProcessEnvironment>
#include <QSet>
#include <QString>

#include <memory>

class BrowserCleaner;
class JunkCleaner;
class RegistryCleaner;

// The engines the command-line program drives, made and configured as the
// window program makes them, and what the commands list of them.
namespace Engines {

// With their rule tables loaded; null with an error text when the rules
// cannot be read. The junk rules expand their paths in the environment.
std::unique_ptr<JunkCleaner> junk(const QProcessEnvironment& environment, QString* error);
std::unique_ptr<BrowserCleaner> browser(QString* error);
std::unique_ptr<RegistryCleaner> registry();

// Every category id the engine can ever produce: junk rule ids, a browser
// key joined to a browser rule id, the registry checks.
QSet<QString> categoryIds(const JunkCleaner& engine);
QSet<QString> categoryIds(const BrowserCleaner& engine);
QSet<QString> categoryIds(const RegistryCleaner& engine);

// The rule table as text or JSON, under the engine's name.
QString rulesListing(const QString& name, const JunkCleaner& engine, bool json);
QString rulesListing(const QString& name, const BrowserCleaner& engine, bool json);

} // namespace Engines
