/*
 * Reads one folder through the Windows listing, whose records already carry size, time, attributes
 * and file id. readFolder() turns each record into a Node and a kind, shows it to the visitor and
 * queues the plain folders that got a context. Names travel as untyped pointers to the record's
 * QString, which nameOf() casts back for the Entry methods.
 */
#include "engine/walker.h"

#include <windows.h>

namespace Walker {

namespace {

using NativeFs::Node;

const QString& nameOf(const void* raw)
{
    return *static_cast<const QString*>(raw);
}

} // namespace

QString Entry::name() const
{
    return nameOf(m_rawName);
}

bool Entry::describe(NativeFs::Node* out) const
{
    if (!m_described) {
        if (!NativeFs::describeAt(m_folder, nameOf(m_rawName), &m_node, nullptr))
            return false;
        m_described = true;
    }
    *out = m_node;
    return true;
}

bool Entry::linkTargetIsFile() const
{
    if (m_kind != Kind::Link)
        return false;
    return NativeFs::isFileThroughLink(m_folder, nameOf(m_rawName));
}

quint32 Entry::hardLinks() const
{
    // Asked for directly rather than through describe(), since a node built from the listing has
    // its links set to 0.
    return NativeFs::hardLinksAt(m_folder, nameOf(m_rawName));
}

namespace detail {

FolderChain readFolder(const Pending& folder, quint64* rootMount, Visitor& visitor, std::vector<Pending>& found)
{
    std::shared_ptr<NativeFs::OwnedHandle> handle;
    Node self;
    const FolderChain result = openFolder(folder, rootMount, visitor, &handle, &self);
    if (!result)
        return nullptr;

    const HANDLE h = handle->get();
    NativeFs::list(
        h,
        [&](const NativeFs::Listed& listed) {
            if (visitor.stopRequested())
                return false;
            const DWORD a = listed.attributes;
            Node node;
            // Device and mount are taken over from the folder being read; a file id of 0 marks the
            // identity as not valid.
            node.id.device = self.id.device;
            node.id.file = listed.fileId;
            node.id.valid = listed.fileId != 0;
            node.mount = self.mount;
            node.size = listed.size;
            node.modifiedMsecs = listed.modifiedMsecs;
            node.links = 0; // not in the listing
            Kind kind;
            if (a & FILE_ATTRIBUTE_REPARSE_POINT) {
                // A junction has both the reparse and the directory bit and becomes Link; a folder
                // with some other tag becomes Other. Neither is queued.
                const bool link = listed.reparseTag == IO_REPARSE_TAG_SYMLINK
                                  || listed.reparseTag == IO_REPARSE_TAG_MOUNT_POINT;
                // Links and junctions (mount points too) are never entered; other
                // reparse points on files (cloud placeholders, say) are files.
                kind = link ? Kind::Link : (a & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Other : Kind::File;
            } else {
                kind = (a & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::File;
            }
            node.type = kind == Kind::Folder ? Node::Folder
                        : kind == Kind::Link ? Node::Link
                        : kind == Kind::File ? Node::File
                                             : Node::Other;
            // A .lnk shortcut is an ordinary file, whatever it points at.
            const Entry item(result, h, kind, a & FILE_ATTRIBUTE_HIDDEN, &listed.name, int(listed.name.size()));
            // Without a valid id the node is withheld, so that describe() fetches a full one.
            if (node.id.valid)
                item.preset(node);
            void* childContext = nullptr;
            visitor.visit(item, folder.context, &childContext);
            if (kind == Kind::Folder && childContext) {
                // A queued folder needs its id; where the listing had none it is fetched here, and
                // on failure the folder is not queued.
                if (!item.describe(&node))
                    return true;
                found.push_back(Pending{handle, result, listed.name, childContext, node.id});
            }
            return true;
        },
        nullptr);
    return result;
}

} // namespace detail
} // namespace Walker
