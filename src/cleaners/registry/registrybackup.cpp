#include "cleaners/registry/registrybackup.h"

#include "core/messagetext.h"
#include "core/regfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace RegistryBackup {

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    // Not there yet: the same name in the same folder.
    return QFileInfo(first.absolutePath()).canonicalFilePath() == QFileInfo(second.absolutePath()).canonicalFilePath()
           && first.fileName() == second.fileName();
}

// The reasons stay English for the log and the command line; reasonText()
// shows them in the user's language.
const char* const kIsRegistryFile = QT_TRANSLATE_NOOP("RegistryBackup", "it is the registry file itself");
const char* const kNotRegularFile = QT_TRANSLATE_NOOP("RegistryBackup",
                                                      "something other than a regular file stands there");
const char* const kFileExists = QT_TRANSLATE_NOOP("RegistryBackup", "a file of that name already exists");
const char* const kNoFolder = QT_TRANSLATE_NOOP("RegistryBackup", "the folder does not exist");
const char* const kFolderReadOnly = QT_TRANSLATE_NOOP("RegistryBackup", "the folder cannot be written");
const char* const kRenameFailed = QT_TRANSLATE_NOOP("RegistryBackup", "cannot rename the written file into place");

} // namespace

QString reasonText(const QString& reason)
{
    return MessageText::translated("RegistryBackup",
                                   {kIsRegistryFile, kNotRegularFile, kFileExists, kNoFolder, kFolderReadOnly,
                                    kRenameFailed},
                                   reason);
}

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

Section keyTree(RegistryHive hive, const QString& fileHive, const QString& path)
{
    Section section;
    QList<RegistryValue> values;
    if (hasLineBreak(path)) {
        section.exact = false;
        return section;
    }
    if (!Registry::backend().values(hive, path, &values))
        return section;
    section.text = RegFile::keyLine(fileHive, path) + lineEnd();
    for (const RegistryValue& value : values) {
        if (hasLineBreak(value.name))
            section.exact = false;
        else
            section.text += RegFile::valueLine(value) + lineEnd();
    }
    section.text += lineEnd();
    for (const QString& sub : Registry::backend().subKeys(hive, path)) {
        const Section below = keyTree(hive, fileHive, path + QLatin1Char('\\') + sub);
        section.text += below.text;
        section.exact = section.exact && below.exact && !below.text.isEmpty();
    }
    return section;
}

Section valueSection(RegistryHive hive, const QString& fileHive, const QString& path, const QString& name)
{
    Section section;
    if (hasLineBreak(path) || hasLineBreak(name)) {
        section.exact = false;
        return section;
    }
    const std::optional<RegistryValue> value = Registry::backend().value(hive, path, name);
    if (value)
        section.text = RegFile::keyLine(fileHive, path) + lineEnd() + RegFile::valueLine(*value) + lineEnd() + lineEnd();
    return section;
}

QString refusal(const QString& path)
{
    const QFileInfo info(path);
    const QString storage = Registry::backend().storageFile();
    if (!storage.isEmpty() && sameFile(path, storage))
        return QLatin1String(kIsRegistryFile);
    if (info.isSymLink() || info.exists()) {
        if (!info.isFile())
            return QLatin1String(kNotRegularFile);
        return QLatin1String(kFileExists);
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QLatin1String(kNoFolder);
    if (!folder.isWritable())
        return QLatin1String(kFolderReadOnly);
    return QString();
}

bool writeFile(const QString& path, const QString& content, QString* error)
{
    *error = refusal(path);
    if (!error->isEmpty())
        return false;
    // A name of our own beside the target, removed again unless the backup
    // takes its place. QSaveFile writes, syncs to disk and renames there in
    // one go: the deletions that follow are saved durably, so the backup
    // must be too.
    const QString partial = QFileInfo(path).absolutePath() + QStringLiteral("/.registry_backup_")
                            + QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".part");
    QSaveFile file(partial);
    const QByteArray bytes = RegFile::encode(content);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    // The rename refuses to replace a file that appeared meanwhile.
    if (!QFile::rename(partial, path)) {
        *error = QLatin1String(QFileInfo::exists(path) ? kFileExists : kRenameFailed);
        QFile::remove(partial);
        return false;
    }
    return true;
}

QString freePath(const QString& stem, const QString& suffix)
{
    const auto taken = [](const QString& path) {
        // A dangling link counts: saving would replace the link. Not
        // isSymLink(): on Windows it holds for every name ending in .lnk,
        // present or not, and the search would never end.
        const QFileInfo info(path);
        if (info.exists() || info.isSymbolicLink())
            return true;
        // exists() follows a Windows shortcut; one to nothing is a file all the same.
        return info.isShortcut()
               && QDir(info.absolutePath())
                      .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                      .contains(info.fileName(), Qt::CaseInsensitive);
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
