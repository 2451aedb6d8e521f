#pragma once

#include "engine/safedelete.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the junk scan may take from one folder.
struct FolderListing
{
    struct File
    {
        QString name;
        qint64 size = 0;
    };

    FolderIdentity identity;   // invalid when the folder could not be opened
    QList<File> files;         // in listing order
    QStringList folders;       // names of the sub-folders that may be entered
    bool cancelled = false;
};

// Lists one folder. Hidden entries and system entries (devices, pipes,
// sockets, broken links) are left out; a link to a file counts as a file of
// its target's size; a link to a folder is neither listed nor entered. Only
// files whose name passes wanted are measured and listed. cancelled is
// polled before each entry. With followLink false, a folder that is itself a
// link by now is not listed.
FolderListing listFolder(const QString& folder, bool followLink,
                         const std::function<bool(const QString&)>& wanted,
                         const std::function<bool()>& cancelled);
