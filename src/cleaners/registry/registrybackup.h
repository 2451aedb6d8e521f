#pragma once

#include "app/registry.h"

#include <QByteArray>
#include <QString>

// The pieces of a registry-editor file ("Windows Registry Editor Version
// 5.00"): sections, value lines and the file encoding the editor imports.
namespace RegistryBackup {

inline constexpr char16_t kLineEnd[] = u"\r\n";

// Backslashes doubled, then double quotes preceded by a backslash.
QString escaped(const QString& text);
// Bytes as lower-case hex pairs separated by commas, wrapped after the
// comma once a line's hex text passes 70 columns.
QString hexBytes(const QByteArray& data);
// "name"=data (or @=data) without line end; empty when the value cannot be
// written in this format (a line break in its name).
QString valueLine(const RegistryValue& value);
// "; " + text on one line; line breaks in the text become spaces so that
// nothing taken from the registry can turn into a file line of its own.
QString commentLine(const QString& text);

// The key's section followed by one for every subkey below it, depth first
// in enumeration order, so that importing the file brings back the whole
// tree a key deletion removes. Empty when the key cannot be opened.
QString keyTree(RegistryHive hive, const QString& fileHive, const QString& path);
// The holding key's bracket line with the one value; empty when the value
// cannot be read.
QString valueSection(RegistryHive hive, const QString& fileHive, const QString& path, const QString& name);

// UTF-16LE with a byte-order mark, the form the registry editor imports on
// a double-click. Written through a temporary file, so a failed write never
// replaces an existing file.
bool writeFile(const QString& path, const QString& content, QString* error);

} // namespace RegistryBackup
