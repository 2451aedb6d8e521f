#include "engine/walker.h"

#include "core/logger.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

namespace Walker {

namespace {

using NativeFs::Node;

// Whether the name comes back byte for byte from the text the program shows
// and deletes by; one that does not is left out rather than confused with
// another file.
bool roundTrips(const char* raw, int length)
{
    // ASCII names pass without conversion; the first byte from 0x80 up sends the whole name
    // through both ways. In UTF-8 a lone 0xFF decodes to U+FFFD, which encodes as three bytes, so
    // the comparison fails.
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

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Reads an open folder through its own descriptor, which nothing else lists
// from: a stream of its own would cost four more system calls per folder.
// A folder that fills the first read is read on in larger pieces, so that
// its entries come in batches worth describing on several threads.
class Listing
{
public:
    explicit Listing(int fd)
        : m_fd(fd)
    {
    }

    // The entries of the next read, in listing order, valid until the next
    // call; false at the end, or when the folder cannot be read.
    bool next(std::vector<const struct dirent64*>& entries)
    {
        entries.clear();
        char* buffer = m_large ? m_large.get() : m_small;
        const size_t size = m_large ? kLargeSize : sizeof m_small;
        const ssize_t read = ::getdents64(m_fd, buffer, size);
        if (read <= 0)
            return false;
        for (size_t at = 0; at < size_t(read);) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            entries.push_back(entry);
            at += entry->d_reclen;
        }
        // A read with no room left for one more entry leaves some behind.
        if (!m_large && size_t(read) + sizeof(struct dirent64) > sizeof m_small)
            m_large.reset(new char[kLargeSize]);
        return true;
    }

private:
    static constexpr size_t kLargeSize = 512 * 1024;
    int m_fd;
    alignas(struct dirent64) char m_small[32768];
    std::unique_ptr<char[]> m_large;
};

// From this many entries in one read, they are described on several
// threads before they are visited, one by one, in listing order.
constexpr size_t kDescribeInParallel = 1024;

struct Described
{
    bool tried = false;
    bool ok = false;
    Node node;
};

// What the walk itself describes (folders, and entries of unknown type),
// and the files the visitor will.
bool needsDescription(const struct dirent64& entry, bool filesToo)
{
    if (isDotOrDotDot(entry.d_name))
        return false;
    return entry.d_type == DT_DIR || entry.d_type == DT_UNKNOWN || (filesToo && entry.d_type == DT_REG);
}

void describeAll(int fd, const std::vector<const struct dirent64*>& entries, Visitor& visitor, std::vector<Described>& out)
{
    out.assign(entries.size(), Described());
    const bool files = visitor.describesFiles(false);
    const bool hiddenFiles = visitor.describesFiles(true);
    const auto work = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const struct dirent64& entry = *entries[i];
            if (!needsDescription(entry, entry.d_name[0] == '.' ? hiddenFiles : files))
                continue;
            out[i].tried = true;
            out[i].ok = NativeFs::describeAt(fd, entry.d_name, &out[i].node, nullptr);
        }
    };
    const size_t count = entries.size();
    const size_t threads = std::min<size_t>(size_t(walkThreads()), count / (kDescribeInParallel / 4));
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, count * t / threads, count * (t + 1) / threads);
    work(0, count / std::max<size_t>(threads, 1));
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

QString Entry::name() const
{
    return QFile::decodeName(QByteArray::fromRawData(static_cast<const char*>(m_rawName), m_rawLength));
}

bool Entry::describe(NativeFs::Node* out) const
{
    // A success is kept in m_node for later calls; a failure is not, so the next call asks again.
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
    // Flag 0 makes fstatat() follow the link, so a dangling one fails and gives false.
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
    std::vector<const struct dirent64*> entries;
    std::vector<Described> described;
    while (!visitor.stopRequested() && listing.next(entries)) {
        if (entries.size() >= kDescribeInParallel)
            describeAll(fd, entries, visitor, described);
        else
            described.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (visitor.stopRequested())
                break;
            const struct dirent64& entry = *entries[i];
            const char* raw = entry.d_name;
            if (isDotOrDotDot(raw))
                continue;
            const int length = int(std::strlen(raw));
            if (!roundTrips(raw, length)) {
                Logger::instance()->warning(QStringLiteral("Left out an entry whose name cannot be shown exactly: %1/%2")
                                                .arg(result->path, NativeFs::escaped(QByteArray(raw, length))));
                continue;
            }
            const Described early = i < described.size() ? described[i] : Described();
            // Described when the walk must know the entry, here or beforehand.
            const auto describe = [&](Node* node) {
                return early.tried ? (*node = early.node, early.ok) : NativeFs::describeAt(fd, raw, node, nullptr);
            };
            Kind kind;
            Node node;
            bool isDescribed = false;
            switch (entry.d_type) {
            case DT_REG: kind = Kind::File; break;
            case DT_LNK: kind = Kind::Link; break;
            case DT_DIR: kind = Kind::Folder; break;
            case DT_UNKNOWN:
                if (!describe(&node))
                    continue;
                isDescribed = true;
                kind = kindOf(node.type);
                break;
            default: kind = Kind::Other; break;
            }
            // A folder on another mount (a mount point, bind mounts included)
            // is a boundary: listed as something else, never entered.
            if (kind == Kind::Folder) {
                if (!isDescribed && !describe(&node))
                    continue;
                isDescribed = true;
                if (node.type != Node::Folder)
                    kind = kindOf(node.type);
                else if (node.mount != *rootMount || node.mountRoot)
                    kind = Kind::Other;
            }
            // A file the visitor would describe itself; one that could not be
            // described beforehand is tried again then.
            if (!isDescribed && early.tried && early.ok) {
                node = early.node;
                isDescribed = true;
            }
            const Entry item(result, fd, kind, raw[0] == '.', raw, length);
            if (isDescribed)
                item.preset(node);
            void* childContext = nullptr;
            visitor.visit(item, folder.context, &childContext);
            if (kind == Kind::Folder && childContext)
                found.push_back(
                    Pending{handle, result, QFile::decodeName(QByteArray(raw, length)), childContext, node.id});
        }
    }
    return result;
}

} // namespace detail
} // namespace Walker
