#pragma once

#include <QString>

// Makes link a link to the folder target: a symbolic link on Unix; on
// Windows a directory symbolic link, or a junction where symbolic links are
// not allowed. Returns false (with the reason in *why) where neither works.
bool makeFolderLink(const QString& target, const QString& link, QString* why);

// Makes link a symbolic link to the file target. Returns false with the
// reason where the system cannot.
bool makeFileLink(const QString& target, const QString& link, QString* why);

// Makes the file at path impossible for this process to delete (on = true)
// or deletable again (on = false): the read-only attribute on Windows; on
// Unix the immutable flag when running as root, else a read-only holding
// folder. Returns false with the reason where the system cannot.
bool setUndeletable(const QString& path, bool on, QString* why);

// Hides the file or folder at path where its name alone does not: sets the
// hidden attribute on Windows; does nothing on Unix, where a leading dot in
// the name is what hides. Returns false with the reason where it cannot.
bool setHidden(const QString& path, QString* why);
