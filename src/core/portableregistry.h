#pragma once

#include "core/registry.h"

#include <QMutex>
#include <QString>

#include <map>
#include <memory>

// The registry where Windows has none: kept in memory with the Windows rules
// (names compared without regard to case and kept with their case, subkeys
// in name order, values in creation order, typed raw data) and, when given a
// file, loaded from that registry-editor file and saved back to it after
// every change.
class PortableRegistry : public RegistryBackend
{
public:
    // In memory only, never saved.
    PortableRegistry();
    // Loaded from the file (none: empty). A file that cannot be read leaves
    // the registry empty, refuses every change and is never overwritten.
    explicit PortableRegistry(const QString& filePath);
    ~PortableRegistry() override;

    // QUILLMONT_REGISTRY_FILE, else registry.reg in the application data folder.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    // False after a file that could not be read; loadError() says why.
    bool isUsable() const;
    QString loadError() const;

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

private:
    struct Key;
    struct Created;

    Key* root(RegistryHive hive) const;
    Key* find(RegistryHive hive, const QString& path) const;
    Key* findOrCreate(RegistryHive hive, const QString& path, Created* created);
    void undo(const Created& created);
    bool commit();
    // These expect the lock to be held.
    QString textLocked() const;
    bool writeFile(const QString& filePath, QString* error) const;
    static void appendKey(QString* out, const QString& hiveName, const QString& path, const Key& key, bool writeEmpty);
    void load();

    mutable QMutex m_mutex;
    std::unique_ptr<Key> m_roots[3];
    QString m_filePath;
    QString m_loadError;
};
