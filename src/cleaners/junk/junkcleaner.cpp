#include "cleaners/junk/junkcleaner.h"

#include "core/logger.h"
#include "engine/namefilter.h"
#include "cleaners/junk/folderlisting.h"
#include "engine/safedelete.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtDebug>

#include <deque>
#include <functional>
#include <vector>

namespace {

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
    if (location.size() == 2 && location.at(1) == QLatin1Char(':') && location.at(0).isLetter())
        location += QLatin1Char('\\');
#endif
    if (location.isEmpty() || QDir::isRelativePath(location))
        return QString();
    return location;
}

bool isFolderLink(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

} // namespace

JunkCleaner::JunkCleaner(QObject* parent)
    : CleanEngine(parent)
{
}

JunkCleaner::~JunkCleaner()
{
    stopWorker();
}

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
        const QJsonObject object = value.toObject();
        JunkRule rule;
        rule.id = object.value(QLatin1String("id")).toString();
        rule.name = object.value(QLatin1String("name")).toString();
        rule.description = object.value(QLatin1String("description")).toString();
        for (const QJsonValue& p : object.value(QLatin1String("paths")).toArray())
            rule.paths.append(p.toString());
        for (const QJsonValue& p : object.value(QLatin1String("patterns")).toArray())
            rule.patterns.append(p.toString());
        rule.defaultChecked = object.value(QLatin1String("defaultChecked")).toBool(true);
        rule.riskLevel = object.value(QLatin1String("riskLevel")).toInt(0);
        rule.recursive = object.value(QLatin1String("recursive")).toBool(true);
        m_rules.append(rule);
    }

    Logger::instance()->info(QStringLiteral("Loaded %1 junk rules").arg(m_rules.size()));
    qDebug().noquote() << "[JunkCleaner] ✓ Loaded" << m_rules.size() << "rules successfully";
    qDebug().noquote() << "[JunkCleaner] ========================================";
}

QString JunkCleaner::expandPath(const QString& path, const QProcessEnvironment& environment)
{
    QString result = path;
    bool unresolved = false;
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
    m_environment = environment;
}

void JunkCleaner::doScan()
{
    Logger::instance()->info(QStringLiteral("Starting junk scan..."));
    const QProcessEnvironment environment = m_environment.value_or(QProcessEnvironment::systemEnvironment());
    const int total = m_rules.size();
    int current = 0;
    for (const JunkRule& rule : m_rules) {
        ++current;
        if (isCancelled()) {
            setState(Cancelled);
            return;
        }
        Q_EMIT scanProgress(current, total, rule.name);
        scanRule(rule, environment);
    }
    result().scanTime = QDateTime::currentDateTime();
    Logger::instance()->info(QStringLiteral("Junk scan finished. Found %1 items, %2")
                                 .arg(result().totalCount())
                                 .arg(formatSize(result().totalSize())));
}

void JunkCleaner::scanRule(const JunkRule& rule, const QProcessEnvironment& environment)
{
    CleanCategory category(rule.id, rule.name);
    category.description = rule.description;
    category.selected = rule.defaultChecked;
    category.riskLevel = rule.riskLevel;

    for (const QString& rulePath : rule.paths) {
        const QString expanded = expandPath(rulePath, environment);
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
        if (info.isDir()) {
            const QList<CleanItem> found = scanDirectory(location, rule.patterns, rule.recursive);
            if (category.items.isEmpty())
                category.items = found;
            else
                category.items.append(found);
        } else if (info.isFile()) {
            CleanItem item(info.fileName(), info.absoluteFilePath(), info.size());
            item.selected = rule.defaultChecked;
            item.riskLevel = rule.riskLevel;
            item.holder = SafeDelete::identify(info.absolutePath());
            category.items.append(item);
        }
    }
    if (!category.items.isEmpty())
        result().categories.append(category);
}

QList<CleanItem> JunkCleaner::scanDirectory(const QString& path, const QStringList& patterns, bool recursive)
{
    QList<CleanItem> items;
    if (!QFileInfo(path).isDir())
        return items;
    const NameFilter filter(patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns);
    const auto wanted = [&filter](const QString& name) { return filter.matches(name); };
    const auto cancelled = [this] { return isCancelled(); };

    // Folders are listed in parallel: measuring every file costs one system
    // call each, which dominates a large walk. The items are then put
    // together in a fixed order: a folder's files, then its sub-folders in
    // listing order.
    struct Node
    {
        QString path;
        FolderListing listing;
        std::vector<Node*> children;
    };
    std::deque<Node> nodes;
    QMutex nodesLock;
    QThreadPool pool;
    pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 8));

    std::function<void(Node*, bool)> list = [&](Node* node, bool isRoot) {
        // Only the rule's own folder may be a link (one the user moved
        // elsewhere); links below it are not followed.
        node->listing = listFolder(node->path, isRoot, wanted, cancelled);
        if (!recursive || node->listing.cancelled)
            return;
        const QString prefix = node->path.endsWith(QLatin1Char('/')) ? node->path : node->path + QLatin1Char('/');
        for (const QString& name : std::as_const(node->listing.folders)) {
            Node* child;
            {
                QMutexLocker locker(&nodesLock);
                nodes.push_back(Node{prefix + name, {}, {}});
                child = &nodes.back();
            }
            node->children.push_back(child);
            pool.start([&list, child] { list(child, false); });
        }
    };
    nodes.push_back(Node{QFileInfo(path).absoluteFilePath(), {}, {}});
    list(&nodes.front(), true);
    pool.waitForDone();

    std::function<void(const Node&)> collect = [&](const Node& node) {
        const QString prefix = node.path.endsWith(QLatin1Char('/')) ? node.path : node.path + QLatin1Char('/');
        for (const FolderListing::File& file : node.listing.files) {
            CleanItem item(file.name, prefix + file.name, file.size);
            item.holder = node.listing.identity;
            items.append(item);
        }
        for (const Node* child : node.children)
            collect(*child);
    };
    collect(nodes.front());
    return items;
}

void JunkCleaner::doClean()
{
    Logger::instance()->info(QStringLiteral("Starting junk clean..."));
    CleanTotals totals;
    if (!cleanSelectedItems([this](const CleanItem& item) { return removeItem(item.path, item.holder); }, &totals))
        return;
    Logger::instance()->info(QStringLiteral("Junk clean finished. Cleaned %1 items, %2. Failed: %3 items")
                                 .arg(totals.cleaned)
                                 .arg(formatSize(totals.freed))
                                 .arg(totals.failed));
}

bool JunkCleaner::removeItem(const QString& path, const FolderIdentity& holder)
{
    const QFileInfo info(path);
    const bool folder = info.isDir() && !isFolderLink(info);
    const SafeDelete::Outcome outcome = folder ? SafeDelete::removeTree(path, holder)
                                               : SafeDelete::removeFile(path, holder);
    switch (outcome.status) {
    case SafeDelete::Status::Removed:
        return true;
    case SafeDelete::Status::NotFound:
        Logger::instance()->warning(QStringLiteral("File not found: %1").arg(path));
        return false;
    case SafeDelete::Status::Changed:
        Logger::instance()->warning(QStringLiteral("Skipped path that changed since the scan: %1").arg(path));
        return false;
    case SafeDelete::Status::Failed:
        break;
    }
    if (folder)
        Logger::instance()->warning(QStringLiteral("Failed to remove directory: %1").arg(path));
    else
        Logger::instance()->warning(QStringLiteral("Failed to remove file: %1 - %2").arg(path, outcome.error));
    return false;
}
