#include "cleaners/registry/registrybackup.h"

#include "core/regfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace RegistryBackup {

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A key path or value name with a line break cannot be carried by the
// format (it would end the line early), so it counts as unreadable.
QString valueLine(const RegistryValue& value)
{
    return hasLineBreak(value.name) ? QString() : RegFile::valueLine(value) + lineEnd();
}

} // namespace

QString lineEnd()
{
    return QStringLiteral("\r\n");
}

QString fileHeader()
{
    const QString eol = lineEnd();
    return RegFile::headerLine() + eol + eol + commentLine(QStringLiteral("Quillmont Registry Backup"))
        + commentLine(QLatin1String("Created: ")
                      + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
        + commentLine(QStringLiteral("This file can be double-clicked to restore deleted registry entries")) + eol;
}

QString commentLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("; ") + line + lineEnd();
}

QString keyTree(RegistryHive hive, const QString& fileHive, const QString& path)
{
    QList<RegistryValue> values;
    if (hasLineBreak(path) || !Registry::backend().values(hive, path, &values))
        return QString();
    QString section = RegFile::keyLine(fileHive, path) + lineEnd();
    for (const RegistryValue& value : values)
        section += valueLine(value);
    section += lineEnd();
    for (const QString& sub : Registry::backend().subKeys(hive, path))
        section += keyTree(hive, fileHive, path + QLatin1Char('\\') + sub);
    return section;
}

QString valueSection(RegistryHive hive, const QString& fileHive, const QString& path, const QString& name)
{
    if (hasLineBreak(path))
        return QString();
    const std::optional<RegistryValue> value = Registry::backend().value(hive, path, name);
    const QString line = value ? valueLine(*value) : QString();
    if (line.isEmpty())
        return QString();
    return RegFile::keyLine(fileHive, path) + lineEnd() + line + lineEnd();
}

bool writeFile(const QString& path, const QString& content, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = RegFile::encode(content);
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString freePath(const QString& stem, const QString& suffix)
{
    const auto taken = [](const QString& path) {
        // A dangling link counts: saving would replace the link.
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    QString path = stem + suffix;
    for (int n = 2; taken(path); ++n)
        path = stem + QStringLiteral("_%1").arg(n) + suffix;
    return path;
}

QString timeStamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

QString defaultBackupPath(const QString& folder, const QDateTime& time)
{
    return freePath(folder + QStringLiteral("/registry_backup_") + timeStamp(time), QStringLiteral(".reg"));
}

QString Destination::resolve(const QDateTime& time) const
{
    if (!file.isEmpty())
        return file;
    if (folder.isEmpty())
        return QString();
    // A folder that cannot be made fails the backup write, with its reason.
    QDir().mkpath(folder);
    return defaultBackupPath(folder, time);
}

} // namespace RegistryBackup
