/*
 * Lists one folder without descending into it: the names of its sub-folders, and the name and size
 * of each file the wanted callback accepts, along with the folder's identity.
 */
#include "cleaners/junk/folderlisting.h"

#include <QDirIterator>
#include <QFileInfo>

FolderListing listFolder(const QString& folder, bool followLink,
                         const std::function<bool(const QString&)>& wanted,
                         const std::function<bool()>& cancelled)
{
    FolderListing out;
    if (!followLink) {
        const QFileInfo self(folder);
        if (self.isSymLink() || self.isJunction())
            return out;
    }
    // Taken before any entry is read; a folder that yields no valid identity comes back with empty
    // lists.
    out.identity = SafeDelete::identify(folder);
    if (!out.identity.valid)
        return out;

    QDirIterator it(folder, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    while (true) {
        if (cancelled()) {
            out.cancelled = true;
            break;
        }
        if (!it.hasNext())
            break;
        it.next();
        const QFileInfo info = it.fileInfo();
        // A shortcut is a file, whatever it points at.
        if (info.isDir() && !info.isShortcut()) {
            // Linked folders and junctions are dropped entirely: neither reported as sub-folders
            // nor passed to wanted.
            if (!info.isSymLink() && !info.isJunction())
                out.folders.append(info.fileName());
            continue;
        }
        if (wanted(info.fileName()))
            out.files.append({info.fileName(), info.size()});
    }
    return out;
}
