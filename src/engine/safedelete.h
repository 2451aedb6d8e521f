#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace NativeFs {
struct Node;
}

// Identity of a file system entry as the system knows it: device and inode on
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

// One folder on the way from a scan's root folder down to an entry, as the
// scan opened it: the root by path, every folder below it by name relative to
// its parent.
struct ChainFolder
{
    FolderIdentity id;
    QString path; // absolute, '/' separators
    QString name; // inside parent; empty for the root
    std::shared_ptr<const ChainFolder> parent;
};
using FolderChain = std::shared_ptr<const ChainFolder>;

// The path of name inside folder, made in one allocation: scans make one for
// each of hundreds of thousands of entries.
QString childPath(const QString& folder, const QString& name);

// Deletion that nothing swapped in between scan and clean can redirect. The
// scan records the chain of folders from its root down to each entry and the
// entry's own identity. Deletion opens the root by path again (a root that
// was a link at scan time stays allowed), then each folder below relative to
// its parent without following links, compares every identity, and removes
// the entry relative to the verified holder. Folder trees are removed without
// following links or junctions and without crossing into another mount or
// volume.
namespace SafeDelete {

// Identity of the folder at path now (links in the path are followed).
FolderIdentity identify(const QString& folderPath);

// Refused: the Recycle Bin would not take the entry (another volume without
// one, too large); it is left as it was.
enum class Status { Removed, NotFound, Changed, Failed, Refused };

// Where a deletion sends what it removes.
enum class Disposal { Delete, Trash };

struct Outcome
{
    Status status = Status::Failed;
    QString error; // the system's error text for Failed
    bool ok() const { return status == Status::Removed; }

    static Outcome of(Status status);
    // Failed, with the text for the system's error code.
    static Outcome failure(int error);
};

struct Target
{
    FolderChain holder; // the folder that held the entry
    QString name;
    FolderIdentity id; // of the entry itself (a link's own)
    // What it was: a number freed by a file may come back as a folder's.
    bool folder = false;

    bool isValid() const { return holder && id.valid && !name.isEmpty(); }
    QString path() const;
};

// The entry at path as it stands now, for a path no scan walked to: its
// holding folder opened by path (links followed), the entry not followed.
// Invalid when either is missing. *entry, when given, describes the entry.
Target locate(const QString& path, NativeFs::Node* entry = nullptr);

// Changed: a folder of the chain or the entry is not what the scan saw (or
// the target is invalid); nothing is touched. NotFound: the entry or a folder
// of its chain is gone.

// Removes one file or link (the link itself). A real folder fails.
Outcome removeFile(const Target& target);
// Removes the folder with everything below it, going on past entries that
// fail; partial removal is Failed. A link recorded as such is removed itself.
Outcome removeTree(const Target& target);
// Moves the file, link or folder to the Recycle Bin (the freedesktop Trash
// off Windows) through QFile::moveToTrash, after the same checks as a
// removal, made right before the move: the chain reopened without following
// links, and the path the move is given found to lead to that same holder
// and entry. Refused when the bin does not take it.
Outcome trash(const Target& target);
// removeFile / removeTree or trash, as disposal says.
Outcome dispose(const Target& target, bool tree, Disposal disposal);

} // namespace SafeDelete
