/*
 * Keeps a scan's folders as one flat list of nodes linked by index, with sizes and counts summed
 * up to the roots. During a walk, threads pass file sizes to add, which sums them per folder under
 * a lock; take then hands the sums over and build turns them into a tree. build inserts the
 * outermost roots first, creates the folders between a root and each reported folder, then sums
 * upward and sorts the children. Nodes are only appended, so an index stays valid while files are
 * taken out again.
 */
#include "largefiles/foldertree.h"

#include <QDir>
#include <QMutexLocker>

#include <algorithm>

namespace {

// The slash makes prefix tests stop at whole folder names: "/data/" is no prefix of "/database",
// while "/data" would be. A path such as "/" keeps its single slash.
QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

QStringList FolderTree::outermost(const QStringList& roots)
{
    QStringList clean;
    for (const QString& root : roots)
        clean.append(QDir::cleanPath(QDir(root).absolutePath()));
    QStringList kept;
    for (const QString& root : std::as_const(clean)) {
        // Equal paths do not count as inside one another, or a root given twice would drop out
        // altogether; the contains test below removes the repeat. "/a/b", "/a" and "/a/" leave
        // only "/a".
        const bool inner = std::any_of(clean.cbegin(), clean.cend(), [&](const QString& other) {
            return other != root && root.startsWith(withSlash(other));
        });
        if (!inner && !kept.contains(root))
            kept.append(root);
    }
    return kept;
}

int FolderTree::addChild(int parent, const QString& name)
{
    Node node;
    node.name = name;
    node.parent = parent;
    m_nodes.append(node);
    // The index is taken after the append, and the parent is reached by index because the append
    // may move the nodes in memory.
    const int index = int(m_nodes.size()) - 1;
    if (parent >= 0)
        m_nodes[parent].children.append(index);
    return index;
}

FolderTree FolderTree::build(const QHash<QString, Direct>& folders, const QStringList& roots)
{
    FolderTree tree;
    QHash<QString, int> indexOf;   // only while building
    const QStringList outer = outermost(roots);
    for (const QString& root : outer) {
        const int index = tree.addChild(-1, root);
        tree.m_roots.append(index);
        indexOf.insert(root, index);
    }

    // The folder of a path, creating the folders between it and its root.
    auto place = [&](const QString& path, auto& self) -> int {
        // The roots are already in the map, so the climb towards the parents ends at the first
        // known folder.
        const auto found = indexOf.constFind(path);
        if (found != indexOf.constEnd())
            return found.value();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0 && path.size() <= 1)
            return -1;
        const QString parentPath = slash == 0 ? QStringLiteral("/") : path.left(slash);
        // Without a slash in the path, left(-1) returns the whole string; this test keeps the
        // recursion from calling itself with the same path for ever.
        if (parentPath == path)
            return -1;
        // Nodes are created only on the way back from the recursion, so a climb that meets no root
        // leaves nothing behind. It also gives each parent a lower index than its children, which
        // the summing below relies on.
        const int parent = self(parentPath, self);
        if (parent < 0)
            return -1;
        const int index = tree.addChild(parent, path.mid(slash + 1));
        indexOf.insert(path, index);
        return index;
    };

    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        QString path = it.key();
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const bool inside = std::any_of(tree.m_roots.cbegin(), tree.m_roots.cend(), [&](int root) {
            const QString& rootPath = tree.m_nodes.at(root).name;
            return path == rootPath || path.startsWith(withSlash(rootPath));
        });
        if (!inside)
            continue;
        const int index = place(path, place);
        if (index < 0)
            continue;
        // Added rather than assigned, because the keys "/a" and "/a/" lead to the same node.
        tree.m_nodes[index].ownBytes += it.value().bytes;
        tree.m_nodes[index].ownFiles += it.value().files;
    }

    // Parents come before their children, so one backward pass sums them up.
    for (qsizetype i = tree.m_nodes.size() - 1; i >= 0; --i) {
        Node& node = tree.m_nodes[i];
        node.bytes += node.ownBytes;
        node.files += node.ownFiles;
        if (node.parent >= 0) {
            tree.m_nodes[node.parent].bytes += node.bytes;
            tree.m_nodes[node.parent].files += node.files;
        }
    }
    for (Node& node : tree.m_nodes) {
        // Sorting has to follow the summing, as it compares the totals. It reorders the index
        // lists only; equal sizes fall back to the name, so the order does not depend on the hash.
        std::sort(node.children.begin(), node.children.end(), [&](int a, int b) {
            const Node& x = tree.m_nodes.at(a);
            const Node& y = tree.m_nodes.at(b);
            return x.bytes != y.bytes ? x.bytes > y.bytes : x.name < y.name;
        });
        node.children.squeeze();
    }
    return tree;
}

QString FolderTree::path(int index) const
{
    QStringList parts;
    int at = index;
    // The climb stops at the root, whose name is a whole path, and the names below it are then
    // joined on. An index of -1 gives an empty string.
    for (; at >= 0 && m_nodes.at(at).parent >= 0; at = m_nodes.at(at).parent)
        parts.prepend(m_nodes.at(at).name);
    if (at < 0)
        return QString();
    QString path = m_nodes.at(at).name;
    for (const QString& part : std::as_const(parts))
        path = withSlash(path) + part;
    return path;
}

int FolderTree::find(const QString& folderPath) const
{
    const QString path = QDir::cleanPath(folderPath);
    for (const int root : m_roots) {
        const QString& rootPath = m_nodes.at(root).name;
        if (path == rootPath)
            return root;
        if (!path.startsWith(withSlash(rootPath)))
            continue;
        int at = root;
        const QStringList parts = path.mid(withSlash(rootPath).size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            const QList<int>& children = m_nodes.at(at).children;
            const auto child = std::find_if(children.cbegin(), children.cend(), [&](int c) { return m_nodes.at(c).name == part; });
            if (child == children.cend()) {
                at = -1;
                break;
            }
            at = *child;
        }
        if (at >= 0)
            return at;
    }
    return -1;
}

void FolderTree::removeFile(const QString& folderPath, qint64 size)
{
    int at = find(folderPath);
    if (at < 0)
        return;
    m_nodes[at].ownBytes -= size;
    m_nodes[at].ownFiles -= 1;
    for (; at >= 0; at = m_nodes.at(at).parent) {
        m_nodes[at].bytes -= size;
        m_nodes[at].files -= 1;
    }
}

void FolderTotals::add(const QString& folder, qint64 size)
{
    QMutexLocker locker(&m_lock);
    auto it = m_folders.find(folder);
    // The filter runs on a folder's first file only. An excluded folder keeps its entry, so that
    // the answer is remembered for its later files.
    if (it == m_folders.end())
        it = m_folders.insert(folder, Entry{{}, m_excluded && m_excluded(folder)});
    if (it->excluded)
        return;
    it->sums.bytes += size;
    it->sums.files += 1;
}

QHash<QString, FolderTree::Direct> FolderTotals::take()
{
    QMutexLocker locker(&m_lock);
    QHash<QString, FolderTree::Direct> sums;
    sums.reserve(m_folders.size());
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        if (!it->excluded)
            sums.insert(it.key(), it->sums);
    }
    // Clearing also forgets the remembered filter answers, so the next walk starts afresh.
    m_folders.clear();
    return sums;
}
