#pragma once

#include "core/registry.h"

#include <QLockFile>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// The registry where Windows has none: kept in memory with the Windows rules
// (names compared without regard to case and kept with their case, subkeys
// in name order, values in creation order, typed raw data) and, when given a
// file, loaded from that registry-editor file and saved back to it once per
// operation: a single change, or a group between beginChanges() and
// commitChanges(). Saves replace the file atomically. Several processes can
// share one file: a group holds a lock file beside it ("<file>.lock") and
// first takes in what another process saved since this one read it.
class PortableRegistry : public RegistryBackend
{
public:
    // In memory only, never saved.
    PortableRegistry();
    // Loaded from the file (none: empty). A file that cannot be read (or is
    // not a regular file, or is larger than RegFile::maxFileBytes) leaves the
    // registry empty, refuses every change and is never overwritten.
    explicit PortableRegistry(const QString& filePath);
    ~PortableRegistry() override;

    // QUILLMONT_REGISTRY_FILE, else registry.reg in the application data folder.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    // False after a file that could not be read; loadError() says why.
    bool isUsable() const;
    QString loadError() const;
    // Reads the file again when another process saved it since it was read.
    void refresh() override;

    // The whole registry as registry-editor text, and saved as a file.
    QString toText() const;
    bool saveTo(const QString& filePath, QString* error = nullptr) const;

    bool keyExists(RegistryHive hive, const QString& path) const override;
    QStringList subKeys(RegistryHive hive, const QString& path) const override;
    QStringList valueNames(RegistryHive hive, const QString& path) const override;
    bool values(RegistryHive hive, const QString& path, QList<RegistryValue>* out) const override;
    std::optional<RegistryValue> value(RegistryHive hive, const QString& path, const QString& name) const override;
    bool createKey(RegistryHive hive, const QString& path) override;
    bool setValue(RegistryHive hive, const QString& path, const RegistryValue& value) override;
    bool deleteValue(RegistryHive hive, const QString& path, const QString& name) override;
    bool deleteKey(RegistryHive hive, const QString& path) override;

    bool beginChanges(QString* error) override;
    bool commitChanges(QString* error) override;
    void rollbackChanges() override;
    bool canRollBack() const override { return true; }
    QString storageFile() const override { return m_filePath; }
    QString unusableReason() const override { return loadError(); }

private:
    struct Key;
    struct Undo;
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        quint64 file = 0;    // inode, where there is one
        bool operator==(const Stamp& other) const;
    };

    Key* root(RegistryHive hive) const;
    Key* find(RegistryHive hive, const QString& path) const;
    static Key* lookup(Key* key, QStringView path);
    // The file's text as a tree; false with the reason and the line.
    static bool build(const QString& text, std::unique_ptr<Key>* roots, QString* error, int* line);
    Key* findOrCreate(RegistryHive hive, const QString& path);
    // A single change outside a group is a group of its own.
    template<typename Apply>
    bool change(Apply apply);
    // These expect m_groupMutex to be held (or the object not yet shared).
    bool lockFile(QString* error);
    bool openGroup(QString* error);
    bool closeGroup(bool keep, QString* error);
    // These expect m_mutex to be held.
    bool refreshLocked(QString* error);
    // Reads the file into the registry; on failure nothing changes.
    bool loadLocked(QString* error);
    void undoLocked();
    QString textLocked() const;
    bool writeFile(const QString& filePath, QString* error) const;
    template<typename Sink>
    void renderLocked(Sink& sink) const;
    template<typename Sink>
    static void appendKey(Sink& sink, const QString& hiveName, const QString& path, const Key& key, bool writeEmpty);
    static Stamp stampOf(const QString& filePath);

    // Held from the start of a group to its end, so that another thread's
    // change never joins (and is never rolled back with) this thread's group.
    QRecursiveMutex m_groupMutex;
    mutable QMutex m_mutex;
    std::unique_ptr<Key> m_roots[3];
    QString m_filePath;
    // The text last loaded, which the keys' sections may point into.
    QString m_source;
    QString m_loadError;
    Stamp m_stamp;
    // Group state, touched only with m_groupMutex held (m_undo also under m_mutex).
    std::unique_ptr<QLockFile> m_lock;
    int m_depth = 0;
    bool m_groupFailed = false;
    std::vector<Undo> m_undo;

};
