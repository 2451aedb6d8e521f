#pragma once

#include <QByteArray>
#include <QDateTime>

// The 12-byte REG_BINARY values below Explorer\StartupApproved that Windows'
// own startup switches keep, one per Run value or Startup-folder item and
// named like it. Windows reads an even first byte as on and an odd one as
// off; an item without a value is on.
namespace StartupApproved {

QByteArray enabledData();
// 03, three zero bytes and the moment as a little-endian FILETIME.
QByteArray disabledData(const QDateTime& when);
// Data that is no valid switch (wrong type, empty) counts as on, as it
// does for Windows.
bool isEnabled(const QByteArray& data);

// 100 ns steps since 1601-01-01 UTC.
quint64 fileTime(const QDateTime& when);

} // namespace StartupApproved
