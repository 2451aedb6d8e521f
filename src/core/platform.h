#pragma once

#include <QString>

// What the program asks of the operating system besides the registry.
namespace Platform {

// Whether a process runs whose executable file name is exeFileName, compared
// without regard to case ("chrome.exe").
bool isProcessRunning(const QString& exeFileName);

// Whether the volume mounted at volumeRootPath ("E:/", "/media/usb") is a
// removable or optical drive.
bool isRemovableDrive(const QString& volumeRootPath);

#ifndef Q_OS_WIN
// Whether the block device deviceName ("sdb1", "sr0") below the system folder
// sysRoot ("/sys") is removable or optical. A partition answers for its disk.
bool isRemovableBlockDevice(const QString& deviceName, const QString& sysRoot = QStringLiteral("/sys"));
#endif

} // namespace Platform
