#pragma once

#include <QString>

// The keys of the application settings store and their defaults.
namespace SettingKeys {

inline const QString AutoStart = QStringLiteral("general/autoStart");
inline const QString MinimizeToTray = QStringLiteral("general/minimizeToTray");
inline const QString ConfirmClean = QStringLiteral("clean/confirmClean");
inline const QString BackupRegistry = QStringLiteral("clean/backupRegistry");

// The stored choice, or the key's default when nothing is stored: off for
// the two general switches, on for confirming and for the registry backup.
bool isOn(const QString& key);

} // namespace SettingKeys
