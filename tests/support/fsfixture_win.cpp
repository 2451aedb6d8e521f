/*
 * Builds links and sets file attributes through the Win32 API, with every path first passed
 * through native(). A folder link is tried as a symbolic link and then as a junction, whose
 * reparse data is assembled by hand. Where a call can report success without having had its
 * effect, the attributes are read back before the helper returns true.
 */
#include "support/fsfixture.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// Relative paths are resolved against the current directory, so a link stores an absolute target
// wherever the link itself lies.
std::wstring native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

// Header of a mount point reparse buffer, as FSCTL_SET_REPARSE_POINT takes it.
struct MountPointHeader
{
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    // Offsets count from the first byte after this header. Lengths are in bytes and leave out the
    // terminating nulls.
    WORD substituteOffset;
    WORD substituteLength;
    WORD printOffset;
    WORD printLength;
};

// A junction is an empty directory carrying a mount point reparse buffer, so the directory is
// created first and removed again if a later step fails. The link path must not exist yet, and why
// must not be null, as it is written unchecked.
bool makeJunction(const QString& target, const QString& link, QString* why)
{
    if (!::CreateDirectoryW(native(link).c_str(), nullptr)) {
        *why = QStringLiteral("CreateDirectoryW: ") + qt_error_string(int(::GetLastError()));
        return false;
    }
    // Backup semantics are required to open a directory at all; the reparse flag opens the
    // directory itself instead of following a link.
    HANDLE h = ::CreateFileW(native(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        *why = QStringLiteral("open for junction: ") + qt_error_string(int(::GetLastError()));
        ::RemoveDirectoryW(native(link).c_str());
        return false;
    }
    // The substitute name is what the system resolves, and it needs the NT prefix; the print name
    // is for display only.
    const std::wstring substitute = L"\\??\\" + native(target);
    const std::wstring print = native(target);
    const WORD subBytes = WORD(substitute.size() * sizeof(wchar_t));
    const WORD printBytes = WORD(print.size() * sizeof(wchar_t));
    // Both paths are followed by a null wchar_t. For the target C:\t the substitute takes 16 bytes
    // and the print name 8, so pathBytes is 16 + 2 + 8 + 2 = 28, printOffset is 18 and dataLength
    // is 36.
    const size_t pathBytes = subBytes + sizeof(wchar_t) + printBytes + sizeof(wchar_t);
    std::vector<char> buffer(sizeof(MountPointHeader) + pathBytes, 0);
    MountPointHeader header;
    header.tag = IO_REPARSE_TAG_MOUNT_POINT;
    // The length covers what follows the first 8 bytes of the header: the four offset and length
    // words, 8 bytes together, and the paths.
    header.dataLength = WORD(8 + pathBytes);
    header.reserved = 0;
    header.substituteOffset = 0;
    header.substituteLength = subBytes;
    header.printOffset = WORD(subBytes + sizeof(wchar_t));
    header.printLength = printBytes;
    std::memcpy(buffer.data(), &header, sizeof(header));
    char* paths = buffer.data() + sizeof(header);
    std::memcpy(paths, substitute.data(), subBytes);
    std::memcpy(paths + header.printOffset, print.data(), printBytes);
    DWORD returned = 0;
    const bool ok = ::DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, buffer.data(), DWORD(buffer.size()), nullptr, 0,
                                      &returned, nullptr);
    // Saved before CloseHandle and the clean-up, which may overwrite the last error.
    const DWORD error = ::GetLastError();
    ::CloseHandle(h);
    if (!ok) {
        *why = QStringLiteral("FSCTL_SET_REPARSE_POINT: ") + qt_error_string(int(error));
        ::RemoveDirectoryW(native(link).c_str());
        return false;
    }
    return true;
}

bool reparseAttributeSet(const QString& link)
{
    const DWORD attributes = ::GetFileAttributesW(native(link).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

bool makeFolderLink(const QString& target, const QString& link, QString* why)
{
    QString reason;
    if (::CreateSymbolicLinkW(native(link).c_str(), native(target).c_str(),
                              SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        if (reparseAttributeSet(link))
            return true;
        // Whatever directory the call left behind must go, or CreateDirectoryW in makeJunction
        // would fail because the name is taken.
        reason = QStringLiteral("CreateSymbolicLinkW reported success but made no link; ");
        ::RemoveDirectoryW(native(link).c_str());
    } else {
        reason = QStringLiteral("CreateSymbolicLinkW: ") + qt_error_string(int(::GetLastError())) + QStringLiteral("; ");
    }
    // The junction's reason is kept apart so that a failure of both ways reports both.
    QString junctionReason;
    if (makeJunction(target, link, &junctionReason))
        return true;
    if (why)
        *why = reason + junctionReason;
    return false;
}

bool makeFileLink(const QString& target, const QString& link, QString* why)
{
    if (!::CreateSymbolicLinkW(native(link).c_str(), native(target).c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        if (why)
            *why = QStringLiteral("CreateSymbolicLinkW: ") + qt_error_string(int(::GetLastError()));
        return false;
    }
    // A plain file left in place of a link is deleted, so a failed call leaves nothing at the link
    // path.
    if (reparseAttributeSet(link))
        return true;
    ::DeleteFileW(native(link).c_str());
    if (why)
        *why = QStringLiteral("CreateSymbolicLinkW reported success but made no link");
    return false;
}

bool setUndeletable(const QString& path, bool on, QString* why)
{
    const std::wstring name = native(path);
    DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Only the read-only bit changes; the other attributes are written back as they were read.
        attributes = on ? (attributes | FILE_ATTRIBUTE_READONLY) : (attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
        if (::SetFileAttributesW(name.c_str(), attributes))
            return true;
    }
    if (why)
        *why = QStringLiteral("SetFileAttributesW: ") + qt_error_string(int(::GetLastError()));
    return false;
}

bool setHidden(const QString& path, QString* why)
{
    const std::wstring name = native(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && ::SetFileAttributesW(name.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)
        && (::GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_HIDDEN))
        return true;
    if (why)
        *why = QStringLiteral("SetFileAttributesW: ") + qt_error_string(int(::GetLastError()));
    return false;
}
