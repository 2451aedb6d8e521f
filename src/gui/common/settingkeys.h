#pragma once

#include <QString>

// The keys of the application settings store and their defaults.
namespace SettingKeys {

inline const QString AutoStart = QStringLiteral("general/autoStart");
inline const QString MinimizeToTray = QStringLiteral("general/minimizeToTray");
inline const QString ConfirmClean = QStringLiteral("clean/confirmClean");
inline const QString BackupRegistry = QStringLiteral("clean/backupRegistry");
// Where each page's deletions go: the Recycle Bin or nowhere.
inline const QString TrashJunk = QStringLiteral("clean/trashJunk");
inline const QString TrashBrowser = QStringLiteral("clean/trashBrowser");
inline const QString TrashLargeFiles = QStringLiteral("clean/trashLargeFiles");
// Days a backup in the backups folder is kept; 0 keeps every one.
inline const QString BackupKeepDays = QStringLiteral("backup/keepDays");
constexpr int DefaultBackupKeepDays = 30;
// The list the scans leave out; the command line reads the same key.
extern const QString Exclusions;

// The stored choice, or the key's default when nothing is stored: on for
// confirming, for the registry backup and for large files to the Recycle
// Bin, off for the rest.
bool isOn(const QString& key);
int backupKeepDays();
// Makes the stored exclusions the ones the scans honour from now on.
void applyExclusions();

} // namespace SettingKeys
