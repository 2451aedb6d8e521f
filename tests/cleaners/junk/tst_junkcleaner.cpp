/*
 * Runs the junk cleaner's scan and clean on real files and checks the results, signals, log lines
 * and what is left on disk. Before each test, init() makes a new fixture folder, points the
 * environment variables used in rule paths into it and creates a cleaner. A test then writes
 * files, loads rules, calls scan() and often clean(), which works on the result the scan left in
 * the cleaner, so ticks are changed between the two. The engine reports from a worker thread, so
 * the helpers run the event loop until its signal arrives or 20 seconds pass.
 */
#include "cleaners/junk/junkcleaner.h"

#include "core/identity.h"
#include "engine/walker.h"
#include "support/fsfixture.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <atomic>
#include <memory>

namespace {

// The using declarations make these members public for the tests; clean() and cancelDuringScan()
// call stopWorker() from outside the class.
class TestCleaner : public JunkCleaner
{
public:
    using CleanEngine::stopWorker;
    using JunkCleaner::removeItem;
};

// Builds one entry of a rule file. Name and description come from the id, so "wer" gives "WER" and
// "wer files". Unless told otherwise the rule takes every file at any depth, is ticked and has
// risk 0.
QJsonObject rule(const QString& id, const QStringList& paths, const QStringList& patterns = {QStringLiteral("*")},
                 bool recursive = true, bool checked = true, int risk = 0)
{
    return QJsonObject{{"id", id},
                       {"name", id.toUpper()},
                       {"description", id + QStringLiteral(" files")},
                       {"paths", QJsonArray::fromStringList(paths)},
                       {"patterns", QJsonArray::fromStringList(patterns)},
                       {"recursive", recursive},
                       {"defaultChecked", checked},
                       {"riskLevel", risk}};
}

// Returns null if no category has this id, which is the normal outcome for a rule that found
// nothing. The pointer leads into the given result, so don't keep it across another scan.
const CleanCategory* findCategory(const ScanResult& result, const QString& id)
{
    for (const CleanCategory& category : result.categories) {
        if (category.id == id)
            return &category;
    }
    return nullptr;
}

// A null category gives an empty list, so the result of findCategory() can be passed straight in.
QStringList itemNames(const CleanCategory* category)
{
    QStringList names;
    if (category) {
        for (const CleanItem& item : category->items)
            names << item.name;
    }
    // Sorting frees the tests from the order in which the file system lists entries. Case is
    // ignored, so SETUP.LOG comes after notes.txt, and expected lists must be written in that
    // order.
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

class TestJunkCleaner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shippedRulesFindFixture();
    void givenEnvironmentSteersScan();
    void matching_data();
    void matching();
    void singleFileRulePath();
    void folderLinksNotFollowed();
    void relativeRulePathSkipped();
    void cleanDeletesSelectedOnly();
    void cleanNothingSelected();
    void undeletableFileFailsAndCleanGoesOn();
    void linkSwapDeletesNothingOutside_data();
    void linkSwapDeletesNothingOutside();
    void ruleFolderLinkedBeforeScanIsCleaned();
    void folderSwappedWhileScanning();
    void cancelDuringScan();
    void cancelDuringClean();

private:
    QString fx(const QString& relative) const { return m_fixture + QLatin1Char('/') + relative; }
    void write(const QString& relative, int size = 4) const;
    void loadRules(const QList<QJsonObject>& rules);
    bool scan();
    // Either pointer may be null if the caller doesn't need that total.
    bool clean(qint64* freed = nullptr, int* cleaned = nullptr);

    std::unique_ptr<TestCleaner> m_cleaner;
    QString m_fixture;
    // Numbers the fixture folders. It is never reset, so no two rounds share a folder.
    int m_round = 0;
};

void TestJunkCleaner::initTestCase()
{
    Identity::apply();
    Logger::instance()->init(TestSandbox::current()->path(QStringLiteral("logs")));
}

// Qt Test calls this before each test function and again before each data row, so every row starts
// with an empty fixture and a new cleaner.
void TestJunkCleaner::init()
{
    m_fixture = TestSandbox::current()->path(QStringLiteral("fx%1").arg(++m_round));
    QVERIFY(TestSandbox::makeDir(m_fixture));
    // Where the shipped rules look: all inside this round's fixture.
    qputenv("WINDIR", QFile::encodeName(fx("Windows")));
    qputenv("PROGRAMDATA", QFile::encodeName(fx("ProgramData")));
    qputenv("SYSTEMDRIVE", QFile::encodeName(fx("C")));
#ifdef Q_OS_WIN
    // Windows looks at TMP before TEMP when asked for the temporary folder, so both have to point
    // into the fixture.
    qputenv("TEMP", QFile::encodeName(QDir::toNativeSeparators(fx("Temp"))));
    qputenv("TMP", QFile::encodeName(QDir::toNativeSeparators(fx("Temp"))));
#else
    qputenv("TMPDIR", QFile::encodeName(fx("Temp")));
#endif
    QVERIFY(TestSandbox::makeDir(fx("Temp")));
    // Rules with %TEMP% list and delete files, so the redirection must have worked. If it has not,
    // init() fails before a cleaner exists and the test doesn't run.
    QCOMPARE(QDir::tempPath(), fx("Temp"));
    m_cleaner = std::make_unique<TestCleaner>();
}

void TestJunkCleaner::cleanup()
{
    // Destroying the cleaner also ends the signal connections that tests made on it and left in
    // place.
    m_cleaner.reset();
}

void TestJunkCleaner::write(const QString& relative, int size) const
{
    // A failed check returns only from write(): the test is marked as failed but carries on.
    QVERIFY2(TestSandbox::writeFile(fx(relative), QByteArray(size, 'j')), qPrintable(relative));
}

// Sends the rules through a real JSON file, so the loader is part of what is tested. The file lies
// at the fixture's root, beside the folders the rules scan, and so is not listed itself.
void TestJunkCleaner::loadRules(const QList<QJsonObject>& rules)
{
    QJsonArray array;
    for (const QJsonObject& r : rules)
        array.append(r);
    const QString path = fx("rules.json");
    QVERIFY(TestSandbox::writeFile(path, QJsonDocument(QJsonObject{{"rules", array}}).toJson()));
    m_cleaner->loadRules(path);
    QCOMPARE(m_cleaner->rules().size(), rules.size());
}

bool TestJunkCleaner::scan()
{
    // The spy must exist before the scan starts, or a quick scan could finish unnoticed.
    QSignalSpy finished(m_cleaner.get(), &CleanEngine::scanFinished);
    m_cleaner->startScan();
    // False stands for a timeout as well as for a scan that ended in any state but Finished.
    return finished.wait(20000) && m_cleaner->state() == CleanEngine::Finished;
}

// Returns true once cleanFinished arrives, whatever the state. This differs from scan(): a
// cancelled clean also counts as done, and cancelDuringClean() relies on that.
bool TestJunkCleaner::clean(qint64* freed, int* cleaned)
{
    // Worker signals are recorded through queued connections, on this thread.
    bool done = false;
    const QMetaObject::Connection connection = connect(
        m_cleaner.get(), &CleanEngine::cleanFinished, this,
        [&](qint64 bytes, int items) {
            done = true;
            if (freed)
                *freed = bytes;
            if (cleaned)
                *cleaned = items;
        },
        Qt::QueuedConnection);
    m_cleaner->startClean();
    QDeadlineTimer deadline(20000);
    // Queued signals are delivered only while this thread handles events, so the loop must keep
    // doing so rather than just sleep.
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The lambda refers to local variables, so the connection must be gone before this function
    // returns, after a timeout too.
    disconnect(connection);
    m_cleaner->stopWorker();
    return done;
}

// The engine expands its paths in the environment it is given, not the
// process's; a placeholder without a value there skips the path instead of
// reading it from the file-system root.
void TestJunkCleaner::givenEnvironmentSteersScan()
{
    // The two files have the same folders below different roots and differ in name, so the name
    // found tells which root was used.
    write("Elsewhere/Microsoft/Windows/WER/r.wer", 1);
    write("ProgramData/Microsoft/Windows/WER/p.wer", 1);
    loadRules({rule("wer", {"%PROGRAMDATA%\\Microsoft\\Windows\\WER"})});

    QProcessEnvironment environment;
    // init() has set PROGRAMDATA to another folder for the process, so finding r.wer shows that
    // the given value wins.
    environment.insert(QStringLiteral("PROGRAMDATA"), fx("Elsewhere"));
    m_cleaner->setEnvironment(environment);
    QVERIFY(scan());
    QCOMPARE(itemNames(findCategory(m_cleaner->result(), "wer")), QStringList{"r.wer"});

    LogCapture log;
    // An empty environment has no PROGRAMDATA, while both files are still in place. An empty
    // result therefore comes from the skipped path.
    m_cleaner->setEnvironment(QProcessEnvironment());
    QVERIFY(scan());
    QVERIFY(itemNames(findCategory(m_cleaner->result(), "wer")).isEmpty());
    QVERIFY(log.contains(
        QStringLiteral("Skipped rule path with an unset placeholder: %PROGRAMDATA%\\Microsoft\\Windows\\WER")));
}

void TestJunkCleaner::shippedRulesFindFixture()
{
    write("Temp/t1.tmp", 10);
    write("Temp/deep/er/t2.tmp", 10);
    write("Windows/Temp/w1.tmp", 10);
    // Only the first of these three may be listed: APP.PF fits in spite of its case, notes.txt has
    // the wrong ending and inner.pf lies in a sub-folder.
    write("Windows/Prefetch/APP.PF", 5);
    write("Windows/Prefetch/notes.txt", 5);
    write("Windows/Prefetch/old/inner.pf", 5);
    write("Windows/WindowsUpdate.log", 3);
    write("Windows/MEMORY.DMP", 7);
    write("Windows/Logs/CBS/CBS.log", 2);
    write("Windows/Logs/CBS/keep.txt", 2);
    write("Windows/Installer/$PatchCache$/p.msp", 9);
    write("ProgramData/Microsoft/Windows/WER/r.wer", 1);
    write("C/crash.dmp", 4);
    write("C/Windows.old/a/b/c.sys", 6);
#ifndef Q_OS_WIN
    // The per-user folders are the sandbox's on Linux; on Windows they are
    // the shell's and stay untouched.
    write(".unused", 0);
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Microsoft/Windows/Explorer/thumbcache_96.db"), "x"));
    QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Microsoft/Windows/Explorer/other.db"), "x"));
    QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Microsoft/Windows/Recent/doc.lnk"), "x"));
#endif

    m_cleaner->loadRules(QStringLiteral(":/rules/junk_rules.json"));
    QList<QVariantList> progress;
    connect(
        m_cleaner.get(), &CleanEngine::scanProgress, this,
        [&progress](int current, int total, const QString& name) {
            progress.append({current, total, name});
        },
        Qt::QueuedConnection);
    LogCapture log;
    QVERIFY(scan());

    // There is one signal for each rule, even if it finds nothing: iis_logs has no category below
    // but is part of the 25. Counting starts at 1.
    QCOMPARE(progress.size(), 25);
    QCOMPARE(progress.first(), QVariantList({1, 25, QStringLiteral("System Temporary Files")}));
    QCOMPARE(progress.last(), QVariantList({25, 25, QStringLiteral("Diagnostic Data")}));

    const ScanResult& result = m_cleaner->result();
    QCOMPARE(itemNames(findCategory(result, "temp_files")), QStringList({"t1.tmp", "t2.tmp", "w1.tmp"}));
    QCOMPARE(itemNames(findCategory(result, "prefetch")), QStringList({"APP.PF"}));
    QCOMPARE(itemNames(findCategory(result, "windows_update_log")), QStringList({"WindowsUpdate.log"}));
    QCOMPARE(itemNames(findCategory(result, "memory_dumps")), QStringList({"crash.dmp", "MEMORY.DMP"}));
    // There is just one CBS.log on disk. It is listed twice within this category and once more
    // under sfc_logs, so a listing may hold the same path repeatedly.
    QCOMPARE(itemNames(findCategory(result, "log_files")), QStringList({"CBS.log", "CBS.log"}));
    QCOMPARE(itemNames(findCategory(result, "sfc_logs")), QStringList({"CBS.log"}));
    QCOMPARE(itemNames(findCategory(result, "error_reports")), QStringList({"r.wer"}));
    QCOMPARE(itemNames(findCategory(result, "windows_old")), QStringList({"c.sys"}));
    // A rule without any match leaves no category behind, not an empty one.
    QVERIFY(!findCategory(result, "iis_logs"));
    QVERIFY(!findCategory(result, "nvidia_cache"));

    const CleanCategory* installer = findCategory(result, "installer_cache");
    QVERIFY(installer);
    QCOMPARE(installer->name, QStringLiteral("Installer Cache"));
    QCOMPARE(installer->description, QStringLiteral("Windows Installer temporary files"));
    QVERIFY(!installer->selected);
    QCOMPARE(installer->riskLevel, 2);
    QCOMPARE(installer->items.first().path, fx("Windows/Installer/$PatchCache$/p.msp"));
    QCOMPARE(installer->items.first().size, 9);
    // The items of a category unticked by default are unticked with it.
    QVERIFY(!installer->items.first().selected);
    // A file found inside a rule's folder has risk 0 of its own, although the category has 2. In
    // singleFileRulePath() the file is named by the rule path itself and carries the rule's risk.
    QCOMPARE(installer->items.first().riskLevel, 0);
    QVERIFY(!installer->items.first().isDirectory);
#ifndef Q_OS_WIN
    QCOMPARE(itemNames(findCategory(result, "thumbnails")), QStringList({"thumbcache_96.db"}));
    QCOMPARE(itemNames(findCategory(result, "recent_files")), QStringList({"doc.lnk"}));
#endif

    // Categories follow rule order.
    int last = -1;
    QStringList order;
    for (const JunkRule& r : m_cleaner->rules())
        order << r.id;
    for (const CleanCategory& category : result.categories) {
        // The index must grow strictly, which also rules out two categories with one id. An id
        // that no rule has gives -1 and fails as well.
        QVERIFY(order.indexOf(category.id) > last);
        last = order.indexOf(category.id);
    }
    QVERIFY(log.contains(QStringLiteral("[INFO] Starting junk scan...")));
    QVERIFY(log.contains(QStringLiteral("[INFO] Junk scan finished. Found %1 items, %2")
                             .arg(result.totalCount())
                             .arg(formatSize(result.totalSize()))));
}

void TestJunkCleaner::matching_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<bool>("recursive");
    // Names must be in the order itemNames() returns, sorted without regard to case.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("case ignored") << QStringList{"*.log"} << false << QStringList{"a.log", "SETUP.LOG"};
    QTest::newRow("whole name") << QStringList{"setup.log"} << false << QStringList{"SETUP.LOG"};
    // The question mark stands for exactly one character, so a.log fits and SETUP.LOG does not.
    QTest::newRow("question mark") << QStringList{"?.log"} << false << QStringList{"a.log"};
    // thumbcache_old.db fits the pattern too, but it is a folder, and only files are listed.
    QTest::newRow("folder of a matching name not listed")
        << QStringList{"thumbcache_*.db"} << false << QStringList{"thumbcache_256.db"};
    // inner.db shows that a folder is entered whatever its name, and deep.db lies three folders
    // down. secret.db in the hidden .cache folder must stay out.
    QTest::newRow("recursive reaches any depth, not hidden folders")
        << QStringList{"*.db"} << true << QStringList{"deep.db", "inner.db", "thumbcache_256.db"};
    // An empty list works like a star. The files in sub-folders are missing here only because the
    // rule is not recursive.
    QTest::newRow("no patterns means all")
        << QStringList{} << false << QStringList{"a.log", "notes.txt", "SETUP.LOG", "thumbcache_256.db"};
    QTest::newRow("star lists all but hidden")
        << QStringList{"*"} << true
        << QStringList{"a.log", "deep.db", "inner.db", "notes.txt", "SETUP.LOG", "thumbcache_256.db"};
}

void TestJunkCleaner::matching()
{
    QFETCH(QStringList, patterns);
    QFETCH(bool, recursive);
    QFETCH(QStringList, expected);

    write("R/a.log");
    write("R/SETUP.LOG");
    write("R/notes.txt");
    write("R/thumbcache_256.db");
    write("R/thumbcache_old.db/inner.db");
    write("R/x/y/z/deep.db");
    write("R/.hidden.db");
    write("R/.cache/secret.db");
    // A leading dot hides an entry on Unix but not on Windows, so both are marked as hidden
    // explicitly.
    QVERIFY(setHidden(fx("R/.hidden.db"), nullptr));
    QVERIFY(setHidden(fx("R/.cache"), nullptr));

    loadRules({rule("r", {fx("R")}, patterns, recursive)});
    QVERIFY(scan());
    QCOMPARE(itemNames(findCategory(m_cleaner->result(), "r")), expected);
}

void TestJunkCleaner::singleFileRulePath()
{
    write("one/only.bin", 12);
    // Creates the folder two/missing, so that the path two/missing/absent below fails at its last
    // part only, while nowhere has no existing folder to start from.
    write("two/missing/none", 1);
    // The first path names a file and not a folder. The file is listed although only.bin doesn't
    // fit *.log: patterns are not applied to a path that names a file directly.
    loadRules({rule("f", {fx("one/only.bin"), fx("nowhere")}, {"*.log"}, true, false, 2),
               rule("gone", {fx("nowhere"), fx("two/missing/absent")})});
    QVERIFY(scan());

    // Rule gone has only paths that don't exist and yields no category. For rule f the missing
    // second path does no harm to the first.
    QCOMPARE(m_cleaner->result().categories.size(), 1);
    const CleanCategory& category = m_cleaner->result().categories.first();
    QCOMPARE(category.items.size(), 1);
    const CleanItem& item = category.items.first();
    QCOMPARE(item.name, QStringLiteral("only.bin"));
    QCOMPARE(item.path, fx("one/only.bin"));
    QCOMPARE(item.size, 12);
    QVERIFY(!item.selected);
    QCOMPARE(item.riskLevel, 2);
    QVERIFY(!category.selected);
}

void TestJunkCleaner::folderLinksNotFollowed()
{
    write("R/own.tmp");
    write("outside/foreign.tmp");
    write("outside/file.tmp");
    QString why;
    // Some systems or accounts don't allow links; the test is then skipped, not failed.
    if (!makeFolderLink(fx("outside"), fx("R/linked"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));
    // A file link may be impossible even where a folder link worked, so the outcome is kept and
    // the expected list follows it.
    const bool fileLink = makeFileLink(fx("outside/file.tmp"), fx("R/filelink.tmp"), &why);
    // System entries are left out: a broken link and, where there are
    // such, a named pipe.
    makeFileLink(fx("outside/gone.tmp"), fx("R/broken.tmp"), &why);
#ifndef Q_OS_WIN
    // A named pipe is neither a file nor a folder, and its name would fit the rule's star.
    QCOMPARE(::mkfifo(QFile::encodeName(fx("R/pipe.tmp")).constData(), 0600), 0);
#endif

    loadRules({rule("r", {fx("R")})});
    QVERIFY(scan());
    QStringList expected{"own.tmp"};
    if (fileLink)
        expected.prepend("filelink.tmp");
    QCOMPARE(itemNames(findCategory(m_cleaner->result(), "r")), expected);
}

// A rule path that does not name an absolute location (the Windows defaults
// seen elsewhere, for one) must not be resolved against the working folder.
void TestJunkCleaner::relativeRulePathSkipped()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows folder defaults name absolute locations on Windows");
#endif
    // On Linux "C:" is an ordinary folder name. If C:/Windows/Temp were resolved against the
    // working folder, cwd.tmp would be found here.
    write("work/C:/Windows/Temp/cwd.tmp");
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fx("work")));
    // Makes the rule fall back to the default for the Windows folder. init() sets the variable
    // again for the next round.
    qunsetenv("WINDIR");
    loadRules({rule("r", {"%WINDIR%\\Temp", "relative"})});
    write("work/relative/rel.tmp");
    // The outcome is checked only after the working folder is restored, because a failing QVERIFY
    // returns at once and would leave later tests in the wrong folder.
    const bool scanned = scan();
    QDir::setCurrent(saved);
    QVERIFY(scanned);
    QVERIFY(m_cleaner->result().categories.isEmpty());
}

void TestJunkCleaner::cleanDeletesSelectedOnly()
{
    // The sizes make each sum tell which files were deleted: 300 can only be a1.log and a2.log.
    write("A/a1.log", 100);
    write("A/a2.log", 200);
    write("A/keep.log", 400);
    write("B/b1.log", 1000);
    loadRules({rule("first", {fx("A")}), rule("second", {fx("A")}, {"a1.log"}), rule("unticked", {fx("B")})});
    QVERIFY(scan());

    ScanResult& result = m_cleaner->result();
    QCOMPARE(result.categories.size(), 3);
    QCOMPARE(result.totalCount(), 4); // a1.log is listed by two rules and counts once
    for (CleanItem& item : result.categories[0].items) {
        if (item.name == QLatin1String("keep.log"))
            item.selected = false;
    }
    // An item counts as selected only if its category is ticked too, so b1.log is left out here.
    result.categories[2].selected = false; // its item stays ticked
    // These are a1.log and a2.log. a1.log is ticked under two categories but counts once.
    QCOMPARE(result.selectedCount(), 2);

    QList<QVariantList> progress;
    connect(
        m_cleaner.get(), &CleanEngine::cleanProgress, this,
        [&progress](int current, int total, qint64 bytes) {
            progress.append({current, total, bytes});
        },
        Qt::QueuedConnection);
    LogCapture log;
    qint64 freed = 0;
    int cleaned = 0;
    QVERIFY(clean(&freed, &cleaned));
    QCOMPARE(m_cleaner->state(), CleanEngine::Finished);
    QCOMPARE(cleaned, 2);
    QCOMPARE(freed, 300);
    // The second listing of a1.log is neither tried again nor a failure.
    QCOMPARE(progress.size(), 2);
    // Only the file number and the total are compared; the third value, the bytes, is cut off by
    // mid().
    QCOMPARE(progress.at(1).mid(0, 2), QVariantList({2, 2}));
    QVERIFY(!QFileInfo::exists(fx("A/a1.log")));
    QVERIFY(!QFileInfo::exists(fx("A/a2.log")));
    QVERIFY(QFileInfo::exists(fx("A/keep.log")));
    QVERIFY(QFileInfo::exists(fx("B/b1.log")));
    QCOMPARE(log.count(QStringLiteral("[WARN]")), 0);
    QVERIFY(m_cleaner->failures().isEmpty());
    QVERIFY(log.contains(QStringLiteral("[INFO] Starting junk clean...")));
    QVERIFY(log.contains(QStringLiteral("[INFO] Junk clean finished. Cleaned 2 items, 300 B. Failed: 0 items")));
    // The records stay until the next scan.
    QCOMPARE(m_cleaner->result().totalCount(), 4);
}

void TestJunkCleaner::cleanNothingSelected()
{
    write("A/a.log", 10);
    loadRules({rule("a", {fx("A")}), rule("empty", {fx("none")})});
    QVERIFY(scan());
    m_cleaner->result().categories[0].setSelected(false);

    QList<QVariantList> progress;
    connect(
        m_cleaner.get(), &CleanEngine::cleanProgress, this,
        [&progress](int current, int total, qint64 bytes) {
            progress.append({current, total, bytes});
        },
        Qt::QueuedConnection);
    LogCapture log;
    // Starting from -1 shows that the finish signal really delivered zeros, and that these aren't
    // just the initial values.
    qint64 freed = -1;
    int cleaned = -1;
    QVERIFY(clean(&freed, &cleaned));
    QCOMPARE(freed, 0);
    QCOMPARE(cleaned, 0);
    // With nothing to delete there is no progress signal, but the finish signal and the closing
    // log line still come.
    QCOMPARE(progress.size(), 0);
    QCOMPARE(m_cleaner->state(), CleanEngine::Finished);
    QVERIFY(log.contains(QStringLiteral("Junk clean finished. Cleaned 0 items, 0 B. Failed: 0 items")));
    QVERIFY(QFileInfo::exists(fx("A/a.log")));
}

void TestJunkCleaner::undeletableFileFailsAndCleanGoesOn()
{
    write("A/1.tmp", 10);
    write("A/2.tmp", 20);
    write("A/3.tmp", 30);
    loadRules({rule("a", {fx("A")})});
    QVERIFY(scan());
    QString why;
    if (!setUndeletable(fx("A/2.tmp"), true, &why))
        QSKIP(qPrintable(why));

    LogCapture log;
    qint64 freed = 0;
    int cleaned = 0;
    const bool done = clean(&freed, &cleaned);
    // The file is made deletable again before any check can leave the test, so that it can't get
    // in the way of removing the sandbox.
    QVERIFY(setUndeletable(fx("A/2.tmp"), false, &why));
    QVERIFY(done);
    QCOMPARE(cleaned, 2);
    // 10 + 30 bytes: the file that failed adds nothing to the total, and the one after it is still
    // deleted.
    QCOMPARE(freed, 40);
    QVERIFY(QFileInfo::exists(fx("A/2.tmp")));
    QVERIFY(!QFileInfo::exists(fx("A/1.tmp")) && !QFileInfo::exists(fx("A/3.tmp")));
    // The system's reason follows the dash and differs between platforms, so only the part before
    // it is compared.
    QVERIFY2(log.contains(QStringLiteral("[WARN] Failed to remove file: %1 - ").arg(fx("A/2.tmp"))),
             qPrintable(log.text()));
    QVERIFY(log.contains(QStringLiteral("Cleaned 2 items, 40 B. Failed: 1 items")));
}

void TestJunkCleaner::linkSwapDeletesNothingOutside_data()
{
    QTest::addColumn<QString>("swapped");
    QTest::addColumn<bool>("link");
    QTest::newRow("sub-folder swapped for a link") << "Temp/sub" << true;
    QTest::newRow("rule folder swapped for a link") << "Temp" << true;
    // No link is involved in this row, so looking for links would not be enough: the clean has to
    // notice that this is not the folder it scanned.
    QTest::newRow("sub-folder replaced by another folder") << "Temp/sub" << false;
}

// Another user replaces a scanned folder by a link to a folder holding files
// of the same names; the clean must not reach through it.
void TestJunkCleaner::linkSwapDeletesNothingOutside()
{
    QFETCH(QString, swapped);
    QFETCH(bool, link);
    write("Temp/sub/a.tmp");
    write("Temp/sub/b.log");
    write("Temp/top.tmp");
    // The victim folder holds the names at two levels. If it replaces Temp, Temp/sub/a.tmp leads
    // to victim/sub/a.tmp; if it replaces Temp/sub, the same path leads to victim/a.tmp. A clean
    // that went through would thus hit a file in each row.
    write("victim/sub/a.tmp");
    write("victim/sub/b.log");
    write("victim/a.tmp");
    write("victim/b.log");
    write("victim/top.tmp");
    loadRules({rule("temp", {"%TEMP%"})});
    QVERIFY(scan());
    QCOMPARE(m_cleaner->result().totalCount(), 3);

    QVERIFY(QDir(fx(swapped)).removeRecursively());
    QString victim = fx("victim");
    QString why;
    if (!link) {
        QVERIFY(QDir().rename(victim, fx(swapped)));
        // The folder itself was moved, so its files are now looked for at the new place.
        victim = fx(swapped);
    } else if (!makeFolderLink(victim, fx(swapped), &why)) {
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));
    }

    LogCapture log;
    int cleaned = -1;
    QVERIFY(clean(nullptr, &cleaned));
    // All five files must survive in every row, also those that the swapped path would not reach.
    for (const char* name : {"sub/a.tmp", "sub/b.log", "a.tmp", "b.log", "top.tmp"})
        QVERIFY2(QFileInfo::exists(victim + QLatin1Char('/') + QLatin1String(name)), name);

    QStringList refused{"Temp/sub/a.tmp", "Temp/sub/b.log"};
    const bool whole = swapped == QLatin1String("Temp");
    if (whole)
        refused << "Temp/top.tmp";
    else
        QVERIFY(!QFileInfo::exists(fx("Temp/top.tmp")));
    for (const QString& name : refused)
        QVERIFY(log.contains(QStringLiteral("[WARN] Skipped path that changed since the scan: %1").arg(fx(name))));
    QCOMPARE(cleaned, whole ? 0 : 1);
    // Refused paths count as failed. For a swapped Temp that is 0 cleaned and 3 failed; otherwise
    // 1 cleaned with 4 bytes, the default size of write(), and 2 failed.
    QVERIFY(log.contains(QStringLiteral("Junk clean finished. Cleaned %1 items, %2. Failed: %3 items")
                             .arg(cleaned)
                             .arg(formatSize(whole ? 0 : 4))
                             .arg(refused.size())));
}

void TestJunkCleaner::ruleFolderLinkedBeforeScanIsCleaned()
{
    write("D/elsewhere/x.tmp", 5);
    write("D/elsewhere/sub/y.tmp", 6);
    QString why;
    if (!makeFolderLink(fx("D/elsewhere"), fx("Linked"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));
    // The rule path itself is the link, and it was there before the scan, so it is followed. A
    // link found below a rule's folder is not, as folderLinksNotFollowed() shows.
    loadRules({rule("l", {fx("Linked")})});
    QVERIFY(scan());
    QCOMPARE(itemNames(findCategory(m_cleaner->result(), "l")), QStringList({"x.tmp", "y.tmp"}));

    qint64 freed = 0;
    int cleaned = 0;
    QVERIFY(clean(&freed, &cleaned));
    QCOMPARE(cleaned, 2);
    QCOMPARE(freed, 11);
    // The files are checked at their real place, which shows that the clean worked through the
    // link.
    QVERIFY(!QFileInfo::exists(fx("D/elsewhere/x.tmp")));
    QVERIFY(!QFileInfo::exists(fx("D/elsewhere/sub/y.tmp")));
}

// The swap lands while the scan runs, right after the walk opened the
// folder: as another user of a shared temporary folder would time it.
void TestJunkCleaner::folderSwappedWhileScanning()
{
    const QStringList names{"a.tmp", "b.log", "deeper/c.tmp"};
    for (const QString& name : names) {
        write("Temp/sub/" + name);
        write("victim/" + name);
    }
    QString why;
    // Tries a link beforehand, because the hook below runs in the middle of the scan, where the
    // test can no longer be skipped.
    if (!makeFolderLink(fx("victim"), fx("probe"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));
    // The hook sets this during the scan, off the test's own thread, so it is atomic. exchange()
    // lets the swap happen only once, even if the folder is opened again.
    std::atomic<bool> swapped{false};
    Walker::setOpenedHook([&](const FolderChain& chain) {
        if (chain->path == fx("Temp/sub") && !swapped.exchange(true)) {
            // The real folder is moved aside and not deleted, so the walk's open folder lives on
            // while its old path now leads to the victim.
            QDir().rename(fx("Temp/sub"), fx("moved"));
            makeFolderLink(fx("victim"), fx("Temp/sub"), nullptr);
        }
    });
    loadRules({rule("temp", {"%TEMP%"})});
    const bool scanned = scan();
    // The hook refers to locals of this test, so it is removed before the next check can return.
    Walker::setOpenedHook({});
    QVERIFY(scanned && swapped);

    LogCapture log;
    int cleaned = -1;
    QVERIFY(clean(nullptr, &cleaned));
    QCOMPARE(cleaned, 0);
    for (const QString& name : names) {
        QVERIFY2(QFileInfo::exists(fx("victim/") + name), qPrintable(name));
        // The scan did list all three files under their old paths, c.tmp in the deeper folder
        // included, and the clean refuses each one.
        QVERIFY(log.contains(
            QStringLiteral("[WARN] Skipped path that changed since the scan: %1").arg(fx("Temp/sub/") + name)));
    }
}

void TestJunkCleaner::cancelDuringScan()
{
    write("A/a.tmp");
    for (int i = 0; i < 50; ++i)
        write(QStringLiteral("B/%1.tmp").arg(i));
    write("C/c.tmp");
    loadRules({rule("a", {fx("A")}), rule("b", {fx("B"), fx("C")}), rule("c", {fx("C")})});

    QSignalSpy finished(m_cleaner.get(), &CleanEngine::scanFinished);
    std::atomic<int> rulesStarted{0};
    // Cancel from the worker the moment the second rule starts, so the
    // first entry of its folder already sees the flag.
    const QMetaObject::Connection hook = connect(
        m_cleaner.get(), &CleanEngine::scanProgress, m_cleaner.get(),
        [this, &rulesStarted](int current, int, const QString&) {
            rulesStarted = current;
            if (current == 2)
                m_cleaner->cancel();
        },
        Qt::DirectConnection);
    LogCapture log;
    m_cleaner->startScan();
    // The test waits for the state, since a cancelled scan sends no scanFinished signal to wait
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(m_cleaner->state(), CleanEngine::Cancelled, 20000);
    m_cleaner->stopWorker();
    disconnect(hook);
    // Delivers what is still queued for this thread, so a late finish signal would show in the
    // count below.
    QCoreApplication::processEvents();

    QCOMPARE(finished.size(), 0);
    // The third rule was never started.
    QCOMPARE(rulesStarted.load(), 2);
    QCOMPARE(m_cleaner->state(), CleanEngine::Cancelled);
    // Only the completed rule leaves a category; what the interrupted second rule had found is not
    // kept.
    QCOMPARE(m_cleaner->result().categories.size(), 1);
    QCOMPARE(m_cleaner->result().categories.first().id, QStringLiteral("a"));
    QVERIFY(!log.contains(QStringLiteral("Junk scan finished")));

    // A later scan starts cleanly.
    QVERIFY(scan());
    // c.tmp is listed by two rules and counts once.
    QCOMPARE(m_cleaner->result().totalCount(), 52);
}

void TestJunkCleaner::cancelDuringClean()
{
    for (int i = 0; i < 5; ++i)
        write(QStringLiteral("A/%1.tmp").arg(i), 10);
    loadRules({rule("a", {fx("A")})});
    QVERIFY(scan());

    // The direct connection runs the lambda inside the worker's signal, so the flag is set before
    // the worker goes on to the next file.
    connect(
        m_cleaner.get(), &CleanEngine::cleanProgress, m_cleaner.get(),
        [this](int current, int, qint64) {
            if (current == 2)
                m_cleaner->cancel();
        },
        Qt::DirectConnection);
    LogCapture log;
    qint64 freed = 0;
    int cleaned = 0;
    // Unlike a cancelled scan, a cancelled clean does send its finish signal, with the totals
    // reached so far.
    QVERIFY(clean(&freed, &cleaned));
    QCOMPARE(m_cleaner->state(), CleanEngine::Cancelled);
    // Progress is signalled after a file is done. Cancelling at the second signal therefore leaves
    // two files deleted, 20 bytes freed and three of the five in place.
    QCOMPARE(cleaned, 2);
    QCOMPARE(freed, 20);
    QCOMPARE(QDir(fx("A")).entryList(QDir::Files).size(), 3);
    QVERIFY(log.contains(QStringLiteral("Starting junk clean...")));
    QVERIFY(!log.contains(QStringLiteral("Junk clean finished")));
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QUILLMONT_TEST_MAIN(TestJunkCleaner)
#include "tst_junkcleaner.moc"
