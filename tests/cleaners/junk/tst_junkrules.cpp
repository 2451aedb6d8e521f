/*
 * Checks how JunkCleaner reads its rule table and how it turns placeholder paths into folders. The
 * table built into the program is compared with a pinned list, then small JSON files pass through
 * writeRules into loadRules to show which defaults fill the gaps and that a failed load leaves the
 * earlier rules in place. Outcomes are read back from rules() and from log lines caught by a
 * LogCapture. expandPath is tested apart from the loader, with an environment built by the test
 * instead of the one of the process.
 */
#include "cleaners/junk/junkcleaner.h"

#include "core/identity.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QDir>
#include <QStandardPaths>

class TestJunkRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shippedTable();
    void loaderDefaults_data();
    void loaderDefaults();
    void loaderFailuresKeepRules_data();
    void loaderFailuresKeepRules();
    void expandPath_data();
    void expandPath();

private:
    // Gives the file a fresh number and returns its path, so a test can write two rule files
    // without the second replacing the first. A failed write ends the program through qFatal,
    // because QVERIFY expands to a plain return and cannot stand in a function that returns a
    // value.
    QString writeRules(const QByteArray& json);
    // Number of rule files written so far; it is raised before use, so the first file is
    // rules/1.json.
    int m_files = 0;
};

void TestJunkRules::initTestCase()
{
    // Qt ends AppDataLocation with the organization and application names, and expandPath_data
    // relies on that ending, so the names must be in place before its rows are built.
    Identity::apply();
    Logger::instance()->init(TestSandbox::current()->path(QStringLiteral("logs")));
}

QString TestJunkRules::writeRules(const QByteArray& json)
{
    const QString path = TestSandbox::current()->path(QStringLiteral("rules/%1.json").arg(++m_files));
    if (!TestSandbox::writeFile(path, json))
        qFatal("cannot write a rule file");
    return path;
}

void TestJunkRules::shippedTable()
{
    LogCapture log;
    JunkCleaner cleaner;
    // A path that starts with ":/" is read from the resources compiled into the program, not from
    // the disk.
    cleaner.loadRules(QStringLiteral(":/rules/junk_rules.json"));
    QVERIFY(log.contains(QStringLiteral("[INFO] Loaded 25 junk rules")));

    const QList<JunkRule>& rules = cleaner.rules();
    QStringList ids;
    for (const JunkRule& rule : rules)
        ids << rule.id;
    // Order counts here as well as membership, because the checks further down pick rules by
    // position: 2 is thumbnails, 6 memory_dumps, 13 installer_cache, 16 windows_old. A rule that
    // is added or moved changes this list, the 25 in the log line and those positions.
    QCOMPARE(ids, QStringList({"temp_files", "prefetch", "thumbnails", "log_files", "windows_update_log", "iis_logs",
                               "memory_dumps", "windows_update", "error_reports", "delivery_optimization",
                               "defender_cache", "dotnet_cache", "sfc_logs", "installer_cache", "recent_files",
                               "font_cache", "windows_old", "web_cache", "office_cache", "tencent_logs",
                               "nvidia_cache", "amd_cache", "directx_cache", "windows_search", "diagnostic_logs"}));

    // Collects the rules that depart from the usual ticked, level 0, recursive rule. Comparing
    // whole lists fails when an expected rule drops out and also when another one joins, so a rule
    // cannot quietly become high risk or lose its tick.
    QStringList unticked, medium, high, flat;
    for (const JunkRule& rule : rules) {
        QVERIFY2(!rule.name.isEmpty() && !rule.description.isEmpty(), qPrintable(rule.id));
        QVERIFY2(!rule.paths.isEmpty() && !rule.patterns.isEmpty(), qPrintable(rule.id));
        if (!rule.defaultChecked)
            unticked << rule.id;
        if (rule.riskLevel == 1)
            medium << rule.id;
        if (rule.riskLevel == 2)
            high << rule.id;
        if (!rule.recursive)
            flat << rule.id;
    }
    QCOMPARE(unticked, QStringList({"installer_cache", "recent_files", "windows_old"}));
    QCOMPARE(medium, QStringList({"windows_update", "delivery_optimization", "windows_search"}));
    QCOMPARE(high, QStringList({"installer_cache", "windows_old"}));
    QCOMPARE(flat, QStringList({"prefetch", "thumbnails", "windows_update_log", "memory_dumps", "recent_files"}));

    // The loaded paths still hold their %NAME% placeholders; turning them into real folders is the
    // separate job of expandPath.
    const JunkRule& thumbnails = rules.at(2);
    QCOMPARE(thumbnails.name, QStringLiteral("Thumbnail Cache"));
    QCOMPARE(thumbnails.description, QStringLiteral("Windows Explorer thumbnail cache"));
    QCOMPARE(thumbnails.paths, QStringList({"%LOCALAPPDATA%\\Microsoft\\Windows\\Explorer"}));
    QCOMPARE(thumbnails.patterns, QStringList({"thumbcache_*.db", "iconcache_*.db"}));
    const JunkRule& dumps = rules.at(6);
    QCOMPARE(dumps.paths, QStringList({"%WINDIR%", "%WINDIR%\\Minidump", "%WINDIR%\\LiveKernelReports",
                                       "%LOCALAPPDATA%\\CrashDumps", "%SYSTEMDRIVE%"}));
    QCOMPARE(dumps.patterns, QStringList({"*.dmp", "*.mdmp", "MEMORY.DMP", "*.hdmp"}));
    QCOMPARE(rules.at(13).paths, QStringList({"%WINDIR%\\Installer\\$PatchCache$"}));
    QCOMPARE(rules.at(16).paths, QStringList({"%SYSTEMDRIVE%\\Windows.old", "%SYSTEMDRIVE%\\$Windows.~BT",
                                              "%SYSTEMDRIVE%\\$Windows.~WS"}));
    QCOMPARE(rules.at(15).patterns, QStringList({"*.dat", "~FontCache-*"}));
    QCOMPARE(rules.at(3).paths.size(), 9);
    QCOMPARE(rules.at(3).patterns, QStringList({"*.log", "*.etl", "*.old", "setupact.log", "setuperr.log"}));
    QCOMPARE(rules.at(11).name, QStringLiteral(".NET Framework Cache Logs"));
}

void TestJunkRules::loaderDefaults_data()
{
    // The columns after count describe the first loaded rule. Rows with a count of 0 fill them
    // too, because QTest wants a value for each column in a row, but loaderDefaults returns before
    // it reads them.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<bool>("defaultChecked");
    QTest::addColumn<int>("riskLevel");
    QTest::addColumn<bool>("recursive");

    // The three settings here, false, 2 and false, are the opposite of the defaults true, 0 and
    // true, so a loader that overlooked one of these keys would be noticed.
    const QByteArray full = R"({"version":"1.0","rules":[{"id":"a","name":"A","description":"d","paths":["p1","p2"],)"
                            R"("patterns":["*.x"],"defaultChecked":false,"riskLevel":2,"recursive":false}]})";
    QTest::newRow("all keys") << full << 1 << "a" << QStringList{"p1", "p2"} << QStringList{"*.x"} << false << 2 << false;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + full << 1 << "a" << QStringList{"p1", "p2"}
                                     << QStringList{"*.x"} << false << 2 << false;
    QTest::newRow("keys missing") << QByteArray(R"({"rules":[{"id":"b"}]})") << 1 << "b" << QStringList()
                                  << QStringList() << true << 0 << true;
    // A value of the wrong type counts as a missing one: id 5 gives "", the string "2" gives risk
    // level 0, and a recursive of 0 gives true, not false. Inside an array the wrong elements keep
    // their place as empty strings, so [1,"*.y",null] becomes {"", "*.y", ""}.
    QTest::newRow("keys of other types")
        << QByteArray(R"({"rules":[{"id":5,"paths":"x","patterns":[1,"*.y",null],"defaultChecked":"no",)"
                      R"("riskLevel":"2","recursive":0}]})")
        << 1 << "" << QStringList() << QStringList{"", "*.y", ""} << true << 0 << true;
    // An element that is no object still yields a rule, made of defaults alone; it is not skipped.
    QTest::newRow("element not an object") << QByteArray(R"({"rules":[7]})") << 1 << "" << QStringList()
                                           << QStringList() << true << 0 << true;
    // This row and the next two count as successful loads of zero rules, not as errors, so they
    // also clear the rules loaded before.
    QTest::newRow("rules empty") << QByteArray(R"({"version":"1.0","rules":[]})") << 0 << "" << QStringList()
                                 << QStringList() << true << 0 << true;
    QTest::newRow("rules not an array") << QByteArray(R"({"rules":{"id":"a"}})") << 0 << "" << QStringList()
                                        << QStringList() << true << 0 << true;
    QTest::newRow("rules missing") << QByteArray(R"({"version":"1.0"})") << 0 << "" << QStringList()
                                   << QStringList() << true << 0 << true;
}

void TestJunkRules::loaderDefaults()
{
    QFETCH(QByteArray, json);
    QFETCH(int, count);

    JunkCleaner cleaner;
    // Two rules go in first so that the size check can tell replacing from appending: a file with
    // one rule must leave 1, not 3, and an empty one must leave 0, not 2.
    cleaner.loadRules(writeRules(R"({"rules":[{"id":"old1"},{"id":"old2"}]})"));
    LogCapture log;
    cleaner.loadRules(writeRules(json));
    QVERIFY(log.contains(QStringLiteral("[INFO] Loaded %1 junk rules").arg(count)));
    QCOMPARE(cleaner.rules().size(), count);
    // With no rule loaded there is no first element, and calling first() on an empty list is not
    // allowed.
    if (count == 0)
        return;
    const JunkRule& rule = cleaner.rules().first();
    QTEST(rule.id, "id");
    QTEST(rule.paths, "paths");
    QTEST(rule.patterns, "patterns");
    QTEST(rule.defaultChecked, "defaultChecked");
    QTEST(rule.riskLevel, "riskLevel");
    QTEST(rule.recursive, "recursive");
}

// errorLine is the start of the expected log line; the wording that follows it, such as the
// parser's own message, is left open.
void TestJunkRules::loaderFailuresKeepRules_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("missingFile");
    QTest::addColumn<QString>("errorLine");
    QTest::newRow("missing file") << QByteArray() << true << "[ERROR] Failed to load junk rules: ";
    QTest::newRow("broken json") << QByteArray(R"({"rules":[{"id":"x",]})") << false << "[ERROR] JSON parse error: ";
    QTest::newRow("top level array") << QByteArray(R"([{"id":"x"}])") << false << "[ERROR] Invalid junk rules format";
    // For a bare number the row asks for an error but does not fix whether the parser or the
    // format check reports it.
    QTest::newRow("top level number") << QByteArray("3") << false << "[ERROR] ";
}

void TestJunkRules::loaderFailuresKeepRules()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, missingFile);
    QFETCH(QString, errorLine);

    JunkCleaner cleaner;
    cleaner.loadRules(writeRules(R"({"rules":[{"id":"good1"},{"id":"good2"}]})"));
    QCOMPARE(cleaner.rules().size(), 2);

    // writeRules uses numbers as file names, so rules/none.json is a path that none of its calls
    // can have created.
    const QString path = missingFile ? TestSandbox::current()->path(QStringLiteral("rules/none.json")) : writeRules(json);
    // The capture has to start after the good load above, whose own "Loaded" line would otherwise
    // break the check that this word is absent.
    LogCapture log;
    cleaner.loadRules(path);
    QVERIFY2(log.contains(errorLine), qPrintable(log.text()));
    if (missingFile)
        QVERIFY(log.contains(errorLine + path));
    QVERIFY(!log.contains(QStringLiteral("Loaded")));
    QCOMPARE(cleaner.rules().size(), 2);
    QCOMPARE(cleaner.rules().at(1).id, QStringLiteral("good2"));
}

void TestJunkRules::expandPath_data()
{
    const QString temp = QDir::tempPath();
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString roaming = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Removing the organization and application part leaves the folder that %APPDATA% should name.
    // The ending is checked first, because chop cuts the last 17 characters whatever they are.
    QVERIFY(roaming.endsWith(QLatin1String("/Tolvek/Quillmont")));
    roaming.chop(int(qstrlen("/Tolvek/Quillmont")));
    // Used as text in the expected results; no test here creates this folder.
    const QString windir = TestSandbox::current()->path(QStringLiteral("W"));

    // An empty string in the first three columns means that the variable is not set. Expected
    // paths are written with forward slashes and converted to the platform's separators when they
    // are compared.
    QTest::addColumn<QString>("windir");
    QTest::addColumn<QString>("systemdrive");
    QTest::addColumn<QString>("programdata");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("windir unset") << "" << "" << "" << "%WINDIR%\\Temp" << "C:/Windows/Temp";
    QTest::newRow("systemroot unset") << "" << "" << "" << "%SYSTEMROOT%" << "C:/Windows";
    QTest::newRow("systemdrive unset") << "" << "" << "" << "%SYSTEMDRIVE%" << "C:";
    QTest::newRow("windir set") << windir << "" << "" << "%WINDIR%\\Logs\\CBS" << windir + "/Logs/CBS";
    // The test sets no SYSTEMROOT at all, so this result can come from WINDIR alone.
    QTest::newRow("systemroot follows windir") << windir << "" << "" << "%SYSTEMROOT%\\x" << windir + "/x";
    QTest::newRow("systemdrive set") << "" << "/drive" << "" << "%SYSTEMDRIVE%\\inetpub\\logs" << "/drive/inetpub/logs";
    QTest::newRow("programdata set") << "" << "" << "/pd" << "%PROGRAMDATA%\\NVIDIA Corporation\\NV_Cache"
                                     << "/pd/NVIDIA Corporation/NV_Cache";
    // The whole path becomes empty. Replacing just the placeholder with nothing would leave
    // "/Microsoft", a folder at the root of the drive that the rule never meant.
    QTest::newRow("programdata unset names nothing") << "" << "" << "" << "%PROGRAMDATA%\\Microsoft" << "";
    QTest::newRow("temp") << "" << "" << "" << "%TEMP%" << temp;
    QTest::newRow("localappdata") << "" << "" << "" << "%LOCALAPPDATA%\\D3DSCache" << local + "/D3DSCache";
    QTest::newRow("appdata is the roaming folder") << "" << "" << "" << "%APPDATA%\\Microsoft\\Windows\\Recent"
                                                   << roaming + "/Microsoft/Windows/Recent";
    QTest::newRow("userprofile") << "" << "" << "" << "%USERPROFILE%\\x" << QDir::homePath() + "/x";
    // Placeholder names are matched with their case. An unmatched one stays in the text, while the
    // separators around it are still converted.
    QTest::newRow("lower case left alone") << windir << "" << "" << "%windir%\\Temp" << "%windir%/Temp";
    QTest::newRow("unknown left alone") << windir << "" << "" << "%FOO%\\%WINDIR%" << "%FOO%/" + windir;
    QTest::newRow("twice") << windir << "" << "" << "%WINDIR%;%WINDIR%" << windir + ";" + windir;
}

void TestJunkRules::expandPath()
{
    QFETCH(QString, windir);
    QFETCH(QString, systemdrive);
    QFETCH(QString, programdata);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    // Starts out with no variables, so a WINDIR set on the machine that runs the test cannot reach
    // the result.
    QProcessEnvironment environment;
    // Leaves an empty value out instead of inserting it, which keeps "not set" apart from "set to
    // nothing".
    const auto setOrClear = [&environment](const char* name, const QString& value) {
        if (!value.isEmpty())
            environment.insert(QLatin1String(name), value);
    };
    setOrClear("WINDIR", windir);
    setOrClear("SYSTEMDRIVE", systemdrive);
    setOrClear("PROGRAMDATA", programdata);
    QCOMPARE(JunkCleaner::expandPath(path, environment), QDir::toNativeSeparators(expected));
}

QUILLMONT_TEST_MAIN(TestJunkRules)
#include "tst_junkrules.moc"
