#include "engine/safedelete.h"

#include "engine/nativefs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QFileInfo>

#include <vector>

QString childPath(const QString& folder, const QString& name)
{
    const bool slash = !folder.endsWith(QLatin1Char('/'));
    QString path;
    path.reserve(folder.size() + (slash ? 1 : 0) + name.size());
    path.append(folder);
    if (slash)
        path.append(QLatin1Char('/'));
    path.append(name);
    return path;
}

namespace SafeDelete {

Outcome Outcome::of(Status status)
{
    Outcome out;
    out.status = status;
    return out;
}

Outcome Outcome::failure(int error)
{
    Outcome out;
    out.status = Status::Failed;
    out.error = NativeFs::errorText(error);
    return out;
}

namespace {

Outcome withStatus(Status status)
{
    return Outcome::of(status);
}

Outcome failed(NativeFs::Error error)
{
    return Outcome::failure(error);
}

// Reopens the chain from its root down and checks each folder. On success
// *holder is the folder that held the entry.
Outcome openChain(const FolderChain& chain, NativeFs::OwnedHandle* holder)
{
    std::vector<const ChainFolder*> folders;
    for (const ChainFolder* f = chain.get(); f; f = f->parent.get())
        folders.push_back(f);
    NativeFs::OwnedHandle current;
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        const ChainFolder& folder = **it;
        NativeFs::Error error = 0;
        NativeFs::OwnedHandle next = it == folders.rbegin() ? NativeFs::openFolderPath(folder.path, &error)
                                                            : NativeFs::openFolderAt(current.get(), folder.name, &error);
        if (!next.isOpen()) {
            if (NativeFs::isNotFound(error))
                return withStatus(Status::NotFound);
            if (NativeFs::isNotFolder(error))
                return withStatus(Status::Changed);
            return failed(error);
        }
        NativeFs::Node node;
        if (!NativeFs::describe(next.get(), &node, &error))
            return failed(error);
        if (node.id != folder.id)
            return withStatus(Status::Changed);
        current = std::move(next);
    }
    *holder = std::move(current);
    return withStatus(Status::Removed);
}

} // namespace

QString Target::path() const
{
    return holder ? childPath(holder->path, name) : name;
}

FolderIdentity identify(const QString& folderPath)
{
    if (folderPath.isEmpty())
        return {};
    NativeFs::OwnedHandle h = NativeFs::openFolderPath(folderPath, nullptr);
    NativeFs::Node node;
    if (!h.isOpen() || !NativeFs::describe(h.get(), &node, nullptr) || node.type != NativeFs::Node::Folder)
        return {};
    return node.id;
}

Target locate(const QString& path, NativeFs::Node* entryOut)
{
    Target target;
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return target;
    NativeFs::OwnedHandle h = NativeFs::openFolderPath(folder, nullptr);
    NativeFs::Node folderNode, entry;
    if (!h.isOpen() || !NativeFs::describe(h.get(), &folderNode, nullptr)
        || !NativeFs::describeAt(h.get(), name, &entry, nullptr))
        return target;
    auto chain = std::make_shared<ChainFolder>();
    chain->id = folderNode.id;
    chain->path = folder;
    target.holder = chain;
    target.name = name;
    target.id = entry.id;
    target.folder = entry.type == NativeFs::Node::Folder;
    if (entryOut)
        *entryOut = entry;
    return target;
}

namespace detail {
// Platform part: removes the entry name inside holder, checked against id.
Outcome removeIn(NativeFs::Handle holder, const Target& target, bool tree);
} // namespace detail

namespace {

// The target's holding folder, reached down its recorded chain.
Outcome openHolder(const Target& target, NativeFs::OwnedHandle* holder)
{
    if (!target.isValid())
        return withStatus(Status::Changed);
    return openChain(target.holder, holder);
}

Outcome removeTarget(const Target& target, bool tree)
{
    NativeFs::OwnedHandle holder;
    const Outcome opened = openHolder(target, &holder);
    if (!opened.ok())
        return opened;
    return detail::removeIn(holder.get(), target, tree);
}

} // namespace

Outcome removeFile(const Target& target)
{
    return removeTarget(target, false);
}

Outcome removeTree(const Target& target)
{
    return removeTarget(target, true);
}

namespace {

// Off Windows the bin of the home's volume is $XDG_DATA_HOME/Trash: when
// something other than a folder stands there, or it cannot be made, nothing
// on that volume can go to the bin.
bool trashReachable(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (QStorageInfo(path).rootPath() != QStorageInfo(data).rootPath())
        return true; // the volume's own trash folder, which Qt checks itself
    const QFileInfo bin(data + QStringLiteral("/Trash"));
    if (bin.exists() || bin.isSymLink())
        return bin.isDir() && !bin.isSymLink();
    return QFileInfo(data).isDir() || QDir().mkpath(data);
#endif
}

} // namespace

Outcome trash(const Target& target)
{
    NativeFs::OwnedHandle holder;
    const Outcome opened = openHolder(target, &holder);
    if (!opened.ok())
        return opened;
    NativeFs::Node entry;
    NativeFs::Error error = 0;
    if (!NativeFs::describeAt(holder.get(), target.name, &entry, &error))
        return NativeFs::isNotFound(error) ? withStatus(Status::NotFound) : failed(error);
    if (entry.id != target.id || (entry.type == NativeFs::Node::Folder) != target.folder)
        return withStatus(Status::Changed);
    // The move goes by path: the path must lead where the chain does, with
    // no link swapped in above the entry since the chain was checked.
    const QString path = target.path();
    NativeFs::Node byPath;
    const Target now = locate(path, &byPath);
    if (!now.isValid() || now.holder->id != target.holder->id || byPath.id != target.id)
        return withStatus(Status::Changed);
    const auto refused = [] {
        Outcome out = withStatus(Status::Refused);
        out.error = QStringLiteral("the Recycle Bin did not take it");
        return out;
    };
    if (!trashReachable(path))
        return refused();
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash))
        return refused();
    // Finding no trash folder, some Qt versions move the entry into "files"
    // below the working folder and call it done; that is no bin, so it goes
    // back where it was.
    if (!inTrash.isEmpty() && QDir::isRelativePath(inTrash)) {
        const QFileInfo stray(inTrash);
        const QString info = stray.absoluteDir().absoluteFilePath(
            QStringLiteral("../info/") + stray.fileName() + QStringLiteral(".trashinfo"));
        if (!QFile::rename(stray.absoluteFilePath(), path)) {
            Outcome out = withStatus(Status::Failed);
            out.error = QStringLiteral("moved to %1 for want of a Recycle Bin").arg(stray.absoluteFilePath());
            return out;
        }
        QFile::remove(info);
        QDir().rmdir(stray.absolutePath());
        QDir().rmdir(QFileInfo(info).absolutePath());
        return refused();
    }
    return withStatus(Status::Removed);
}

Outcome dispose(const Target& target, bool tree, Disposal disposal)
{
    if (disposal == Disposal::Trash)
        return trash(target);
    return tree ? removeTree(target) : removeFile(target);
}

} // namespace SafeDelete
