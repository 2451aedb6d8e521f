/*
 * Finds out which browsers are present, lists what the loaded rules match in their profiles and
 * removes the selected items. Detection runs once on its own thread, and code that needs the
 * browser list waits for it. A scan walks each profile into a tree that the rules share; a
 * RuleTree decides which folders one rule may enter, and a Collector turns matches into items and
 * remembers their paths, so that a folder is not listed on top of items already counted. The rules
 * must be loaded before a scan, or it finds nothing. Cleaning works from the items of the scan
 * result.
 */
#include "cleaners/browser/browsercleaner.h"

#include "cleaners/ruletexts.h"
#include "engine/namefilter.h"
#include "engine/pathset.h"

#include "core/logger.h"
#include "core/platform.h"
#include "core/registry.h"
#include "engine/safedelete.h"
#include "engine/walker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <functional>
#include <thread>
#include <vector>

namespace {

// What is fixed about a browser. The type also serves as the index into m_enabled.
struct BrowserEntry
{
    BrowserType type;
    // Never translated: it is searched for in the registry and turned into the category id prefix,
    // so both stay the same in any language.
    const char* sourceName;
    const char* executable;
};

// The detected list keeps this order. A new browser needs an entry here, a case in displayName()
// and a data path in detectBrowsers(); without the path it could be found through the registry but
// would have no folder to scan.
const BrowserEntry s_browserTable[] = {
    {Chrome, "Google Chrome", "chrome.exe"},
    {Edge, "Microsoft Edge", "msedge.exe"},
    {Firefox, "Mozilla Firefox", "firefox.exe"},
    {Opera, "Opera", "opera.exe"},
    {Brave, "Brave", "brave.exe"},
};

// Searches by type, not by position, so the table's order need not follow the enum. An unknown
// type gives null, which the functions in Browsers turn into an empty string.
const BrowserEntry* entryFor(int type)
{
    for (const BrowserEntry& entry : s_browserTable) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

// The display names, spelled out so that the translation tools see them.
QString displayName(BrowserType type)
{
    // Translated at the moment of the call. detectBrowsers() stores the result, so a translator
    // installed later does not change the names already detected.
    switch (type) {
    case Chrome: return QCoreApplication::translate("BrowserCleaner", "Google Chrome");
    case Edge: return QCoreApplication::translate("BrowserCleaner", "Microsoft Edge");
    case Firefox: return QCoreApplication::translate("BrowserCleaner", "Mozilla Firefox");
    case Opera: return QCoreApplication::translate("BrowserCleaner", "Opera");
    case Brave: return QCoreApplication::translate("BrowserCleaner", "Brave");
    }
    return QString();
}

QString localDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString roamingDataDir()
{
    return QDir::homePath() + QStringLiteral("/AppData/Roaming");
}

// Read in step with s_uninstallPaths: entry i of one belongs to entry i of the other, and
// isInstalledInRegistry() loops over exactly three. The machine hive comes twice because 32-bit
// programs on 64-bit Windows register below WOW6432Node.
const RegistryHive s_uninstallHives[] = {RegistryHive::LocalMachine, RegistryHive::LocalMachine,
                                         RegistryHive::CurrentUser};
const char* const s_uninstallPaths[] = {
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
};

// One rule's view of a walk: the rule's folder, and which folders below it
// belong to someone else: a LevelDB database (its CURRENT and MANIFEST-*
// files) is only ever entered by a rule whose own folder holds it, never by
// one that covers the whole profile; another rule's folder only by that rule.
class RuleTree
{
public:
    // A walk of the rule's folder alone.
    RuleTree(const QString& root, bool recursive, bool profileWide, QSet<QString> otherTargets,
             const std::function<bool()>& cancelled)
        : m_recursive(recursive)
        , m_profileWide(profileWide)
        , m_otherTargets(std::move(otherTargets))
    {
        Walker::TreeOptions options;
        options.recursive = recursive;
        // Hidden entries are never items, but count in a folder item's size.
        options.hidden = true;
        options.cancelled = cancelled;
        auto tree = std::make_shared<Walker::Tree>(Walker::listTree(root, options));
        m_cancelled = tree->cancelled;
        // The pointer is taken before the shared pointer is moved below; the move hands over
        // ownership and leaves the tree where it is, so m_root stays valid. It stays null when the
        // folder could not be listed, which callers must check.
        if (!tree->folders.empty() && tree->folders.front().chain)
            m_root = &tree->folders.front();
        m_tree = std::move(tree);
    }

    // A folder of a walk shared with other rules.
    RuleTree(std::shared_ptr<const Walker::Tree> tree, const Walker::TreeFolder* root, bool recursive,
             bool profileWide, QSet<QString> otherTargets)
        : m_tree(std::move(tree))
        , m_root(root)
        , m_recursive(recursive)
        , m_profileWide(profileWide)
        , m_otherTargets(std::move(otherTargets))
        , m_cancelled(m_tree->cancelled)
    {
    }

    const Walker::TreeFolder* root() const { return m_root; }
    bool cancelled() const { return m_cancelled; }

    // The folder an entry leads to, when it may be entered.
    const Walker::TreeFolder* enter(const Walker::TreeEntry& entry) const
    {
        // A negative index means the walk has no listing for the entry. A view that is not
        // recursive stops here for every sub-folder, so its rule sees the files of its own folder
        // alone.
        if (entry.folder < 0 || !m_recursive)
            return nullptr;
        const Walker::TreeFolder& folder = m_tree->folders[size_t(entry.folder)];
        // These tests apply to folders below the root, not to the root itself. That is how a rule
        // whose own folder is a database still reads it, while a profile-wide rule passes it by.
        if (!folder.chain || isOtherTarget(folder.chain->path) || (m_profileWide && isDatabase(folder)))
            return nullptr;
        return &folder;
    }

    // Sum of every entry below, or -1 when a folder below may not be
    // entered (deleting the folder whole would take it along).
    qint64 size(const Walker::TreeFolder& folder) const
    {
        // Files of 10 and 20 bytes and a sub-folder of 5 give 35. If that sub-folder belongs to
        // another rule the answer is -1, and each level above passes the -1 on, so no parent is
        // offered with a partial sum. Hidden entries are counted too, as they would go with the
        // folder.
        qint64 total = 0;
        for (const Walker::TreeEntry& entry : folder.entries) {
            if (entry.kind != Walker::Kind::Folder) {
                total += entry.size;
                continue;
            }
            const Walker::TreeFolder* sub = enter(entry);
            const qint64 part = sub ? size(*sub) : -1;
            if (part < 0)
                return -1;
            total += part;
        }
        return total;
    }

private:
    // A few paths, asked for every folder: cheaper than hashing each.
    bool isOtherTarget(const QString& path) const
    {
        for (const QString& target : m_otherTargets) {
            if (target.size() == path.size() && target == path)
                return true;
        }
        return false;
    }

    static bool isDatabase(const Walker::TreeFolder& folder)
    {
        // Both files must be present, as files: either one alone, or a sub-folder of that name,
        // does not make a database.
        bool current = false;
        bool manifest = false;
        for (const Walker::TreeEntry& entry : folder.entries) {
            if (entry.kind == Walker::Kind::Folder)
                continue;
            current = current || entry.name == QLatin1String("CURRENT");
            manifest = manifest || entry.name.startsWith(QLatin1String("MANIFEST-"));
        }
        return current && manifest;
    }

    // Keeps alive the folders m_root and the collected entries point into. It is declared before
    // m_cancelled because members are initialised in declaration order and the second constructor
    // reads the flag through it.
    std::shared_ptr<const Walker::Tree> m_tree;
    const Walker::TreeFolder* m_root = nullptr;
    bool m_recursive;
    bool m_profileWide;
    QSet<QString> m_otherTargets;
    bool m_cancelled = false;
};

// path lies inside folder, or is it.
bool within(const QString& path, const QString& folder)
{
    // The character after the prefix must be a slash: "/p/Cache2" starts with "/p/Cache" but has
    // '2' there, so it is outside. The prefix test comes first and keeps at() in range. The folder
    // must not end in a slash itself.
    return path.startsWith(folder) && (path.size() == folder.size() || path.at(folder.size()) == QLatin1Char('/'));
}

// The path a walk gives a folder.
QString walkPath(const QString& folder)
{
    // Cleaning removes the trailing slash left by an empty sub-path. ProfileWalk compares paths as
    // text, so the folders given to it have to be in this form.
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QStringList defaultFirefoxPatterns(const QString& id)
{
    static const QHash<QString, QStringList> defaults = {
        {QStringLiteral("cache"), {QStringLiteral("*")}},
        {QStringLiteral("shader_cache"), {QStringLiteral("*")}},
        {QStringLiteral("local_storage"), {QStringLiteral("*")}},
        {QStringLiteral("indexeddb"), {QStringLiteral("*")}},
        {QStringLiteral("cookies"),
         {QStringLiteral("cookies.sqlite"), QStringLiteral("cookies.sqlite-wal"), QStringLiteral("cookies.sqlite-shm")}},
        {QStringLiteral("history"),
         {QStringLiteral("places.sqlite"), QStringLiteral("places.sqlite-wal"), QStringLiteral("places.sqlite-shm")}},
        {QStringLiteral("downloads"), {QStringLiteral("downloads.sqlite"), QStringLiteral("downloads.sqlite-wal")}},
        {QStringLiteral("form_data"), {QStringLiteral("formhistory.sqlite"), QStringLiteral("formhistory.sqlite-wal")}},
        {QStringLiteral("favicons"),
         {QStringLiteral("favicons.sqlite"), QStringLiteral("favicons.sqlite-wal"),
          QStringLiteral("favicons.sqlite-shm")}},
        {QStringLiteral("session"),
         {QStringLiteral("sessionstore.jsonlz4"), QStringLiteral("sessionstore-backups"), QStringLiteral("*.jsonlz4")}},
        {QStringLiteral("logs"), {QStringLiteral("*.log"), QStringLiteral("*.txt")}},
        {QStringLiteral("crash_reports"), {QStringLiteral("*.dmp"), QStringLiteral("*.extra"), QStringLiteral("*")}},
    };
    return defaults.value(id, {QStringLiteral("*")});
}

bool isRecursiveFirefoxRule(const QString& id)
{
    static const QSet<QString> ids = {
        QStringLiteral("cache"),          QStringLiteral("shader_cache"),  QStringLiteral("local_storage"),
        QStringLiteral("indexeddb"),      QStringLiteral("crash_reports"), QStringLiteral("thumbnails"),
        QStringLiteral("service_worker"),
    };
    return ids.contains(id);
}

// profiles.ini groups whose names start with "Profile" or "Install", in file
// order, as (Path, IsRelative). Read by hand: the values are taken literally,
// so Windows paths keep their backslashes.
QList<QPair<QString, int>> readProfilesIni(const QString& iniPath)
{
    // A group [Profile0] with Path=Profiles/abc and IsRelative=1 becomes ("Profiles/abc", 1). A
    // file that cannot be opened gives an empty list, the same as one without profiles.
    QFile file(iniPath);
    QList<QPair<QString, int>> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left in front would keep the first line from starting with '[', and its
    // group would be lost.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // The hash has no order, so the names are kept apart in the order of the file. A group that
    // appears twice keeps its first place and its keys are merged.
    QStringList groups;
    QHash<QString, QHash<QString, QString>> keys;
    QString group;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            if (!groups.contains(group))
                groups.append(group);
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Drops lines without a key and anything before the first group header.
        if (equals <= 0 || group.isEmpty())
            continue;
        // Split at the first equals sign, so a value may contain more of them. A repeated key
        // keeps the last value.
        keys[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }

    for (const QString& name : groups) {
        if (!name.startsWith(QLatin1String("Profile")) && !name.startsWith(QLatin1String("Install")))
            continue;
        const QHash<QString, QString>& values = keys.value(name);
        bool ok = false;
        int isRelative = values.value(QStringLiteral("IsRelative")).toInt(&ok);
        // A missing or unreadable IsRelative counts as relative.
        if (!ok)
            isRelative = 1;
        entries.append({values.value(QStringLiteral("Path")), isRelative});
    }
    return entries;
}

void appendSubFolders(const QString& folder, QStringList* list)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (!list->contains(path))
            list->append(path);
    }
}

} // namespace

// The category under construction, with an index of its item paths so that
// "is this folder already covered?" stays cheap in trees of many thousand
// entries.
class BrowserCleaner::Collector
{
public:
    using Found = std::vector<std::pair<const Walker::TreeFolder*, const Walker::TreeEntry*>>;

    // Keeps references to both arguments, so the category and the rule must outlive the collector.
    // Coverage is tracked within this one category; other rules have collectors of their own.
    Collector(CleanCategory& category, const BrowserRule& rule)
        : m_category(category)
        , m_rule(rule)
    {
    }

    void addFile(const Walker::TreeFolder& holder, const Walker::TreeEntry& entry)
    {
        addFiles({{&holder, &entry}});
    }

    // In the order given. The items of a large batch are made on several
    // threads: with tens of thousands of cache files, making them costs more
    // than the walk.
    void addFiles(const Found& files)
    {
        const qsizetype base = m_category.items.size();
        const qsizetype count = qsizetype(files.size());
        // The list grows to its full length before the threads start. Each thread then writes to
        // slots of its own, and nothing reallocates under them.
        m_category.items.resize(base + count);
        // Asking for the data pointer here detaches the list once, on this thread; the helpers
        // work through the plain pointer and never touch the list object.
        CleanItem* items = m_category.items.data() + base;
        std::vector<size_t> hashes(static_cast<size_t>(count));
        // Works on the range from, up to but not including to. Hashing the paths here leaves only
        // the insertions for the serial part.
        const auto fill = [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                make(items[i], *files[size_t(i)].first, *files[size_t(i)].second, files[size_t(i)].second->size, false);
                hashes[size_t(i)] = pathHash(items[i].path);
            }
        };
        // One thread for each started block of 4096 files, up to the walker's limit. 10,000 files
        // allow three, which take 0 to 3333, 3333 to 6666 and 6666 to 10,000; fewer than 4096 stay
        // on the calling thread.
        const qsizetype threads = qMin<qsizetype>(Walker::walkThreads(), count / 4096 + 1);
        std::vector<std::thread> helpers;
        for (qsizetype t = 1; t < threads; ++t)
            helpers.emplace_back(fill, count * t / threads, count * (t + 1) / threads);
        fill(0, count / threads);
        // The items and hashes are read below, so the helpers must be finished first.
        for (std::thread& helper : helpers)
            helper.join();
        m_paths.reserve(m_paths.size() + size_t(count));
        // Serial, because the path sets and m_lastHolder have no lock.
        for (qsizetype i = 0; i < count; ++i)
            index(*files[size_t(i)].first, items[i].path, hashes[size_t(i)]);
    }

    void addFolder(const Walker::TreeFolder& holder, const Walker::TreeEntry& entry, qint64 size)
    {
        // The reference holds until the list next grows, so the item is finished before anything
        // else is added. The size is the caller's sum of the contents, not the entry's own.
        CleanItem& item = m_category.items.emplaceBack();
        make(item, holder, entry, size, true);
        index(holder, item.path, pathHash(item.path));
        m_folderItems.insert(item.path);
    }

    // True when an item is this folder or lies inside it, or when the folder
    // lies inside a folder item: listing it as well would count its bytes
    // twice.
    bool covers(const QString& folder) const
    {
        // One hash serves both lookups: the folder is an item itself, or an item lies somewhere
        // below it.
        const size_t hash = pathHash(folder);
        if (m_paths.contains(folder, hash) || m_holders.contains(folder, hash))
            return true;
        if (m_folderItems.empty())
            return false;
        // Tries each parent from the nearest up: for "/p/a/b" first "/p/a", then "/p". The leading
        // slash at position 0 ends the loop.
        for (int cut = folder.lastIndexOf(QLatin1Char('/')); cut > 0;
             cut = folder.lastIndexOf(QLatin1Char('/'), cut - 1)) {
            if (m_folderItems.contains(QStringView(folder).left(cut)))
                return true;
        }
        return false;
    }

private:
    // Called from several threads at once by addFiles(). It may write to the given item only and
    // must not touch the path sets.
    void make(CleanItem& item, const Walker::TreeFolder& holder, const Walker::TreeEntry& entry, qint64 size,
              bool isDirectory) const
    {
        item.target = SafeDelete::Target{holder.chain, entry.name, entry.id, isDirectory};
        item.name = entry.name;
        // Taken from the target rather than put together separately, so the path shown and the
        // entry to delete agree.
        item.path = item.target.path();
        item.size = size;
        item.isDirectory = isDirectory;
        item.selected = m_rule.defaultChecked;
        item.riskLevel = m_rule.riskLevel;
    }

    void index(const Walker::TreeFolder& holder, const QString& path, size_t hash)
    {
        m_paths.insert(path, hash);
        // Files of one folder mostly arrive in a row; their parents were recorded with the first
        // of them.
        if (holder.chain.get() == m_lastHolder)
            return;
        m_lastHolder = holder.chain.get();
        // Every folder above the item; those above a known one are known.
        const ChainFolder* at = holder.chain.get();
        for (; at; at = at->parent.get()) {
            // Whenever a folder is recorded, those above it are as well, so a known one ends the
            // climb. After an item in /p/Cache/a, one in /p/Cache/b adds that folder and stops at
            // /p/Cache.
            if (!m_holders.insert(at->path))
                return;
            // Stops on the walk's root instead of running on to null, because its path is read
            // below. Entries come from folders that have a chain, so the loop starts on a real
            // folder.
            if (!at->parent)
                break;
        }
        // Above the walk's root: by name.
        const QString& top = at->path;
        // A root of "/home/u/p" adds "/home/u" and "/home". This keeps the rule that everything
        // above a recorded folder is recorded, and a folder above the root is then known to hold
        // items too.
        for (int cut = top.lastIndexOf(QLatin1Char('/')); cut > 0; cut = top.lastIndexOf(QLatin1Char('/'), cut - 1))
            m_holders.insert(top.left(cut));
    }


    CleanCategory& m_category;
    const BrowserRule& m_rule;
    PathSet m_paths;
    PathSet m_holders; // folders with an item somewhere below
    // Only compared, never followed.
    const ChainFolder* m_lastHolder = nullptr;
    // A subset of m_paths. Kept apart because only a folder item covers what lies below it; a file
    // has nothing below.
    PathSet m_folderItems;
};

// One walk of a profile for all the rules of a browser. Only the folders on
// the way to a rule's folder, and those inside the ones walked whole, are
// entered. A rule's folder the walk did not reach as a plain folder (a link,
// another drive) is walked on its own, as a walk from its path would.
class BrowserCleaner::ProfileWalk
{
public:
    // whole: every folder is entered; otherwise those inside deep ones and
    // those on the way to listed ones.
    ProfileWalk(const QString& profile, bool whole, QStringList deep, QStringList listed,
                const std::function<bool()>& cancelled)
        : m_cancelled(cancelled)
    {
        Walker::TreeOptions options;
        options.hidden = true;
        options.cancelled = cancelled;
        if (!whole) {
            // Must come before deep is moved into the lambda. The deep folders are listed as well
            // because the way down to them has to be open.
            listed += deep;
            // With "/p/storage/default" as a deep folder, "/p/storage/default/x" is entered
            // because it lies inside, "/p/storage" because it is on the way, and "/p/extensions"
            // not at all.
            options.enter = [deep = std::move(deep), listed = std::move(listed)](const QString& path) {
                for (const QString& folder : deep) {
                    if (within(path, folder))
                        return true;
                }
                for (const QString& folder : listed) {
                    // The arguments are the other way round from the test above: here the walked
                    // path has to contain the listed folder.
                    if (within(folder, path))
                        return true;
                }
                return false;
            };
        }
        m_tree = std::make_shared<Walker::Tree>(Walker::listTree(profile, options));
    }

    // Uses the shared tree when the folder was reached and otherwise pays for a walk of its own.
    // The caller gets the same kind of view either way and must check root() and cancelled().
    RuleTree tree(const QString& folder, bool recursive, bool profileWide, QSet<QString> otherTargets) const
    {
        if (const Walker::TreeFolder* found = find(walkPath(folder)))
            return RuleTree(m_tree, found, recursive, profileWide, std::move(otherTargets));
        return RuleTree(QDir::cleanPath(folder), recursive, profileWide, std::move(otherTargets), m_cancelled);
    }

private:
    // The walked folder at path, reached through plain folders only.
    const Walker::TreeFolder* find(const QString& path) const
    {
        if (m_tree->folders.empty() || !m_tree->folders.front().chain)
            return nullptr;
        const Walker::TreeFolder* at = &m_tree->folders.front();
        const QString& root = at->chain->path;
        // A root that ends in a slash, such as that of a drive, does not fit the cut below, which
        // skips one separator. Such a profile falls back to separate walks.
        if (!within(path, root) || root.endsWith(QLatin1Char('/')))
            return nullptr;
        // For the root itself nothing is left after the cut, so there are no names and the root is
        // returned.
        const QStringList names = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& name : names) {
            const Walker::TreeFolder* next = nullptr;
            for (const Walker::TreeEntry& entry : at->entries) {
                // Names are compared with their case. A rule folder spelled differently from the
                // entry on disk is not found here and gets its own walk.
                if (entry.kind == Walker::Kind::Folder && entry.folder >= 0 && entry.name == name) {
                    next = &m_tree->folders[size_t(entry.folder)];
                    break;
                }
            }
            if (!next || !next->chain)
                return nullptr;
            at = next;
        }
        return at->chain->path == path ? at : nullptr;
    }

    std::shared_ptr<Walker::Tree> m_tree;
    // A copy, because the constructor is handed a temporary function and tree() needs it later.
    std::function<bool()> m_cancelled;
};

QString Browsers::sourceName(int type)
{
    const BrowserEntry* entry = entryFor(type);
    return entry ? QString::fromLatin1(entry->sourceName) : QString();
}

QString Browsers::key(int type)
{
    // "Google Chrome" becomes "google_chrome". Category ids start with this, and
    // browserOfCategory() reads the browser back from it, so the two have to change together.
    return sourceName(type).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString Browsers::executableName(int type)
{
    const BrowserEntry* entry = entryFor(type);
    return entry ? QString::fromLatin1(entry->executable) : QString();
}

BrowserCleaner::BrowserCleaner(QObject* parent, Detection start)
    : CleanEngine(parent)
{
    if (start == Detection::AtConstruction)
        startDetection();
}

BrowserCleaner::~BrowserCleaner()
{
    // The worker goes first, since a scan reads the browser list and may still start the
    // detection.
    stopWorker();
    // Nothing can start the detection any more: the worker is gone.
    std::call_once(m_detectionStarted, [] {});
    // Not joinable when the detection never ran. Destroying a thread that is still joinable would
    // end the program.
    if (m_detection.joinable())
        m_detection.join();
}

void BrowserCleaner::startDetection()
{
    // Later calls do nothing. A call made at the same time waits until the thread object has been
    // assigned.
    std::call_once(m_detectionStarted, [this] {
        m_detection = std::thread([this] {
            detectBrowsers();
            // The type is the index here, unchecked, so m_enabled needs a slot for each type in
            // the table. Installed browsers start switched on, the others off.
            for (const BrowserInfo& browser : std::as_const(m_browsers))
                m_enabled[browser.type] = browser.installed;
            {
                // The list and the switches are written without the lock. Setting the flag under
                // it, after them, is what makes them visible to a thread that waited.
                std::lock_guard<std::mutex> lock(m_detectionLock);
                m_detected = true;
            }
            m_detectionDone.notify_all();
            // Queued, so that listeners are told from this object's own thread and not from the
            // detection thread.
            QMetaObject::invokeMethod(this, &BrowserCleaner::browsersDetected, Qt::QueuedConnection);
        });
    });
}

const QList<BrowserInfo>& BrowserCleaner::browsers() const
{
    // Blocks until the detection is over. The reference can then be read without the lock, because
    // the detection is what fills the list.
    waitForDetection();
    return m_browsers;
}

bool BrowserCleaner::hasDetected() const
{
    // Neither starts the detection nor waits for it, for callers that must not block.
    std::lock_guard<std::mutex> lock(m_detectionLock);
    return m_detected;
}

void BrowserCleaner::waitForDetection() const
{
    // Asking for the browsers is what starts their detection.
    const_cast<BrowserCleaner*>(this)->startDetection();
    std::unique_lock<std::mutex> lock(m_detectionLock);
    // The condition covers a detection that ended before the wait began, and wake-ups without
    // cause. The detection thread must not come here: it would wait for itself.
    m_detectionDone.wait(lock, [this] { return m_detected; });
}

void BrowserCleaner::detectBrowsers()
{
    // Runs on the detection thread and so uses m_browsers directly; browsers() would wait for this
    // very function to return.
    m_browsers.clear();
    // Worked out once, before anything reads them.
    const QString local = localDataDir();
    const QString roaming = roamingDataDir();
    // Kept as members because firefoxProfiles() and scanFirefox() need them later. Both may read
    // them only after the detection.
    m_firefoxRoaming = roaming + QStringLiteral("/Mozilla/Firefox");
    m_firefoxLocalProfiles = local + QStringLiteral("/Mozilla/Firefox/Profiles");
    const auto folderExists = [](const QString& path) { return QFileInfo(path).isDir(); };

    for (const BrowserEntry& entry : s_browserTable) {
        BrowserInfo info;
        info.type = entry.type;
        info.name = displayName(entry.type);
        const QString source = QString::fromLatin1(entry.sourceName);
        // Opera and the Firefox profiles with the user's data lie in the roaming folder; the other
        // data paths, and the Firefox cache, are local.
        switch (entry.type) {
        case Chrome: info.dataPath = local + QStringLiteral("/Google/Chrome/User Data"); break;
        case Edge: info.dataPath = local + QStringLiteral("/Microsoft/Edge/User Data"); break;
        case Firefox:
            info.dataPath = local + QStringLiteral("/Mozilla/Firefox/Profiles");
            info.cachePath = info.dataPath;
            info.profilesPath = roaming + QStringLiteral("/Mozilla/Firefox/Profiles");
            break;
        case Opera: info.dataPath = roaming + QStringLiteral("/Opera Software/Opera Stable"); break;
        case Brave: info.dataPath = local + QStringLiteral("/BraveSoftware/Brave-Browser/User Data"); break;
        }
        if (entry.type == Firefox) {
            // One sign is enough. The file and folder tests come first because the registry test
            // may read the name of every installed program.
            info.installed = QFileInfo(roaming + QStringLiteral("/Mozilla/Firefox/profiles.ini")).isFile()
                             || folderExists(info.cachePath) || folderExists(info.profilesPath)
                             || isInstalledInRegistry(source);
        } else {
            // A data folder alone counts as installed, so what an uninstalled browser left behind
            // can still be scanned.
            info.installed = folderExists(info.dataPath) || isInstalledInRegistry(source);
        }
        m_browsers.append(info);
    }

    int installed = 0;
    for (const BrowserInfo& browser : std::as_const(m_browsers))
        installed += browser.installed ? 1 : 0;
    Logger* log = Logger::instance();
    log->info(QStringLiteral("Detected %1 browsers").arg(installed));
    for (const BrowserInfo& browser : std::as_const(m_browsers)) {
        log->info(
            QStringLiteral("Browser: %1, Installed: %2, Path: %3")
                .arg(browser.name, browser.installed ? QStringLiteral("Yes") : QStringLiteral("No"), browser.dataPath));
    }
}

void BrowserCleaner::setBrowserEnabled(int type, bool enabled)
{
    // The detection's own switches must not come after the caller's.
    waitForDetection();
    if (type >= 0 && type < int(m_enabled.size()))
        m_enabled[type] = enabled;
}

bool BrowserCleaner::isBrowserEnabled(int type) const
{
    // Does not wait, so before the detection has finished it gives the switch's initial value. A
    // type out of range is off. The switches are atomic, as a scan may read one while another
    // thread sets it.
    return type >= 0 && type < int(m_enabled.size()) && m_enabled[type].load();
}

bool BrowserCleaner::isInstalledInRegistry(const QString& name)
{
    RegistryBackend& registry = Registry::backend();
    for (int i = 0; i < 3; ++i) {
        const QString path = QString::fromLatin1(s_uninstallPaths[i]);
        const QStringList subKeys = registry.subKeys(s_uninstallHives[i], path);
        for (const QString& subKey : subKeys) {
            const QString displayName = Registry::readString(s_uninstallHives[i], path + QLatin1Char('\\') + subKey,
                                                             QStringLiteral("DisplayName"));
            // Part of the name is enough, so an entry that adds a version or language, such as
            // "Mozilla Firefox (x64)", matches.
            if (displayName.contains(name, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

bool BrowserCleaner::isBrowserRunning(const BrowserInfo& browser)
{
    const QString executable = Browsers::executableName(browser.type);
    return !executable.isEmpty() && Platform::isProcessRunning(executable);
}

bool BrowserCleaner::isRunning(int type) const
{
    // The probe replaces the process check altogether, and with it the wait for the detection.
    if (m_runningProbe)
        return m_runningProbe(type);
    for (const BrowserInfo& browser : browsers())
        if (browser.type == type)
            return isBrowserRunning(browser);
    return false;
}

void BrowserCleaner::setRunningProbe(std::function<bool(int type)> probe)
{
    // An empty function brings the real process check back. There is no lock around it, so set it
    // while no clean is running.
    m_runningProbe = std::move(probe);
}

int BrowserCleaner::browserOfCategory(const QString& id)
{
    // The underscore makes the whole key count: "google_chrome_cache" gives Chrome. An id that
    // fits no browser gives -1.
    for (const BrowserEntry& entry : s_browserTable)
        if (id.startsWith(Browsers::key(entry.type) + QLatin1Char('_')))
            return entry.type;
    return -1;
}

QList<int> BrowserCleaner::runningWithSelection() const
{
    QSet<int> ticked;
    // A category counts when it is ticked and has at least one ticked item. An unknown id puts -1
    // in the set, which matches no browser below.
    for (const CleanCategory& category : result().categories)
        if (category.selected && category.selectedCount() > 0)
            ticked.insert(browserOfCategory(category.id));
    QList<int> running;
    // The selection is tested first, so processes are looked up only for browsers about to be
    // cleaned.
    for (const BrowserInfo& browser : browsers())
        if (ticked.contains(browser.type) && isRunning(browser.type))
            running.append(browser.type);
    return running;
}

void BrowserCleaner::deselectBrowser(int type)
{
    for (CleanCategory& category : result().categories)
        if (browserOfCategory(category.id) == type)
            category.setSelected(false);
}

QStringList BrowserCleaner::chromiumProfiles(const BrowserInfo& browser)
{
    // Listed without a check that it exists; scanChromiumProfile() skips folders that are not
    // there.
    QStringList profiles{browser.dataPath + QStringLiteral("/Default")};
    const QStringList folders = QDir(browser.dataPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : folders) {
        // The space belongs to the pattern: "Profile 1" fits, "Profiles" does not.
        if (NameFilter::matches(name, u"Profile *"))
            profiles.append(browser.dataPath + QLatin1Char('/') + name);
    }
    return profiles;
}

QStringList BrowserCleaner::firefoxProfiles() const
{
    // The two Firefox folders read below are set by the detection.
    waitForDetection();
    QStringList profiles;
    const QString& base = m_firefoxRoaming;
    const QString ini = base + QStringLiteral("/profiles.ini");
    if (QFileInfo::exists(ini)) {
        const QList<QPair<QString, int>> entries = readProfilesIni(ini);
        for (const auto& [path, isRelative] : entries) {
            if (path.isEmpty())
                continue;
            // Path=Profiles/abc is put below the folder of profiles.ini when relative. An absolute
            // one is taken as it is, with its separators turned into slashes.
            const QString folder = isRelative == 1 ? base + QLatin1Char('/') + path : QDir::fromNativeSeparators(path);
            if (QFileInfo(folder).isDir() && !profiles.contains(folder)) {
                profiles.append(folder);
                Logger::instance()->info(QStringLiteral("Found Firefox profile: %1").arg(folder));
            }
        }
    }
    // Folders that profiles.ini does not name are added as well. The local ones matter because
    // Firefox keeps a profile's cache there, apart from its data; each is treated as a profile of
    // its own.
    const QString roamingProfiles = base + QStringLiteral("/Profiles");
    if (QFileInfo(roamingProfiles).isDir())
        appendSubFolders(roamingProfiles, &profiles);
    if (QFileInfo(m_firefoxLocalProfiles).isDir())
        appendSubFolders(m_firefoxLocalProfiles, &profiles);
    return profiles;
}

void BrowserCleaner::loadRules(const QString& path)
{
    QFile file(path);
    // On failure the rules loaded earlier, if any, stay in use. Scans read m_rules without a lock,
    // so loading belongs before a scan.
    if (!file.open(QIODevice::ReadOnly)) {
        Logger::instance()->error(QStringLiteral("Failed to load browser rules: ") + path);
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    if (!BrowserRules::parse(data, &m_rules)) {
        Logger::instance()->error(QStringLiteral("Invalid browser rules format"));
        return;
    }
    Logger::instance()->info(QStringLiteral("Loaded %1 browser rules").arg(m_rules.size()));
}

void BrowserCleaner::doScan()
{
    waitForDetection();
    Logger::instance()->info(QStringLiteral("Starting browser scan..."));

    // One reading of the switches, so the total and the loop agree.
    QList<bool> enabled;
    int total = 0;
    for (const BrowserInfo& browser : std::as_const(m_browsers)) {
        enabled.append(browser.installed && isBrowserEnabled(browser.type));
        total += enabled.last() ? 1 : 0;
    }

    int counter = 0;
    for (int i = 0; i < m_browsers.size(); ++i) {
        if (isCancelled()) {
            setState(Cancelled);
            return;
        }
        if (!enabled[i])
            continue;
        ++counter;
        // Counts enabled browsers only: with two of five switched on, progress runs 1 of 2, then 2
        // of 2.
        Q_EMIT scanProgress(counter, total, m_browsers.at(i).name);
        scanBrowser(m_browsers.at(i));
    }
    // A cancel inside the last browser must not end in the finish line.
    if (isCancelled()) {
        setState(Cancelled);
        return;
    }

    result().scanTime = QDateTime::currentDateTime();
    const ScanResult::Totals found = result().totals(false);
    Logger::instance()->info(
        QStringLiteral("Browser scan finished. Found %1 items, %2").arg(found.count).arg(formatSizeEnglish(found.size)));
}

void BrowserCleaner::scanBrowser(const BrowserInfo& browser)
{
    if (m_rules.isEmpty())
        return;
    const bool firefox = browser.type == Firefox;
    const QStringList profiles = firefox ? firefoxProfiles() : chromiumProfiles(browser);
    // walks[i] belongs to profiles[i]. A cancel leaves the function before the rules run, so the
    // two are never used with different lengths.
    std::vector<ProfileWalk> walks;
    walks.reserve(size_t(profiles.size()));
    for (const QString& profile : profiles) {
        if (isCancelled())
            return;
        walks.push_back(firefox ? firefoxWalk(profile) : chromiumWalk(profile));
    }

    const QString key = Browsers::key(browser.type);
    for (const BrowserRule& rule : std::as_const(m_rules)) {
        if (isCancelled())
            return;
        // One category for each rule and browser, gathered over the browser's profiles. The id is
        // built from the untranslated key, the title from the translated names.
        CleanCategory category(key + QLatin1Char('_') + rule.id,
                               QStringLiteral("%1 - %2").arg(browser.name, RuleTexts::name(RuleTexts::Table::Browser, rule.id, rule.name)));
        category.selected = rule.defaultChecked;
        category.riskLevel = rule.riskLevel;
        category.description = RuleTexts::description(RuleTexts::Table::Browser, rule.id, rule.description);

        Collector out(category, rule);
        if (firefox) {
            scanFirefox(out, rule, profiles, walks);
        } else {
            for (int i = 0; i < profiles.size(); ++i)
                scanChromiumProfile(out, profiles.at(i), walks[size_t(i)], rule);
        }
        // A rule that found nothing leaves no category. The append comes last, when the collector
        // has finished filling the items.
        if (!category.items.isEmpty())
            result().categories.append(category);
    }
}

BrowserCleaner::ProfileWalk BrowserCleaner::chromiumWalk(const QString& profile) const
{
    bool whole = false;
    QStringList deep;
    for (const BrowserRule& rule : std::as_const(m_rules)) {
        // A rule without a sub-path covers the profile itself, so a single one makes the walk
        // enter everything and the list of folders no longer matters.
        whole = whole || rule.subPath.isEmpty();
        deep << walkPath(profile + QLatin1Char('/') + rule.subPath);
    }
    // No folders are merely listed here, since scanChromiumProfile() reads each rule's folder
    // recursively.
    return ProfileWalk(profile, whole, deep, {}, [this] { return isCancelled(); });
}

BrowserCleaner::ProfileWalk BrowserCleaner::firefoxWalk(const QString& profile) const
{
    QStringList deep;
    QStringList listed;
    for (const BrowserRule& rule : std::as_const(m_rules)) {
        // A recursive rule needs its folder walked to the bottom. Any other needs just the files
        // directly in it, which spares the walk the large folders of a profile.
        const bool recursive = isRecursiveFirefoxRule(rule.id);
        // scanFirefox() asks the same function, so the folders walked here are the ones read
        // there.
        const QList<QPair<QString, QStringList>> folders = firefoxFolders(rule, profile);
        for (const auto& folder : folders)
            (recursive ? deep : listed) << walkPath(folder.first);
    }
    return ProfileWalk(profile, false, deep, listed, [this] { return isCancelled(); });
}

void BrowserCleaner::scanChromiumProfile(Collector& out, const QString& profile, const ProfileWalk& walk,
                                         const BrowserRule& rule)
{
    const QString folder = rule.subPath.isEmpty() ? profile : profile + QLatin1Char('/') + rule.subPath;
    if (!QFileInfo(folder).isDir())
        return;
    // A rule without patterns takes everything in its folder.
    const NameFilter filter(rule.patterns.isEmpty() ? QStringList{QStringLiteral("*")} : rule.patterns);
    QSet<QString> otherTargets;
    for (const BrowserRule& other : std::as_const(m_rules)) {
        const QString target = QDir::cleanPath(profile + QLatin1Char('/') + other.subPath);
        // Rules that share this rule's folder are left out, or it would be barred from its own.
        // With rules on "Cache" and "Cache/Code", the first does not enter "Code".
        if (!other.subPath.isEmpty() && target != QDir::cleanPath(folder))
            otherTargets.insert(target);
    }
    const RuleTree tree = walk.tree(QDir::cleanPath(folder), true, rule.subPath.isEmpty(), otherTargets);
    const Walker::TreeFolder* root = tree.root();
    // A cancelled walk may be incomplete, and sizes summed from it would be too small, so nothing
    // is listed.
    if (!root || tree.cancelled())
        return;

    // Files as the walk meets them, each folder's contents right after it;
    // the matching folders afterwards, where no item covers them already.
    Collector::Found files;
    // Holds pointers into the tree, so it must not outlive it. A folder comes before those inside
    // it, which the loop below relies on.
    Collector::Found folders;
    std::function<void(const Walker::TreeFolder&)> pass = [&](const Walker::TreeFolder& at) {
        for (const Walker::TreeEntry& entry : at.entries) {
            if (entry.hidden)
                continue;
            if (entry.kind != Walker::Kind::Folder) {
                if (filter.matches(entry.name))
                    files.emplace_back(&at, &entry);
                continue;
            }
            // Asked before the name is matched, so a folder this rule may not enter is never
            // offered for deletion either.
            const Walker::TreeFolder* sub = tree.enter(entry);
            if (!sub)
                continue;
            if (filter.matches(entry.name))
                folders.emplace_back(&at, &entry);
            // Goes down whether or not the folder's name matched, since files below are judged by
            // their own names.
            pass(*sub);
        }
    };
    pass(*root);
    // Must precede the folders: covers() can see a folder's matching files only once they are
    // items.
    out.addFiles(files);
    for (const auto& [holder, entry] : folders) {
        if (isCancelled())
            return;
        const QString path = SafeDelete::Target{holder->chain, entry->name, entry->id, true}.path();
        // enter() cannot give null here, because pass() collected just the folders it had entered.
        const qint64 size = tree.size(*tree.enter(*entry));
        // With the pattern "*", a folder with a visible file is already covered by it, while one
        // holding only hidden files is listed whole. An empty folder has size 0 and is listed; -1
        // marks one with a part that must stay.
        if (size >= 0 && !out.covers(path))
            out.addFolder(*holder, *entry, size);
    }
}

QList<QPair<QString, QStringList>> BrowserCleaner::firefoxFolders(const BrowserRule& rule, const QString& profile)
{
    const QStringList patterns = rule.firefoxPatterns.isEmpty() ? rule.patterns : rule.firefoxPatterns;
    QList<QPair<QString, QStringList>> folders;
    QString target;
    if (rule.id == QLatin1String("crash_reports"))
        return folders; // kept beside the profiles
    if (rule.id == QLatin1String("cache")) {
        // The deepest cache folder that exists is taken. The last choice is not checked, so
        // callers must test the result with isDir().
        if (QFileInfo(profile + QStringLiteral("/cache2/entries")).isDir())
            target = profile + QStringLiteral("/cache2/entries");
        else if (QFileInfo(profile + QStringLiteral("/cache2")).isDir())
            target = profile + QStringLiteral("/cache2");
        else
            target = profile + QStringLiteral("/Cache");
    } else if (rule.id == QLatin1String("shader_cache")) {
        target = profile + QStringLiteral("/shader-cache");
    } else if (rule.id == QLatin1String("local_storage") || rule.id == QLatin1String("indexeddb")) {
        target = profile + QStringLiteral("/storage/default");
    } else if (rule.id == QLatin1String("thumbnails")) {
        target = profile + QStringLiteral("/thumbnails");
    } else if (rule.id == QLatin1String("session")) {
        const QString backups = profile + QStringLiteral("/sessionstore-backups");
        // The backups get their own "*" because the rule's patterns are meant for the profile
        // folder, which is added after them.
        if (QFileInfo(backups).isDir())
            folders.append({backups, {QStringLiteral("*")}});
        target = profile;
    } else if (rule.id == QLatin1String("cookies") || rule.id == QLatin1String("history")
               || rule.id == QLatin1String("downloads") || rule.id == QLatin1String("form_data")
               || rule.id == QLatin1String("favicons")) {
        target = profile;
    } else if (!rule.firefoxSubPath.isEmpty()) {
        target = profile + QLatin1Char('/') + rule.firefoxSubPath;
    } else if (!rule.subPath.isEmpty()) {
        target = profile + QLatin1Char('/') + rule.subPath;
    } else {
        target = profile;
    }
    // The patterns may still be empty here; scanFirefoxFolder() then falls back to the built-in
    // ones.
    folders.append({target, patterns});
    return folders;
}

void BrowserCleaner::scanFirefox(Collector& out, const BrowserRule& rule, const QStringList& profiles,
                                 const std::vector<ProfileWalk>& walks)
{
    const QStringList patterns = rule.firefoxPatterns.isEmpty() ? rule.patterns : rule.firefoxPatterns;
    const QString& base = m_firefoxRoaming;

    if (rule.id == QLatin1String("crash_reports")) {
        // No walk is passed, as the folder lies outside the profiles. It is read once for the
        // rule, not once for each profile.
        scanFirefoxFolder(out, nullptr, base + QStringLiteral("/Crash Reports"), rule, patterns);
        return;
    }
    if (rule.id == QLatin1String("logs")) {
        const NameFilter logFilter({QStringLiteral("update.log"), QStringLiteral("install.log"), QStringLiteral("*.log")});
        // Not recursive: this reads just the files beside profiles.ini. The profiles' own logs
        // follow in the loop below.
        const RuleTree tree(base, false, true, {}, [this] { return isCancelled(); });
        if (const Walker::TreeFolder* root = tree.root()) {
            for (const Walker::TreeEntry& entry : root->entries) {
                if (!entry.hidden && entry.kind != Walker::Kind::Folder && logFilter.matches(entry.name))
                    out.addFile(*root, entry);
            }
        }
    }

    for (int i = 0; i < profiles.size(); ++i) {
        if (isCancelled())
            return;
        const QList<QPair<QString, QStringList>> folders = firefoxFolders(rule, profiles.at(i));
        for (const auto& [folder, folderPatterns] : folders) {
            if (QFileInfo(folder).isDir())
                scanFirefoxFolder(out, &walks[size_t(i)], folder, rule, folderPatterns);
        }
    }
}

void BrowserCleaner::scanFirefoxFolder(Collector& out, const ProfileWalk* walk, const QString& folder,
                                       const BrowserRule& rule, const QStringList& patterns)
{
    if (!QFileInfo(folder).isDir())
        return;
    QStringList filters = patterns;
    // The folder's patterns come first, then the rule's, then the built-in ones. A cookies rule
    // without patterns thus ends with the three cookies.sqlite names instead of matching the whole
    // profile folder.
    if (filters.isEmpty())
        filters = rule.firefoxPatterns.isEmpty() ? rule.patterns : rule.firefoxPatterns;
    if (filters.isEmpty())
        filters = defaultFirefoxPatterns(rule.id);
    const bool recursive = isRecursiveFirefoxRule(rule.id);
    const NameFilter filter(filters);
    const RuleTree tree = walk ? walk->tree(folder, recursive, false, {})
                               : RuleTree(QDir::cleanPath(folder), recursive, false, {}, [this] { return isCancelled(); });
    const Walker::TreeFolder* root = tree.root();
    if (!root || tree.cancelled())
        return;

    // Every matching file first, then every folder no item covers yet.
    Collector::Found found;
    // Used for two passes over the same tree: with files true it collects matching files, with
    // false it adds folders. Hidden entries are never items in either.
    std::function<void(const Walker::TreeFolder&, bool)> pass = [&](const Walker::TreeFolder& at, bool files) {
        for (const Walker::TreeEntry& entry : at.entries) {
            if (entry.hidden)
                continue;
            if (entry.kind != Walker::Kind::Folder) {
                if (files && filter.matches(entry.name))
                    found.emplace_back(&at, &entry);
                continue;
            }
            const Walker::TreeFolder* sub = tree.enter(entry);
            if (!sub)
                continue;
            if (!files) {
                const QString path = SafeDelete::Target{at.chain, entry.name, entry.id, true}.path();
                // Asking covers() first saves summing a folder that will not be listed. Folder
                // names are not matched against the patterns here.
                const qint64 size = out.covers(path) ? -1 : tree.size(*sub);
                // Leaves out empty folders and those with a part that may not be entered. A folder
                // whose one file is hidden and has 300 bytes is listed with 300.
                if (size >= 1)
                    out.addFolder(at, entry, size);
            }
            pass(*sub, files);
        }
    };
    pass(*root, true);
    // Adds the files before the folder pass, which depends on them to tell which folders are
    // covered.
    out.addFiles(found);
    if (recursive && !isCancelled())
        pass(*root, false);
}

void BrowserCleaner::doClean()
{
    Logger* log = Logger::instance();
    log->info(QStringLiteral("Starting browser clean..."));
    waitForDetection();

    for (const BrowserInfo& browser : std::as_const(m_browsers)) {
        // Only a warning: the clean goes on, and files the browser holds open show up as failures.
        if (isBrowserEnabled(browser.type) && isRunning(browser.type)) {
            log->warning(browser.name
                         + QCoreApplication::translate("BrowserCleaner", " is running, some files may not be deleted"));
        }
    }

    CleanTotals totals;
    const bool finished = cleanSelectedItems(
        [this, log](const CleanItem& item) {
            const SafeDelete::Outcome outcome = disposeItem(item);
            // A miss is the clean loop's to judge: the entry may have gone with a folder removed before it.
            if (!outcome.ok() && outcome.status != SafeDelete::Status::NotFound) {
                if (outcome.status == SafeDelete::Status::Changed)
                    log->warning(QStringLiteral("Skipped path that changed since the scan: %1").arg(item.path));
                log->warning(QStringLiteral("Failed to delete: %1").arg(item.path));
            }
            // The outcome is returned for misses too, so the clean loop can count them its own
            // way.
            return Removal::from(outcome);
        },
        &totals);
    // A run that did not finish gets no closing line in the log.
    if (!finished)
        return;
    log->info(QStringLiteral("Browser clean finished. Cleaned %1 items, %2. Failed: %3 items")
                  .arg(totals.cleaned)
                  .arg(formatSizeEnglish(totals.freed))
                  .arg(totals.failed));
}
