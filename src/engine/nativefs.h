#pragma once

#include "engine/safedelete.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The handle-level helpers the walker and the safe deletion share.
namespace NativeFs {

// What one file system entry is, read from the entry itself (a link is
// described as a link).
struct Node
{
    enum Type { Missing, File, Folder, Link, Other };
    Type type = Missing;
    FolderIdentity id;
    quint64 mount = 0;      // the mount (Unix) or volume (Windows) it lies on
    bool mountRoot = false; // the top folder of a mount
    qint64 size = 0;
    qint64 modifiedMsecs = 0;
    quint32 links = 1; // hard links to the same data
};

#ifdef Q_OS_WIN
using Handle = void*;
#else
using Handle = int;
#endif

class OwnedHandle
{
public:
    OwnedHandle() = default;
    explicit OwnedHandle(Handle h)
        : m_h(h)
    {
    }
    ~OwnedHandle() { reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& other) noexcept
        : m_h(other.release())
    {
    }
    OwnedHandle& operator=(OwnedHandle&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    Handle get() const { return m_h; }
    bool isOpen() const;
    Handle release()
    {
        const Handle h = m_h;
        m_h = invalid();
        return h;
    }
    void reset(Handle h = invalid());
    static Handle invalid();

private:
    Handle m_h = invalid();
};

// The system's error code of the last failed call here (errno, or a Win32
// error code).
using Error = int;

// Opens a folder by path, following links on the way (only rule roots are
// opened this way).
OwnedHandle openFolderPath(const QString& path, Error* error);
// Opens the folder name inside parent without following a link, junction or
// mount point in name; a link there fails with a "not a folder" error.
OwnedHandle openFolderAt(Handle parent, const QString& name, Error* error);
bool describe(Handle h, Node* out, Error* error);
// name inside parent, not followed.
bool describeAt(Handle parent, const QString& name, Node* out, Error* error);

#ifdef Q_OS_WIN
// NtCreateFile relative to parent (an empty name opens parent again); a
// reparse point in name is opened itself, never followed.
OwnedHandle openAt(Handle parent, const QString& name, quint32 access, quint32 options, Error* error);
struct Listed
{
    QString name;
    quint32 attributes;
    quint32 reparseTag; // when the reparse point attribute is set
    qint64 size;
    qint64 modifiedMsecs;
    quint64 fileId;
};
// Lists the folder open as folder ("." and ".." left out); each returns false
// to stop.
bool list(Handle folder, const std::function<bool(const Listed&)>& each, Error* error);
bool markForDeletion(Handle h, Error* error);
qint64 toMsecs(quint64 fileTime);
// Hard links to the entry name inside parent; 0 when that cannot be read.
quint32 hardLinksAt(Handle parent, const QString& name);
// Whether name inside parent, followed if it is a link, is a file.
bool isFileThroughLink(Handle parent, const QString& name);
#else
// The same with the name's exact bytes.
OwnedHandle openFolderAt(Handle parent, const char* rawName, Error* error);
bool describeAt(Handle parent, const char* rawName, Node* out, Error* error);
#endif

// Whether error means "no such entry" / "not a folder (any more)".
bool isNotFound(Error error);
bool isNotFolder(Error error);
// Readable text for error, naming "access denied" and "in use" as such.
QString errorText(Error error);

// The name as the log shows it, bytes outside printable ASCII as \xNN.
QString escaped(const QByteArray& raw);

} // namespace NativeFs
