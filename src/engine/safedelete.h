#pragma once

#include <QString>
#include <QtGlobal>

// Identity of a folder as the file system knows it: device and inode on
// Unix, volume serial number and file ID on Windows.
struct FolderIdentity
{
    quint64 device = 0;
    quint64 file = 0;
    bool valid = false;

    bool operator==(const FolderIdentity& other) const
    {
        return valid && other.valid && device == other.device && file == other.file;
    }
    bool operator!=(const FolderIdentity& other) const { return !(*this == other); }
};

// Deletion that a link planted between scan and clean cannot redirect.
// The scan records the identity of the folder holding each entry; deletion
// opens that folder again by path, checks it is still the same folder, and
// removes the entry relative to the opened folder without following a link
// in its last component. Folder trees are removed without descending through
// links or junctions: a link inside is removed as a link.
namespace SafeDelete {

// Identity of the folder at path now (links in the path are followed, so a
// folder that already was a link at scan time is allowed).
FolderIdentity identify(const QString& folderPath);

enum class Status { Removed, NotFound, Changed, Failed };

struct Outcome
{
    Status status = Status::Failed;
    QString error;   // the system's error text for Failed
    bool ok() const { return status == Status::Removed; }
};

// The holder is the identity identify() gave for the folder holding path at
// scan time. When a different folder (or none, or an invalid holder) stands
// there now, nothing is touched and the status is Changed. NotFound means
// the entry or its folder is gone.

// Removes one file (or link, removed itself) at path. A real folder there
// fails.
Outcome removeFile(const QString& path, const FolderIdentity& holder);
// Removes the folder at path with everything below it, going on past entries
// that fail; partial removal is Failed. A link or file at path is removed
// itself.
Outcome removeTree(const QString& path, const FolderIdentity& holder);

} // namespace SafeDelete
