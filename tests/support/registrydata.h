#pragma once

#include "core/portableregistry.h"
#include "core/registry.h"
#include "support/sandbox.h"

#include <QByteArray>
#include <QDir>

#include <memory>

// Raw value data for registry fixtures.
namespace RegistryData {

inline QByteArray text(const QString& s)
{
    return Registry::stringData(s);
}

// n as little-endian bytes, as REG_DWORD (4) and REG_QWORD (8) store it.
inline QByteArray number(quint64 n, int bytes)
{
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        data[i] = char((n >> (8 * i)) & 0xFF);
    return data;
}

// An in-memory stand-in registry, installed as the backend, whose App Paths
// key and Run value both name a program that does not exist: what the
// registry scan reports as two entries.
inline PortableRegistry* installMissingProgram(const QString& appPathsKey, const QString& runKey, const QString& runValue)
{
    auto registry = std::make_unique<PortableRegistry>();
    const QString missing = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("apps/gone.exe")));
    registry->setValue(RegistryHive::LocalMachine, appPathsKey, {QString(), RegistryType::String, text(missing)});
    registry->setValue(RegistryHive::CurrentUser, runKey, {runValue, RegistryType::String, text(missing)});
    PortableRegistry* raw = registry.get();
    Registry::setBackend(std::move(registry));
    return raw;
}

} // namespace RegistryData
