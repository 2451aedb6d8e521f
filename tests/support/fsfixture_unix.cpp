/*
 * Makes symbolic links with symlink() and blocks deletion by whichever means fits the user the
 * process runs as. The link and deletion helpers store a message in *why on failure, unless the
 * caller passed null.
 */
#include "support/fsfixture.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
bool symlinkTo(const QString& target, const QString& link, QString* why)
{
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0)
        return true;
    if (why)
        *why = QStringLiteral("symlink failed: ") + qt_error_string(errno);
    return false;
}
}

bool makeFolderLink(const QString& target, const QString& link, QString* why)
{
    return symlinkTo(target, link, why);
}

bool makeFileLink(const QString& target, const QString& link, QString* why)
{
    return symlinkTo(target, link, why);
}

bool setUndeletable(const QString& path, bool on, QString* why)
{
    if (::geteuid() != 0) {
        // Unlinking a file needs write permission on its folder, not on the file, so this also
        // blocks deletion of the folder's other direct entries. Turning it off sets owner-only rwx
        // and does not restore an earlier mode.
        QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        if (!on)
            perms |= QFileDevice::WriteOwner;
        if (QFile::setPermissions(QFileInfo(path).absolutePath(), perms))
            return true;
        if (why)
            *why = QStringLiteral("cannot change the folder's permissions");
        return false;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    // Reading the flags first lets the write below change the immutable bit and keep the others.
    bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!ok && why)
        *why = QStringLiteral("immutable flag not supported: ") + qt_error_string(errno);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool setHidden(const QString& path, QString* why)
{
    Q_UNUSED(why);
    return QFileInfo::exists(path);
}
