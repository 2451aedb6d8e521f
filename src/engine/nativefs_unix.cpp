/*
 * Opens and describes file system entries through Unix descriptors. A folder is opened once by
 * path, and entries below it are then reached by name relative to the open descriptor, so a later
 * change to the path above does not redirect them. Names given as QString are encoded and passed
 * to the raw-byte overloads. Failures hand back errno, which the functions at the end sort and put
 * into words.
 */
#include "engine/nativefs.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NativeFs {

namespace {

Node::Type typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Node::File;
    if (S_ISDIR(mode))
        return Node::Folder;
    if (S_ISLNK(mode))
        return Node::Link;
    return Node::Other;
}

// Serves both an open descriptor (empty name with AT_EMPTY_PATH) and a name inside a folder. out
// is written only on success.
bool describeStatx(int dirFd, const char* name, int flags, Node* out, Error* error)
{
    struct statx st;
    if (::statx(dirFd, name, flags | AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_NLINK | STATX_MNT_ID, &st)
        != 0) {
        if (error)
            *error = errno;
        return false;
    }
    out->type = typeOf(st.stx_mode);
    out->id.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    out->id.file = st.stx_ino;
    out->id.valid = true;
    // Without a mount id (old kernels) the device alone tells mounts apart.
    out->mount = (st.stx_mask & STATX_MNT_ID) ? st.stx_mnt_id : out->id.device;
    // The attribute bit means something only if the kernel lists it in the mask; otherwise the
    // entry counts as no mount root.
    out->mountRoot = (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    out->size = qint64(st.stx_size);
    out->modifiedMsecs = qint64(st.stx_mtime.tv_sec) * 1000 + st.stx_mtime.tv_nsec / 1000000;
    out->links = st.stx_nlink;
    return true;
}

} // namespace

bool OwnedHandle::isOpen() const
{
    return m_h >= 0;
}

// Closes the handle held so far before taking h, so h must not be that same handle.
void OwnedHandle::reset(Handle h)
{
    if (m_h >= 0)
        ::close(m_h);
    m_h = h;
}

Handle OwnedHandle::invalid()
{
    return -1;
}

OwnedHandle openFolderPath(const QString& path, Error* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && error)
        *error = errno;
    return OwnedHandle(fd);
}

OwnedHandle openFolderAt(Handle parent, const char* rawName, Error* error)
{
    // O_NOFOLLOW refuses a link in the last component, and O_DIRECTORY refuses whatever else is
    // not a folder.
    const int fd = ::openat(parent, rawName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && error)
        *error = errno;
    return OwnedHandle(fd);
}

OwnedHandle openFolderAt(Handle parent, const QString& name, Error* error)
{
    return openFolderAt(parent, QFile::encodeName(name).constData(), error);
}

bool describe(Handle h, Node* out, Error* error)
{
    return describeStatx(h, "", AT_EMPTY_PATH, out, error);
}

bool describeAt(Handle parent, const char* rawName, Node* out, Error* error)
{
    return describeStatx(parent, rawName, 0, out, error);
}

bool describeAt(Handle parent, const QString& name, Node* out, Error* error)
{
    return describeAt(parent, QFile::encodeName(name).constData(), out, error);
}

bool isNotFound(Error error)
{
    return error == ENOENT;
}

bool isNotFolder(Error error)
{
    // Opening a link with O_NOFOLLOW may report either code, depending on the system and the other
    // flags, so both count.
    return error == ENOTDIR || error == ELOOP;
}

QString errorText(Error error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("access denied (%1)").arg(qt_error_string(error));
    case EBUSY:
    case ETXTBSY: return QStringLiteral("in use (%1)").arg(qt_error_string(error));
    default: return qt_error_string(error);
    }
}

} // namespace NativeFs
