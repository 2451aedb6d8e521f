#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The parts of an XDG autostart entry (*.desktop) the startup manager reads
// and the one switch it writes.
namespace DesktopEntry {

struct Fields
{
    QString name;
    QString exec;
    bool enabled = true; // Hidden=true or X-GNOME-Autostart-enabled=false turn it off
};

// nullopt when the text has no [Desktop Entry] group.
std::optional<Fields> read(const QByteArray& content);

// The content switched on or off by changing only the switch values in the
// [Desktop Entry] group: on sets Hidden to false and
// X-GNOME-Autostart-enabled to true where they say off; off sets Hidden to
// true where it is present, else X-GNOME-Autostart-enabled to false, else
// adds a Hidden=true line at the end of the group. Every other byte stays.
// nullopt when there is no [Desktop Entry] group.
std::optional<QByteArray> switched(const QByteArray& content, bool enabled);

// The program an Exec line starts: its first word, unquoted.
QString execProgram(const QString& exec);

} // namespace DesktopEntry
