#pragma once

#include <QString>

// Starting the program itself when the user logs on. On Windows this is the
// "Quillmont" value in the per-user Run key; elsewhere an XDG autostart entry
// in <config home>/autostart/quillmont.desktop.
namespace Autostart {

// The Run value's data for an executable: the path in native separators,
// quoted only when it holds a space.
QString runValueData(const QString& executablePath);

// The Exec line of a desktop entry that runs the executable with no
// arguments, quoted and escaped as desktop entries require.
QString desktopExec(const QString& executablePath);

// Where the XDG autostart entry lives ($XDG_CONFIG_HOME, else ~/.config).
QString desktopEntryPath();

bool enable(const QString& executablePath);
bool disable();

} // namespace Autostart
