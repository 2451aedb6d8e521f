/*
 * Lists one folder through a single open descriptor, so identity, names and sizes belong to the
 * same folder even if its path is replaced meanwhile. Sub-folders are returned by name, not
 * entered. A failed open returns an invalid identity; cancelling keeps the entries gathered so
 * far.
 */
#include "cleaners/junk/folderlisting.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderListing listFolder(const QString& folder, bool followLink,
                         const std::function<bool(const QString&)>& wanted,
                         const std::function<bool()>& cancelled)
{
    FolderListing out;
    // O_NOFOLLOW covers only the last path component; links higher up are still followed.
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return out;
    struct stat st;
    // On success the stream owns fd and closedir closes it; on failure it must be closed here.
    DIR* dir = ::fstat(fd, &st) == 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        ::close(fd);
        return out;
    }
    // The identity comes from the very folder that is listed.
    out.identity.device = quint64(st.st_dev);
    out.identity.file = quint64(st.st_ino);
    out.identity.valid = true;

    while (true) {
        if (cancelled()) {
            out.cancelled = true;
            break;
        }
        const struct dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const char* raw = entry->d_name;
        if (raw[0] == '.') // hidden, and "." and ".."
            continue;
        unsigned char type = entry->d_type;
        // Some file systems do not report a type. Asking without following keeps a link to a
        // folder a DT_LNK, so it never reaches folders.
        if (type == DT_UNKNOWN) {
            struct stat s;
            if (::fstatat(fd, raw, &s, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(s.st_mode) ? DT_DIR : S_ISREG(s.st_mode) ? DT_REG : S_ISLNK(s.st_mode) ? DT_LNK : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            out.folders.append(QFile::decodeName(raw));
            continue;
        }
        if (type != DT_REG && type != DT_LNK)
            continue;
        const QString name = QFile::decodeName(raw);
        if (!wanted(name))
            continue;
        // A link is measured by its target; links to folders and broken
        // links are left out.
        struct stat s;
        // A plain file swapped for a link since readdir is not followed and fails S_ISREG.
        if (::fstatat(fd, raw, &s, type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode))
            continue;
        out.files.append({name, qint64(s.st_size)});
    }
    ::closedir(dir);
    return out;
}
