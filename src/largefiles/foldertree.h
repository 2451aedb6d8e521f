#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// The folders a scan walked, each with the size and count of every file
// below it. Only folders are kept, so memory grows with the number of
// folders, never with the number of files.
class FolderTree
{
public:
    struct Node
    {
        QString name;          // the last part of the path; the whole path for a root
        int parent = -1;
        qint64 bytes = 0;      // all files below, at any depth
        qint64 files = 0;
        qint64 ownBytes = 0;   // the files directly in this folder
        qint64 ownFiles = 0;
        QList<int> children;   // largest first
    };

    // Folder path ('/' separators, absolute) to the size and count of the
    // files directly in it.
    struct Direct
    {
        qint64 bytes = 0;
        qint64 files = 0;
    };
    // Builds the tree below each root from the folders' own files; folders
    // outside every root are left out.
    static FolderTree build(const QHash<QString, Direct>& folders, const QStringList& roots);

    // The roots that lie inside no other one, cleaned and without repeats:
    // a walk of those sees every folder once.
    static QStringList outermost(const QStringList& roots);

    bool isEmpty() const { return m_nodes.isEmpty(); }
    int size() const { return int(m_nodes.size()); }
    const Node& node(int index) const { return m_nodes.at(index); }
    const QList<int>& roots() const { return m_roots; }
    QString path(int index) const;
    // -1 when the folder is not in the tree.
    int find(const QString& folderPath) const;
    // Takes a deleted file out of its folder and every folder above.
    void removeFile(const QString& folderPath, qint64 size);

private:
    int addChild(int parent, const QString& name);

    QList<Node> m_nodes;
    QList<int> m_roots;
};

// Gathers the per-folder sums during a walk, from any number of threads.
class FolderTotals
{
public:
    using Filter = bool (*)(const QString& folder);
    // folderExcluded leaves a folder out with all its files; it is asked
    // once per folder, not once per file.
    explicit FolderTotals(Filter folderExcluded) : m_excluded(folderExcluded) {}

    void add(const QString& folder, qint64 size);
    QHash<QString, FolderTree::Direct> take();

private:
    struct Entry
    {
        FolderTree::Direct sums;
        bool excluded = false;
    };

    Filter m_excluded;
    QMutex m_lock;
    QHash<QString, Entry> m_folders;
};
