#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The registry backups a user can go back to: the files the registry clean
// and the startup entry removal wrote, what each holds, restoring one, and
// letting old ones go.
namespace BackupCatalog {

// However old, this many of the newest backups always stay.
constexpr int alwaysKept = 5;

struct Entry
{
    QString path;
    QDateTime time; // from the name's time stamp, else the file's modification time
    qint64 size = 0;
    bool registryFile = true; // false: a copy of a Startup-folder file
    int keys = 0;             // key sections, kept and deleted
    int values = 0;           // value lines, set and deleted
    QString note;             // the file's own description, such as the startup entry it holds
    // Set when a registry file does not parse; keys and values then count
    // what came before that line.
    QString error;
    int errorLine = 0;

    QString name() const;
};

// An Entry's or a RestoreResult's reading or parsing error in the user's
// language.
QString errorText(const QString& error);

// What the clean and the startup removal wrote: registry_backup_*.reg and
// startup_backup_* (in the backups folder any .reg counts as well).
bool isBackupName(const QString& fileName, bool backupsFolder);

// Reads one file.
Entry read(const QString& path);
// The backups in the folders, newest first; a file found twice is listed
// once. backupsFolder is the one whose every .reg is a backup.
QList<Entry> list(const QString& backupsFolder, const QStringList& otherFolders);

struct Changes
{
    int keysCreated = 0;
    int keysDeleted = 0;
    int valuesSet = 0;
    int valuesDeleted = 0;
    int unchanged = 0; // already as the file says

    int total() const { return keysCreated + keysDeleted + valuesSet + valuesDeleted; }
};

struct RestoreResult
{
    bool parsed = false;  // false: nothing was changed
    bool applied = false; // every change took
    QString error;
    int errorLine = 0; // where a file that does not parse stops
    Changes changes;   // what it changed, counted against the registry before; meant for an applied restore
};

// Imports a registry backup through Registry::importFile, as the command
// line's "registry import" does, after reading it whole.
RestoreResult restore(const QString& path);

// Deletes the backups in the folder older than keepDays at now, never the
// newest alwaysKept; keepDays <= 0 keeps every one. Returns the paths deleted.
QStringList prune(const QString& backupsFolder, int keepDays, const QDateTime& now);

} // namespace BackupCatalog
