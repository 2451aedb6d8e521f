/*
 * Drives a BrowserCleaner from end to end against fixture trees in a test sandbox: browser
 * detection, profile listing, scanning with rule tables, and deletion. A test typically lays out
 * files or uninstall entries, constructs a cleaner, loads rules, scans through runScan, cleans
 * through runClean, then compares categories, items, progress and log text. The log grows over the
 * whole run, so a size noted before a test lets newLog return just that test's part, and leftover
 * folders and registry keys are removed afterwards because they would count as installed browsers.
 * Scans and cleans run on a worker thread, so outcomes arrive as signals and late log lines are
 * polled for.
 */
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/browser/browserrule.h"
#include "core/logger.h"
#include "core/registry.h"
#include "engine/namefilter.h"
#include "engine/walker.h"
#include "support/testmain.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTranslator>

#include <atomic>
#include <mutex>

namespace {

// Paths leave out the hive, which uninstallEntry takes as its own argument. The WOW6432Node
// variant is where 32-bit programs end up on 64-bit Windows.
const char* const kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char* const kUninstallWow = "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// Qt resolves GenericDataLocation to AppData/Local on Windows. Fixtures and expected paths both
// come through here, so they agree on whatever folder Qt reports on another platform.
QString local()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Spelled out from the home folder, so the Windows layout also exists when the tests run on Linux,
// where Qt has no roaming location.
QString roaming()
{
    return QDir::homePath() + QStringLiteral("/AppData/Roaming");
}

// Profiles are siblings below User Data: the default argument gives ".../User Data/Default", and
// "Profile 1" gives the folder next to it.
QString chromeProfile(const QString& profile = QStringLiteral("Default"))
{
    return local() + QStringLiteral("/Google/Chrome/User Data/") + profile;
}

// Firefox splits a profile over two roots. profiles.ini and the databases sit under this roaming
// one, the disk cache under firefoxLocal(), with the same profile folder name in both.
QString firefoxRoaming()
{
    return roaming() + QStringLiteral("/Mozilla/Firefox");
}

QString firefoxLocal()
{
    return local() + QStringLiteral("/Mozilla/Firefox/Profiles");
}

// Lies outside both browser data roots, so a Firefox profile placed here can be found just through
// an absolute path in profiles.ini.
QString elsewhere()
{
    return TestSandbox::current()->path(QStringLiteral("elsewhere"));
}

// The content is size bytes of 'x', so the totals that tests expect are sums of these arguments. A
// failed write aborts the whole run through qFatal, because a test that went on without its
// fixture could pass for the wrong reason.
void file(const QString& path, int size = 1)
{
    if (!TestSandbox::writeFile(path, QByteArray(size, 'x')))
        qFatal("cannot write fixture %s", qPrintable(path));
}

void folder(const QString& path)
{
    if (!TestSandbox::makeDir(path))
        qFatal("cannot create fixture %s", qPrintable(path));
}

// The pointer refers to an element of the cleaner's current result, so use it before the next
// scan. An id that the scan did not list gives nullptr, which paths() accepts but a direct
// dereference does not.
const CleanCategory* category(const BrowserCleaner& cleaner, const QString& id)
{
    for (const CleanCategory& c : cleaner.result().categories) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Item paths below base, in item order.
QStringList paths(const CleanCategory* c, const QString& base)
{
    QStringList list;
    // A null category gives an empty list, so a category that was not found shows up as a failed
    // comparison and not as a crash.
    if (!c)
        return list;
    // With a base ending in "Default", ".../Default/Cache/f" becomes "Cache/f". The slash in the
    // test keeps "Default2/f" from counting as below "Default". An item outside base keeps its
    // full path, so a stray one stands out in the comparison.
    for (const CleanItem& item : c->items)
        list << (item.path.startsWith(base + QLatin1Char('/')) ? item.path.mid(base.size() + 1) : item.path);
    return list;
}

// Keeps the order of the result, so comparing against this list checks the sequence of categories
// as well as which ones exist.
QStringList ids(const BrowserCleaner& cleaner)
{
    QStringList list;
    for (const CleanCategory& c : cleaner.result().categories)
        list << c.id;
    return list;
}

// Collects the signals the worker emits, through queued connections, so
// that the test never shares a list with the worker thread.
class Recorder : public QObject
{
public:
    explicit Recorder(CleanEngine* engine)
    {
        // Queued delivery needs the event loop of the thread that owns the recorder. The lists
        // therefore fill while a test waits, not at the moment the worker emits.
        connect(
            engine, &CleanEngine::scanProgress, this,
            [this](int current, int total, const QString& text) {
                scanProgress.append({current, total, text});
            },
            Qt::QueuedConnection);
        connect(
            engine, &CleanEngine::cleanProgress, this,
            [this](int current, int total, qint64 size) {
                cleanProgress.append({current, total, size});
            },
            Qt::QueuedConnection);
        connect(
            engine, &CleanEngine::cleanFinished, this,
            [this](qint64 size, int count) {
                // Events queued for one receiver are handled in the order they were posted, so
                // progress sent before cleanFinished is already recorded when this flag turns
                // true.
                finished = true;
                freed = size;
                cleaned = count;
            },
            Qt::QueuedConnection);
    }

    // One {current, total, browser name} per signal, with current counted from 1.
    QList<QVariantList> scanProgress;
    // One {current, total, bytes} per signal; the bytes are those freed before the item named by
    // current is started.
    QList<QVariantList> cleanProgress;
    bool finished = false;
    // -1 stands for "no cleanFinished yet", since 0 bytes and 0 items are valid outcomes of a
    // clean.
    qint64 freed = -1;
    int cleaned = -1;
};

// Runs the event loop until the recorder has seen cleanFinished, or returns false after 30
// seconds. Pass a recorder that has not been through a clean before: nothing resets its finished
// flag, so a second run would return at once.
bool runClean(CleanEngine& cleaner, Recorder& recorder)
{
    cleaner.startClean();
    return QTest::qWaitFor([&] { return recorder.finished; }, 30000);
}

bool runScan(BrowserCleaner& cleaner)
{
    // The spy has to be in place before startScan, or a quick scan could finish unnoticed. While
    // wait() spins the event loop, queued signals for a Recorder are delivered too. False means
    // that 30 seconds passed.
    QSignalSpy finished(&cleaner, &CleanEngine::scanFinished);
    cleaner.startScan();
    return finished.wait(30000);
}

// Renames Brave, as some shipped translations do.
class RenamingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both context and source must match. For other texts the null string makes Qt go on to
        // the next installed translator, so one loaded from a file still supplies the rest.
        if (qstrcmp(context, "BrowserCleaner") == 0 && qstrcmp(source, "Brave") == 0)
            return QStringLiteral("Tapfer");
        return QString();
    }
    // A QTranslator without a loaded file reports itself empty. This one carries its text in
    // translate(), so it has to say otherwise to count as a working translator.
    bool isEmpty() const override { return false; }
};

// The tree of a profile that Chromium made (scripts/make-chromium-profile-fixture.sh),
// paths relative to its user data folder.
struct ProfileTree
{
    // Text of the first "# " line that has any; later "# " lines are skipped as remarks.
    QString version;
    QStringList folders;
    // Path and recorded size in bytes.
    QList<QPair<QString, qint64>> files;
    // Folders that the listing marks as databases. realChromiumProfileKeepsDatabases checks the
    // marks against the CURRENT and MANIFEST-* files of the same listing before relying on them.
    QStringList databases;
};

// Parses a line-based listing with tab-separated fields: "D" and a path for a folder, "L" and a
// path for a database, "F", a path and a size for a file. For example, F, Default/History and 4096
// add one file of 4096 bytes. Blank lines are dropped by the split.
ProfileTree readProfileTree(const QString& path)
{
    ProfileTree tree;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("# "))) {
            if (tree.version.isEmpty())
                tree.version = line.mid(2);
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Stays false for an unknown letter or a wrong number of fields, and toLongLong clears it
        // for a size that is not a number. Such a line aborts the run, so a damaged listing cannot
        // quietly shrink what the test covers.
        bool ok = false;
        if (fields.size() == 2 && fields[0] == QLatin1String("D")) {
            tree.folders << fields[1];
            ok = true;
        } else if (fields.size() == 2 && fields[0] == QLatin1String("L")) {
            tree.databases << fields[1];
            ok = true;
        } else if (fields.size() == 3 && fields[0] == QLatin1String("F")) {
            tree.files.append({fields[1], fields[2].toLongLong(&ok)});
        }
        if (!ok)
            qFatal("bad line in %s: %s", qPrintable(path), qPrintable(line));
    }
    return tree;
}

} // namespace

// QtTest runs the private slots in declaration order and calls init and cleanup around each data
// row, not just around each function. m_logStart and m_keys therefore belong to a single row.
class TestBrowserCleaner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noBrowsersAtAll();
    void detection_data();
    void detection();
    void detectionWhenAsked_data();
    void detectionWhenAsked();
    void chromiumProfileFolders();
    void firefoxProfileFolders();
    void chromiumScan();
    void firefoxScan();
    void firefoxRuleWithoutPatternsUsesDefaults();
    void disabledBrowserIsLeftOut();
    void germanInterfaceKeepsIds();
    void cancelInsideTheLastBrowserEndsQuietly();
    void cleanDeletesSelectedEntries();
    void allFiveBrowsersScanAndClean();
    void replacedFolderIsNotTouched();
    void logsRuleKeepsDatabases();
    void realChromiumProfileKeepsDatabases();
    void eachFolderReadOnce_data();
    void eachFolderReadOnce();
    void runningBrowserWarnedBeforeFirstDeletion_data();
    void runningBrowserWarnedBeforeFirstDeletion();
    void browserOfCategory_data();
    void browserOfCategory();
    void runningBrowsersWithTickedData();

private:
    QString newLog() const;
    // Writes one DisplayName value below the given uninstall path and remembers the key for
    // cleanup().
    void uninstallEntry(RegistryHive hive, const char* path, const QString& key, const QString& displayName);

    // Size of the log file when the current test began; newLog() reads from this offset.
    qint64 m_logStart = 0;
    // Hive and full path of the keys this test wrote, emptied again by cleanup().
    QList<QPair<RegistryHive, QString>> m_keys;
};

// Has to come before the first init(), which asks the logger for its file path.
void TestBrowserCleaner::initTestCase()
{
    Logger::instance()->init(TestSandbox::current()->path(QStringLiteral("logs")));
}

void TestBrowserCleaner::init()
{
    // QFileInfo reports 0 for a file that does not exist yet, and newLog() then reads from the
    // start.
    m_logStart = QFileInfo(Logger::instance()->filePath()).size();
}

void TestBrowserCleaner::cleanup()
{
    // QtTest calls cleanup after a failed test too, so a half-finished fixture does not reach the
    // next one. A test that writes below another browser root must add that root here, or later
    // detection counts will be off. Rule tables and the copied program in the sandbox stay, as the
    // tests that use them write them anew.
    for (const QString& path :
         {local() + "/Google", local() + "/Microsoft/Edge", local() + "/Mozilla", local() + "/BraveSoftware",
          roaming() + "/Mozilla", roaming() + "/Opera Software", elsewhere()})
        QDir(path).removeRecursively();
    for (const auto& [hive, path] : std::as_const(m_keys))
        Registry::backend().deleteKey(hive, path);
    m_keys.clear();
}

// Opens the file afresh on each call because the worker may still be appending to it. A line that
// can arrive after the awaited signal is looked for by repeating this call inside QTRY_VERIFY.
// Gives an empty string if the log cannot be opened.
QString TestBrowserCleaner::newLog() const
{
    QFile log(Logger::instance()->filePath());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(m_logStart))
        return QString();
    return QString::fromUtf8(log.readAll());
}

void TestBrowserCleaner::uninstallEntry(RegistryHive hive, const char* path, const QString& key,
                                        const QString& displayName)
{
    const QString full = QString::fromLatin1(path) + QLatin1Char('\\') + key;
    // A failed QVERIFY marks the test as failed but leaves just this helper, so the key is
    // recorded for deletion only once it has been written.
    QVERIFY(Registry::writeString(hive, full, QStringLiteral("DisplayName"), displayName));
    m_keys.append({hive, full});
}

// With nothing on disk or in the registry the list still holds five entries, each with its name
// and expected data path, but not installed and not enabled.
void TestBrowserCleaner::noBrowsersAtAll()
{
    BrowserCleaner cleaner;
    const QList<BrowserInfo>& browsers = cleaner.browsers();
    QCOMPARE(browsers.size(), 5);

    const QStringList names{"Google Chrome", "Microsoft Edge", "Mozilla Firefox", "Opera", "Brave"};
    // Same order as names. Firefox points at its local profiles folder and Opera at a roaming one;
    // the other three use a User Data folder under the local root.
    const QStringList data{local() + "/Google/Chrome/User Data", local() + "/Microsoft/Edge/User Data",
                           local() + "/Mozilla/Firefox/Profiles", roaming() + "/Opera Software/Opera Stable",
                           local() + "/BraveSoftware/Brave-Browser/User Data"};
    const QString log = newLog();
    QVERIFY(log.contains(QStringLiteral("[INFO] Detected 0 browsers")));
    for (int i = 0; i < 5; ++i) {
        // The position in the list equals the enum value. Other tests rely on this when they write
        // browsers().at(Chrome).
        QCOMPARE(int(browsers.at(i).type), i);
        QCOMPARE(browsers.at(i).name, names.at(i));
        QCOMPARE(browsers.at(i).dataPath, data.at(i));
        QVERIFY(!browsers.at(i).installed);
        QVERIFY(!cleaner.isBrowserEnabled(i));
        const QString line = QStringLiteral("Browser: %1, Installed: No, Path: %2").arg(names.at(i), data.at(i));
        QVERIFY2(log.contains(line), qPrintable(line));
    }
    // Firefox fills two further paths because its cache and its profiles live under different
    // roots. For Chrome both stay empty.
    QCOMPARE(browsers.at(Firefox).cachePath, local() + "/Mozilla/Firefox/Profiles");
    QCOMPARE(browsers.at(Firefox).profilesPath, roaming() + "/Mozilla/Firefox/Profiles");
    QVERIFY(browsers.at(Chrome).cachePath.isEmpty() && browsers.at(Chrome).profilesPath.isEmpty());

    // A scan with no rules loaded and no browser enabled must still emit scanFinished; otherwise
    // runScan would time out here.
    QVERIFY(runScan(cleaner));
    QVERIFY(cleaner.result().categories.isEmpty());
}

void TestBrowserCleaner::detection_data()
{
    // Selects a case of the switch in detection(), so a new row needs a new case there.
    QTest::addColumn<int>("fixture");
    // Types in ascending order, because detection() collects them in list order and compares
    // without sorting.
    QTest::addColumn<QList<int>>("installed");

    QTest::newRow("chrome data folder") << 0 << QList<int>{Chrome};
    QTest::newRow("opera through a DisplayName in another case") << 1 << QList<int>{Opera};
    QTest::newRow("chrome through the 32-bit uninstall key") << 2 << QList<int>{Chrome};
    QTest::newRow("firefox through profiles.ini alone") << 3 << QList<int>{Firefox};
    QTest::newRow("firefox through the local profiles folder") << 4 << QList<int>{Firefox};
    QTest::newRow("edge and brave folders") << 5 << QList<int>{Edge, Brave};
    // A negative row: the list must stay empty and the log must say 0 browsers.
    QTest::newRow("unrelated uninstall entry") << 6 << QList<int>{};
    QTest::newRow("profiles.ini that is a folder") << 7 << QList<int>{};
}

void TestBrowserCleaner::detection()
{
    QFETCH(int, fixture);
    QFETCH(QList<int>, installed);

    switch (fixture) {
    case 0: folder(local() + "/Google/Chrome/User Data"); break;
    case 1: uninstallEntry(RegistryHive::CurrentUser, kUninstall, "Opera 105.0", "OPERA GX Stable 105.0"); break;
    case 2: uninstallEntry(RegistryHive::LocalMachine, kUninstallWow, "Chrome", "google chrome"); break;
    case 3: file(firefoxRoaming() + "/profiles.ini"); break;
    case 4: folder(firefoxLocal()); break;
    case 5:
        folder(local() + "/Microsoft/Edge/User Data");
        folder(local() + "/BraveSoftware/Brave-Browser/User Data");
        break;
    // "Chromium" shares its first five letters with "Chrome" but is a different program, so Google
    // Chrome must not be reported for it.
    case 6: uninstallEntry(RegistryHive::LocalMachine, kUninstall, "Chromium", "Chromium"); break;
    // Only the kind of entry differs from case 3, so the existence of something called
    // profiles.ini is not enough; it has to be a file.
    case 7: folder(firefoxRoaming() + "/profiles.ini"); break;
    }

    BrowserCleaner cleaner;
    QList<int> found;
    for (const BrowserInfo& browser : cleaner.browsers()) {
        // Until setBrowserEnabled is called, a browser is enabled exactly when it was detected.
        QCOMPARE(cleaner.isBrowserEnabled(browser.type), browser.installed);
        if (browser.installed)
            found << browser.type;
    }
    QCOMPARE(found, installed);
    QVERIFY(newLog().contains(QStringLiteral("Detected %1 browsers").arg(installed.size())));
}

void TestBrowserCleaner::detectionWhenAsked_data()
{
    QTest::addColumn<QString>("ask");
    QTest::newRow("started") << "start";
    QTest::newRow("browsers asked for") << "browsers";
    QTest::newRow("browser switched") << "enable";
    QTest::newRow("scan") << "scan";
}

// An engine told to wait reads nothing until something needs the browsers;
// then it finds them once.
void TestBrowserCleaner::detectionWhenAsked()
{
    QFETCH(QString, ask);
    folder(local() + "/Google/Chrome/User Data");
    BrowserCleaner cleaner(nullptr, BrowserCleaner::Detection::WhenAsked);
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QSignalSpy detected(&cleaner, &BrowserCleaner::browsersDetected);
    // Gives a detection that was wrongly started in the background time to show itself before the
    // checks below.
    QTest::qWait(100);
    QVERIFY(!cleaner.hasDetected());
    // Asking whether a browser is enabled is not a trigger: it answers false even though Chrome's
    // folder exists, and the signal count and log checked next must still show no detection.
    QVERIFY(!cleaner.isBrowserEnabled(Chrome));
    QCOMPARE(detected.count(), 0);
    QVERIFY(!newLog().contains(QStringLiteral("Detected")));

    if (ask == QLatin1String("start")) {
        cleaner.startDetection();
        // The second call must not start another detection: one signal and one log line are
        // expected at the end.
        cleaner.startDetection();
    } else if (ask == QLatin1String("browsers")) {
        QVERIFY(cleaner.browsers().at(Chrome).installed);
    } else if (ask == QLatin1String("enable")) {
        // Switching a browser needs the list, so this triggers detection. Edge is not installed,
        // yet the choice made for it has to hold, while the log still counts Chrome alone as
        // detected.
        cleaner.setBrowserEnabled(Edge, true);
        QVERIFY(cleaner.isBrowserEnabled(Edge));
    } else {
        QVERIFY(runScan(cleaner));
    }
    // Polls, because after startDetection the signal may come later than the call that asked for
    // it.
    QTRY_COMPARE(detected.count(), 1);
    QVERIFY(cleaner.hasDetected());
    QVERIFY(cleaner.isBrowserEnabled(Chrome));
    QCOMPARE(newLog().count(QStringLiteral("Detected 1 browsers")), 1);
}

void TestBrowserCleaner::chromiumProfileFolders()
{
    const QString data = local() + "/Google/Chrome/User Data";
    // "Profile 1" and "Profile 2" are the names that qualify. "Profile" lacks a number, "Profiles"
    // and "System Profile" merely resemble the form.
    for (const char* name : {"Profile 2", "Profiles", "Profile", "System Profile", "Profile 1"})
        folder(data + '/' + QLatin1String(name));
    // The name fits, but it is a file, so it must not be returned as a profile.
    file(data + "/Profile 3");

    BrowserCleaner cleaner;
    const QStringList profiles = BrowserCleaner::chromiumProfiles(cleaner.browsers().at(Chrome));
    // Default comes first even when it does not exist; the numbered ones in
    // the order the file system lists them.
    QStringList expected{data + "/Default"};
    QDirIterator it(data, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name == QLatin1String("Profile 1") || name == QLatin1String("Profile 2"))
            expected << data + '/' + name;
    }
    QCOMPARE(profiles, expected);
}

void TestBrowserCleaner::firefoxProfileFolders()
{
    const QString absolute = elsewhere() + "/ff absolute";
    folder(firefoxRoaming() + "/Profiles/abc.default");
    folder(firefoxRoaming() + "/Profiles/zzz.extra");
    folder(firefoxRoaming() + "/Profiles/rel2");
    folder(firefoxLocal() + "/abc.default");
    folder(absolute);
    // Profile0 is relative, Profile1 absolute, Profile2 names a folder that does not exist, and
    // Profile3 has no IsRelative and is read as relative. The Install and Backup sections have
    // paths but are not profile sections. Lines end in CRLF.
    QVERIFY(TestSandbox::writeFile(firefoxRoaming() + "/profiles.ini",
                                   "[General]\r\nStartWithLastProfile=1\r\n\r\n"
                                   "[Profile0]\r\nName=default\r\nIsRelative=1\r\nPath=Profiles/abc.default\r\n\r\n"
                                   "[Install308046B0AF4A39CB]\r\nDefault=Profiles/abc.default\r\nLocked=1\r\n\r\n"
                                   // Written with the platform's separators, as the browser does.
                                   "[Profile1]\r\nName=absolute\r\nIsRelative=0\r\nPath="
                                       + QDir::toNativeSeparators(absolute).toUtf8()
                                       + "\r\n\r\n"
                                         "[Profile2]\r\nName=gone\r\nPath=Profiles/gone\r\n\r\n"
                                         "[Profile3]\r\nName=no flag\r\nPath=Profiles/rel2\r\n\r\n"
                                         "[Backup]\r\nPath=Profiles/zzz.extra\r\n"));

    const QStringList profiles = BrowserCleaner().firefoxProfiles();
    // Profiles named in the ini come first, in its order, then other folders below the roaming
    // Profiles, then the local ones. zzz.extra gets in through the folder listing and not through
    // its Backup section, rel2 is not repeated by that listing, and abc.default appears twice
    // because its roaming and local folders are distinct.
    const QStringList expected{firefoxRoaming() + "/Profiles/abc.default", absolute, firefoxRoaming() + "/Profiles/rel2",
                               firefoxRoaming() + "/Profiles/zzz.extra", firefoxLocal() + "/abc.default"};
    QCOMPARE(profiles, expected);

    const QString log = newLog();
    for (const QString& path : {expected.at(0), expected.at(1), expected.at(2)})
        QVERIFY2(log.contains("Found Firefox profile: " + path), qPrintable(path));
    // The "Found" line is written for profiles taken from the ini, so its absence shows that
    // zzz.extra came from the folder listing. The missing folder is not mentioned at all.
    QVERIFY(!log.contains("Found Firefox profile: " + expected.at(3)));
    QVERIFY(!log.contains(QStringLiteral("gone")));
}

void TestBrowserCleaner::chromiumScan()
{
    const QString def = chromeProfile();
    const QString one = chromeProfile("Profile 1");
    file(def + "/Cache/index", 5);
    file(def + "/Cache/Cache_Data/f1", 10);
    file(def + "/Cache/Cache_Data/sub/f2", 20);
    file(one + "/Cache/g", 3);
    // Only hidden files: the folder itself becomes the one item.
    file(def + "/Code Cache/js/.h1", 7);
    file(def + "/Code Cache/js/deeper/.h2", 5);
    // A sibling whose name merely begins like that folder does not cover it.
    file(def + "/Code Cache/jsx/f", 1);
    file(def + "/a.log", 1);
    file(def + "/x/y/B.LOG", 2);
    // A log below a dot folder; the logs category expected further down leaves it out.
    file(def + "/.hidden/c.log", 4);
    file(def + "/Cookies", 8);
    file(def + "/History", 9);
    file(def + "/Preferences", 1);
    // Opera's data folder without any profile.
    file(roaming() + "/Opera Software/Opera Stable/Cache/f", 1);

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    // Opera counts as installed but yields no category: its Cache lies directly in the data
    // folder, and neither Default nor a numbered profile exists there.
    QVERIFY(cleaner.browsers().at(Opera).installed);
    QVERIFY(runScan(cleaner));

    // The shipped table also has rules for which this fixture holds no files; those produce no
    // category rather than an empty one.
    QCOMPARE(ids(cleaner), (QStringList{"google_chrome_cache", "google_chrome_code_cache",
                                        "google_chrome_network_cache", "google_chrome_logs", "google_chrome_cookies",
                                        "google_chrome_history", "google_chrome_downloads"}));

    const CleanCategory* cache = category(cleaner, "google_chrome_cache");
    QCOMPARE(cache->name, QStringLiteral("Google Chrome - Browser Cache"));
    QVERIFY(cache->selected);
    QCOMPARE(cache->description, QStringLiteral("Temporary web page cache files"));
    // Cache/Cache_Data belongs to the network cache rule alone.
    QStringList cachePaths = paths(cache, local() + "/Google/Chrome/User Data");
    // The file system decides the order of files within a folder, so lists that may vary are
    // sorted before comparing. Comparisons without a sort treat the order as part of the result.
    cachePaths.sort();
    QCOMPARE(cachePaths, (QStringList{"Default/Cache/index", "Profile 1/Cache/g"}));
    // Default is scanned before the numbered profiles.
    QCOMPARE(cache->items.last().name, QStringLiteral("g"));
    // 5 bytes of Default/Cache/index plus 3 of Profile 1/Cache/g. The 30 bytes below Cache_Data
    // count towards the network cache.
    QCOMPARE(cache->totalSize(), qint64(8));
    for (const CleanItem& item : cache->items)
        QVERIFY(!item.isDirectory && item.selected && item.target.isValid());

    QStringList network = paths(category(cleaner, "google_chrome_network_cache"), def);
    network.sort();
    QCOMPARE(network, (QStringList{"Cache/Cache_Data/f1", "Cache/Cache_Data/sub/f2"}));

    const CleanCategory* code = category(cleaner, "google_chrome_code_cache");
    // The visible file comes first, then the folder that stands in for its hidden content. "js" is
    // not dropped although "jsx" begins with the same letters.
    QCOMPARE(paths(code, def), (QStringList{"Code Cache/jsx/f", "Code Cache/js"}));
    QCOMPARE(code->items.last().name, QStringLiteral("js"));
    QVERIFY(code->items.last().isDirectory);
    // 7 bytes of .h1 plus 5 of deeper/.h2: the folder's size includes hidden files at deeper
    // levels.
    QCOMPARE(code->items.last().size, qint64(12));

    QStringList logs = paths(category(cleaner, "google_chrome_logs"), def);
    // The suffix matches in either case and below subfolders, hence x/y/B.LOG.
    logs.sort();
    QCOMPARE(logs, (QStringList{"a.log", "x/y/B.LOG"}));

    const CleanCategory* cookies = category(cleaner, "google_chrome_cookies");
    // Cookies start unticked with risk level 2, and the item carries the same two values as its
    // category.
    QVERIFY(!cookies->selected);
    QCOMPARE(cookies->riskLevel, 2);
    QCOMPARE(paths(cookies, def), QStringList{"Cookies"});
    QVERIFY(!cookies->items.first().selected);
    QCOMPARE(cookies->items.first().riskLevel, 2);
    // The single History file yields both the history and the downloads category, so one file can
    // be listed twice across categories.
    QCOMPARE(paths(category(cleaner, "google_chrome_downloads"), def), QStringList{"History"});

    const QString log = newLog();
    QVERIFY(log.contains(QStringLiteral("[INFO] Starting browser scan...")));
    QVERIFY(log.contains(QStringLiteral("[INFO] Browser scan finished. Found %1 items, %2")
                             .arg(cleaner.result().totalCount())
                             .arg(formatSize(cleaner.result().totalSize()))));
}

void TestBrowserCleaner::firefoxScan()
{
    const QString roam = firefoxRoaming() + "/Profiles/abc.default";
    const QString loc = firefoxLocal() + "/abc.default";
    const QString absolute = elsewhere() + "/ffabs";
    // Plain LF line endings here, unlike the CRLF ini in firefoxProfileFolders. The second profile
    // lies outside the Firefox folders and is reachable through this entry alone.
    QVERIFY(TestSandbox::writeFile(firefoxRoaming() + "/profiles.ini", "[Profile0]\nIsRelative=1\nPath=Profiles/abc.default\n"
                                                                       "[Profile1]\nIsRelative=0\nPath="
                                                                           + absolute.toUtf8() + "\n"));
    file(roam + "/places.sqlite", 10);
    file(roam + "/places.sqlite-wal", 2);
    // Shares the beginning of its name with places.sqlite but is not part of the database, so the
    // history category must not list it.
    file(roam + "/places.sqlite.bak", 3);
    file(roam + "/sessionstore.jsonlz4", 4);
    file(roam + "/sessionstore-backups/recovery.jsonlz4", 5);
    file(roam + "/update.log", 1);
    file(firefoxRoaming() + "/install.log", 1);
    file(firefoxRoaming() + "/notes.txt", 1);
    file(firefoxRoaming() + "/Crash Reports/pending/x.dmp", 6);
    file(loc + "/cache2/entries/e1", 7);
    file(loc + "/cache2/entries/sub/e2", 8);
    // Sits beside entries, not inside it. paths() would show it with its full path if the cache
    // rule took it.
    file(loc + "/cache2/doomed/d1", 9);
    file(loc + "/cache2/entries/hidden/.only", 2);
    file(absolute + "/cookies.sqlite", 11);
    file(absolute + "/storage/default/site/ls/data.sqlite", 12);

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(runScan(cleaner));

    // Categories follow one fixed sequence over both profiles; items of the same rule from
    // different profiles share a category.
    QCOMPARE(ids(cleaner),
             (QStringList{"mozilla_firefox_cache", "mozilla_firefox_crash_reports", "mozilla_firefox_logs",
                          "mozilla_firefox_local_storage", "mozilla_firefox_indexeddb", "mozilla_firefox_cookies",
                          "mozilla_firefox_history", "mozilla_firefox_session"}));

    const CleanCategory* cache = category(cleaner, "mozilla_firefox_cache");
    QCOMPARE(cache->name, QStringLiteral("Mozilla Firefox - Browser Cache"));
    // Files first, then the folder holding only hidden files.
    QStringList cachePaths = paths(cache, loc + "/cache2/entries");
    QCOMPARE(cachePaths.last(), QStringLiteral("hidden"));
    QVERIFY(cache->items.last().isDirectory);
    QCOMPARE(cache->items.last().size, qint64(2));
    cachePaths.sort();
    QCOMPARE(cachePaths, (QStringList{"e1", "hidden", "sub/e2"}));

    QCOMPARE(paths(category(cleaner, "mozilla_firefox_crash_reports"), firefoxRoaming()),
             QStringList{"Crash Reports/pending/x.dmp"});
    // Logs are looked for from the Firefox folder downwards, so the one beside profiles.ini counts
    // too, while notes.txt does not. No sort here: install.log must precede the one inside the
    // profile.
    QCOMPARE(paths(category(cleaner, "mozilla_firefox_logs"), firefoxRoaming()),
             (QStringList{"install.log", "Profiles/abc.default/update.log"}));
    // This one file below storage/default is behind both the local storage and the IndexedDB id
    // listed above.
    QCOMPARE(paths(category(cleaner, "mozilla_firefox_local_storage"), absolute),
             QStringList{"storage/default/site/ls/data.sqlite"});
    QCOMPARE(paths(category(cleaner, "mozilla_firefox_cookies"), absolute), QStringList{"cookies.sqlite"});
    QStringList history = paths(category(cleaner, "mozilla_firefox_history"), roam);
    // The -wal file belongs to the SQLite database and is listed with it; the .bak copy is not.
    history.sort();
    QCOMPARE(history, (QStringList{"places.sqlite", "places.sqlite-wal"}));
    QCOMPARE(paths(category(cleaner, "mozilla_firefox_session"), roam),
             (QStringList{"sessionstore-backups/recovery.jsonlz4", "sessionstore.jsonlz4"}));
}

void TestBrowserCleaner::firefoxRuleWithoutPatternsUsesDefaults()
{
    // There is neither a profiles.ini nor a local profiles folder here, so the roaming Profiles
    // folder must be enough for p1 to be found.
    const QString roam = firefoxRoaming() + "/Profiles/p1";
    for (const char* name : {"places.sqlite", "places.sqlite-wal", "places.sqlite-shm", "cookies.sqlite"})
        file(roam + '/' + QLatin1String(name));
    const QString rules = TestSandbox::current()->path("rules/history.json");
    // The rule has an id and a name but no file patterns. For Firefox, built-in patterns chosen by
    // the id then apply: "history" takes the three places.sqlite files and leaves cookies.sqlite.
    QVERIFY(TestSandbox::writeFile(rules, R"({"rules": [{"id": "history", "name": "History"}]})"));

    BrowserCleaner cleaner;
    cleaner.loadRules(rules);
    QVERIFY(runScan(cleaner));
    QCOMPARE(ids(cleaner), QStringList{"mozilla_firefox_history"});
    QStringList found = paths(category(cleaner, "mozilla_firefox_history"), roam);
    found.sort();
    QCOMPARE(found, (QStringList{"places.sqlite", "places.sqlite-shm", "places.sqlite-wal"}));
}

void TestBrowserCleaner::disabledBrowserIsLeftOut()
{
    file(chromeProfile() + "/Cache/f");
    file(local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cache/f");

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    cleaner.setBrowserEnabled(Chrome, false);
    cleaner.setBrowserEnabled(42, true); // unknown types change nothing
    Recorder recorder(&cleaner);
    QVERIFY(runScan(cleaner));

    QCOMPARE(ids(cleaner), QStringList{"brave_cache"});
    // The total counts the browsers this scan goes through. With Chrome switched off, Brave is
    // number 1 of 1 although two are installed.
    QCOMPARE(recorder.scanProgress, (QList<QVariantList>{{1, 1, QStringLiteral("Brave")}}));

    // The change takes effect on the next scan of the same cleaner. That scan replaces the earlier
    // result, so brave_cache is not listed a second time.
    cleaner.setBrowserEnabled(Chrome, true);
    QVERIFY(runScan(cleaner));
    QCOMPARE(ids(cleaner), (QStringList{"google_chrome_cache", "brave_cache"}));
}

void TestBrowserCleaner::germanInterfaceKeepsIds()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/Quillmont_de.qm")));
    RenamingTranslator renaming;
    QCoreApplication::installTranslator(&german);
    // Qt asks the translator installed last first, so "Tapfer" wins for Brave and the German file
    // answers for the rest.
    QCoreApplication::installTranslator(&renaming);
    // A failed check returns from the function early. The guard takes the translators out on that
    // path too, so later tests see English names again.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&renaming);
        QCoreApplication::removeTranslator(&german);
    });

    file(local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cache/f");
    file(local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cookies");
    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    // The display name follows the translation; the cleaner is created after the translators are
    // installed for that reason.
    QCOMPARE(cleaner.browsers().at(Brave).name, QStringLiteral("Tapfer"));
    QCOMPARE(cleaner.browsers().at(Chrome).name, QCoreApplication::translate("BrowserCleaner", "Google Chrome"));
    QVERIFY(newLog().contains(QStringLiteral("Browser: Tapfer, Installed: Yes")));

    QVERIFY(runScan(cleaner));
    // Ids must not follow the translated name: "Tapfer" still gives brave_cache. browserOfCategory
    // depends on such fixed prefixes to find the browser again.
    QCOMPARE(ids(cleaner), (QStringList{"brave_cache", "brave_cookies"}));
    QCOMPARE(cleaner.result().categories.at(0).name, QStringLiteral("Tapfer - Browser-Cache"));
    QCOMPARE(cleaner.result().categories.at(1).name, QStringLiteral("Tapfer - Cookies"));
}

void TestBrowserCleaner::cancelInsideTheLastBrowserEndsQuietly()
{
    // Brave is the last browser in the list.
    file(local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cache/f");
    {
        BrowserCleaner cleaner;
        cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
        // Cancelled from the worker as soon as the only browser begins.
        connect(
            &cleaner, &CleanEngine::scanProgress, &cleaner, [&cleaner] { cleaner.cancel(); }, Qt::DirectConnection);
        QSignalSpy finished(&cleaner, &CleanEngine::scanFinished);
        cleaner.startScan();
        // A cancelled scan ends without scanFinished, so running into the 500 ms limit is the
        // expected outcome.
        QVERIFY(!finished.wait(500));
        QCOMPARE(cleaner.state(), CleanEngine::Cancelled);
    } // the destructor waits for the worker
    // The cleaner is gone by now, so its worker can no longer write. That makes the absence of the
    // finish line in the next check conclusive.
    QVERIFY(newLog().contains(QStringLiteral("Starting browser scan...")));
    QVERIFY(!newLog().contains(QStringLiteral("Browser scan finished")));
}

void TestBrowserCleaner::cleanDeletesSelectedEntries()
{
    const QString def = chromeProfile();
    file(def + "/Cache/Cache_Data/f1", 10);
    file(def + "/Cache/Cache_Data/f2", 20);
    file(def + "/Code Cache/js/.h", 7);
    file(def + "/Cookies", 8);

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(runScan(cleaner));
    // Cache/Cache_Data is the network cache's folder: the cache rule leaves
    // it alone, so nothing is listed twice.
    QCOMPARE(ids(cleaner),
             (QStringList{"google_chrome_code_cache", "google_chrome_network_cache", "google_chrome_cookies"}));
    // Four items: the js folder, f1, f2 and Cookies.
    const int listed = cleaner.result().totalCount();

    Recorder recorder(&cleaner);
    QVERIFY(runClean(cleaner, recorder));
    QCOMPARE(cleaner.state(), CleanEngine::Finished);

    // 10 + 20 + 7 bytes in three items, where the js folder counts as one. The 8 bytes of Cookies
    // are not part of it because that category starts unticked.
    QCOMPARE(recorder.freed, qint64(37));
    QCOMPARE(recorder.cleaned, 3);
    QCOMPARE(recorder.cleanProgress.size(), 3);
    // Reported before each item: the last one starts after 17 of the 37 bytes.
    QCOMPARE(recorder.cleanProgress.last(), (QVariantList{3, 3, qint64(17)}));
    QVERIFY(cleaner.failures().isEmpty());
    QVERIFY(!QFileInfo::exists(def + "/Cache/Cache_Data/f1"));
    QVERIFY(!QFileInfo::exists(def + "/Code Cache/js"));
    QVERIFY(QFileInfo::exists(def + "/Cookies"));
    // Cleaning does not take deleted items out of the result; the list still describes what the
    // scan found.
    QCOMPARE(cleaner.result().totalCount(), listed);

    const QString log = newLog();
    QVERIFY(log.contains(QStringLiteral("[INFO] Starting browser clean...")));
    QVERIFY(!log.contains(QStringLiteral("[WARN] Failed to delete: ")));
    // The summary line follows cleanFinished on the worker.
    QTRY_VERIFY(
        newLog().contains(QStringLiteral("[INFO] Browser clean finished. Cleaned 3 items, 37 B. Failed: 0 items")));
}

void TestBrowserCleaner::allFiveBrowsersScanAndClean()
{
    // Covers different ways to reach a profile: Edge has just a numbered profile and no Default,
    // and Firefox has no profiles.ini, so its local folder has to be enough.
    const QStringList files{chromeProfile() + "/Cache/c", local() + "/Microsoft/Edge/User Data/Profile 1/Cache/e",
                            firefoxLocal() + "/x.default/cache2/entries/f",
                            roaming() + "/Opera Software/Opera Stable/Default/Cache/o",
                            local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cache/b"};
    for (const QString& path : files)
        file(path, 4);

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    Recorder recorder(&cleaner);
    QVERIFY(runScan(cleaner));
    QCOMPARE(ids(cleaner), (QStringList{"google_chrome_cache", "microsoft_edge_cache", "mozilla_firefox_cache",
                                        "opera_cache", "brave_cache"}));
    QCOMPARE(recorder.scanProgress.size(), 5);
    // Index 2 is the third report, for the third of five browsers. Together with the ids above
    // this pins scanning to list order.
    QCOMPARE(recorder.scanProgress.at(2), (QVariantList{3, 5, QStringLiteral("Mozilla Firefox")}));
    QVERIFY(newLog().contains(QStringLiteral("Browser scan finished. Found 5 items, 20 B")));

    QVERIFY(runClean(cleaner, recorder));
    QCOMPARE(recorder.cleaned, 5);
    QCOMPARE(recorder.freed, qint64(20));
    for (const QString& path : files)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
}

void TestBrowserCleaner::replacedFolderIsNotTouched()
{
    const QString cache = chromeProfile() + "/Cache";
    file(cache + "/data/f1", 10);
    file(cache + "/kept", 5);

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(runScan(cleaner));
    QStringList listed = paths(category(cleaner, "google_chrome_cache"), cache);
    listed.sort();
    QCOMPARE(listed, (QStringList{"data/f1", "kept"}));

    // Another folder now stands where the scan saw "data".
    QVERIFY(QDir().rename(cache + "/data", cache + "/moved"));
    // Same path, name and size as the file that was scanned. A check that compared just those
    // would delete this one; what differs is the folder it stands in.
    file(cache + "/data/f1", 10);
    Recorder recorder(&cleaner);
    QVERIFY(runClean(cleaner, recorder));

    // Only "kept" is deleted. The skipped item adds neither its 10 bytes nor its count.
    QCOMPARE(recorder.freed, qint64(5));
    QCOMPARE(recorder.cleaned, 1);
    QVERIFY(QFileInfo::exists(cache + "/data/f1"));
    QVERIFY(!QFileInfo::exists(cache + "/kept"));
    const QString log = newLog();
    // The replaced item leaves two lines, one with the reason for skipping it and one general
    // failure line, and it counts as failed in the summary.
    QVERIFY(log.contains("[WARN] Skipped path that changed since the scan: " + cache + "/data/f1"));
    QVERIFY(log.contains("[WARN] Failed to delete: " + cache + "/data/f1"));
    QTRY_VERIFY(newLog().contains(QStringLiteral("Cleaned 1 items, 5 B. Failed: 1 items")));
}

// A profile shaped as Chromium leaves it: LevelDB databases (a CURRENT and a
// MANIFEST-* file, write-ahead logs named *.log) inside the folders of rules
// left unticked, and in folders no rule names.
void TestBrowserCleaner::logsRuleKeepsDatabases()
{
    const QString def = chromeProfile();
    const QStringList databases{"Local Storage/leveldb", "IndexedDB/https_example.org_0.indexeddb.leveldb",
                                "Session Storage", "Sync Data/LevelDB", "Local Extension Settings/abcdef"};
    for (const QString& db : databases) {
        file(def + "/" + db + "/CURRENT", 16);
        file(def + "/" + db + "/MANIFEST-000001", 50);
        file(def + "/" + db + "/000003.log", 300);
    }
    // These two logs lie outside the databases, so the logs rule has to find them while passing
    // over the five 000003.log files.
    file(def + "/chrome_debug.log", 7);
    file(def + "/Crashpad/old.log", 5);

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(runScan(cleaner));
    QStringList logs = paths(category(cleaner, "google_chrome_logs"), def);
    logs.sort();
    QCOMPARE(logs, (QStringList{"Crashpad/old.log", "chrome_debug.log"}));
    // The rule whose folder holds a database still lists it.
    QVERIFY(paths(category(cleaner, "google_chrome_local_storage"), def).contains("Local Storage/leveldb/000003.log"));
    QVERIFY(paths(category(cleaner, "google_chrome_indexeddb"), def)
                .contains("IndexedDB/https_example.org_0.indexeddb.leveldb/000003.log"));

    Recorder recorder(&cleaner);
    QVERIFY(runClean(cleaner, recorder));
    QVERIFY(!QFileInfo::exists(def + "/chrome_debug.log"));
    // LevelDB needs CURRENT, the manifest it names and the write-ahead log together. Losing the
    // log alone would cost the writes not yet moved into tables, so all three files are checked in
    // each folder.
    for (const QString& db : databases) {
        for (const char* name : {"CURRENT", "MANIFEST-000001", "000003.log"})
            QVERIFY2(QFileInfo::exists(def + "/" + db + "/" + QLatin1String(name)), qPrintable(db));
    }
}

// The tree Chromium itself left after a page stored a cookie, local and
// session storage, Cache Storage and IndexedDB, rebuilt with filler of the
// recorded sizes, then scanned and cleaned with the shipped rules as ticked.
void TestBrowserCleaner::realChromiumProfileKeepsDatabases()
{
    const ProfileTree tree = readProfileTree(QStringLiteral(QUILLMONT_TEST_DATA "/browser/chromium-profile.txt"));
    QVERIFY2(tree.version.startsWith(QLatin1String("Chromium ")), qPrintable(tree.version));

    // The recorded databases are exactly the folders holding CURRENT and a MANIFEST-*.
    QSet<QString> current;
    QSet<QString> manifest;
    for (const auto& [path, size] : tree.files) {
        const QString name = QFileInfo(path).fileName();
        const QString dir = QFileInfo(path).path();
        if (name == QLatin1String("CURRENT"))
            current.insert(dir);
        if (name.startsWith(QLatin1String("MANIFEST-")))
            manifest.insert(dir);
    }
    // The intersection keeps folders that hold both files; one of them alone does not make a
    // database.
    const QSet<QString> derived = current & manifest;
    QCOMPARE(QSet<QString>(tree.databases.cbegin(), tree.databases.cend()), derived);
    // Checks that the recorded profile contains the kinds of database this test is about. With a
    // listing that lacked them, the later checks would have nothing to protect and would pass.
    const auto hasDatabase = [&](const QString& pattern) {
        for (const QString& db : tree.databases)
            if (NameFilter::matches(db, pattern))
                return true;
        return false;
    };
    for (const char* pattern : {"Default/Local Storage/leveldb", "Default/Session Storage",
                                "Default/IndexedDB/*.indexeddb.leveldb", "Default/Sync Data/LevelDB"})
        QVERIFY2(hasDatabase(QLatin1String(pattern)), pattern);

    const QString data = local() + QStringLiteral("/Google/Chrome/User Data");
    // Folders are created on their own before the files, so those that were empty in the recorded
    // profile exist as well.
    for (const QString& path : tree.folders)
        folder(data + "/" + path);
    for (const auto& [path, size] : tree.files)
        file(data + "/" + path, int(size));
    // Chromium writes no log of its own into a profile unasked; one beside the
    // databases shows the logs rule still finds what is its to take.
    const QString ownLog = QStringLiteral("Default/chrome_debug.log");
    file(data + "/" + ownLog, 64);

    // The slash limits the match to content of the database folder; a sibling such as "Session
    // Storage2" would not count.
    const auto inDatabase = [&](const QString& path) {
        for (const QString& db : tree.databases)
            if (path.startsWith(db + QLatin1Char('/')))
                return true;
        return false;
    };
    // What the ticked rules are there for: Chromium's caches, its favicon
    // store and logs that belong to no database.
    const QStringList cacheFolders{"Default/Cache/", "Default/Code Cache/", "Default/GPUCache/",
                                   "Default/Service Worker/CacheStorage/"};
    // States independently of the rule table which recorded files a clean with the default ticks
    // should remove. Logs inside a database are excluded here as well.
    const auto targeted = [&](const QString& path) {
        for (const QString& prefix : cacheFolders)
            if (path.startsWith(prefix))
                return true;
        const QString name = QFileInfo(path).fileName();
        return path == QLatin1String("Default/Favicons") || path == QLatin1String("Default/Favicons-journal")
               || (name.endsWith(QLatin1String(".log")) && !inDatabase(path));
    };

    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(runScan(cleaner));
    // No rule lists anything inside another rule's folder, unless that
    // folder holds its own.
    QFile table(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    QList<BrowserRule> rules;
    // Parses the same table the cleaner loaded, so rules added to it later are covered without
    // changing this test.
    QVERIFY(BrowserRules::parse(table.readAll(), &rules));
    const QString def = data + QStringLiteral("/Default");
    for (const BrowserRule& rule : std::as_const(rules)) {
        // The folder a rule is responsible for. A rule without a subPath is responsible for the
        // whole profile.
        const QString own = rule.subPath.isEmpty() ? def : def + "/" + rule.subPath;
        // A rule that found nothing has no category, and paths() turns that into an empty list
        // with nothing to check.
        const QStringList items = paths(category(cleaner, "google_chrome_" + rule.id), def);
        for (const BrowserRule& other : std::as_const(rules)) {
            const QString theirs = other.subPath + "/";
            // Skips rules without a folder and those whose folder contains this rule's own. For
            // own = Cache/Cache_Data and theirs = Cache/ the overlap is allowed; the other way
            // round, items of Cache must not begin with Cache/Cache_Data/. A rule compared with
            // itself is skipped by the same test.
            if (other.subPath.isEmpty() || (own + "/").startsWith(def + "/" + theirs))
                continue;
            for (const QString& item : items)
                QVERIFY2(!item.startsWith(theirs), qPrintable(rule.id + ": " + item));
        }
    }
    QCOMPARE(paths(category(cleaner, "google_chrome_logs"), data), QStringList{ownLog});

    Recorder recorder(&cleaner);
    QVERIFY(runClean(cleaner, recorder));
    QVERIFY(cleaner.failures().isEmpty());

    int kept = 0;
    // Compared below with five files per listed database, so a listing with hardly any database
    // content fails the test.
    int keptInDatabases = 0;
    int removed = 0;
    for (const auto& [path, size] : tree.files) {
        const QFileInfo info(data + "/" + path);
        // Asked before targeted(), so a database file inside a cache folder would have to be kept.
        // Comparing the size as well catches a file that was emptied or cut short.
        if (inDatabase(path)) {
            QVERIFY2(info.isFile() && info.size() == size, qPrintable(path));
            ++keptInDatabases;
        } else if (targeted(path)) {
            QVERIFY2(!info.exists(), qPrintable(path));
            ++removed;
        } else {
            QVERIFY2(info.isFile() && info.size() == size, qPrintable(path));
            ++kept;
        }
    }
    QVERIFY(!QFileInfo::exists(data + "/" + ownLog));
    // Each kind was there to be judged.
    QVERIFY(keptInDatabases >= 5 * tree.databases.size());
    QVERIFY(removed > 0);
    QVERIFY(kept > 0);
    // Named outright, so that these files are checked even if the listing did not contain them; in
    // that case this fails.
    for (const char* path : {"Default/Cookies", "Default/History", "Default/Preferences"})
        QVERIFY2(QFileInfo::exists(data + "/" + path), qPrintable(path));
}

void TestBrowserCleaner::eachFolderReadOnce_data()
{
    // Either a resource path, recognised by its leading ':', or the JSON text itself, which
    // eachFolderReadOnce first writes to a file.
    QTest::addColumn<QString>("rules");
    // Folders relative to the Default profile that the scan must not open.
    QTest::addColumn<QStringList>("unread");
    QTest::newRow("shipped table") << QStringLiteral(":/rules/browser_rules.json") << QStringList();
    // No rule covers the whole profile: folders off the rule's way stay shut.
    QTest::newRow("one rule below the profile")
        << QStringLiteral(R"({"rules": [{"id": "network_cache", "name": "N", "subPath": "Cache/Cache_Data"}]})")
        << QStringList{"Extensions", "Extensions/ext", "Code Cache"};
}

// Overlapping rule folders (Cache and Cache/Cache_Data), the rules that cover
// the whole profile and every Firefox rule read each folder of a profile once.
void TestBrowserCleaner::eachFolderReadOnce()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, unread);
    const QString def = chromeProfile();
    for (const char* name : {"Cache/index", "Cache/Cache_Data/f1", "Cache/Cache_Data/sub/f2", "Code Cache/js/a",
                             "Local Storage/leveldb/CURRENT", "Local Storage/leveldb/MANIFEST-1", "Extensions/ext/x.log",
                             "History", "Service Worker/CacheStorage/o/c/e"})
        file(def + '/' + QLatin1String(name));
    const QString fox = firefoxLocal() + "/p.default";
    for (const char* name : {"cache2/entries/e1", "cache2/entries/sub/e2", "storage/default/site/ls/data.sqlite",
                             "sessionstore-backups/r.jsonlz4", "places.sqlite", "thumbnails/t.png"})
        file(fox + '/' + QLatin1String(name));
    QString table = rules;
    if (!rules.startsWith(QLatin1Char(':'))) {
        table = TestSandbox::current()->path("rules/table.json");
        QVERIFY(TestSandbox::writeFile(table, rules.toUtf8()));
    }

    // The hook runs in whichever thread opens a folder, not in the test's own, so the counts are
    // guarded.
    std::mutex lock;
    QHash<QString, int> reads;
    Walker::setOpenedHook([&](const FolderChain& chain) {
        std::lock_guard<std::mutex> guard(lock);
        ++reads[chain->path];
    });
    BrowserCleaner cleaner;
    cleaner.loadRules(table);
    const bool scanned = runScan(cleaner);
    // The hook is shared by the whole program and refers to locals of this function. It is cleared
    // before the first check that can return early, which is why the scan's outcome is kept in a
    // variable until then.
    Walker::setOpenedHook({});
    QVERIFY(scanned);
    // This and the next check show that the scan reached the deepest cache folder. Without them, a
    // scan that opened nothing would satisfy the loop below.
    QVERIFY(category(cleaner, "google_chrome_network_cache"));
    QVERIFY(reads.contains(def + "/Cache/Cache_Data/sub"));
    for (auto it = reads.cbegin(); it != reads.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 read %2 times").arg(it.key()).arg(it.value())));
    for (const QString& name : std::as_const(unread))
        QVERIFY2(!reads.contains(def + '/' + name), qPrintable(name));
}

void TestBrowserCleaner::runningBrowserWarnedBeforeFirstDeletion_data()
{
    QTest::addColumn<bool>("enabled");
    // Expected number of warning lines, both before the first deletion and in the whole log.
    QTest::addColumn<int>("warnings");
    QTest::newRow("enabled") << true << 1;
    // A switched-off Chrome has nothing in the result, so its running process is of no interest.
    QTest::newRow("disabled") << false << 0;
}

void TestBrowserCleaner::runningBrowserWarnedBeforeFirstDeletion()
{
#ifdef Q_OS_WIN
    QSKIP("needs a process named chrome.exe; a Linux program copied under that name cannot run here");
#else
    QFETCH(bool, enabled);
    QFETCH(int, warnings);

    const QString exe = TestSandbox::current()->path("bin/chrome.exe");
    QDir().mkpath(QFileInfo(exe).path());
    // QFile::copy does not overwrite, and the previous data row has left its copy here.
    QFile::remove(exe);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), exe));
    QProcess chrome;
    // An ordinary program under the browser's file name stands in for a running Chrome. The 60
    // seconds are just an upper limit; the guard below ends it sooner.
    chrome.start(exe, {QStringLiteral("60")});
    QVERIFY(chrome.waitForStarted());
    // Waits after the kill, so that the process is gone before the next row or test looks for
    // running browsers, even if a check fails.
    const auto stop = qScopeGuard([&] {
        chrome.kill();
        chrome.waitForFinished();
    });

    file(chromeProfile() + "/Cache/a");
    file(chromeProfile() + "/Cache/b");
    // Brave is installed but not running, so it must cause no warning. In the row with Chrome
    // disabled it also provides the item whose deletion triggers the progress signal checked
    // below.
    file(local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cache/c");
    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    cleaner.setBrowserEnabled(Chrome, enabled);
    QVERIFY(runScan(cleaner));

    const QString warning = QStringLiteral("[WARN] Google Chrome is running, some files may not be deleted");
    // Read on the worker, just before the first deletion.
    std::atomic<int> warningsAtFirstDeletion{-1};
    // A direct connection runs the lambda in the emitting worker, which cannot go on to delete
    // until the log has been read. A queued one could look at the log after the deletion.
    connect(
        &cleaner, &CleanEngine::cleanProgress, this,
        [&](int current) {
            if (current == 1)
                warningsAtFirstDeletion = newLog().count(warning);
        },
        Qt::DirectConnection);
    Recorder recorder(&cleaner);
    QVERIFY(runClean(cleaner, recorder));

    QCOMPARE(warningsAtFirstDeletion.load(), warnings);
    // Chrome has two items to delete, but the warning is given once per browser and not per file.
    QCOMPARE(newLog().count(warning), warnings);
    QVERIFY(!newLog().contains(QStringLiteral("Brave is running")));
#endif
}

void TestBrowserCleaner::browserOfCategory_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("type");
    QTest::newRow("chrome") << "google_chrome_cache" << int(Chrome);
    QTest::newRow("edge") << "microsoft_edge_cookies" << int(Edge);
    QTest::newRow("firefox") << "mozilla_firefox_history" << int(Firefox);
    QTest::newRow("opera") << "opera_session" << int(Opera);
    QTest::newRow("brave") << "brave_cache" << int(Brave);
    // -1 means that no browser owns the id. The browser's key must be followed by an underscore
    // and a rule id, so "opera" alone fails, as does "operation_cache", which merely begins with
    // those letters. Case has to match too.
    QTest::newRow("key alone") << "opera" << -1;
    QTest::newRow("longer word") << "operation_cache" << -1;
    QTest::newRow("other case") << "Google_Chrome_cache" << -1;
    QTest::newRow("junk rule") << "temp_files" << -1;
}

void TestBrowserCleaner::browserOfCategory()
{
    QFETCH(QString, id);
    QFETCH(int, type);
    // Called without an instance: the mapping depends on the id alone, not on what is installed or
    // scanned.
    QCOMPARE(BrowserCleaner::browserOfCategory(id), type);
}

void TestBrowserCleaner::runningBrowsersWithTickedData()
{
    file(chromeProfile() + "/Cache/a");
    file(local() + "/BraveSoftware/Brave-Browser/User Data/Default/Cache/c");
    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QVERIFY(runScan(cleaner));
    // Counts the ticked items in the ticked categories of one browser, so it falls to 0 once
    // everything of that browser is deselected.
    const auto selectedOf = [&](int type) {
        int count = 0;
        for (const CleanCategory& category : cleaner.result().categories)
            if (category.selected && BrowserCleaner::browserOfCategory(category.id) == type)
                count += category.selectedCount();
        return count;
    };
    // Both browsers must have ticked items to begin with, or the zero expected after deselecting
    // Chrome would prove nothing.
    QVERIFY(selectedOf(Chrome) > 0 && selectedOf(Brave) > 0);

    // Firefox runs too, but has nothing to clean.
    cleaner.setRunningProbe([](int type) { return type == Chrome || type == Brave || type == Firefox; });
    // A browser is reported if the probe says it runs and it has something ticked. Firefox meets
    // just the first condition. The list follows the order of the browser types.
    QCOMPARE(cleaner.runningWithSelection(), (QList<int>{Chrome, Brave}));
    cleaner.deselectBrowser(Chrome);
    // Deselecting one browser must leave the other's ticks alone, and the next query reflects the
    // change without a new scan.
    QCOMPARE(selectedOf(Chrome), 0);
    QVERIFY(selectedOf(Brave) > 0);
    QCOMPARE(cleaner.runningWithSelection(), QList<int>{Brave});
}

// The moc file has to be included after the class because a Q_OBJECT class defined in a .cpp gets
// its meta-object code this way; without it the test would not link.
QUILLMONT_TEST_MAIN(TestBrowserCleaner)
#include "tst_browsercleaner.moc"
