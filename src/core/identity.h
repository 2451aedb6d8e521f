#pragma once

#include <QString>

// The program's identity and the folders it decides. Set before anything
// reads a setting or a standard location.
namespace Identity {

void apply();

// <writable application data location>, which ends in /Tolvek/Quillmont.
QString dataDir();
QString logsDir();
QString backupsDir();

} // namespace Identity
