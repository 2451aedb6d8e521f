/*
 * Declares the registry backend that carries out queries and edits directly on the Windows
 * registry.
 */
#pragma once

#include "core/registry.h"

// The Windows registry through advapi32, in the process's native view.
class WindowsRegistry : public RegistryBackend
{
public:
    bool keyExists(RegistryHive hive, const QString& path) const override;
    // An empty list can mean no subkeys or a key that would not open; keyExists() tells the two
    // apart.
    QStringList subKeys(RegistryHive hive, const QString& path) const override;
    QStringList valueNames(RegistryHive hive, const QString& path) const override;
    // Replaces the contents of out; false when the key could not be opened.
    bool values(RegistryHive hive, const QString& path, QList<RegistryValue>* out) const override;
    std::optional<RegistryValue> value(RegistryHive hive, const QString& path, const QString& name) const override;
    bool createKey(RegistryHive hive, const QString& path) override;
    bool setValue(RegistryHive hive, const QString& path, const RegistryValue& value) override;
    bool deleteValue(RegistryHive hive, const QString& path, const QString& name) override;
    bool deleteKey(RegistryHive hive, const QString& path) override;
};
