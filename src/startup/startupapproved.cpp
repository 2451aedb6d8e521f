/*
 * Builds and reads the 12-byte switch values: the lowest bit of the first byte carries the state,
 * and a switched-off value also holds its moment in bytes 4 to 11.
 */
#include "startup/startupapproved.h"

#include <QtEndian>

namespace StartupApproved {

namespace {
const int kSize = 12;
const quint64 kEpochDifference = 116444736000000000ULL; // 1601 to 1970 in 100 ns
} // namespace

QByteArray enabledData()
{
    QByteArray data(kSize, '\0');
    data[0] = 0x02;
    return data;
}

QByteArray disabledData(const QDateTime& when)
{
    QByteArray data(kSize, '\0');
    data[0] = 0x03;
    qToLittleEndian<quint64>(fileTime(when), data.data() + 4);
    return data;
}

bool isEnabled(const QByteArray& data)
{
    return data.isEmpty() || (uchar(data[0]) & 1) == 0;
}

quint64 fileTime(const QDateTime& when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    // Moments before 1970 give 0.
    return ms < 0 ? 0 : quint64(ms) * 10000ULL + kEpochDifference;
}

} // namespace StartupApproved
