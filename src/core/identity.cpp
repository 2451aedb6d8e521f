/*
 * Gives Qt the names from which it builds the data folder, and derives the log and backup folders
 * from that.
 */
#include "core/identity.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace Identity {

void apply()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillmont"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMONT_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvek"));
}

QString dataDir()
{
    // Depends on the names set in apply(), and does not create the folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString logsDir()
{
    return dataDir() + QStringLiteral("/logs");
}

QString backupsDir()
{
    return dataDir() + QStringLiteral("/backups");
}

} // namespace Identity
