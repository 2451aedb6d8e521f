/*
 * Opens, describes, lists and marks for deletion file system entries through Windows handles. A
 * folder is opened once by path with links followed; entries below it are opened relative to their
 * parent's handle through NtCreateFile, which the Win32 open by path does not offer. Those opens
 * stop at a reparse point itself, except in the one check that asks what a link leads to. NT
 * statuses are translated to Win32 codes, so callers see one kind of error whichever API failed.
 */
#include "engine/nativefs.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
#include <winternl.h>

namespace NativeFs {

namespace {

constexpr NTSTATUS kObjectNameNotFound = NTSTATUS(0xC0000034L);
constexpr NTSTATUS kObjectPathNotFound = NTSTATUS(0xC000003AL);

// Absolute path in the "\\?\" form, so that long paths open too.
std::wstring longPath(const QString& path)
{
    // The "\\?\" prefix turns off the system's own path clean-up, so the path must be absolute,
    // free of ".." and written with backslashes before it is added. "C:/a" becomes "\\?\C:\a", and
    // "//srv/share" becomes "\\?\UNC\srv\share".
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\?\\")))
        ;
    else if (native.startsWith(QLatin1String("\\\\")))
        native = QLatin1String("\\\\?\\UNC\\") + native.mid(2);
    else if (native.size() >= 2 && native.at(1) == QLatin1Char(':'))
        native = QLatin1String("\\\\?\\") + native;
    // Six characters ending in a colon can only be a bare drive such as "\\?\C:", which names the
    // volume device and not its root folder until the backslash is added.
    if (native.size() == 6 && native.endsWith(QLatin1Char(':')))
        native += QLatin1Char('\\'); // a drive's root
    return native.toStdWString();
}

Error fromStatus(NTSTATUS status)
{
    // These two statuses are mapped by hand to exactly the codes isNotFound() tests.
    if (status == kObjectNameNotFound)
        return ERROR_FILE_NOT_FOUND;
    if (status == kObjectPathNotFound)
        return ERROR_PATH_NOT_FOUND;
    return Error(::RtlNtStatusToDosError(status));
}

constexpr quint32 kFolderAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES;

// A directory symbolic link or a junction (mount points included): a folder
// the walk never enters.
bool isFolderLink(DWORD attributes)
{
    // The reparse tag is not looked at, so a folder with a tag other than link or junction is
    // turned away as well.
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

bool OwnedHandle::isOpen() const
{
    // Both values mean "no handle": CreateFileW reports failure with INVALID_HANDLE_VALUE, while
    // other calls use null.
    return m_h != INVALID_HANDLE_VALUE && m_h != nullptr;
}

void OwnedHandle::reset(Handle h)
{
    if (isOpen())
        ::CloseHandle(m_h);
    m_h = h;
}

Handle OwnedHandle::invalid()
{
    return INVALID_HANDLE_VALUE;
}

qint64 toMsecs(quint64 ticks)
{
    // 100 ns ticks since 1601 to milliseconds since 1970.
    return qint64((ticks - 116444736000000000ULL) / 10000);
}

namespace {

// Shared by the opens that follow a link in name and those that do not; the caller's options
// decide which. The name is resolved from parent's handle, so renaming a folder above does not
// lead it elsewhere.
OwnedHandle ntOpen(Handle parent, const QString& name, quint32 access, quint32 options, Error* error)
{
    UNICODE_STRING objectName;
    objectName.Buffer = reinterpret_cast<PWSTR>(const_cast<ushort*>(name.utf16()));
    // UNICODE_STRING counts bytes, not characters: "abc" has a length of 6.
    objectName.Length = USHORT(name.size() * sizeof(wchar_t));
    objectName.MaximumLength = objectName.Length;
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, parent, nullptr);
    IO_STATUS_BLOCK io;
    HANDLE h = nullptr;
    // FILE_SYNCHRONOUS_IO_NONALERT requires SYNCHRONIZE, so it is added to whatever access the
    // caller asks for. FILE_OPEN fails on a missing entry and never creates one. Sharing
    // everything, deletion included, keeps this handle from blocking other programs.
    const NTSTATUS status = ::NtCreateFile(&h, access | SYNCHRONIZE, &attributes, &io, nullptr, 0,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN,
                                           options | FILE_OPEN_FOR_BACKUP_INTENT | FILE_SYNCHRONOUS_IO_NONALERT,
                                           nullptr, 0);
    if (!NT_SUCCESS(status)) {
        if (error)
            *error = fromStatus(status);
        return OwnedHandle();
    }
    return OwnedHandle(h);
}

} // namespace

OwnedHandle openAt(Handle parent, const QString& name, quint32 access, quint32 options, Error* error)
{
    return ntOpen(parent, name, access, options | FILE_OPEN_REPARSE_POINT, error);
}

bool isFileThroughLink(Handle parent, const QString& name)
{
    // Leaves out FILE_OPEN_REPARSE_POINT so that the link is followed, and lets
    // FILE_NON_DIRECTORY_FILE make the open fail on a folder. A link whose target is gone gives
    // false too. The temporary handle closes at the end of the statement.
    return ntOpen(parent, name, FILE_READ_ATTRIBUTES, FILE_NON_DIRECTORY_FILE, nullptr).isOpen();
}

OwnedHandle openFolderPath(const QString& path, Error* error)
{
    // Links in the path are followed: only rule roots are opened this way.
    HANDLE h = ::CreateFileW(longPath(path).c_str(), kFolderAccess | SYNCHRONIZE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (error)
            *error = Error(::GetLastError());
        return OwnedHandle();
    }
    // Takes ownership before the checks, so the early return closes the handle.
    OwnedHandle out(h);
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h, &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        if (error)
            *error = ERROR_DIRECTORY;
        return OwnedHandle();
    }
    return out;
}

OwnedHandle openFolderAt(Handle parent, const QString& name, Error* error)
{
    OwnedHandle h = openAt(parent, name, kFolderAccess, FILE_DIRECTORY_FILE, error);
    if (!h.isOpen())
        return h;
    // The attributes are read from the handle just opened, not by name again, so what is checked
    // is the very folder that is returned.
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h.get(), &info)) {
        if (error)
            *error = Error(::GetLastError());
        return OwnedHandle();
    }
    // Opened as the reparse point itself: a link or junction is no folder to
    // go into.
    if (isFolderLink(info.dwFileAttributes)) {
        if (error)
            *error = ERROR_DIRECTORY;
        return OwnedHandle();
    }
    return h;
}

bool describe(Handle h, Node* out, Error* error)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h, &info)) {
        if (error)
            *error = Error(::GetLastError());
        return false;
    }
    const DWORD a = info.dwFileAttributes;
    if (a & FILE_ATTRIBUTE_REPARSE_POINT) {
        FILE_ATTRIBUTE_TAG_INFO tag;
        // A tag that cannot be read counts as a link, the cautious choice. With any other tag a
        // file stays an ordinary File, but a folder becomes Other and not Folder.
        const bool link = !::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof(tag))
                          || tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT;
        out->type = link ? Node::Link : (a & FILE_ATTRIBUTE_DIRECTORY) ? Node::Other : Node::File;
    } else {
        out->type = (a & FILE_ATTRIBUTE_DIRECTORY) ? Node::Folder : Node::File;
    }
    out->id.device = info.dwVolumeSerialNumber;
    out->id.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    out->id.valid = true;
    out->mount = info.dwVolumeSerialNumber;
    // A volume mounted in a folder shows up as a mount point reparse tag, so the type above
    // already says Link.
    out->mountRoot = false;
    out->size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    out->modifiedMsecs = toMsecs((quint64(info.ftLastWriteTime.dwHighDateTime) << 32)
                                 | info.ftLastWriteTime.dwLowDateTime);
    out->links = info.nNumberOfLinks;
    return true;
}

bool describeAt(Handle parent, const QString& name, Node* out, Error* error)
{
    // Without a folder or non-folder option the open accepts either kind, and the handle closes on
    // return.
    const OwnedHandle h = openAt(parent, name, FILE_READ_ATTRIBUTES, 0, error);
    return h.isOpen() && describe(h.get(), out, error);
}

quint32 hardLinksAt(Handle parent, const QString& name)
{
    Node node;
    // The 0 sets "unknown" apart from a real count, which is at least 1 for an existing entry.
    return describeAt(parent, name, &node, nullptr) ? node.links : 0;
}

// Fetches the entries in blocks and walks the records of each block. Returns true at the end of
// the folder and also when each asks to stop; on false, entries from earlier blocks may already
// have been passed on.
bool list(Handle folder, const std::function<bool(const Listed&)>& each, Error* error)
{
    // The records hold 64-bit fields, which need 8-byte alignment.
    alignas(8) char buffer[64 * 1024];
    // The first call restarts the listing, so a handle that was listed before begins at the top
    // again; later calls must use the plain class or they would fetch the first block forever.
    FILE_INFO_BY_HANDLE_CLASS infoClass = FileIdBothDirectoryRestartInfo;
    while (true) {
        if (!::GetFileInformationByHandleEx(folder, infoClass, buffer, sizeof(buffer))) {
            const DWORD e = ::GetLastError();
            if (e == ERROR_NO_MORE_FILES)
                return true;
            if (error)
                *error = Error(e);
            return false;
        }
        infoClass = FileIdBothDirectoryInfo;
        const char* p = buffer;
        while (true) {
            const auto* info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(p);
            // The length is in bytes and the name has no terminating null, so it must be passed
            // along with the pointer. A name such as "..a" has length 3 and is kept.
            const int length = int(info->FileNameLength / sizeof(wchar_t));
            const wchar_t* name = info->FileName;
            const bool dots = name[0] == L'.' && (length == 1 || (length == 2 && name[1] == L'.'));
            if (!dots) {
                const Listed entry{QString::fromWCharArray(name, length),
                                   quint32(info->FileAttributes),
                                   quint32(info->EaSize),
                                   qint64(info->EndOfFile.QuadPart),
                                   toMsecs(quint64(info->LastWriteTime.QuadPart)),
                                   quint64(info->FileId.QuadPart)};
                if (!each(entry))
                    return true;
            }
            if (info->NextEntryOffset == 0)
                break;
            // The offset counts from the current record, not from the start of the buffer; 0 marks
            // the last one.
            p += info->NextEntryOffset;
        }
    }
}

// Only marks the entry: it disappears once the handles to it are closed. h must have been opened
// with DELETE access.
bool markForDeletion(Handle h, Error* error)
{
    FILE_DISPOSITION_INFO info;
    info.DeleteFile = TRUE;
    if (::SetFileInformationByHandle(h, FileDispositionInfo, &info, sizeof(info)))
        return true;
    if (error)
        *error = Error(::GetLastError());
    return false;
}

bool isNotFound(Error error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool isNotFolder(Error error)
{
    return error == ERROR_DIRECTORY;
}

QString errorText(Error error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED: return QStringLiteral("access denied (%1)").arg(qt_error_string(error));
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return QStringLiteral("in use (%1)").arg(qt_error_string(error));
    default: return qt_error_string(error);
    }
}

} // namespace NativeFs
