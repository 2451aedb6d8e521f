/*
 * Looks for a process by walking a snapshot of the process list, and classifies a volume by the
 * drive type Windows reports for its root.
 */
#include "core/platform.h"

#include <QDir>

#include <windows.h>
#include <tlhelp32.h>

namespace Platform {

bool isProcessRunning(const QString& exeFileName)
{
    if (exeFileName.isEmpty())
        return false;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    bool found = false;
    PROCESSENTRY32W entry;
    // Process32FirstW fails unless the size is filled in first.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        found = QString::fromWCharArray(entry.szExeFile).compare(exeFileName, Qt::CaseInsensitive) == 0;
    CloseHandle(snapshot);
    return found;
}

bool isRemovableDrive(const QString& volumeRootPath)
{
    if (volumeRootPath.size() < 2)
        return false;
    // "E:/Music" is cut to "E:/" and becomes "E:\"; a bare "E:" gets its backslash below, since
    // GetDriveTypeW wants one at the end.
    QString root = QDir::toNativeSeparators(volumeRootPath.left(3));
    if (root.size() == 2 && root.endsWith(QLatin1Char(':')))
        root += QLatin1Char('\\');
    const UINT type = GetDriveTypeW(reinterpret_cast<const wchar_t*>(root.utf16()));
    return type == DRIVE_REMOVABLE || type == DRIVE_CDROM;
}

} // namespace Platform
