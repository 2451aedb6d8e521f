#include "engine/walker.h"

#include "core/logger.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace Walker {

namespace {

using NativeFs::Node;

// Whether the name comes back byte for byte from the text the program shows
// and deletes by; one that does not is left out rather than confused with
// another file.
bool roundTrips(const char* raw, int length)
{
    for (int i = 0; i < length; ++i) {
        if (uchar(raw[i]) >= 0x80) {
            const QByteArray bytes = QByteArray::fromRawData(raw, length);
            return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
        }
    }
    return true;
}

Kind kindOf(Node::Type type)
{
    switch (type) {
    case Node::File: return Kind::File;
    case Node::Folder: return Kind::Folder;
    case Node::Link: return Kind::Link;
    default: return Kind::Other;
    }
}

// Reads an open folder through its own descriptor, which nothing else lists
// from: a stream of its own would cost four more system calls per folder.
class Listing
{
public:
    explicit Listing(int fd)
        : m_fd(fd)
    {
    }

    // The next entry; null at the end, or when the folder cannot be read.
    const struct dirent64* next()
    {
        if (m_at >= m_filled) {
            const ssize_t read = ::getdents64(m_fd, m_buffer, sizeof m_buffer);
            if (read <= 0)
                return nullptr;
            m_filled = size_t(read);
            m_at = 0;
        }
        const auto* entry = reinterpret_cast<const struct dirent64*>(m_buffer + m_at);
        m_at += entry->d_reclen;
        return entry;
    }

private:
    int m_fd;
    alignas(struct dirent64) char m_buffer[32768];
    size_t m_filled = 0;
    size_t m_at = 0;
};

} // namespace

QString Entry::name() const
{
    return QFile::decodeName(QByteArray::fromRawData(static_cast<const char*>(m_rawName), m_rawLength));
}

bool Entry::describe(NativeFs::Node* out) const
{
    if (!m_described) {
        if (!NativeFs::describeAt(m_folder, static_cast<const char*>(m_rawName), &m_node, nullptr))
            return false;
        m_described = true;
    }
    *out = m_node;
    return true;
}

bool Entry::linkTargetIsFile() const
{
    struct stat st;
    return m_kind == Kind::Link && ::fstatat(m_folder, static_cast<const char*>(m_rawName), &st, 0) == 0
           && S_ISREG(st.st_mode);
}

quint32 Entry::hardLinks() const
{
    NativeFs::Node node;
    return describe(&node) ? node.links : 0;
}

namespace detail {

FolderChain readFolder(const Pending& folder, quint64* rootMount, Visitor& visitor, std::vector<Pending>& found)
{
    std::shared_ptr<NativeFs::OwnedHandle> handle;
    Node self;
    const FolderChain result = openFolder(folder, rootMount, visitor, &handle, &self);
    if (!result)
        return nullptr;

    const int fd = handle->get();
    Listing listing(fd);
    while (true) {
        if (visitor.stopRequested())
            break;
        const struct dirent64* entry = listing.next();
        if (!entry)
            break;
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0')))
            continue;
        const int length = int(std::strlen(raw));
        if (!roundTrips(raw, length)) {
            Logger::instance()->warning(QStringLiteral("Left out an entry whose name cannot be shown exactly: %1/%2")
                                            .arg(result->path, NativeFs::escaped(QByteArray(raw, length))));
            continue;
        }
        Kind kind;
        Node node;
        bool described = false;
        switch (entry->d_type) {
        case DT_REG: kind = Kind::File; break;
        case DT_LNK: kind = Kind::Link; break;
        case DT_DIR: kind = Kind::Folder; break;
        case DT_UNKNOWN:
            if (!NativeFs::describeAt(fd, raw, &node, nullptr))
                continue;
            described = true;
            kind = kindOf(node.type);
            break;
        default: kind = Kind::Other; break;
        }
        // A folder on another mount (a mount point, bind mounts included) is
        // a boundary: listed as something else, never entered.
        if (kind == Kind::Folder) {
            if (!described && !NativeFs::describeAt(fd, raw, &node, nullptr))
                continue;
            described = true;
            if (node.type != Node::Folder)
                kind = kindOf(node.type);
            else if (node.mount != *rootMount || node.mountRoot)
                kind = Kind::Other;
        }
        const Entry item(result, fd, kind, raw[0] == '.', raw, length);
        if (described)
            item.preset(node);
        void* childContext = nullptr;
        visitor.visit(item, folder.context, &childContext);
        if (kind == Kind::Folder && childContext)
            found.push_back(Pending{handle, result, QFile::decodeName(QByteArray(raw, length)), childContext, node.id});
    }
    return result;
}

} // namespace detail
} // namespace Walker
