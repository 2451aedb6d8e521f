#pragma once

#include "core/registry.h"

#include <QByteArray>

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

} // namespace RegistryData
