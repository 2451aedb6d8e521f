/*
 * Lists one folder with the wide find functions, whose entries already hold size and time, so
 * ordinary files need no further call. Folder identities are looked up only when a folder was
 * reached through a reparse point; other nodes store just their path.
 */
#include "largefiles/filewalk.h"

#include <windows.h>

namespace FileWalk {

QString File::name() const
{
    return QString::fromWCharArray(static_cast<const wchar_t*>(rawName), rawLength);
}

namespace detail {

namespace {

// Long-path form of a '/' separated absolute path, for the wide API.
std::wstring nativePath(const QString& path)
{
    QString native = path;
    native.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (native.startsWith(QLatin1String("\\\\")))
        native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    else
        native = QStringLiteral("\\\\?\\") + native;
    if (!native.endsWith(QLatin1Char('\\')))
        native += QLatin1Char('\\');
    return native.toStdWString();
}

qint64 toMsecs(const FILETIME& time)
{
    // Joins the two 32-bit halves; a tick count of 116444736000010000 gives 1 ms.
    const quint64 ticks = (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // 100 ns ticks since 1601 to milliseconds since 1970.
    return qint64((ticks - 116444736000000000ULL) / 10000);
}

bool isDotOrDotDot(const wchar_t* name)
{
    // Only the two exact names match, so a file called ".cfg" is still listed.
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

} // namespace

void readFolder(const Folder& folder, Visitor& visitor, std::vector<Folder>& subFolders)
{
    auto self = std::make_shared<FolderNode>();
    self->path = folder.path;
    self->parent = folder.parent;
    // Only a link or junction can lead back to a parent, so only they pay
    // for opening folders to compare identities.
    if (folder.viaLink) {
        self->id = SafeDelete::identify(folder.path);
        if (!self->id.valid)
            return;
        for (const FolderNode* up = folder.parent.get(); up; up = up->parent.get()) {
            // Parents reached without a link have no identity yet and are identified from their
            // path. The result is not stored, as the nodes are const and shared between threads.
            const FolderIdentity id = up->id.valid ? up->id : SafeDelete::identify(up->path);
            if (id == self->id)
                return;
        }
    }

    const std::wstring native = nativePath(folder.path);
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileExW((native + L"*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE)
        return;
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    std::shared_ptr<const FolderNode> parentOfSubs = self;
    // The first entry came with FindFirstFileExW, so it is handled before FindNextFileW is called.
    do {
        const wchar_t* name = data.cFileName;
        if (isDotOrDotDot(name) || (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN))
            continue;
        const bool reparse = data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            subFolders.push_back(Folder{prefix + QString::fromWCharArray(name), parentOfSubs, reparse});
            continue;
        }
        if (visitor.stopRequested())
            break;
        // A high half of 1 and a low half of 0 make 4294967296 bytes.
        qint64 size = qint64((quint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
        qint64 modified = toMsecs(data.ftLastWriteTime);
        // Files with another kind of reparse tag keep the size and time from the listing.
        if (reparse && data.dwReserved0 == IO_REPARSE_TAG_SYMLINK) {
            // The listing describes the link; its target decides.
            WIN32_FILE_ATTRIBUTE_DATA target;
            if (!::GetFileAttributesExW((native + name).c_str(), GetFileExInfoStandard, &target)
                || (target.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                continue;
            size = qint64((quint64(target.nFileSizeHigh) << 32) | target.nFileSizeLow);
            modified = toMsecs(target.ftLastWriteTime);
        }
        const File file{folder.path, size, modified, name, int(wcslen(name))};
        visitor.file(file);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
}

} // namespace detail
} // namespace FileWalk
