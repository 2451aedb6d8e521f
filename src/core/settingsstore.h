#pragma once

#include <QSettings>

// The application settings store: INI text whose keys are read in the case
// they are written, on every platform. Qt's own INI format writes the group
// "general" as "[%General]" and reads it back as "General", which only
// Windows, where its keys ignore case, hides. Files written that way are
// read here as "general", a repeated section's later keys winning.
namespace SettingsStore {

// Registered on first use.
QSettings::Format format();

// The store in user scope under the application's organisation and name
// (<config>/Tolvek/Quillmont.ini); the caller owns it.
QSettings* open();

// The format's reader and writer.
bool readIni(QIODevice& device, QSettings::SettingsMap& map);
bool writeIni(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace SettingsStore
