#include "engine/safedelete.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <windows.h>
#include <winternl.h>

namespace {

// NTSTATUS values used below (kept here so that ntstatus.h, which clashes
// with windows.h, is not needed).
constexpr NTSTATUS kObjectNameNotFound = NTSTATUS(0xC0000034L);
constexpr NTSTATUS kObjectPathNotFound = NTSTATUS(0xC000003AL);

class Handle
{
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : m_h(h) {}
    ~Handle() { if (isOpen()) ::CloseHandle(m_h); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other) {
            if (isOpen())
                ::CloseHandle(m_h);
            m_h = other.m_h;
            other.m_h = INVALID_HANDLE_VALUE;
        }
        return *this;
    }
    HANDLE get() const { return m_h; }
    bool isOpen() const { return m_h != INVALID_HANDLE_VALUE && m_h != nullptr; }

private:
    HANDLE m_h;
};

SafeDelete::Outcome withStatus(SafeDelete::Status status)
{
    SafeDelete::Outcome out;
    out.status = status;
    return out;
}

SafeDelete::Outcome failed(DWORD error)
{
    SafeDelete::Outcome out;
    out.status = SafeDelete::Status::Failed;
    out.error = qt_error_string(int(error));
    return out;
}

bool isNotFound(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Absolute path in the "\\?\" form, so that long paths open too.
std::wstring longPath(const QString& path)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\?\\")))
        ;
    else if (native.startsWith(QLatin1String("\\\\")))
        native = QLatin1String("\\\\?\\UNC\\") + native.mid(2);
    else if (native.size() >= 2 && native.at(1) == QLatin1Char(':'))
        native = QLatin1String("\\\\?\\") + native;
    return native.toStdWString();
}

bool splitPath(const QString& path, QString* folder, QString* name)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == clean.size() - 1)
        return false;
    *folder = clean.left(slash + (slash == 2 && clean.at(1) == QLatin1Char(':') ? 1 : 0));
    *name = clean.mid(slash + 1);
    return *name != QLatin1String(".") && *name != QLatin1String("..");
}

FolderIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    FolderIdentity id;
    id.device = info.dwVolumeSerialNumber;
    id.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    id.valid = true;
    return id;
}

bool isRealDirectory(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Opens name inside the folder open as root, without following a reparse
// point in name. An empty name opens root itself again.
NTSTATUS openRelative(HANDLE root, const QString& name, ACCESS_MASK access, Handle* out)
{
    UNICODE_STRING objectName;
    objectName.Buffer = reinterpret_cast<PWSTR>(const_cast<ushort*>(name.utf16()));
    objectName.Length = USHORT(name.size() * sizeof(wchar_t));
    objectName.MaximumLength = objectName.Length;
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, root, nullptr);
    IO_STATUS_BLOCK io;
    HANDLE h = nullptr;
    const NTSTATUS status = ::NtCreateFile(&h, access | SYNCHRONIZE, &attributes, &io, nullptr, 0,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           FILE_OPEN,
                                           FILE_OPEN_REPARSE_POINT | FILE_OPEN_FOR_BACKUP_INTENT
                                               | FILE_SYNCHRONOUS_IO_NONALERT,
                                           nullptr, 0);
    if (NT_SUCCESS(status))
        *out = Handle(h);
    return status;
}

bool markForDeletion(HANDLE h)
{
    FILE_DISPOSITION_INFO info;
    info.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(h, FileDispositionInfo, &info, sizeof(info));
}

SafeDelete::Status openHolder(const QString& folder, const FolderIdentity& holder, Handle* out, DWORD* error)
{
    // Links in the folder's own path are followed: they were there at scan
    // time and the identity check below catches any that were not.
    Handle dir(::CreateFileW(longPath(folder).c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!dir.isOpen()) {
        *error = ::GetLastError();
        if (isNotFound(*error))
            return SafeDelete::Status::NotFound;
        if (*error == ERROR_DIRECTORY)
            return SafeDelete::Status::Changed;
        return SafeDelete::Status::Failed;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(dir.get(), &info)) {
        *error = ::GetLastError();
        return SafeDelete::Status::Failed;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || identityOf(info) != holder)
        return SafeDelete::Status::Changed;
    *out = std::move(dir);
    return SafeDelete::Status::Removed;
}

struct Entry
{
    QString name;
    DWORD attributes;
};

bool listFolder(HANDLE dir, QList<Entry>* entries, DWORD* error)
{
    alignas(8) char buffer[64 * 1024];
    FILE_INFO_BY_HANDLE_CLASS infoClass = FileFullDirectoryRestartInfo;
    while (true) {
        if (!::GetFileInformationByHandleEx(dir, infoClass, buffer, sizeof(buffer))) {
            const DWORD e = ::GetLastError();
            if (e == ERROR_NO_MORE_FILES)
                return true;
            *error = e;
            return false;
        }
        infoClass = FileFullDirectoryInfo;
        const char* p = buffer;
        while (true) {
            const auto* info = reinterpret_cast<const FILE_FULL_DIR_INFO*>(p);
            const QString name = QString::fromWCharArray(info->FileName, int(info->FileNameLength / sizeof(wchar_t)));
            if (name != QLatin1String(".") && name != QLatin1String(".."))
                entries->append({name, info->FileAttributes});
            if (info->NextEntryOffset == 0)
                break;
            p += info->NextEntryOffset;
        }
    }
}

// Removes name inside parent as it stands now: a real folder with
// everything below it, anything else (a file, a link, a junction) itself.
// Goes on past failures; returns false and the first error if anything is
// left.
bool removeEntry(HANDLE parent, const QString& name, bool allowDirectory, SafeDelete::Status* status, DWORD* firstError);

bool removeContents(HANDLE dir, DWORD* firstError)
{
    Handle list;
    NTSTATUS st = openRelative(dir, QString(), FILE_LIST_DIRECTORY, &list);
    if (!NT_SUCCESS(st)) {
        *firstError = ::RtlNtStatusToDosError(st);
        return false;
    }
    QList<Entry> entries;
    DWORD error = 0;
    bool ok = listFolder(list.get(), &entries, &error);
    if (!ok)
        *firstError = error;
    for (const Entry& entry : entries) {
        SafeDelete::Status status;
        DWORD e = 0;
        if (!removeEntry(dir, entry.name, true, &status, &e) && status != SafeDelete::Status::NotFound) {
            if (ok)
                *firstError = e;
            ok = false;
        }
    }
    return ok;
}

bool removeEntry(HANDLE parent, const QString& name, bool allowDirectory, SafeDelete::Status* status, DWORD* firstError)
{
    Handle h;
    const NTSTATUS st = openRelative(parent, name, DELETE | FILE_READ_ATTRIBUTES, &h);
    if (!NT_SUCCESS(st)) {
        *status = (st == kObjectNameNotFound || st == kObjectPathNotFound) ? SafeDelete::Status::NotFound
                                                                           : SafeDelete::Status::Failed;
        *firstError = ::RtlNtStatusToDosError(st);
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h.get(), &info)) {
        *status = SafeDelete::Status::Failed;
        *firstError = ::GetLastError();
        return false;
    }
    bool ok = true;
    if (isRealDirectory(info.dwFileAttributes)) {
        if (!allowDirectory) {
            *status = SafeDelete::Status::Failed;
            *firstError = ERROR_ACCESS_DENIED; // a real folder is not a file
            return false;
        }
        ok = removeContents(h.get(), firstError);
    }
    if (!markForDeletion(h.get())) {
        if (ok)
            *firstError = ::GetLastError();
        ok = false;
    }
    *status = ok ? SafeDelete::Status::Removed : SafeDelete::Status::Failed;
    return ok;
}

SafeDelete::Outcome removeInHolder(const QString& path, const FolderIdentity& holder, bool tree)
{
    QString folder, name;
    if (!splitPath(path, &folder, &name))
        return failed(ERROR_INVALID_NAME);
    Handle dir;
    DWORD error = 0;
    const SafeDelete::Status opened = openHolder(folder, holder, &dir, &error);
    if (opened == SafeDelete::Status::Failed)
        return failed(error);
    if (opened != SafeDelete::Status::Removed)
        return withStatus(opened);

    SafeDelete::Status status;
    if (removeEntry(dir.get(), name, tree, &status, &error))
        return withStatus(SafeDelete::Status::Removed);
    return status == SafeDelete::Status::Failed ? failed(error) : withStatus(status);
}

} // namespace

namespace SafeDelete {

FolderIdentity identify(const QString& folderPath)
{
    if (folderPath.isEmpty())
        return {};
    Handle h(::CreateFileW(longPath(folderPath).c_str(), FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.isOpen())
        return {};
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h.get(), &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return identityOf(info);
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
