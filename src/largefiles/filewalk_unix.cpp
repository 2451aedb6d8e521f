/*
 * Lists one folder through an open descriptor, reports its regular files to the visitor and
 * collects its sub-folders for the walk. Device and inode numbers go into a FolderNode linked to
 * the parent's node, and the loop check follows that chain upwards.
 */
#include "largefiles/filewalk.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace FileWalk {

QString File::name() const
{
    // Reads the bytes in place, and they belong to the current readdir entry, so a visitor must
    // call this before its file() returns.
    return QFile::decodeName(QByteArray::fromRawData(static_cast<const char*>(rawName), rawLength));
}

namespace detail {

namespace {

qint64 modifiedMsecs(const struct stat& st)
{
    // 5 s and 250000000 ns give 5250.
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

} // namespace

void readFolder(const Folder& folder, Visitor& visitor, std::vector<Folder>& subFolders)
{
    const int fd = ::open(QFile::encodeName(folder.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    auto self = std::make_shared<FolderNode>();
    self->id.device = quint64(st.st_dev);
    self->id.file = quint64(st.st_ino);
    self->id.valid = true;
    // A folder that is one of its own parents (through a link or a bind
    // mount) would be walked without end.
    for (const FolderNode* up = folder.parent.get(); up; up = up->parent.get()) {
        if (up->id == self->id) {
            ::close(fd);
            return;
        }
    }
    self->parent = folder.parent;

    // On success the stream takes over fd, and closedir closes it; until then fd stays usable for
    // fstatat.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    // Shared by all sub-folders found here, which keeps the chain of parents alive for as long as
    // one of them is waiting or being read.
    std::shared_ptr<const FolderNode> parentOfSubs = self;

    while (struct dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        // Hidden entries, and "." and "..".
        if (name[0] == '.')
            continue;
        // The listed type spares folders a stat call; regular files need one later for size and
        // time.
        unsigned char type = entry->d_type;
        struct stat fileStat;
        bool haveStat = false;
        bool viaLink = false;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            // What a link points at decides; a dangling link is nothing.
            if (::fstatat(fd, name, &fileStat, 0) != 0)
                continue;
            haveStat = true;
            viaLink = type == DT_LNK;
            if (S_ISDIR(fileStat.st_mode))
                type = DT_DIR;
            else if (S_ISREG(fileStat.st_mode))
                type = DT_REG;
            else
                continue;
        }
        if (type == DT_DIR) {
            subFolders.push_back(Folder{prefix + QFile::decodeName(name), parentOfSubs, viaLink});
            continue;
        }
        if (type != DT_REG)
            continue;
        // Leaves by break and not by return, so that closedir still runs.
        if (visitor.stopRequested())
            break;
        if (!haveStat) {
            if (::fstatat(fd, name, &fileStat, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // Replaced since it was listed.
            if (!S_ISREG(fileStat.st_mode))
                continue;
        }
        const File file{folder.path, qint64(fileStat.st_size), modifiedMsecs(fileStat), name, int(std::strlen(name))};
        visitor.file(file);
    }
    ::closedir(dir);
}

} // namespace detail
} // namespace FileWalk
