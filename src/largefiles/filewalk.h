#pragma once

#include "engine/safedelete.h"

#include <QString>

#include <memory>
#include <vector>

// A fast walk over a folder tree for the large file scan: regular files only
// (links to files count, with their target's size), hidden files and folders
// skipped, links to folders followed but never into a folder that is already
// one of the walk's own parents, unreadable folders passed over silently.
// Sub-trees are read on several threads at once.
namespace FileWalk {

struct File
{
    const QString& folder;   // absolute, '/' separators
    qint64 size;
    qint64 modifiedMsecs;    // since the epoch
    const void* rawName;     // the platform's own form of the name
    int rawLength;

    // Decoded only on demand: most files never need it.
    QString name() const;
    QString path() const;
};

class Visitor
{
public:
    virtual ~Visitor() = default;
    // Polled before every file; once true the walk winds down.
    virtual bool stopRequested() const = 0;
    // Called from any of the walk's threads, possibly at the same time.
    virtual void file(const File& file) = 0;
};

// Walks everything below root and returns when done or stopped.
void walk(const QString& root, Visitor& visitor, int threads);

namespace detail {

struct FolderNode
{
    FolderIdentity id;   // may be left unset where the platform checks lazily
    QString path;
    std::shared_ptr<const FolderNode> parent;
};

struct Folder
{
    QString path;
    std::shared_ptr<const FolderNode> parent;
    bool viaLink = false;
};

// Lists one folder: reports its files and appends its sub-folders to subFolders.
void readFolder(const Folder& folder, Visitor& visitor, std::vector<Folder>& subFolders);

} // namespace detail
} // namespace FileWalk
