#include "engine/walker.h"

#include "engine/exclusions.h"

#include <QDir>
#include <QFileInfo>

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Walker {

namespace {

std::mutex s_hookLock;
OpenedHook s_hook;

} // namespace

QString Entry::path() const
{
    return childPath(m_holder->path, name());
}

void setOpenedHook(OpenedHook hook)
{
    std::lock_guard<std::mutex> lock(s_hookLock);
    s_hook = std::move(hook);
}

namespace detail {

void opened(const FolderChain& chain)
{
    // Copied under the lock but called outside it, so walking threads do not wait for each other's
    // hook calls and a hook may itself call setOpenedHook without deadlock.
    OpenedHook hook;
    {
        std::lock_guard<std::mutex> lock(s_hookLock);
        hook = s_hook;
    }
    if (hook)
        hook(chain);
}

FolderChain openFolder(const Pending& folder, quint64* rootMount, Visitor& visitor,
                       std::shared_ptr<NativeFs::OwnedHandle>* handleOut, NativeFs::Node* selfOut)
{
    const bool isRoot = !folder.parentHandle;
    auto handle = std::make_shared<NativeFs::OwnedHandle>(
        isRoot ? NativeFs::openFolderPath(folder.name, nullptr)
               : NativeFs::openFolderAt(folder.parentHandle->get(), folder.name, nullptr));
    NativeFs::Node& self = *selfOut;
    if (!handle->isOpen() || !NativeFs::describe(handle->get(), &self, nullptr))
        return nullptr;
    if (isRoot)
        *rootMount = self.mount;
    else if (self.id != folder.expected || self.mount != *rootMount || self.mountRoot)
        return nullptr; // replaced since it was listed

    auto chain = std::make_shared<ChainFolder>();
    chain->id = self.id;
    if (isRoot) {
        chain->path = folder.name;
    } else {
        chain->path = childPath(folder.parent->path, folder.name);
        chain->name = folder.name;
        chain->parent = folder.parent;
    }
    const FolderChain result = chain;
    opened(result);
    visitor.entered(result, folder.context);
    *handleOut = std::move(handle);
    return result;
}

} // namespace detail

int walkThreads()
{
    // The walk is bound by system calls, which scale well across threads;
    // past this the gain is small and the machine gets crowded.
    return qBound(1, QThread::idealThreadCount(), 8);
}

namespace {

class TreeBuilder : public Visitor
{
public:
    TreeBuilder(Tree& tree, const TreeOptions& options)
        : m_tree(tree)
        , m_options(options)
    {
    }

    bool stopRequested() const override
    {
        // Once seen, a cancellation sticks, even if the callback later returns false. The callback
        // may be called from several threads at once. Relaxed order is enough because the flag
        // guards no other data.
        if (m_stopped.load(std::memory_order_relaxed))
            return true;
        if (m_options.cancelled && m_options.cancelled()) {
            m_stopped = true;
            return true;
        }
        return false;
    }

    // A folder that could not be opened never gets this call, which is why its chain stays null.
    void entered(const FolderChain& chain, void* context) override { static_cast<TreeFolder*>(context)->chain = chain; }

    // Unless a name decides first.
    bool describesFiles(bool hidden) const override { return !m_options.wanted && (m_options.hidden || !hidden); }

    void visit(const Entry& entry, void* context, void** childContext) override
    {
        if (entry.hidden() && !m_options.hidden)
            return;
        auto* folder = static_cast<TreeFolder*>(context);
        const Kind kind = entry.kind();
        if (kind == Kind::Other)
            return;
        const QString name = entry.name();
        if (kind != Kind::Folder) {
            // The name test comes first, so unwanted files and links cost neither a look at the
            // link's target nor a describe call.
            if (m_options.wanted && !m_options.wanted(name))
                return;
            if (kind == Kind::Link && !entry.linkTargetIsFile())
                return;
        }
        NativeFs::Node node;
        if (!entry.describe(&node))
            return;
        TreeEntry item{name, kind, entry.hidden(), 0, node.id, -1};
        // Deleting one of several names frees no data: a 4096-byte file with two hard links counts
        // 0, with one link or an unknown number 4096. Folders keep the size 0 set above.
        if (kind != Kind::Folder)
            item.size = node.type == NativeFs::Node::File && entry.hardLinks() > 1 ? 0 : node.size;
        if (kind == Kind::Folder && m_options.recursive && (!m_options.enter || m_options.enter(entry.path()))) {
            std::lock_guard<std::mutex> lock(m_lock);
            // The index is taken before the append, under the same lock, so the first sub-folder
            // gets 1 after the root's 0. Appending to a deque leaves references to its elements
            // valid, so contexts already handed out still point to their folders.
            item.folder = int(m_tree.folders.size());
            m_tree.folders.emplace_back();
            *childContext = &m_tree.folders.back();
        }
        folder->entries.push_back(std::move(item));
    }

private:
    Tree& m_tree;
    const TreeOptions& m_options;
    std::mutex m_lock;
    mutable std::atomic<bool> m_stopped{false};
};

} // namespace

Tree listTree(const QString& root, const TreeOptions& options)
{
    Tree tree;
    tree.folders.emplace_back();
    TreeBuilder builder(tree, options);
    // The root's TreeFolder has to exist before the walk, as it is the root's context. A null
    // chain means the root was not opened, and the empty placeholder is dropped.
    if (!walk(root, builder, walkThreads(), &tree.folders.front()))
        tree.folders.clear();
    tree.cancelled = builder.stopRequested();
    return tree;
}

namespace {

// Leaves out what the user excluded: such an entry is never visited, so
// never listed, and such a folder never entered.
class ExcludingVisitor : public Visitor
{
public:
    ExcludingVisitor(Visitor& inner, const Exclusions& exclusions)
        : m_inner(inner)
        , m_exclusions(exclusions)
    {
    }
    bool stopRequested() const override { return m_inner.stopRequested(); }
    void visit(const Entry& entry, void* context, void** childContext) override
    {
        if (m_exclusions.coversName(entry.name()) || m_exclusions.coversPath(entry.path()))
            return;
        m_inner.visit(entry, context, childContext);
    }
    void entered(const FolderChain& chain, void* context) override { m_inner.entered(chain, context); }
    bool describesFiles(bool hidden) const override { return m_inner.describesFiles(hidden); }

private:
    Visitor& m_inner;
    const Exclusions& m_exclusions;
};

FolderChain walkAll(const QString& root, Visitor& visitor, int threads, void* rootContext);

} // namespace

FolderChain walk(const QString& root, Visitor& visitor, int threads, void* rootContext)
{
    // Held until the walk ends, because the filter below keeps only a reference to it.
    const std::shared_ptr<const Exclusions> exclusions = Exclusions::active();
    if (!exclusions)
        return walkAll(root, visitor, threads, rootContext);
    if (root.isEmpty() || exclusions->covers(QDir::cleanPath(QFileInfo(root).absoluteFilePath())))
        return nullptr;
    ExcludingVisitor filter(visitor, *exclusions);
    return walkAll(root, filter, threads, rootContext);
}

namespace {

FolderChain walkAll(const QString& root, Visitor& visitor, int threads, void* rootContext)
{
    using detail::Pending;
    if (root.isEmpty())
        return nullptr;

    quint64 rootMount = 0;
    std::vector<Pending> found;
    const FolderChain rootChain = detail::readFolder(
        Pending{nullptr, nullptr, QDir::cleanPath(QFileInfo(root).absoluteFilePath()), rootContext, {}}, &rootMount,
        visitor, found);
    // Without sub-folders to enter, no thread is started.
    if (!rootChain || found.empty())
        return rootChain;

    std::mutex mutex;
    std::condition_variable wake;
    // A stack keeps the walk depth-first, so the pending list (and the parent
    // handles it keeps open) stays small.
    std::vector<Pending> pending = std::move(found);
    // Folders being read right now. An empty stack ends the walk only when this is 0, since a busy
    // thread may still add sub-folders.
    int busy = 0;

    auto work = [&] {
        std::vector<Pending> more;
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return !pending.empty() || busy == 0 || visitor.stopRequested(); });
            if (pending.empty() || visitor.stopRequested())
                break;
            // The copy keeps the parent's handle open while the folder is opened relative to it.
            const Pending folder = std::move(pending.back());
            pending.pop_back();
            ++busy;
            lock.unlock();
            more.clear();
            detail::readFolder(folder, &rootMount, visitor, more);
            lock.lock();
            --busy;
            for (Pending& sub : more)
                pending.push_back(std::move(sub));
            // Moving the elements out does not shrink the vector, so this still tells whether work
            // was added. The last busy thread also wakes the others, so that they see the end.
            if (!more.empty() || busy == 0)
                wake.notify_all();
        }
        // Waiting threads check for a stop only when woken, so a thread that leaves passes the
        // wake-up on.
        wake.notify_all();
    };

    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread works too: 4 threads means 3 helpers.
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    // Also returned after a stop, so a non-null chain says that the root was opened, not that the
    // whole tree was read.
    return rootChain;
}

} // namespace
} // namespace Walker
