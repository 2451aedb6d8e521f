#include "engine/safedelete.h"

#include "engine/nativefs.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace SafeDelete {

namespace {

using NativeFs::Node;
using NativeFs::OwnedHandle;

// Empties the folder open as dirFd, which lies on mount. Sub-folders are
// opened relative to their parent without following links; a folder on
// another mount is left alone and counts as a failure. Goes on past failures;
// returns false (and the first error) if anything is left.
bool removeContents(int dirFd, quint64 mount, int* firstError)
{
    const int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0) {
        *firstError = errno;
        return false;
    }
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        *firstError = errno;
        ::close(listFd);
        return false;
    }
    bool ok = true;
    auto fail = [&](int error) {
        if (ok)
            *firstError = error;
        ok = false;
    };
    while (true) {
        errno = 0;
        struct dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                fail(errno);
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            Node node;
            int error = 0;
            if (!NativeFs::describeAt(dirFd, name, &node, &error)) {
                if (error != ENOENT)
                    fail(error);
                continue;
            }
            isDir = node.type == Node::Folder;
        }
        if (isDir) {
            int error = 0;
            OwnedHandle sub = NativeFs::openFolderAt(dirFd, name, &error);
            if (sub.isOpen()) {
                Node node;
                if (!NativeFs::describe(sub.get(), &node, &error)) {
                    fail(error);
                    continue;
                }
                if (node.mount != mount || node.mountRoot) {
                    fail(EXDEV);
                    continue;
                }
                if (!removeContents(sub.get(), mount, firstError))
                    ok = false;
                if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0)
                    fail(errno);
                continue;
            }
            if (error == ENOENT)
                continue;
            // Replaced by a link or a file since it was listed: removed as it
            // stands now, never followed.
            if (!NativeFs::isNotFolder(error)) {
                fail(error);
                continue;
            }
        }
        if (::unlinkat(dirFd, name, 0) != 0 && errno != ENOENT)
            fail(errno);
    }
    ::closedir(dir);
    return ok;
}

} // namespace

namespace detail {

Outcome removeIn(int holder, const Target& target, bool tree)
{
    const QByteArray raw = QFile::encodeName(target.name);
    const FolderIdentity& id = target.id;
    Node now;
    int error = 0;
    if (!NativeFs::describeAt(holder, raw.constData(), &now, &error))
        return NativeFs::isNotFound(error) ? Outcome::of(Status::NotFound) : Outcome::failure(error);
    // Another entry under the same name, or the same name turned from a file
    // into a folder or back.
    if (now.id != id || (now.type == Node::Folder) != target.folder)
        return Outcome::of(Status::Changed);
    if (now.type != Node::Folder) {
        if (::unlinkat(holder, raw.constData(), 0) != 0)
            return errno == ENOENT ? Outcome::of(Status::NotFound) : Outcome::failure(errno);
        return Outcome::of(Status::Removed);
    }
    if (!tree)
        return Outcome::failure(EISDIR);

    OwnedHandle top = NativeFs::openFolderAt(holder, raw.constData(), &error);
    if (!top.isOpen()) {
        if (NativeFs::isNotFound(error))
            return Outcome::of(Status::NotFound);
        return NativeFs::isNotFolder(error) ? Outcome::of(Status::Changed) : Outcome::failure(error);
    }
    Node topNode, holderNode;
    if (!NativeFs::describe(top.get(), &topNode, &error) || !NativeFs::describe(holder, &holderNode, &error))
        return Outcome::failure(error);
    if (topNode.id != id)
        return Outcome::of(Status::Changed);
    if (topNode.mount != holderNode.mount || topNode.mountRoot)
        return Outcome::failure(EXDEV);
    int firstError = 0;
    const bool emptied = removeContents(top.get(), topNode.mount, &firstError);
    if (!emptied)
        return Outcome::failure(firstError);
    if (::unlinkat(holder, raw.constData(), AT_REMOVEDIR) != 0)
        return Outcome::failure(errno);
    return Outcome::of(Status::Removed);
}

} // namespace detail
} // namespace SafeDelete
