#include "engine/safedelete.h"

#include "engine/nativefs.h"

#include <QList>

#include <windows.h>

namespace SafeDelete {

namespace {

using NativeFs::Node;
using NativeFs::OwnedHandle;

bool removeEntry(HANDLE parent, const QString& name, DWORD volume, NativeFs::Error* firstError);

// Empties the folder open as dir, on volume. Goes on past failures; returns
// false and the first error if anything is left.
bool removeContents(HANDLE dir, DWORD volume, NativeFs::Error* firstError)
{
    NativeFs::Error error = 0;
    OwnedHandle listing = NativeFs::openAt(dir, QString(), FILE_LIST_DIRECTORY, FILE_DIRECTORY_FILE, &error);
    if (!listing.isOpen()) {
        *firstError = error;
        return false;
    }
    QList<QString> names;
    bool ok = NativeFs::list(
        listing.get(),
        [&](const NativeFs::Listed& entry) {
            names.append(entry.name);
            return true;
        },
        &error);
    if (!ok)
        *firstError = error;
    for (const QString& name : std::as_const(names)) {
        NativeFs::Error e = 0;
        if (!removeEntry(dir, name, volume, &e) && !NativeFs::isNotFound(e)) {
            if (ok)
                *firstError = e;
            ok = false;
        }
    }
    return ok;
}

// Removes name inside parent as it stands now: a real folder with everything
// below it, anything else (a file, a link, a junction) itself.
bool removeEntry(HANDLE parent, const QString& name, DWORD volume, NativeFs::Error* firstError)
{
    OwnedHandle h = NativeFs::openAt(parent, name, DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY, 0, firstError);
    if (!h.isOpen())
        return false;
    Node node;
    if (!NativeFs::describe(h.get(), &node, firstError))
        return false;
    bool ok = true;
    if (node.type == Node::Folder) {
        if (node.mount != volume) {
            *firstError = ERROR_NOT_SAME_DEVICE;
            return false;
        }
        ok = removeContents(h.get(), volume, firstError);
    }
    NativeFs::Error error = 0;
    if (!NativeFs::markForDeletion(h.get(), &error)) {
        if (ok)
            *firstError = error;
        ok = false;
    }
    return ok;
}

} // namespace

namespace detail {

Outcome removeIn(HANDLE holder, const Target& target, bool tree)
{
    NativeFs::Error error = 0;
    OwnedHandle h = NativeFs::openAt(holder, target.name, DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY, 0, &error);
    if (!h.isOpen())
        return NativeFs::isNotFound(error) ? Outcome::of(Status::NotFound) : Outcome::failure(error);
    Node now, holderNode;
    if (!NativeFs::describe(h.get(), &now, &error) || !NativeFs::describe(holder, &holderNode, &error))
        return Outcome::failure(error);
    // Another entry under the same name, or the same name turned from a file
    // into a folder or back.
    if (now.id != target.id || (now.type == Node::Folder) != target.folder)
        return Outcome::of(Status::Changed);
    if (now.type == Node::Folder) {
        if (!tree)
            return Outcome::failure(ERROR_DIRECTORY);
        if (now.mount != holderNode.mount)
            return Outcome::failure(ERROR_NOT_SAME_DEVICE);
        NativeFs::Error firstError = 0;
        if (!removeContents(h.get(), DWORD(now.mount), &firstError))
            return Outcome::failure(firstError);
    }
    // Deleted through the handle that was checked, not by name.
    if (!NativeFs::markForDeletion(h.get(), &error))
        return Outcome::failure(error);
    return Outcome::of(Status::Removed);
}

} // namespace detail
} // namespace SafeDelete
