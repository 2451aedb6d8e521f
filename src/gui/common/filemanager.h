#pragma once

#include <QString>

// The desktop's file manager.
namespace FileManager {

// Opens the folder holding the file at path with the file selected; for a
// folder, or a path that no longer exists, opens that folder or the folder
// it was in. False when nothing could be opened.
bool showInFolder(const QString& path);

} // namespace FileManager
