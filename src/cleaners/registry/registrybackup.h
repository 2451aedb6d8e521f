#pragma once

#include "core/registry.h"

#include <QString>

class QDateTime;

// The sections of the registry backup file. Value lines, escaping and the
// encoding are the registry-editor format's own (core/regfile.h).
namespace RegistryBackup {

QString lineEnd();

// The file's first lines: the format header, the program's name, the moment
// of writing and how to restore, followed by an empty line.
QString fileHeader();

// "; " + text on one line; line breaks in the text become spaces so that
// nothing taken from the registry can turn into a file line of its own.
QString commentLine(const QString& text);

// A section of the backup and whether it holds its entry exactly. The
// format cannot carry a key or value name with a line break: such an entry
// is not exact and must not be deleted on the strength of this backup.
struct Section
{
    QString text;       // empty when the entry cannot be read
    bool exact = true;
};

// The key's section followed by one for every subkey below it, depth first
// in enumeration order, so that importing the file brings back the whole
// tree a key deletion removes.
Section keyTree(RegistryHive hive, const QString& fileHive, const QString& path);
// The holding key's bracket line with the one value.
Section valueSection(RegistryHive hive, const QString& fileHive, const QString& path, const QString& name);

// Why a backup cannot go to path, or empty when it can: a backup is only
// ever written as a new regular file, never over anything that exists (an
// earlier backup, the registry file itself, a device, a FIFO, a folder),
// and only into a folder that exists and can be written.
QString refusal(const QString& path);
// A reason refusal() or writeFile() gave, in the user's language.
QString reasonText(const QString& reason);

// UTF-16LE with a byte-order mark, the form the registry editor imports on
// a double-click. Written to a temporary file that is then renamed to path
// only if nothing stands there by then, so no existing file is ever
// replaced and a failed write leaves nothing behind.
bool writeFile(const QString& path, const QString& content, QString* error);

// "registry_backup_<yyyyMMdd_hhmmss>.reg" in the folder, or with "_2",
// "_3", ... before ".reg" while that name is taken: a default name never
// replaces an earlier backup.
QString defaultBackupPath(const QString& folder, const QDateTime& time);
// stem + suffix, or stem + "_2" + suffix and so on when that is taken: a
// path where no file, folder or link stands.
QString freePath(const QString& stem, const QString& suffix);
// The time as backup names write it: yyyyMMdd_hhmmss.
QString timeStamp(const QDateTime& time);

// Where a clean writes its backup: the named file, else a new default-named
// file in the folder; nowhere when both are empty.
struct Destination
{
    QString file;
    QString folder;

    // The file to write for a clean starting at that time, with the folder
    // made when missing; empty for no backup.
    QString resolve(const QDateTime& time) const;
};

} // namespace RegistryBackup
