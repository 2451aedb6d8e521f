#include "engine/safedelete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FolderIdentity identityOf(const struct stat& st)
{
    FolderIdentity id;
    id.device = quint64(st.st_dev);
    id.file = quint64(st.st_ino);
    id.valid = true;
    return id;
}

class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { if (m_fd >= 0) ::close(m_fd); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    void reset(int fd) { if (m_fd >= 0) ::close(m_fd); m_fd = fd; }
    int get() const { return m_fd; }
    int release() { const int fd = m_fd; m_fd = -1; return fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

SafeDelete::Outcome failed(int error)
{
    SafeDelete::Outcome out;
    out.status = SafeDelete::Status::Failed;
    out.error = qt_error_string(error);
    return out;
}

SafeDelete::Outcome withStatus(SafeDelete::Status status)
{
    SafeDelete::Outcome out;
    out.status = status;
    return out;
}

// Splits path into its holding folder and last component.
bool splitPath(const QString& path, QByteArray* folder, QByteArray* name)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == clean.size() - 1)
        return false;
    *folder = QFile::encodeName(slash == 0 ? QStringLiteral("/") : clean.left(slash));
    *name = QFile::encodeName(clean.mid(slash + 1));
    return *name != "." && *name != "..";
}

// Opens the holding folder by path (links followed, as they were at scan
// time) and checks it is the folder the scan saw. On success *fd holds it.
SafeDelete::Status openHolder(const QByteArray& folder, const FolderIdentity& holder, Fd* fd, int* error)
{
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.isOpen()) {
        *error = errno;
        if (errno == ENOENT)
            return SafeDelete::Status::NotFound;
        if (errno == ENOTDIR || errno == ELOOP)
            return SafeDelete::Status::Changed;
        return SafeDelete::Status::Failed;
    }
    struct stat st;
    if (::fstat(dir.get(), &st) != 0) {
        *error = errno;
        return SafeDelete::Status::Failed;
    }
    if (identityOf(st) != holder)
        return SafeDelete::Status::Changed;
    fd->reset(dir.release());
    return SafeDelete::Status::Removed;
}

// Empties the folder open as dirFd. Sub-folders are opened relative to their
// parent without following links, so a link met inside is removed as a link.
// Goes on past failures; returns false (and the first error) if anything is
// left.
bool removeContents(int dirFd, int* firstError)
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
            struct stat st;
            if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    fail(errno);
                continue;
            }
            isDir = S_ISDIR(st.st_mode);
        }
        if (isDir) {
            Fd sub(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.isOpen()) {
                if (!removeContents(sub.get(), firstError))
                    ok = false;
                if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0)
                    fail(errno);
                continue;
            }
            if (errno == ENOENT)
                continue;
            // Replaced by a link or a file since it was listed: fall through
            // and remove it as it stands now.
            if (errno != ELOOP && errno != ENOTDIR) {
                fail(errno);
                continue;
            }
        }
        if (::unlinkat(dirFd, name, 0) != 0 && errno != ENOENT)
            fail(errno);
    }
    ::closedir(dir);
    return ok;
}

SafeDelete::Outcome removeInHolder(const QString& path, const FolderIdentity& holder, bool tree)
{
    using SafeDelete::Status;
    QByteArray folder, name;
    if (!splitPath(path, &folder, &name))
        return failed(EINVAL);
    Fd dir;
    int error = 0;
    const Status opened = openHolder(folder, holder, &dir, &error);
    if (opened == Status::Failed)
        return failed(error);
    if (opened != Status::Removed)
        return withStatus(opened);

    if (tree) {
        Fd top(::openat(dir.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (top.isOpen()) {
            int firstError = 0;
            const bool emptied = removeContents(top.get(), &firstError);
            if (::unlinkat(dir.get(), name.constData(), AT_REMOVEDIR) != 0)
                return failed(emptied ? errno : firstError);
            return withStatus(Status::Removed);
        }
        if (errno == ENOENT)
            return withStatus(Status::NotFound);
        if (errno != ELOOP && errno != ENOTDIR)
            return failed(errno);
        // A link or a file: removed itself, never followed.
    }
    if (::unlinkat(dir.get(), name.constData(), 0) != 0)
        return errno == ENOENT ? withStatus(Status::NotFound) : failed(errno);
    return withStatus(Status::Removed);
}

} // namespace

namespace SafeDelete {

FolderIdentity identify(const QString& folderPath)
{
    if (folderPath.isEmpty())
        return {};
    struct stat st;
    if (::stat(QFile::encodeName(folderPath).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return identityOf(st);
}

Outcome removeFile(const QString& path, const FolderIdentity& holder)
{
    return removeInHolder(path, holder, false);
}

Outcome removeTree(const QString& path, const FolderIdentity& holder)
{
    return removeInHolder(path, holder, true);
}

} // namespace SafeDelete
