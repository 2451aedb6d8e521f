/*
 * Turns a JSON table of rules into categories of deletable files and later removes the selected
 * ones. The rules have to be loaded before a scan, which expands the placeholders of each rule
 * path, drops paths that are not absolute or do not exist, and walks folders or takes single
 * files. A rule that matches something adds one category to the shared result. Cleaning then goes
 * through the selected items and disposes of each through the target recorded by the scan, not
 * through a fresh search. Scanning checks for cancellation between rules, between paths and inside
 * the folder walk.
 */
#include "cleaners/junk/junkcleaner.h"

#include "cleaners/ruletexts.h"
#include "engine/exclusions.h"
#include "core/logger.h"
#include "engine/namefilter.h"
#include "engine/nativefs.h"
#include "engine/safedelete.h"
#include "engine/walker.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtDebug>

#include <functional>

namespace {

// A variable that is set but empty counts as unset and gives the fallback too.
QString environmentOr(const QProcessEnvironment& environment, const char* name, const QString& fallback)
{
    const QString value = environment.value(QLatin1String(name));
    return value.isEmpty() ? fallback : value;
}

// The roaming application data folder: the application's own data folder
// without the organisation and application folders at its end.
QString roamingDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The application name goes first because it is the last component: "Roaming/Org/App" loses
    // "/App", then "/Org". In the other order "/Org" would not be at the end yet and would stay. A
    // name that is not set is skipped.
    for (const QString& tail : {QCoreApplication::applicationName(), QCoreApplication::organizationName()}) {
        if (!tail.isEmpty() && folder.endsWith(QLatin1Char('/') + tail))
            folder.chop(tail.size() + 1);
    }
    return folder;
}

// An expanded rule path as a location to look at, or empty when it names
// none. A bare drive ("C:") means the drive's root, not the working folder
// on it; any other relative path would depend on the working folder.
QString scanLocation(const QString& expanded)
{
    QString location = expanded;
#ifdef Q_OS_WIN
    // A rule path of just %SYSTEMDRIVE% typically arrives here as "C:" and leaves as "C:\".
    if (location.size() == 2 && location.at(1) == QLatin1Char(':') && location.at(0).isLetter())
        location += QLatin1Char('\\');
#endif
    if (location.isEmpty() || QDir::isRelativePath(location))
        return QString();
    return location;
}

} // namespace

JunkCleaner::JunkCleaner(QObject* parent)
    : CleanEngine(parent)
{
}

JunkCleaner::~JunkCleaner()
{
    // Belongs in this destructor and not only in the base class: once it ends, m_rules and
    // m_environment, which doScan reads, are destroyed, and virtual calls no longer reach this
    // class.
    stopWorker();
}

// Each failure returns before the table is cleared, so the rules of an earlier load stay in force.
// A valid object without a "rules" array is no failure: it leaves the table empty.
void JunkCleaner::loadRules(const QString& path)
{
    qDebug().noquote() << "[JunkCleaner] ========== Loading Rules ==========";
    qDebug().noquote() << "[JunkCleaner] Path:" << path;
    qDebug().noquote() << "[JunkCleaner] File exists:" << QFile::exists(path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Logger::instance()->error(QStringLiteral("Failed to load junk rules: ") + path);
        qDebug().noquote() << "[JunkCleaner] ✗ Open failed:" << file.errorString();
        return;
    }
    QByteArray data = file.readAll();
    file.close();
    qDebug().noquote() << "[JunkCleaner] File size:" << data.size() << "bytes";

    if (data.startsWith("\xEF\xBB\xBF")) {
        data.remove(0, 3);
        qDebug().noquote() << "[JunkCleaner] Removed UTF-8 BOM";
    }
    qDebug().noquote() << "[JunkCleaner] First 100 chars:" << QString::fromUtf8(data.left(100));

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        Logger::instance()->error(QStringLiteral("JSON parse error: ") + parseError.errorString());
        qDebug().noquote() << "[JunkCleaner] ✗ Parse error:" << parseError.errorString();
        qDebug().noquote() << "[JunkCleaner] Error at offset:" << parseError.offset;
        return;
    }
    if (!doc.isObject()) {
        Logger::instance()->error(QStringLiteral("Invalid junk rules format"));
        qDebug().noquote() << "[JunkCleaner] ✗ Document is not an object!";
        qDebug().noquote() << "[JunkCleaner] isNull:" << doc.isNull();
        qDebug().noquote() << "[JunkCleaner] isArray:" << doc.isArray();
        return;
    }

    qDebug().noquote() << "[JunkCleaner] ✓ JSON parsed successfully";
    m_rules.clear();
    const QJsonArray rules = doc.object().value(QLatin1String("rules")).toArray();
    qDebug().noquote() << "[JunkCleaner] Rules array count:" << rules.size();

    for (const QJsonValue& value : rules) {
        // An array element that is not an object becomes an empty object here, hence a rule
        // without paths, for which scanRule adds no category.
        const QJsonObject object = value.toObject();
        JunkRule rule;
        rule.id = object.value(QLatin1String("id")).toString();
        rule.name = object.value(QLatin1String("name")).toString();
        rule.description = object.value(QLatin1String("description")).toString();
        for (const QJsonValue& p : object.value(QLatin1String("paths")).toArray())
            rule.paths.append(p.toString());
        for (const QJsonValue& p : object.value(QLatin1String("patterns")).toArray())
            rule.patterns.append(p.toString());
        // The arguments are the values for a missing key and for one of the wrong type, so a
        // riskLevel written as the string "2" reads as 0. They match the member defaults of
        // JunkRule.
        rule.defaultChecked = object.value(QLatin1String("defaultChecked")).toBool(true);
        rule.riskLevel = object.value(QLatin1String("riskLevel")).toInt(0);
        rule.recursive = object.value(QLatin1String("recursive")).toBool(true);
        m_rules.append(rule);
    }

    Logger::instance()->info(QStringLiteral("Loaded %1 junk rules").arg(m_rules.size()));
    qDebug().noquote() << "[JunkCleaner] ✓ Loaded" << m_rules.size() << "rules successfully";
    qDebug().noquote() << "[JunkCleaner] ========================================";
}

// Replaces the known placeholders one after another in the same string. With WINDIR unset,
// "%WINDIR%\Temp" becomes "C:/Windows\Temp" and, on Windows, leaves as "C:\Windows\Temp". Matching
// is case-sensitive and unknown names stay as they are: "%temp%\x" comes back unexpanded, and
// scanLocation then rejects it as a relative path.
QString JunkCleaner::expandPath(const QString& path, const QProcessEnvironment& environment)
{
    QString result = path;
    bool unresolved = false;
    // The value is passed as a function so that it is looked up only when its placeholder occurs.
    // One empty value marks the whole path as unresolved, even if the other placeholders had
    // values.
    const auto replace = [&](const char* placeholder, const std::function<QString()>& value) {
        const QLatin1String key(placeholder);
        if (!result.contains(key, Qt::CaseSensitive))
            return;
        const QString text = value();
        unresolved = unresolved || text.isEmpty();
        result.replace(key, text, Qt::CaseSensitive);
    };
    const auto windowsFolder = [&] { return environmentOr(environment, "WINDIR", QStringLiteral("C:/Windows")); };

    replace("%TEMP%", [] { return QDir::tempPath(); });
    replace("%LOCALAPPDATA%", [] { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); });
    replace("%APPDATA%", roamingDataFolder);
    replace("%USERPROFILE%", [] { return QDir::homePath(); });
    // Has no fallback, unlike the Windows folder and the system drive, so an unset variable makes
    // the whole path empty and scanRule skips it.
    replace("%PROGRAMDATA%", [&] { return environment.value(QStringLiteral("PROGRAMDATA")); });
    replace("%WINDIR%", windowsFolder);
    replace("%SYSTEMROOT%", windowsFolder);
    replace("%SYSTEMDRIVE%", [&] { return environmentOr(environment, "SYSTEMDRIVE", QStringLiteral("C:")); });
    // An empty value would turn the rest of the path into one below the
    // file-system root.
    if (unresolved)
        return QString();

#ifndef Q_OS_WIN
    // The rule table writes Windows separators; elsewhere a backslash is an
    // ordinary file name character.
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return QDir::toNativeSeparators(result);
}

void JunkCleaner::setEnvironment(const QProcessEnvironment& environment)
{
    // doScan takes its own copy when it starts, so a new environment counts from the next scan on.
    m_environment = environment;
}

void JunkCleaner::doScan()
{
    Logger::instance()->info(QStringLiteral("Starting junk scan..."));
    // Fetched once, so that all rules of a scan are expanded against the same values.
    const QProcessEnvironment environment = m_environment.value_or(QProcessEnvironment::systemEnvironment());
    const int total = m_rules.size();
    int current = 0;
    for (const JunkRule& rule : m_rules) {
        ++current;
        // Categories of the rules already finished stay in the result, but the scan time is not
        // set.
        if (isCancelled()) {
            setState(Cancelled);
            return;
        }
        Q_EMIT scanProgress(current, total, RuleTexts::name(RuleTexts::Table::Junk, rule.id, rule.name));
        scanRule(rule, environment);
    }
    result().scanTime = QDateTime::currentDateTime();
    Logger::instance()->info(QStringLiteral("Junk scan finished. Found %1 items, %2")
                                 .arg(result().totalCount())
                                 .arg(formatSizeEnglish(result().totalSize())));
}

// Gathers the matches of all paths of a rule into one local category, which joins the result only
// at the end and only if it holds an item.
void JunkCleaner::scanRule(const JunkRule& rule, const QProcessEnvironment& environment)
{
    CleanCategory category(rule.id, RuleTexts::name(RuleTexts::Table::Junk, rule.id, rule.name));
    category.description = RuleTexts::description(RuleTexts::Table::Junk, rule.id, rule.description);

    category.selected = rule.defaultChecked;
    category.riskLevel = rule.riskLevel;

    for (const QString& rulePath : rule.paths) {
        const QString expanded = expandPath(rulePath, environment);
        // Returning here discards the category together with the items that earlier paths put into
        // it.
        if (isCancelled())
            return;
        if (expanded.isEmpty()) {
            Logger::instance()->info(QStringLiteral("Skipped rule path with an unset placeholder: %1").arg(rulePath));
            continue;
        }
        const QString location = scanLocation(expanded);
        if (location.isEmpty())
            continue;
        const QFileInfo info(location);
        if (!info.exists())
            continue;
        // The patterns and the recursive flag apply to folders only; a rule path that names a file
        // takes that file whatever its name.
        if (info.isDir()) {
            const QList<CleanItem> found = scanDirectory(location, rule.patterns, rule.recursive);
            if (category.items.isEmpty())
                category.items = found;
            else
                category.items.append(found);
        } else if (info.isFile()) {
            // The walk leaves excluded entries out; a rule naming a file goes past it.
            if (const auto excluded = Exclusions::active(); excluded && excluded->covers(info.absoluteFilePath()))
                continue;
            NativeFs::Node node;
            CleanItem item(info.fileName(), info.absoluteFilePath(), 0);
            // Also fills node, from which the size is worked out below; the item starts with size
            // 0 until then. A file that cannot be located is left out, since the clean would have
            // no target for it.
            item.target = SafeDelete::locate(location, &node);
            if (!item.target.isValid())
                continue;
            // Deleting one name of a file with several hard links frees no space while another
            // name remains, so a 10 MB file with two links counts as 0, and with one link as 10
            // MB.
            item.size = node.type == NativeFs::Node::File && node.links > 1 ? 0 : node.size;
            item.selected = rule.defaultChecked;
            item.riskLevel = rule.riskLevel;
            category.items.append(item);
        }
    }
    if (!category.items.isEmpty())
        result().categories.append(category);
}

// Lets the walker build the tree of matching entries, then flattens it into one list. No patterns
// at all means every file name matches.
QList<CleanItem> JunkCleaner::scanDirectory(const QString& path, const QStringList& patterns, bool recursive)
{
    const NameFilter filter(patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns);
    Walker::TreeOptions options;
    options.recursive = recursive;
    // The filter is captured by reference, so options must not be kept beyond this function.
    options.wanted = [&filter](const QString& name) { return filter.matches(name); };
    options.cancelled = [this] { return isCancelled(); };
    const Walker::Tree tree = Walker::listTree(QFileInfo(path).absoluteFilePath(), options);

    // A folder's files, then its sub-folders in listing order.
    QList<CleanItem> items;
    // A std::function, because the lambda calls itself. For a folder with a.tmp and a sub-folder x
    // holding b.tmp the list is a.tmp, then x/b.tmp. A folder without a chain is passed over
    // together with everything below it.
    std::function<void(const Walker::TreeFolder&)> collect = [&](const Walker::TreeFolder& folder) {
        if (!folder.chain)
            return;
        const QString& at = folder.chain->path;
        const QString prefix = at.endsWith(QLatin1Char('/')) ? at : at + QLatin1Char('/');
        for (const Walker::TreeEntry& entry : folder.entries) {
            if (entry.kind == Walker::Kind::Folder)
                continue;
            CleanItem item(entry.name, prefix + entry.name, entry.size);
            // Reuses the folder chain and the entry id from the walk, so the target describes the
            // entry the scan saw and no second lookup by path is needed.
            item.target = SafeDelete::Target{folder.chain, entry.name, entry.id, false};
            items.append(item);
        }
        for (const Walker::TreeEntry& entry : folder.entries) {
            // The number is an index into tree.folders. A negative one means there is no listing
            // to go into, and the cast to size_t would turn it into a huge index.
            if (entry.folder >= 0)
                collect(tree.folders[size_t(entry.folder)]);
        }
    };
    // The first folder of the tree is the one the walk started from; the others are reached
    // through it.
    if (!tree.folders.empty())
        collect(tree.folders.front());
    return items;
}

void JunkCleaner::doClean()
{
    Logger::instance()->info(QStringLiteral("Starting junk clean..."));
    CleanTotals totals;
    // When the loop returns false the summary is not logged.
    if (!cleanSelectedItems([this](const CleanItem& item) { return removeItem(item); }, &totals))
        return;
    Logger::instance()->info(QStringLiteral("Junk clean finished. Cleaned %1 items, %2. Failed: %3 items")
                                 .arg(totals.cleaned)
                                 .arg(formatSizeEnglish(totals.freed))
                                 .arg(totals.failed));
}

// Every outcome is handed back through Removal::from; the status only decides which warning is
// logged, if any.
CleanEngine::Removal JunkCleaner::removeItem(const CleanItem& item)
{
    // The scan lists files only: one that is a folder by now has changed.
    const SafeDelete::Outcome outcome = disposeItem(item);
    const QString& path = item.path;
    switch (outcome.status) {
    case SafeDelete::Status::Removed:
    case SafeDelete::Status::NotFound: // the clean loop tells a real miss from one removed with its folder
        return Removal::from(outcome);
    case SafeDelete::Status::Changed:
        Logger::instance()->warning(QStringLiteral("Skipped path that changed since the scan: %1").arg(path));
        return Removal::from(outcome);
    case SafeDelete::Status::Refused:
        Logger::instance()->warning(QStringLiteral("The Recycle Bin did not take: %1").arg(path));
        return Removal::from(outcome);
    // Leaves the switch for the general warning below, the only one that includes the error text.
    case SafeDelete::Status::Failed: break;
    }
    Logger::instance()->warning(QStringLiteral("Failed to remove file: %1 - %2").arg(path, outcome.error));
    return Removal::from(outcome);
}
