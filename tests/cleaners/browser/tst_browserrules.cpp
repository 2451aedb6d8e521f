/*
 * Checks the shipped browser rule table by content and order, then how the loader copes with
 * incomplete, mistyped, missing and malformed JSON. Most tests load a file into a new
 * BrowserCleaner and compare its rules(), while defaultsForMissingAndMistypedKeys() calls the
 * parser directly. initTestCase() must run before them, because it puts the log file into the
 * sandbox and readLog() reads that file back. The log is shared by the tests, so they search it
 * for a message instead of comparing its whole text.
 */
#include "cleaners/browser/browsercleaner.h"
#include "core/logger.h"
#include "support/testmain.h"

#include <QDir>

// The rule table and its loader. Detection runs in the constructor, but with
// an empty home it finds nothing and does not matter here.
class TestBrowserRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shippedTable_data();
    void shippedTable();
    void shippedOrder();
    void defaultsForMissingAndMistypedKeys();
    void badFilesKeepTheRules_data();
    void badFilesKeepTheRules();
    void objectWithoutRulesEmptiesTheList();

private:
    QString readLog() const;
};

void TestBrowserRules::initTestCase()
{
    Logger::instance()->init(TestSandbox::current()->path(QStringLiteral("logs")));
}

// Opens the file anew on each call, so it also sees lines logged since the last one. If the file
// can't be opened the text is empty, and a search for a message then fails the test.
QString TestBrowserRules::readLog() const
{
    QFile file(Logger::instance()->filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Gives the expected fields for 13 of the 23 shipped rules; the other ten are pinned only by id,
// in shippedOrder().
void TestBrowserRules::shippedTable_data()
{
    // The column names are the link to shippedTable(): QFETCH and QTEST look them up as text at
    // run time, so a renamed column must change there too.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subPath");
    QTest::addColumn<QString>("firefoxSubPath");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("firefoxPatterns");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("risk");
    QTest::addColumn<QString>("description");

    // Stands for "every file" in the rows below. These rows still expect an empty Firefox list,
    // even where a Firefox folder is given, as for cache.
    const QStringList star{"*"};
    QTest::newRow("cache") << "cache" << "Browser Cache" << "Cache" << "cache2/entries" << star << QStringList()
                           << true << 0 << "Temporary web page cache files";
    QTest::newRow("service_worker") << "service_worker" << "Service Workers" << "Service Worker/CacheStorage" << ""
                                    << star << QStringList() << true << 0 << "Service Worker cache";
    QTest::newRow("network_cache") << "network_cache" << "Network Cache" << "Cache/Cache_Data" << "" << star
                                   << QStringList() << true << 0 << "HTTP network request cache";
    QTest::newRow("crash_reports") << "crash_reports" << "Crash Reports" << "Crashpad/reports" << "Crash Reports"
                                   << star << QStringList() << true << 0 << "Browser crash report files";
    // Lists are compared entry by entry and in order, so names that *.log would match anyway, such
    // as debug.log, must still be in the table.
    QTest::newRow("logs") << "logs" << "Browser Logs" << "" << ""
                          << QStringList{"*.log", "chrome_debug.log", "debug.log"}
                          << QStringList{"update.log", "install.log"} << true << 0 << "Browser debug and error logs";
    QTest::newRow("favicons") << "favicons" << "Favicon Cache" << "" << ""
                              << QStringList{"Favicons", "Favicons-journal"}
                              << QStringList{"favicons.sqlite", "favicons.sqlite-wal"} << true << 0
                              << "Website icon (favicon) cache";
    QTest::newRow("local_storage") << "local_storage" << "Local Storage" << "Local Storage" << "storage/default"
                                   << star << QStringList() << false << 1
                                   << "Website Local Storage (site settings may be lost)";
    QTest::newRow("cookies") << "cookies" << "Cookies" << "" << "" << QStringList{"Cookies", "Cookies-journal"}
                             << QStringList{"cookies.sqlite", "cookies.sqlite-wal", "cookies.sqlite-shm"} << false
                             << 2 << "Website Cookies (requires re-login to all sites)";
    QTest::newRow("history") << "history" << "Browsing History" << "" << ""
                             << QStringList{"History", "History-journal", "Visited Links", "Top Sites"}
                             << QStringList{"places.sqlite", "places.sqlite-wal", "places.sqlite-shm"} << false << 1
                             << "Web browsing history records";
    // History also appears in the history row, so one file name belongs to two rules here.
    QTest::newRow("downloads") << "downloads" << "Download History" << "" << ""
                               << QStringList{"DownloadMetadata", "History"} << QStringList{"downloads.sqlite"}
                               << false << 1 << "Download history records (downloaded files are not deleted)";
    QTest::newRow("session") << "session" << "Session Data" << "" << ""
                             << QStringList{"Current Session", "Current Tabs", "Last Session", "Last Tabs"}
                             << QStringList{"sessionstore.jsonlz4", "sessionstore-backups"} << false << 2
                             << "Current and recent session data (tabs may be lost)";
    QTest::newRow("form_data") << "form_data" << "Form Data" << "" << "" << QStringList{"Web Data", "Web Data-journal"}
                               << QStringList{"formhistory.sqlite"} << false << 2
                               << "Autofill form data (requires re-entry after cleaning)";
    QTest::newRow("safe_browsing") << "safe_browsing" << "Safe Browsing Data" << "Safe Browsing" << "" << star
                                   << QStringList() << false << 2
                                   << "Safe Browsing protection data (not recommended to clean)";
}

void TestBrowserRules::shippedTable()
{
    QFETCH(QString, id);
    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    const BrowserRule* found = nullptr;
    for (const BrowserRule& rule : cleaner.rules()) {
        // The loop goes on after a match, so of two rules with the same id the last would be
        // compared. The exact list in shippedOrder() rules out such duplicates.
        if (rule.id == id)
            found = &rule;
    }
    // On failure this returns from the test, which keeps the null pointer from being used below.
    QVERIFY(found);
    QTEST(found->name, "name");
    QTEST(found->subPath, "subPath");
    QTEST(found->firefoxSubPath, "firefoxSubPath");
    QTEST(found->patterns, "patterns");
    QTEST(found->firefoxPatterns, "firefoxPatterns");
    QTEST(found->defaultChecked, "checked");
    QTEST(found->riskLevel, "risk");
    QTEST(found->description, "description");
}

void TestBrowserRules::shippedOrder()
{
    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QStringList ids;
    for (const BrowserRule& rule : cleaner.rules())
        ids << rule.id;
    // Adding, removing or moving a shipped rule means changing this list, the 23 in the log line
    // below and the 23 in badFilesKeepTheRules().
    const QStringList expected{"cache", "code_cache", "gpu_cache", "shader_cache", "service_worker", "media_cache",
                               "network_cache", "jump_list", "blob_storage", "webrtc_logs", "crash_reports", "logs",
                               "thumbnails", "favicons", "font_cache", "local_storage", "indexeddb", "cookies",
                               "history", "downloads", "session", "form_data", "safe_browsing"};
    QCOMPARE(ids, expected);
    QVERIFY(readLog().contains(QStringLiteral("[INFO] Loaded 23 browser rules")));
}

void TestBrowserRules::defaultsForMissingAndMistypedKeys()
{
    QList<BrowserRule> rules;
    // Three array entries: a bare number, an object whose values mostly have the wrong type, and
    // an object with only two keys, both of the right type.
    QVERIFY(BrowserRules::parse(R"({"rules": [7, {"id": "x", "name": 3, "patterns": ["a", 5, null],
        "firefoxPatterns": "b", "defaultChecked": "no", "riskLevel": "2"}, {"defaultChecked": false,
        "riskLevel": 2}]})", &rules));
    // The 7 is not dropped: it becomes a rule made up of defaults, so positions in the file and in
    // the list agree.
    QCOMPARE(rules.size(), 3);

    const BrowserRule& blank = rules.at(0);
    QVERIFY(blank.id.isEmpty() && blank.name.isEmpty() && blank.subPath.isEmpty());
    QVERIFY(blank.patterns.isEmpty() && blank.firefoxPatterns.isEmpty());
    // Without a value a rule is ticked and has risk 0.
    QVERIFY(blank.defaultChecked);
    QCOMPARE(blank.riskLevel, 0);

    const BrowserRule& mistyped = rules.at(1);
    QCOMPARE(mistyped.id, QStringLiteral("x"));
    QVERIFY(mistyped.name.isEmpty());
    // Entries that aren't strings stay as empty strings, so ["a", 5, null] keeps its length of
    // three.
    QCOMPARE(mistyped.patterns, (QStringList{"a", "", ""}));
    // A plain string in place of an array is not taken as a list of one.
    QVERIFY(mistyped.firefoxPatterns.isEmpty());
    // Neither "no" nor "2" is converted: text in place of a bool or number leaves the defaults,
    // true and 0.
    QVERIFY(mistyped.defaultChecked);
    QCOMPARE(mistyped.riskLevel, 0);

    // Values of the right type do replace the defaults, which the two rules above could not show.
    QVERIFY(!rules.at(2).defaultChecked);
    QCOMPARE(rules.at(2).riskLevel, 2);
}

void TestBrowserRules::badFilesKeepTheRules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    // Empty content means that the test writes no file at all, so opening it fails.
    QTest::newRow("missing") << "missing.json" << QByteArray() << "[ERROR] Failed to load browser rules: ";
    QTest::newRow("not json") << "broken.json" << QByteArray("{\"rules\": [") << "[ERROR] Invalid browser rules format";
    // This is valid JSON, but its root is an array and not an object, so it gets the same message
    // as broken text.
    QTest::newRow("array") << "array.json" << QByteArray("[{\"id\": \"x\"}]") << "[ERROR] Invalid browser rules format";
}

void TestBrowserRules::badFilesKeepTheRules()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);

    const QString path = TestSandbox::current()->path(QStringLiteral("rules/") + file);
    if (!content.isEmpty())
        QVERIFY(TestSandbox::writeFile(path, content));

    BrowserCleaner cleaner;
    // The good table goes in first; only then does a count of 23 show that the failed second load
    // left the rules alone.
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    cleaner.loadRules(path);
    QCOMPARE(cleaner.rules().size(), 23);
    // Only the message for a file that can't be opened ends with its path, so the path is added
    // for that row alone.
    const QString expected = file == QLatin1String("missing.json") ? error + path : error;
    QVERIFY2(readLog().contains(expected), qPrintable(expected));
}

void TestBrowserRules::objectWithoutRulesEmptiesTheList()
{
    const QString path = TestSandbox::current()->path(QStringLiteral("rules/norules.json"));
    // Here "rules" is an object where an array belongs. Unlike a bad root this counts as a
    // successful load of no rules, so the 23 rules loaded before are replaced by an empty list.
    QVERIFY(TestSandbox::writeFile(path, R"({"version": "1.0", "rules": {"id": "x"}})"));
    BrowserCleaner cleaner;
    cleaner.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    cleaner.loadRules(path);
    QVERIFY(cleaner.rules().isEmpty());
    QVERIFY(readLog().contains(QStringLiteral("[INFO] Loaded 0 browser rules")));
}

QUILLMONT_TEST_MAIN(TestBrowserRules)
#include "tst_browserrules.moc"
