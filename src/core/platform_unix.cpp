/*
 * Answers the process and drive questions from the Linux /proc and /sys trees. isRemovableDrive()
 * maps a mount point to its device name, and isRemovableBlockDevice() then reads what the kernel
 * publishes about the disk. A process or device that cannot be looked up counts as not running or
 * not removable.
 */
#include "core/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace Platform {

namespace {

QString readTrimmed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Files in /proc report size 0 whatever they hold, so a bounded read is used. Trimming drops
    // the final newline, which would spoil the comparisons.
    return QString::fromUtf8(file.read(4096)).trimmed();
}

bool allDigits(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

bool isProcessRunning(const QString& exeFileName)
{
    if (exeFileName.isEmpty())
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : entries) {
        if (!allDigits(pid))
            continue;
        const QString base = QStringLiteral("/proc/") + pid;
        // comm holds at most 15 characters; the executable's link gives the
        // full name where we may read it.
        if (readTrimmed(base + QStringLiteral("/comm")).compare(exeFileName, Qt::CaseInsensitive) == 0)
            return true;
        QString target = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
        // Kernel threads have no target, and other users' processes may hide theirs; comm has been
        // tried already.
        if (target.isEmpty())
            continue;
        // The kernel adds this 10-character suffix once the running file has been removed or
        // replaced, as an update does.
        if (target.endsWith(QLatin1String(" (deleted)")))
            target.chop(10);
        if (QFileInfo(target).fileName().compare(exeFileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isRemovableBlockDevice(const QString& deviceName, const QString& sysRoot)
{
    if (deviceName.isEmpty() || deviceName.contains(QLatin1Char('/')))
        return false;
    // The class entry is a link into the device tree, where a partition's folder lies inside its
    // disk's: ".../block/sdb/sdb1" has ".../block/sdb" above it.
    const QString device = QFileInfo(sysRoot + QStringLiteral("/class/block/") + deviceName).canonicalFilePath();
    if (device.isEmpty())
        return false;
    // A partition has no flag of its own; its disk is the folder above.
    QString disk = device;
    if (!QFileInfo::exists(disk + QStringLiteral("/removable")))
        disk = QFileInfo(device).absolutePath();
    if (!QFileInfo::exists(disk + QStringLiteral("/removable")))
        return false;
    if (readTrimmed(disk + QStringLiteral("/removable")) == QLatin1String("1"))
        return true;
    // SCSI type 5 is an optical drive.
    return QFileInfo(disk).fileName().startsWith(QLatin1String("sr"))
           || readTrimmed(disk + QStringLiteral("/device/type")) == QLatin1String("5");
}

bool isRemovableDrive(const QString& volumeRootPath)
{
    const QStorageInfo volume(volumeRootPath);
    if (!volume.isValid())
        return false;
    const QString device = QString::fromLocal8Bit(volume.device());
    // Network shares and tmpfs have no /dev node and end here.
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    const QString resolved = QFileInfo(device).canonicalFilePath();
    return isRemovableBlockDevice(QFileInfo(resolved.isEmpty() ? device : resolved).fileName());
}

} // namespace Platform
