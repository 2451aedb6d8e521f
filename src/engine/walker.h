#pragma once

#include "engine/nativefs.h"
#include "engine/safedelete.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// The one walk over folder trees that the junk, browser and large file scans
// share. The root is opened once by path (a root that is a link is allowed);
// every folder below is opened by name relative to its open parent, never by
// a path string, and never through a link, junction or mount point: those are
// reported as entries and not entered. Each entry comes with the chain of
// folders from the root down to it, so that deletion can check the same way.
// Sub-trees are read on several threads at once.
namespace Walker {

enum class Kind { File, Folder, Link, Other };

class Entry
{
public:
    Kind kind() const { return m_kind; }
    // The folder listing the entry, with its chain up to the root.
    const FolderChain& holder() const { return m_holder; }
    // Hidden: a leading dot (Unix) or the hidden attribute (Windows).
    bool hidden() const { return m_hidden; }
    QString name() const;
    QString path() const;

    // Described from the entry itself, never a link's target; read on first
    // use. False when the entry is gone by then.
    bool describe(NativeFs::Node* out) const;
    // Whether a link points at a file that exists (for the scans that list
    // links to files only).
    bool linkTargetIsFile() const;
    // Names the entry's data has (0 when unknown); Windows reads it only here.
    quint32 hardLinks() const;

    // Set by the platform part.
    Entry(const FolderChain& holder, NativeFs::Handle folder, Kind kind, bool hidden, const void* rawName, int rawLength)
        : m_holder(holder)
        , m_folder(folder)
        , m_kind(kind)
        , m_hidden(hidden)
        , m_rawName(rawName)
        , m_rawLength(rawLength)
    {
    }
    void preset(const NativeFs::Node& node) const
    {
        m_node = node;
        m_described = true;
    }

private:
    const FolderChain& m_holder;
    NativeFs::Handle m_folder;
    Kind m_kind;
    bool m_hidden;
    const void* m_rawName;
    int m_rawLength;
    mutable NativeFs::Node m_node;
    mutable bool m_described = false;
};

class Visitor
{
public:
    virtual ~Visitor() = default;
    // Polled before every entry; once true the walk winds down.
    virtual bool stopRequested() const = 0;
    // Every entry but "." and "..", from any of the walk's threads (the
    // entries of one folder from one thread, in listing order). context is
    // what was given for the holding folder; for a real folder on the root's
    // device, returning a non-null *childContext enters it.
    virtual void visit(const Entry& entry, void* context, void** childContext) = 0;
    // Whether visit() describes every plain file it is given, of the hidden
    // ones when hidden is set: the files of a large folder are then
    // described on several threads before they are visited.
    virtual bool describesFiles(bool hidden) const
    {
        Q_UNUSED(hidden);
        return false;
    }
    // A folder was entered: chain is its own, context what visit gave for it.
    virtual void entered(const FolderChain& chain, void* context)
    {
        Q_UNUSED(chain);
        Q_UNUSED(context);
    }
};

// Test hook: called with each folder's chain right after it was opened and
// before it is listed, on whichever of the walk's threads opened it.
using OpenedHook = std::function<void(const FolderChain&)>;
void setOpenedHook(OpenedHook hook);

// Walks root and returns its chain, or null when root is not a folder that
// could be opened.
FolderChain walk(const QString& root, Visitor& visitor, int threads, void* rootContext = nullptr);

// A walk kept whole, for the scans that put their items in listing order.
struct TreeEntry
{
    QString name;
    Kind kind;
    bool hidden;
    qint64 size;       // freed by deleting it: the entry's own size, 0 for a file with other hard links
    FolderIdentity id; // the entry's own
    int folder = -1;   // for an entered folder, its index in Tree::folders
};

struct TreeFolder
{
    FolderChain chain;              // null when it could not be opened
    std::vector<TreeEntry> entries; // in listing order
};

struct Tree
{
    std::deque<TreeFolder> folders; // the root first
    bool cancelled = false;
};

struct TreeOptions
{
    bool recursive = true;
    bool hidden = false; // keep hidden entries and enter hidden folders
    // Files and links kept by name; all when empty. Only kept ones are
    // measured.
    std::function<bool(const QString&)> wanted;
    // Folders entered by path, when recursive; all when empty. A folder left
    // out is still kept as an entry.
    std::function<bool(const QString&)> enter;
    std::function<bool()> cancelled;
};

// Folders are kept as entries (and entered when recursive), files and links
// to files as wanted; links to anything else and system entries are left
// out. Empty when the root cannot be opened.
Tree listTree(const QString& root, const TreeOptions& options);

// The number of threads a walk uses.
int walkThreads();

namespace detail {

struct Pending
{
    std::shared_ptr<NativeFs::OwnedHandle> parentHandle; // null for the root
    FolderChain parent;
    QString name; // or the root's path
    void* context;
    FolderIdentity expected; // as listed in the parent
};

void opened(const FolderChain& chain);
// Opens the folder (the root by path, any other relative to its parent),
// checks it is the one listed and on the root's mount, and records its chain;
// null when any of that fails.
FolderChain openFolder(const Pending& folder, quint64* rootMount, Visitor& visitor,
                       std::shared_ptr<NativeFs::OwnedHandle>* handle, NativeFs::Node* self);
// Opens and lists one folder; sub-folders to enter are appended to found.
// The root sets *rootMount, every other folder must lie on it. Returns the
// folder's chain, null when it could not be opened.
FolderChain readFolder(const Pending& folder, quint64* rootMount, Visitor& visitor, std::vector<Pending>& found);

} // namespace detail
} // namespace Walker
