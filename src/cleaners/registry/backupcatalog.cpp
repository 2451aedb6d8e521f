#include "cleaners/registry/backupcatalog.h"

#include "cleaners/registry/registrybackup.h"
#include "core/logger.h"
#include "core/regfile.h"
#include "core/registry.h"
#include "engine/nativefs.h"
#include "engine/safedelete.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace BackupCatalog {

namespace {

// Bigger than any backup the program writes; a file past it is not read into
// memory just to be listed.
constexpr qint64 maxReadSize = 64 * 1024 * 1024;

const QLatin1String registryPrefix("registry_backup_");
const QLatin1String startupPrefix("startup_backup_");
const QLatin1String startupNote("Startup entry: ");

// The backup files of a folder. System and link entries are listed too,
// since Qt counts a Windows shortcut (a copied Startup-folder entry) as a
// link; only real symbolic links are left out.
QFileInfoList backupFiles(const QString& folder, bool backupsFolder)
{
    QFileInfoList files;
    // Hidden files have to be asked for by flag as well, or Qt would leave them out.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!file.isSymbolicLink() && isBackupName(file.fileName(), backupsFolder))
            files.append(file);
    }
    return files;
}

bool isRegName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".reg"), Qt::CaseInsensitive);
}

// The yyyyMMdd_hhmmss right after the prefix, as the backup naming writes it.
QDateTime stampTime(const QString& fileName)
{
    // The match ends after the seconds, so the "_2" that RegistryBackup::freePath adds to a taken
    // name is ignored and both files get the same time. Digits that form no real date give an
    // invalid time, and the callers then use the modification time.
    static const QRegularExpression stamp(QStringLiteral("^(?:registry|startup)_backup_(\\d{8}_\\d{6})"));
    const QRegularExpressionMatch match = stamp.match(fileName);
    if (!match.hasMatch())
        return {};
    return QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd_hhmmss"));
}

QString decode(const QByteArray& bytes)
{
    // Goes by a byte order mark at the start; without one the bytes are read as UTF-8.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder(bytes);
}

// Looks only at the lines above the first key section, and returns the note without its "; " but
// with its "Startup entry: " lead. Trimming also removes the carriage return that splitting at
// "\n" leaves behind.
QString noteOf(const QString& text)
{
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("; ")) && line.mid(2).startsWith(startupNote))
            return line.mid(2).toString();
        if (line.startsWith(QLatin1Char('[')))
            break;
    }
    return QString();
}

// Names are not compared, because the caller has already looked the value up by name. The same
// bytes under another type count as different.
bool sameValue(const RegistryValue& a, const RegistryValue& b)
{
    return a.type == b.type && a.data == b.data;
}

// Checks each operation against the registry as it stands now, not against the effect of earlier
// operations in the same file. Nothing is written, so it has to run before the import.
Changes changesOf(const RegFile::Document& document, const RegistryBackend& registry)
{
    Changes changes;
    for (const RegFile::Operation& op : document.operations) {
        switch (op.kind) {
        case RegFile::Operation::CreateKey:
            if (registry.keyExists(op.hive, op.path))
                ++changes.unchanged;
            else
                ++changes.keysCreated;
            break;
        case RegFile::Operation::DeleteKey:
            if (registry.keyExists(op.hive, op.path))
                ++changes.keysDeleted;
            else
                ++changes.unchanged;
            break;
        case RegFile::Operation::SetValue: {
            const auto now = registry.value(op.hive, op.path, op.value.name);
            if (now && sameValue(*now, op.value))
                ++changes.unchanged;
            else
                ++changes.valuesSet;
            break;
        }
        case RegFile::Operation::DeleteValue:
            if (registry.value(op.hive, op.path, op.value.name))
                ++changes.valuesDeleted;
            else
                ++changes.unchanged;
            break;
        }
    }
    return changes;
}

const char* const kTooLargeForBackup = QT_TRANSLATE_NOOP("BackupCatalog", "the file is larger than a backup can be");

bool readWhole(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > maxReadSize) {
        *error = QLatin1String(kTooLargeForBackup);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

} // namespace

QString errorText(const QString& error)
{
    if (error == QLatin1String(kTooLargeForBackup))
        return QCoreApplication::translate("BackupCatalog", kTooLargeForBackup);
    return RegFile::errorText(error);
}

QString Entry::name() const
{
    return QFileInfo(path).fileName();
}

// The startup prefix is tested before the extension, because such a copy may be a shortcut:
// "startup_backup_x.lnk" counts in any folder, "my.reg" only in the backups folder. The prefixes
// are case-sensitive, the extension is not.
bool isBackupName(const QString& fileName, bool backupsFolder)
{
    if (fileName.startsWith(startupPrefix))
        return true;
    if (!isRegName(fileName))
        return false;
    return backupsFolder || fileName.startsWith(registryPrefix);
}

// Always returns an entry: a registry file that cannot be read still has its path, size and time,
// with the reason in error. Other files are not opened.
Entry read(const QString& path)
{
    Entry entry;
    const QFileInfo info(path);
    entry.path = QDir::cleanPath(info.absoluteFilePath());
    entry.size = info.size();
    entry.time = stampTime(info.fileName());
    if (!entry.time.isValid())
        entry.time = info.lastModified();
    entry.registryFile = isRegName(info.fileName());
    if (!entry.registryFile)
        return entry;
    QByteArray bytes;
    if (!readWhole(path, &bytes, &entry.error))
        return entry;
    const RegFile::Document document = RegFile::parse(bytes);
    for (const RegFile::Operation& op : document.operations) {
        if (op.kind == RegFile::Operation::CreateKey || op.kind == RegFile::Operation::DeleteKey)
            ++entry.keys;
        else
            ++entry.values;
    }
    entry.error = document.error;
    entry.errorLine = document.errorLine;
    entry.note = noteOf(decode(bytes));
    return entry;
}

QList<Entry> list(const QString& backupsFolder, const QStringList& otherFolders)
{
    QList<Entry> entries;
    QSet<QString> seen;
    const auto addFolder = [&](const QString& folder, bool isBackups) {
        if (folder.isEmpty())
            return;
        for (const QFileInfo& file : backupFiles(folder, isBackups)) {
            const QString path = QDir::cleanPath(file.absoluteFilePath());
            // Compares cleaned absolute paths, so a folder passed twice adds its files once.
            if (seen.contains(path))
                continue;
            seen.insert(path);
            entries.append(read(path));
        }
    };
    addFolder(backupsFolder, true);
    // The backups folder may turn up here again; cleaning both paths makes "D:/b/" equal to
    // "D:/b", so it keeps the wider rule for .reg files.
    for (const QString& folder : otherFolders)
        addFolder(folder, QDir::cleanPath(folder) == QDir::cleanPath(backupsFolder));
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.time != b.time)
            return a.time > b.time;
        // Settles backups of the same second: "_" sorts after ".", so in this descending order the
        // later "..._2.reg" comes before the plain ".reg".
        return a.name() > b.name();
    });
    return entries;
}

RestoreResult restore(const QString& path)
{
    RestoreResult result;
    QByteArray bytes;
    if (!readWhole(path, &bytes, &result.error))
        return result;
    const RegFile::Document document = RegFile::parse(bytes);
    // A file with any parse error stops here, with parsed still false and the registry untouched.
    if (!document.ok()) {
        result.error = document.error;
        result.errorLine = document.errorLine;
        return result;
    }
    result.parsed = true;
    // Has to precede the import: afterwards the values just restored would count as unchanged. The
    // counts are kept even if the import then fails.
    result.changes = changesOf(document, Registry::backend());
    QString error;
    result.applied = Registry::importFile(path, &error);
    result.error = error;
    Logger* log = Logger::instance();
    if (result.applied)
        log->info(QStringLiteral("Restored registry backup %1 (%2 changes)").arg(path).arg(result.changes.total()));
    else
        log->error(QStringLiteral("Restore of registry backup %1 incomplete: %2").arg(path, error));
    return result;
}

QStringList prune(const QString& backupsFolder, int keepDays, const QDateTime& now)
{
    QStringList removed;
    if (keepDays <= 0 || backupsFolder.isEmpty())
        return removed;
    // Built without read(), since pruning needs only path and time and should not have to parse
    // each file.
    const QList<Entry> entries = [&] {
        QList<Entry> found;
        for (const QFileInfo& file : backupFiles(backupsFolder, true)) {
            Entry entry;
            entry.path = QDir::cleanPath(file.absoluteFilePath());
            entry.time = stampTime(file.fileName());
            if (!entry.time.isValid())
                entry.time = file.lastModified();
            found.append(entry);
        }
        std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.time > b.time; });
        return found;
    }();
    const QDateTime limit = now.addDays(-keepDays);
    Logger* log = Logger::instance();
    // The list is newest first, so starting at alwaysKept passes over the newest five, registry
    // and startup backups counted together. With eight files and keepDays 30, only indexes 5 to 7
    // are compared with the limit, and one dated exactly 30 days back stays.
    for (qsizetype i = alwaysKept; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        if (entry.time >= limit)
            continue;
        NativeFs::Node node;
        const SafeDelete::Target target = SafeDelete::locate(entry.path, &node);
        // Only a plain file: a folder or link standing under a backup's name is not ours to remove.
        if (!target.isValid() || node.type != NativeFs::Node::File)
            continue;
        // A failed deletion is logged and left out of the returned list, and the loop goes on with
        // the next file.
        const SafeDelete::Outcome outcome = SafeDelete::removeFile(target);
        if (outcome.ok()) {
            removed.append(entry.path);
            log->info(QStringLiteral("Deleted old backup %1").arg(entry.path));
        } else {
            log->warning(QStringLiteral("Could not delete old backup %1: %2").arg(entry.path, outcome.error));
        }
    }
    return removed;
}

} // namespace BackupCatalog
