/*
 * Turns the logon start on by writing an XDG desktop entry, and off by removing that same file.
 */
#include "core/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace Autostart {

bool enable(const QString& executablePath)
{
    const QString path = desktopEntryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QString entry = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Quillmont\n"
        "Comment=PC Cleaning Tool\n"
        "Exec=%1\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n").arg(desktopExec(executablePath));
    // QSaveFile fills a temporary file and renames it on commit, so a failed write leaves an
    // earlier entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit()) {
        qWarning().noquote() << "[Autostart] cannot write" << path;
        return false;
    }
    return true;
}

bool disable()
{
    const QString path = desktopEntryPath();
    // An entry that is already absent counts as success.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace Autostart
