/*
 * Runs the command-line program as a child process against files, a registry text file and startup
 * items laid down in the test sandbox, then checks its exit code, its two output streams and what
 * is left on disk. A test builds its fixture, calls cli() and reads the JSON; some then run the
 * same engine in this process or reload the registry file to compare. The fixtures share fixed
 * places (one temp folder, one shader folder, one registry file), so a test that depends on their
 * content rebuilds them first. The expected exit codes are 0 for success, 1 for a run that left
 * something undone, 2 for a command refused as wrongly given and 3 for one that could not be
 * carried out.
 */
#include "core/identity.h"
#include "startup/startupmanager.h"
#include "core/portableregistry.h"
#include "core/regfile.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrybackup.h"
#include "largefiles/largefilescanner.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "core/settingsstore.h"
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

// Drives the built quillmont-cli on fixtures in the sandbox; the child
// inherits the sandboxed environment.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this ahead of the tests, then runs the other slots in the order they are
    // declared here.
    void initTestCase();
    // A slot ending in _data fills a table, and the slot of the same name without the suffix then
    // runs once per row, reading its values with QFETCH.
    void jsonKeepsEveryName_data();
    void jsonKeepsEveryName();
    void badUsage_data();
    void badUsage();
    void helpAndVersion();
    void junkScanJsonMatchesEngine();
    void cleanOnlyWithoutYesDeletesNothing();
    void cleanOnlyWithYesDeletesExactlyTheChosenCategories();
    void largeScanAgreesWithScanner();
    void exclusions_data();
    void exclusions();
    void cleanToTrash();
    void rulesListing();
    void registryCleanBackupRestores();
    void refusedBackupDeletesNothing_data();
    void refusedBackupDeletesNothing();
    void defaultBackupNeverReplacesOneOfTheSameSecond();
    void unsavedRegistryCleanListsEveryEntryAsFailed();
    void unreadableRegistryFileCannotRun_data();
    void unreadableRegistryFileCannotRun();
    void unwritableOutputFails_data();
    void unwritableOutputFails();
    void commandHelp_data();
    void commandHelp();
    void cleanAll_data();
    void cleanAll();
    void startupEntriesListed();
    void startupSwitchBySource_data();
    void startupSwitchBySource();
    void startupRemoveBacksUpFirst();
    void largeTree_data();
    void largeTree();
    void runningBrowserSkipped_data();
    void runningBrowserSkipped();

private:
    // What one finished child process left behind, copied out so that it outlives the QProcess.
    struct Run
    {
        // Stays -1 when the program could not start, ran out of time or crashed. No test expects
        // -1, so such a run fails its exit code check.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // Starts the program, waits for it to end and returns its exit code and both streams.
    Run cli(const QStringList& arguments);
    // Returns nothing because QVERIFY expands to a plain return. A failed write is recorded as a
    // failure and leaves this helper, while the calling test goes on.
    void makeJunkFixture();
    // Broken App Paths and Run entries beside one that is fine; returns the
    // registry as text.
    QString makeRegistryFixture();
    // Run values of two sources and Startup-folder items; returns the
    // registry as text.
    QString makeStartupFixture();
    // The entries "startup list --json" prints, one "source|name|..." line each.
    QStringList listedEntries();

    // The three paths are set once in initTestCase() and only read afterwards.
    QString m_program;
    // A folder of the tests' own below the temp folder, so that clearing it between tests leaves
    // the other temp files alone.
    QString m_tempDir;
    // Where the junk rule directx_cache finds its files, as the clean tests below rely on.
    QString m_shaderDir;
};

// A failure in this slot makes Qt Test skip the tests, so a missing program is reported once with
// its path and not again by each test.
void TestCli::initTestCase()
{
    Identity::apply();
    // The program is looked for relative to the test binary, in the bin folder next to the test's
    // own folder, so the working directory does not matter.
    m_program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/quillmont-cli");
#ifdef Q_OS_WIN
    m_program += QStringLiteral(".exe");
#endif
    QVERIFY2(QFileInfo::exists(m_program), qPrintable(m_program));
    m_tempDir = QDir::tempPath() + QStringLiteral("/cli-junk");
    // The child resolves the same standard location from the environment it inherits, so both
    // processes mean the same folder.
    m_shaderDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/D3DSCache");
}

// waitForFinished() keeps collecting the child's output while it waits, so a long JSON document
// cannot fill the pipe and block the program. The streams are read after the end, when they are
// complete.
TestCli::Run TestCli::cli(const QStringList& arguments)
{
    QProcess process;
    process.start(m_program, arguments);
    Run run;
    // Two minutes at most. The wait also returns false when the program could not be started;
    // kill() then has nothing to end and the result keeps its -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed, since
        // destroying one that still runs prints a warning.
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() carries no valid value, so it is replaced by -1 and cannot be taken
    // for a code the program chose.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Two files of 100 and 200 bytes in the temp folder and two of 300 and 400 in the shader folder.
// The clean tests count on the last two: 2 files, 700 bytes.
void TestCli::makeJunkFixture()
{
    // Earlier tests add files here or delete some, and the tests compare exact counts and sizes,
    // so both folders start empty.
    QDir(m_tempDir).removeRecursively();
    QDir(m_shaderDir).removeRecursively();
    QVERIFY(TestSandbox::writeFile(m_tempDir + QStringLiteral("/a.tmp"), QByteArray(100, 'a')));
    QVERIFY(TestSandbox::writeFile(m_tempDir + QStringLiteral("/sub/b.tmp"), QByteArray(200, 'b')));
    QVERIFY(TestSandbox::writeFile(m_shaderDir + QStringLiteral("/shader.bin"), QByteArray(300, 's')));
    QVERIFY(TestSandbox::writeFile(m_shaderDir + QStringLiteral("/deep/more.bin"), QByteArray(400, 'm')));
}

// The fixture has two entries to flag: the App Paths key gone.exe, whose program does not exist,
// and the Run value Ghost. The subkey Extra with its binary value shows whether a whole key is
// deleted and restored, and Kept has to survive. A failure gives a null string, because QVERIFY
// cannot be used in a function that returns a value.
QString TestCli::makeRegistryFixture()
{
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QString fixture = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gone.exe]\r\n"
        "@=\"C:\\\\Nowhere\\\\gone.exe\"\r\n"
        "\"Path\"=\"C:\\\\Nowhere\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gone.exe\\Extra]\r\n"
        "\"Blob\"=hex:01,02,03\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
        "\"Ghost\"=\"\\\"C:\\\\Nowhere\\\\ghost.exe\\\" /min\"\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Kept]\r\n"
        "\"Count\"=dword:00000007\r\n\r\n");
    if (!TestSandbox::writeFile(registryFile, RegFile::encode(fixture)))
        return QString();
    // The text comes from loading the file again, not from the literal above. Later comparisons
    // then set one toText() result against another and do not depend on how the literal is laid
    // out.
    return PortableRegistry(registryFile).toText();
}

// Command lines that have to be refused before anything is done. A new option or command that
// makes one of these rows valid has to change the row as well.
void TestCli::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList{"polish", "junk"};
    QTest::newRow("unknown engine") << QStringList{"scan", "cookies"};
    QTest::newRow("unknown option") << QStringList{"scan", "junk", "--fast"};
    // --yes is an option of clean, so being known to the program is not enough; it has to belong
    // to the command given.
    QTest::newRow("option for another command") << QStringList{"scan", "junk", "--yes"};
    QTest::newRow("bad size") << QStringList{"scan", "large", ".", "--min-size", "12X"};
    QTest::newRow("size without value") << QStringList{"scan", "large", ".", "--min-size"};
    QTest::newRow("large without folder") << QStringList{"scan", "large"};
    QTest::newRow("junk id unknown") << QStringList{"clean", "junk", "--only", "temp_files,no_such_rule"};
    // Browser ids carry the browser's key in front, as in google_chrome_cache, so the bare word
    // names no category.
    QTest::newRow("browser id without key") << QStringList{"clean", "browser", "--only", "cache"};
    QTest::newRow("registry id unknown") << QStringList{"clean", "registry", "--only", "invalid_everything"};
    QTest::newRow("backup for junk") << QStringList{"clean", "junk", "--backup", "x.reg"};
    QTest::newRow("backup and no-backup") << QStringList{"clean", "registry", "--backup", "x.reg", "--no-backup"};
    QTest::newRow("startup without action") << QStringList{"startup"};
    QTest::newRow("rules for registry") << QStringList{"rules", "registry"};
    // directx_cache is a known id, so this row shows that one unknown id refuses the whole list
    // and the known one is not cleaned alone.
    QTest::newRow("clean all id unknown") << QStringList{"clean", "all", "--only", "directx_cache,no_such_id"};
    QTest::newRow("clean all with a word more") << QStringList{"clean", "all", "junk"};
    // --items belongs to scan; the usage line of clean all, tested in commandHelp(), does not have
    // it.
    QTest::newRow("clean all with a scan option") << QStringList{"clean", "all", "--items"};
    QTest::newRow("clean all backup and no-backup") << QStringList{"clean", "all", "--backup", "x.reg", "--no-backup"};
    // A repeated flag is an error, while --exclude may be repeated, as exclusions() shows.
    QTest::newRow("option given twice") << QStringList{"clean", "junk", "--json", "--json"};
    QTest::newRow("value for a flag") << QStringList{"scan", "junk", "--json=yes"};
    // --depth has a meaning only together with --tree.
    QTest::newRow("depth without tree") << QStringList{"scan", "large", ".", "--depth", "2"};
    // Depth 0 is accepted, see largeTree_data(), so -1 is the first value out of range.
    QTest::newRow("negative depth") << QStringList{"scan", "large", ".", "--tree", "--depth", "-1"};
    QTest::newRow("depth not a number") << QStringList{"scan", "large", ".", "--tree", "--depth", "two"};
    // The list of large files and the folder tree are alternatives, so an option of the one is
    // refused with the other.
    QTest::newRow("tree with min-size") << QStringList{"scan", "large", ".", "--tree", "--min-size", "1K"};
    QTest::newRow("force for junk") << QStringList{"clean", "junk", "--force"};
    QTest::newRow("force for registry") << QStringList{"clean", "registry", "--force"};
    QTest::newRow("remove without name") << QStringList{"startup", "remove"};
    QTest::newRow("switch with two names") << QStringList{"startup", "enable", "a", "b"};
    // An unknown source is a usage error with code 2. A known source that has no entry of the
    // given name gives 3, see startupSwitchBySource_data().
    QTest::newRow("unknown source") << QStringList{"startup", "disable", "Skype", "--source", "hkcu-runonce"};
    QTest::newRow("source for list") << QStringList{"startup", "list", "--source", "hkcu-run"};
    // An empty file name is refused and not taken as a wish for the default backup path.
    QTest::newRow("remove with empty backup") << QStringList{"startup", "remove", "Skype", "--backup", ""};
}

// The error and the usage go to standard error. Standard output has to stay empty, so that a
// caller parsing it does not read the usage as a result.
void TestCli::badUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("Usage:"), run.err.constData());
}

// File names that are awkward to put into JSON. The second column tells whether Windows can hold
// such a file.
void TestCli::jsonKeepsEveryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("portable"); // a name Windows allows
    QTest::newRow("plain") << QStringLiteral("plain.tmp") << true;
    QTest::newRow("accents") << QStringLiteral("d\u00e9j\u00e0 vu.tmp") << true;
    // U+1D11E takes two UTF-16 units in a QString and four bytes in UTF-8, so writing it unit by
    // unit would break it.
    QTest::newRow("outside the first plane") << QStringLiteral("clef \U0001D11E.tmp") << true;
    // U+2028 may stand unescaped in JSON, yet some readers treat it as a line break; either way it
    // has to come back as the same character.
    QTest::newRow("line separator") << QStringLiteral("a\u2028b.tmp") << true;
    // Both characters need a backslash before them inside a JSON string.
    QTest::newRow("quote and backslash") << QStringLiteral("say \"hi\" \\ bye.tmp") << false;
    QTest::newRow("control characters") << QStringLiteral("tab\tnew\nline\x01\x1f.tmp") << false;
}

// Every item name and path comes back from the streamed document as the
// engine has it.
void TestCli::jsonKeepsEveryName()
{
    QFETCH(QString, name);
    QFETCH(bool, portable);
#ifdef Q_OS_WIN
    if (!portable)
        QSKIP("Windows allows no such file name");
#else
    Q_UNUSED(portable);
#endif
    // Clearing the folder also removes the file of the row before, so a match can come only from
    // this row's name.
    makeJunkFixture();
    const QString path = m_tempDir + QLatin1Char('/') + name;
    QVERIFY(TestSandbox::writeFile(path, "x"));
    const Run run = cli({QStringLiteral("scan"), QStringLiteral("junk"), QStringLiteral("--json"), QStringLiteral("--items")});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    // Parsing failures are checked here because a document that does not parse would yield an
    // empty object and a less telling failure further down.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList names;
    for (const QJsonValue& category : json.value(QStringLiteral("categories")).toArray()) {
        for (const QJsonValue& item : category.toObject().value(QStringLiteral("items")).toArray()) {
            const QJsonObject object = item.toObject();
            // The path is compared only for the item of this row. It is brought back to forward
            // slashes first, since the program may print native separators.
            if (object.value(QStringLiteral("name")).toString() == name)
                QCOMPARE(QDir::fromNativeSeparators(object.value(QStringLiteral("path")).toString()), path);
            names << object.value(QStringLiteral("name")).toString();
        }
    }
    // Without this check the loop would pass when the item is missing altogether. On failure it
    // prints the names that were listed.
    QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1Char('|'))));
}

// Both options print to standard output and count as success, unlike the usage shown after an
// error.
void TestCli::helpAndVersion()
{
    Run run = cli({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("quillmont-cli scan junk|browser|registry"));
    run = cli({QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    // QUILLMONT_VERSION is a string literal that the compiler joins to the one before it.
    // trimmed() drops the line ending, whichever form it has.
    QCOMPARE(run.out.trimmed(), QByteArray("quillmont-cli " QUILLMONT_VERSION));
}

// The same scan is made twice, by the program and by the engine in this process, and the JSON has
// to agree with the engine's result category by category.
void TestCli::junkScanJsonMatchesEngine()
{
    makeJunkFixture();
    const Run run = cli({QStringLiteral("scan"), QStringLiteral("junk"), QStringLiteral("--json"), QStringLiteral("--items")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("engine")).toString(), QStringLiteral("junk"));

    JunkCleaner engine;
    engine.loadRules(QStringLiteral(":/rules/junk_rules.json"));
    // The spy is connected before the scan starts, so the signal cannot be missed. wait() counts
    // only a signal that arrives while it waits, so the scan has to finish from the event loop and
    // not inside startScan().
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);
    engine.startScan();
    QVERIFY(finished.wait(60000));
    const ScanResult& result = engine.result();

    QCOMPARE(json.value(QStringLiteral("totalCount")).toInt(), result.totalCount());
    // Sizes are read as doubles because toInt() falls back to its default beyond 32 bits. A double
    // holds whole numbers exactly up to 2^53.
    QCOMPARE(qint64(json.value(QStringLiteral("totalSize")).toDouble()), result.totalSize());
    QCOMPARE(json.value(QStringLiteral("selectedCount")).toInt(), result.selectedCount());
    const QJsonArray categories = json.value(QStringLiteral("categories")).toArray();
    // The sizes are compared before the loop, which uses the same index for both lists.
    QCOMPARE(categories.size(), result.categories.size());
    for (int i = 0; i < categories.size(); ++i) {
        const QJsonObject category = categories[i].toObject();
        const CleanCategory& expected = result.categories[i];
        QCOMPARE(category.value(QStringLiteral("id")).toString(), expected.id);
        QCOMPARE(category.value(QStringLiteral("name")).toString(), expected.name);
        QCOMPARE(category.value(QStringLiteral("count")).toInt(), expected.items.size());
        QCOMPARE(category.value(QStringLiteral("riskLevel")).toInt(), expected.riskLevel);
        QCOMPARE(category.value(QStringLiteral("selected")).toBool(), expected.selected);
        const QJsonArray items = category.value(QStringLiteral("items")).toArray();
        QCOMPARE(items.size(), expected.items.size());
        QStringList paths, expectedPaths;
        for (const QJsonValue& item : items)
            paths << item.toObject().value(QStringLiteral("path")).toString();
        for (const CleanItem& item : expected.items)
            expectedPaths << item.path;
        // The order counts too: items have to be listed as the engine holds them.
        QCOMPARE(paths, expectedPaths);
    }
    // Two empty results would also agree, so the test makes sure that the fixture's shader
    // category was found.
    bool sawShaders = false;
    for (const QJsonValue& category : categories)
        sawShaders |= category.toObject().value(QStringLiteral("id")).toString() == QLatin1String("directx_cache");
    QVERIFY(sawShaders);
}

// Without --yes the command is a dry run: it reports what it would delete and leaves the disk
// alone.
void TestCli::cleanOnlyWithoutYesDeletesNothing()
{
    makeJunkFixture();
    const Run run = cli({QStringLiteral("clean"), QStringLiteral("junk"), QStringLiteral("--only"),
                         QStringLiteral("directx_cache"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFileInfo::exists(m_shaderDir + QStringLiteral("/shader.bin")));
    QVERIFY(QFileInfo::exists(m_shaderDir + QStringLiteral("/deep/more.bin")));
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 0);
    // The two shader files of 300 and 400 bytes: selected, 700 bytes together, and none of them
    // cleaned.
    QCOMPARE(json.value(QStringLiteral("selectedCount")).toInt(), 2);
    QCOMPARE(qint64(json.value(QStringLiteral("selectedSize")).toDouble()), qint64(700));
}

// The counterpart of the dry run, with the same arguments plus --yes.
void TestCli::cleanOnlyWithYesDeletesExactlyTheChosenCategories()
{
    makeJunkFixture();
    const Run run = cli({QStringLiteral("clean"), QStringLiteral("junk"), QStringLiteral("--only"),
                         QStringLiteral("directx_cache"), QStringLiteral("--yes"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!QFileInfo::exists(m_shaderDir + QStringLiteral("/shader.bin")));
    QVERIFY(!QFileInfo::exists(m_shaderDir + QStringLiteral("/deep/more.bin")));
    // The temp files are junk as well but belong to a category that was not chosen, so they have
    // to survive.
    QVERIFY(QFileInfo::exists(m_tempDir + QStringLiteral("/a.tmp")));
    QVERIFY(QFileInfo::exists(m_tempDir + QStringLiteral("/sub/b.tmp")));
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("failedCount")).toInt(), 0);
    // 300 + 400 bytes; the 300 bytes in the temp folder would show here if another category had
    // been cleaned too.
    QCOMPARE(qint64(json.value(QStringLiteral("freedBytes")).toDouble()), qint64(700));
}

// Checks the size limit, the order and the totals of the large file scan, both against fixed
// numbers and against the scanner run in this process.
void TestCli::largeScanAgreesWithScanner()
{
    const QString root = TestSandbox::current()->path(QStringLiteral("cli-large"));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/big.mp4"), QByteArray(3000, 'v')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/sub/bigger.zip"), QByteArray(5000, 'z')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/small.txt"), QByteArray(10, 't')));
    // Exactly 2K, to show that the limit is inclusive: a file of 2048 bytes is listed with
    // --min-size 2K.
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/exact"), QByteArray(2048, 'e')));

    const Run run = cli({QStringLiteral("scan"), QStringLiteral("large"), root, QStringLiteral("--min-size"),
                         QStringLiteral("2K"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();

    LargeFileScanner scanner;
    scanner.setScanPaths({root});
    scanner.setMinSize(2048);
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    scanner.startScan();
    QVERIFY(finished.wait(30000));
    QCOMPARE(json.value(QStringLiteral("totalFound")).toInt(), scanner.results().size());
    // 5000 + 3000 + 2048. The 10 bytes of small.txt are below the limit.
    QCOMPARE(json.value(QStringLiteral("totalSize")).toInt(), 10048);

    const QJsonArray files = json.value(QStringLiteral("files")).toArray();
    QStringList names;
    for (const QJsonValue& file : files)
        names << file.toObject().value(QStringLiteral("name")).toString();
    // The program lists the largest file first: 5000, 3000, 2048.
    QCOMPARE(names, (QStringList{QStringLiteral("bigger.zip"), QStringLiteral("big.mp4"), QStringLiteral("exact")}));
    QCOMPARE(files[0].toObject().value(QStringLiteral("type")).toString(), QStringLiteral("archive"));
    QStringList scannerNames;
    for (const LargeFileInfo& info : scanner.results())
        scannerNames << info.fileName;
    // The scanner's own order is left open, so both lists are sorted. This has to come after the
    // check of the program's order above.
    scannerNames.sort();
    names.sort();
    QCOMPARE(names, scannerNames);
}

// extra is added to the command line, stored is put into the settings, and found lists the names
// that remain, largest first. @ROOT@ stands for the scanned folder and is replaced in the test.
void TestCli::exclusions_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("found");
    // In order of size: 5000, 3000, 2500 and 2048 bytes.
    const QStringList all{"bigger.zip", "big.mp4", "other.zip", "exact"};
    QTest::newRow("none") << QStringList() << QStringList() << all;
    // The pattern is in capitals and the files are not, so matching ignores case. It drops
    // bigger.zip and other.zip.
    QTest::newRow("pattern") << QStringList{"--exclude", "*.ZIP"} << QStringList() << QStringList{"big.mp4", "exact"};
    // A folder excludes what lies below it, here sub/bigger.zip, while other.zip in the root
    // stays.
    QTest::newRow("folder") << QStringList{"--exclude", "@ROOT@/sub"} << QStringList()
                            << QStringList{"big.mp4", "other.zip", "exact"};
    // The program itself has to expand the name between the percent signs from its environment;
    // the test sets the variable for the run.
    QTest::newRow("placeholder") << QStringList{"--exclude", "%QUILLMONT_TEST_EXCLUDED%/sub"} << QStringList()
                                 << QStringList{"big.mp4", "other.zip", "exact"};
    // Two exclusions add up, and a pattern without a wildcard matches a file of that name.
    QTest::newRow("file and pattern") << QStringList{"--exclude", "@ROOT@/big.mp4", "--exclude", "exact"}
                                      << QStringList() << QStringList{"bigger.zip", "other.zip"};
    // The relative path and the empty entry are passed over without an error, and the third entry
    // still applies, so only bigger.zip is missing.
    QTest::newRow("stored, malformed ignored") << QStringList() << QStringList{"relative/path", "", "@ROOT@/sub"}
                                               << QStringList{"big.mp4", "other.zip", "exact"};
    // Exclusions from the command line are added to the stored ones and do not replace them: *.mp4
    // drops big.mp4, the stored folder drops bigger.zip.
    QTest::newRow("stored and given") << QStringList{"--exclude", "*.mp4"} << QStringList{"@ROOT@/sub"}
                                      << QStringList{"other.zip", "exact"};
}

void TestCli::exclusions()
{
    QFETCH(QStringList, extra);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, found);
    const QString root = TestSandbox::current()->path(QStringLiteral("cli-exclude"));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/big.mp4"), QByteArray(3000, 'v')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/sub/bigger.zip"), QByteArray(5000, 'z')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/other.zip"), QByteArray(2500, 'z')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/exact"), QByteArray(2048, 'e')));
    // QFETCH made local copies, so the replacement does not touch the table.
    for (QString& word : extra)
        word.replace(QLatin1String("@ROOT@"), root);
    for (QString& entry : stored)
        entry.replace(QLatin1String("@ROOT@"), root);
    if (!stored.isEmpty()) {
#ifdef Q_OS_WIN
        QSKIP("the application store lies in the user's AppData there, shared by the tests that run at once");
#endif
        // sync() writes the list out before the child starts and reads it. The store object ends
        // with this block, so this process does not hold it open during the run.
        std::unique_ptr<QSettings> store(SettingsStore::open());
        store->setValue(QStringLiteral("clean/exclusions"), stored);
        store->sync();
    }
    // The child inherits the environment of this process, so setting the variable here is enough.
    qputenv("QUILLMONT_TEST_EXCLUDED", QDir::toNativeSeparators(root).toLocal8Bit());
    const Run run = cli(QStringList{QStringLiteral("scan"), QStringLiteral("large"), root, QStringLiteral("--min-size"),
                                    QStringLiteral("2K"), QStringLiteral("--json")}
                        + extra);
    // Undone before the first check on the result. A failed QCOMPARE leaves the function at once
    // and would carry the variable over into the next rows.
    qunsetenv("QUILLMONT_TEST_EXCLUDED");
    if (!stored.isEmpty()) {
        // The stored exclusions are removed ahead of the checks for the same reason; left in place
        // they would hide files from later scans.
        std::unique_ptr<QSettings> store(SettingsStore::open());
        store->remove(QStringLiteral("clean/exclusions"));
    }
    QCOMPARE(run.exitCode, 0);
    QStringList names;
    for (const QJsonValue& file : QJsonDocument::fromJson(run.out).object().value(QStringLiteral("files")).toArray())
        names << file.toObject().value(QStringLiteral("name")).toString();
    QCOMPARE(names, found);
}

// With --trash the files have to be moved to the desktop trash and still be counted as cleaned.
void TestCli::cleanToTrash()
{
#ifdef Q_OS_WIN
    QSKIP("the Recycle Bin of the test machine is not the sandbox's");
#endif
    makeJunkFixture();
    const Run run = cli({QStringLiteral("clean"), QStringLiteral("junk"), QStringLiteral("--only"),
                         QStringLiteral("directx_cache"), QStringLiteral("--trash"), QStringLiteral("--yes"),
                         QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("disposal")).toString(), QStringLiteral("trash"));
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("refusedCount")).toInt(), 0);
    QVERIFY(!QFileInfo::exists(m_shaderDir + QStringLiteral("/shader.bin")));
    // The freedesktop layout: the file itself goes to Trash/files, and a record of where it came
    // from goes to Trash/info under the same name with .trashinfo added.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    QVERIFY(QFileInfo::exists(trash + QStringLiteral("/files/shader.bin")));
    // The file came from deep/more.bin, yet its record lies directly in info, because the trash
    // keeps the file's own name without its folders.
    QVERIFY(QFileInfo::exists(trash + QStringLiteral("/info/more.bin.trashinfo")));

    // The registry has its backup, not the bin.
    const Run registry = cli({QStringLiteral("clean"), QStringLiteral("registry"), QStringLiteral("--trash"),
                              QStringLiteral("--yes")});
    // --trash is refused as wrong usage for the registry, even with --yes.
    QCOMPARE(registry.exitCode, 2);
}

// The numbers of rules are fixed here on purpose of the check: adding or dropping a junk or
// browser rule means changing 25 or 23 along with it.
void TestCli::rulesListing()
{
    Run run = cli({QStringLiteral("rules"), QStringLiteral("junk"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("rules")).toArray().size(), 25);
    run = cli({QStringLiteral("rules"), QStringLiteral("browser"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("rules")).toArray().size(), 23);
}

// Cleans the registry with a chosen backup file, imports that file and expects the registry to
// read exactly as before the clean.
void TestCli::registryCleanBackupRestores()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build cleans the real registry; registry fixtures apply to the portable registry only");
#else
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QString original = makeRegistryFixture();
    // An empty string from the helper means that the fixture was not written; the test stops here
    // and not at a confusing later check.
    QVERIFY(original.contains(QLatin1String("gone.exe")));

    const QString backup = TestSandbox::current()->path(QStringLiteral("cli-backup/restore.reg"));
    // The program is not expected to create the folder of a --backup file: cleanAll() has a row
    // where a missing one is an error.
    QDir().mkpath(QFileInfo(backup).absolutePath());
    Run run = cli({QStringLiteral("clean"), QStringLiteral("registry"), QStringLiteral("--yes"),
                   QStringLiteral("--backup"), backup, QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // The App Paths key and the Run value. The subkey Extra goes with its key and is not counted
    // on its own.
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("backupPath")).toString(), backup);
    const QString cleaned = PortableRegistry(registryFile).toText();
    // The name also occurs in the path of the subkey Extra, so this proves that the subkey is gone
    // too.
    QVERIFY(!cleaned.contains(QLatin1String("gone.exe")));
    QVERIFY(!cleaned.contains(QLatin1String("Ghost")));

    run = cli({QStringLiteral("registry"), QStringLiteral("import"), backup});
    QCOMPARE(run.exitCode, 0);
    // Comparing the whole text covers the default value, the binary value in the subkey and the
    // untouched key Kept at once.
    QCOMPARE(PortableRegistry(registryFile).toText(), original);

    run = cli({QStringLiteral("registry"), QStringLiteral("import"), TestSandbox::current()->path(QStringLiteral("missing.reg"))});
    // A well-formed command whose file does not exist gives 3, not the usage code 2.
    QCOMPARE(run.exitCode, 3);
#endif
}

// Targets that a backup must not overwrite or write into.
void TestCli::refusedBackupDeletesNothing_data()
{
    QTest::addColumn<QString>("backup");
    QTest::newRow("the registry file") << PortableRegistry::defaultFilePath();
    const QString earlier = TestSandbox::current()->path(QStringLiteral("cli-refused/earlier.reg"));
    // Written first, as this also makes the folder the FIFO below needs; mkfifo() does not create
    // one.
    QVERIFY(TestSandbox::writeFile(earlier, "an earlier backup"));
    QTest::newRow("an earlier backup") << earlier;
#ifdef Q_OS_UNIX
    const QString fifo = TestSandbox::current()->path(QStringLiteral("cli-refused/backup.fifo"));
    // mkfifo() fails when the name is already there, and a FIFO left by an earlier call serves as
    // well.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || QFileInfo::exists(fifo));
    // Opening a FIFO for writing normally blocks until somebody reads it. A program that did not
    // refuse it would hang until cli() gives up.
    QTest::newRow("a FIFO") << fifo;
#endif
}

// When the backup is refused, the clean must stop before its first deletion and leave the backup
// target as it was.
void TestCli::refusedBackupDeletesNothing()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build cleans the real registry; registry fixtures apply to the portable registry only");
#else
    QFETCH(QString, backup);
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QString original = makeRegistryFixture();
    // The raw bytes are kept besides the text, so that rewriting the file in another form is
    // noticed even if its content reads the same.
    const QByteArray fileBefore = [&] {
        QFile file(registryFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QFileInfo before(backup);
    // Read only for the row with an earlier backup. The registry file is covered by fileBefore,
    // and reading a FIFO nobody writes to would block.
    const QByteArray backupBefore = before.isFile() && backup != registryFile ? [&] {
        QFile file(backup);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }() : QByteArray();

    const Run run = cli({QStringLiteral("clean"), QStringLiteral("registry"), QStringLiteral("--yes"),
                         QStringLiteral("--backup"), backup});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("Nothing was deleted"), run.err.constData());
    QCOMPARE(PortableRegistry(registryFile).toText(), original);
    QFile file(registryFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fileBefore);
    if (!backupBefore.isEmpty()) {
        QFile kept(backup);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), backupBefore);
    }
    const QFileInfo after(backup);
    // QFileInfo caches what it has read, and before was asked ahead of the run, so this compares
    // the old state with the new one. It catches a FIFO replaced by a regular file.
    QCOMPARE(after.isFile(), before.isFile());
#endif
}

void TestCli::defaultBackupNeverReplacesOneOfTheSameSecond()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build cleans the real registry; registry fixtures apply to the portable registry only");
#else
    // Earlier backups under every name this second and the next few could
    // give: the clean must choose a name of its own beside them.
    const QDateTime now = QDateTime::currentDateTime();
    // The files standing in for earlier backups, to be checked and removed at the end.
    QStringList earlier;
    // The default name depends on the time, and the program starts a little later than now was
    // taken. Five names cover a start up to four seconds later.
    for (int s = 0; s < 5; ++s) {
        const QString path = RegistryBackup::defaultBackupPath(Identity::backupsDir(), now.addSecs(s));
        QVERIFY(TestSandbox::writeFile(path, "earlier"));
        earlier << path;
    }
    // Backups made by the two cleans, so that the second is also checked against the first.
    QStringList made;
    // The second clean may fall into the same second as the first. The plain name and _2 are then
    // taken, and it has to use _3.
    for (int clean = 0; clean < 2; ++clean) {
        // Rebuilt each time, because the clean before has removed the entries and would leave
        // nothing to back up.
        QVERIFY(!makeRegistryFixture().isEmpty());
        const Run run = cli({QStringLiteral("clean"), QStringLiteral("registry"), QStringLiteral("--yes"),
                             QStringLiteral("--json")});
        QCOMPARE(run.exitCode, 0);
        const QString backup = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("backupPath")).toString();
        QVERIFY2(backup.endsWith(QLatin1String("_2.reg")) || backup.endsWith(QLatin1String("_3.reg")),
                 qPrintable(backup));
        QVERIFY(!earlier.contains(backup) && !made.contains(backup));
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier files hold 7 bytes, so more than 100 shows that a real backup was written
        // under the new name.
        QVERIFY(file.readAll().size() > 100);
        made << backup;
    }
    // Removed after the check, so that the backups folder holds none of these files when later
    // tests look into it.
    for (const QString& path : std::as_const(earlier)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
        QVERIFY(file.remove());
    }
    for (const QString& path : std::as_const(made))
        QVERIFY(QFile::remove(path));
#endif
}

// The backup succeeds, but saving the cleaned registry fails. The program must then report both
// entries as failed, although it had already picked them for deletion, and the old file must
// stand.
void TestCli::unsavedRegistryCleanListsEveryEntryAsFailed()
{
#ifndef Q_OS_UNIX
    QSKIP("the Windows build cleans the real registry, and the save is made to fail through a file-size limit, which "
          "only Unix has");
#else
    const QString registryFile = PortableRegistry::defaultFilePath();
    QVERIFY(!makeRegistryFixture().isEmpty());
    // Enough other keys that the saved file outgrows a limit the backup of
    // the two flagged entries stays well within.
    constexpr rlim_t limit = 64 * 1024;
    {
        // Adds 2000 keys through the same classes that read the file. The block ends these objects
        // before the file's bytes are read below.
        PortableRegistry registry(registryFile);
        Registry::ChangeGroup changes(registry);
        for (int k = 0; k < 2000; ++k)
            QVERIFY(registry.setValue(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Filler\\Key %1").arg(k),
                                      {QStringLiteral("Path"), RegistryType::String,
                                       Registry::stringData(QStringLiteral("C:\\Filler\\app%1.exe").arg(k))}));
        // The test goes on only if the whole group was stored; otherwise the file would stay small
        // and fit within the limit.
        QVERIFY(changes.commit());
    }
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytesOf(registryFile);
    // 4 x 65536 = 262144 bytes, or about 131 for each filler key. The margin makes sure that
    // saving the file again, less two entries, must cross the limit.
    QVERIFY(before.size() > qsizetype(4 * limit));
    const QString backup = TestSandbox::current()->path(QStringLiteral("cli-unsaved/backup.reg"));
    QVERIFY(QDir().mkpath(QFileInfo(backup).absolutePath()));
    // An existing backup file would be refused with exit code 3, and the save would not be
    // reached.
    QFile::remove(backup);

    // Started here and not through cli(), because the child needs the modifier below.
    QProcess process;
    // Runs in the child between fork and exec, so this process keeps its own limits. The ignored
    // signal and the limit both carry over to the started program. The limit applies to files, so
    // the JSON can still pass through the pipe.
    process.setChildProcessModifier([] {
        // Past the limit a write fails (EFBIG) rather than ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    process.start(m_program, {QStringLiteral("clean"), QStringLiteral("registry"), QStringLiteral("--yes"),
                              QStringLiteral("--backup"), backup, QStringLiteral("--json")});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 1 means that the program ran but could not do all of it; a refused backup would give 3.
    QVERIFY2(process.exitCode() == 1, err.constData());

    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // Nothing may count as cleaned, since the deletions did not reach the file.
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 0);
    QCOMPARE(json.value(QStringLiteral("failedCount")).toInt(), 2);
    QStringList failures;
    for (const QJsonValue& value : json.value(QStringLiteral("failures")).toArray()) {
        const QJsonObject failure = value.toObject();
        const QString reason = failure.value(QStringLiteral("reason")).toString();
        QVERIFY2(reason.startsWith(QLatin1String("cannot save the registry file: ")), qPrintable(reason));
        failures << failure.value(QStringLiteral("path")).toString();
    }
    // The order of the failures is not part of the check. Sorted, HKCU comes before HKLM.
    failures.sort();
    QCOMPARE(failures,
             QStringList({QStringLiteral("HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\Ghost"),
                          QStringLiteral("HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gone.exe")}));
    // Nothing of the clean stands; its backup was written before it.
    QCOMPARE(bytesOf(registryFile), before);
    // The backup is in UTF-16 with the low byte first, so Ghost takes ten bytes. The length is
    // given because the literal contains zero bytes, and the first one would otherwise end it.
    QVERIFY(bytesOf(backup).contains(QByteArray("G\0h\0o\0s\0t\0", 10)));
#endif
}

// Commands that need the registry, reading or writing. clean all is among them although it also
// has work that does not touch the registry.
void TestCli::unreadableRegistryFileCannotRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("scan registry") << QStringList{"scan", "registry"};
    QTest::newRow("clean registry") << QStringList{"clean", "registry", "--yes"};
    QTest::newRow("clean all") << QStringList{"clean", "all", "--yes"};
    QTest::newRow("startup list") << QStringList{"startup", "list"};
    QTest::newRow("startup enable") << QStringList{"startup", "enable", "Editor"};
    QTest::newRow("registry import") << QStringList{"registry", "import", QString::fromLatin1(QUILLMONT_TEST_DATA "/registry/export.reg")};
}

// A registry file that does not parse must stop the command and must not be taken for an empty
// registry, which a later save would write over it.
void TestCli::unreadableRegistryFileCannotRun()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build uses the Windows registry, which is always readable");
#else
    QFETCH(QStringList, arguments);
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QByteArray broken("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_NOWHERE\\x]\r\n");
    QVERIFY(TestSandbox::writeFile(registryFile, broken));
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("cannot be read") && run.err.contains("line 3"), run.err.constData());
    QFile file(registryFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte for byte the same: the program neither repairs nor replaces the file.
    QCOMPARE(file.readAll(), broken);
    // A broken file left behind would make the next command that opens the registry fail with code
    // 3.
    QVERIFY(file.remove());
#endif
}

// Two ways in which writing to standard output fails: the device has no room, or nobody reads the
// pipe.
void TestCli::unwritableOutputFails_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("full disk") << true;
    QTest::newRow("closed pipe") << false;
}

// Lost output has to be reported as an error. The program must say so on standard error and exit
// with 3, and not end as if the text had arrived.
void TestCli::unwritableOutputFails()
{
#ifndef Q_OS_LINUX
    QSKIP("needs /dev/full and Unix pipes");
#else
    QFETCH(bool, fullDisk);
    QProcess process;
    if (fullDisk) {
        // Linux refuses writes to /dev/full with the error for a full disk.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(m_program, {QStringLiteral("--version")});
    } else {
        // The reader is gone well before the program writes.
        process.start(QStringLiteral("/bin/bash"),
                      {QStringLiteral("-c"), QStringLiteral("{ sleep 0.3; \"$0\" --version; echo \"status=$?\" >&2; } | true"),
                       m_program});
    }
    // In the pipe case bash starts the program as $0, the argument after the script. true exits at
    // once and closes the reading end; the short sleep makes sure of that before the program
    // writes.
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("cannot write the output"), err.constData());
    // bash returns the status of the last command in the pipe, which is true. The program's own
    // status is therefore echoed to standard error and looked up there; 3 also shows that no
    // SIGPIPE ended it.
    if (fullDisk)
        QCOMPARE(process.exitCode(), 3);
    else
        QVERIFY2(err.contains("status=3"), err.constData());
#endif
}

// usage is the line without the program's name, and options holds the left column of the option
// list, so a changed option needs its row changed here too.
void TestCli::commandHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QStringList>("options");
    // Asked for registry, the help shows the line shared by the three engines; scan large has
    // options of its own and so a line of its own.
    QTest::newRow("scan") << QStringList{"scan", "registry", "--help"}
                          << "scan junk|browser|registry [--json] [--items] [--exclude PATH_OR_PATTERN]..."
                          << QStringList{"--json", "--items", "--exclude PATH_OR_PATTERN"};
    QTest::newRow("scan large") << QStringList{"scan", "large", "--help"}
                                << "scan large PATH... [--min-size SIZE | --tree [--depth N]] [--exclude PATH_OR_PATTERN]... [--json]"
                                << QStringList{"--json", "--min-size SIZE", "--tree", "--depth N", "--exclude PATH_OR_PATTERN"};
    QTest::newRow("clean all") << QStringList{"clean", "all", "--help"}
                               << "clean all [--only ID,ID...] [--backup FILE | --no-backup] [--force] [--trash] "
                                  "[--exclude PATH_OR_PATTERN]... [--yes] [--json]"
                               << QStringList{"--json", "--only ID,ID...", "--backup FILE", "--no-backup", "--yes",
                                              "--force", "--trash", "--exclude PATH_OR_PATTERN"};
    QTest::newRow("startup remove") << QStringList{"startup", "remove", "--help"}
                                    << "startup remove NAME [--source SOURCE] [--backup FILE] [--json]"
                                    << QStringList{"--json", "--backup FILE", "--source SOURCE"};
    // This command has no options, so the help must contain no option line at all.
    QTest::newRow("registry import") << QStringList{"registry", "import", "--help"} << "registry import FILE"
                                     << QStringList();
}

// The help of one command starts with its usage line, which must also stand in the general help,
// and then lists just its own options.
void TestCli::commandHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QStringList, options);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    // Standard output is in text mode on Windows.
    const auto lines = [](const QByteArray& out) {
        return QString::fromUtf8(out).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    const QString text = lines(run.out);
    QVERIFY2(text.startsWith(QStringLiteral("Usage: quillmont-cli ") + usage + QLatin1Char('\n')), qPrintable(text));
    // The general usage lists the same line.
    QVERIFY(lines(cli({QStringLiteral("--help")}).out)
                .contains(QStringLiteral("  quillmont-cli ") + usage + QLatin1Char('\n')));
    // The space after the option makes sure that the whole name was matched, together with its
    // value word where it takes one.
    for (const QString& option : options)
        QVERIFY2(text.contains(QStringLiteral("\n  ") + option + QLatin1Char(' ')), qPrintable(option));
    // The loop proves that no expected option is missing; the count proves that no other one is
    // listed.
    QCOMPARE(text.count(QStringLiteral("\n  --")), options.size());
}

// exitCode is the code of the whole command. In the last row it is 3 although the junk part
// succeeds.
void TestCli::cleanAll_data()
{
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("unwritableBackup");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the scan's marks, without --yes") << false << false << false << 0;
    QTest::newRow("chosen categories, without --yes") << true << false << false << 0;
    QTest::newRow("chosen categories, with --yes") << true << true << false << 0;
    // The backup goes to a folder that does not exist, so the registry part fails before it
    // deletes anything.
    QTest::newRow("backup cannot be written") << true << true << true << 3;
}

// One command runs the junk, browser and registry engines in turn. The test checks the disk, the
// combined totals and the part of the JSON for each engine.
void TestCli::cleanAll()
{
    QFETCH(bool, only);
    QFETCH(bool, yes);
    QFETCH(bool, unwritableBackup);
    QFETCH(int, exitCode);
#ifdef Q_OS_WIN
    QSKIP("the Windows build cleans the real registry; registry fixtures apply to the portable registry only");
#endif
    makeJunkFixture();
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QString original = makeRegistryFixture();
    QVERIFY(original.contains(QLatin1String("Ghost")));
    const QDir backups(Identity::backupsDir());
    // Files left by other tests may lie in the folder, so the new ones are found by comparing the
    // lists before and after.
    const QStringList backupsBefore = backups.entryList(QDir::Files);

    QStringList arguments{QStringLiteral("clean"), QStringLiteral("all"), QStringLiteral("--json")};
    if (only)
        arguments << QStringLiteral("--only") << QStringLiteral("directx_cache,invalid_software,invalid_startup");
    if (yes)
        arguments << QStringLiteral("--yes");
    if (unwritableBackup)
        arguments << QStringLiteral("--backup") << TestSandbox::current()->path(QStringLiteral("no/such/folder/x.reg"));
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // A failed backup concerns the registry alone, so the junk is cleaned whenever --yes is given.
    const bool junkCleaned = yes;
    const bool registryCleaned = yes && !unwritableBackup;

    // Junk first, the registry after its backup; the rest stays.
    QCOMPARE(QFileInfo::exists(m_shaderDir + QStringLiteral("/shader.bin")), !junkCleaned);
    QCOMPARE(QFileInfo::exists(m_shaderDir + QStringLiteral("/deep/more.bin")), !junkCleaned);
    // With --only the temp category is not chosen, so its files have to stay even with --yes.
    QVERIFY(QFileInfo::exists(m_tempDir + QStringLiteral("/a.tmp")) || !only);
    const QString after = PortableRegistry(registryFile).toText();
    QCOMPARE(after.contains(QLatin1String("gone.exe")), !registryCleaned);
    QCOMPARE(after.contains(QLatin1String("Ghost")), !registryCleaned);
    QVERIFY(after.contains(QLatin1String("Kept")));
    QStringList written = backups.entryList(QDir::Files);
    for (const QString& name : backupsBefore)
        written.removeOne(name);
    // One backup for a registry clean, and none for a dry run or a failed backup.
    QCOMPARE(written.size(), registryCleaned ? 1 : 0);

    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("engine")).toString(), QStringLiteral("all"));
    QCOMPARE(json.value(QStringLiteral("dryRun")).toBool(), !yes);
    // Two shader files and two registry entries: 4 when both parts ran, 2 when the backup failed,
    // 0 without --yes.
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), (junkCleaned ? 2 : 0) + (registryCleaned ? 2 : 0));
    // Also 0 in the row with the failed backup: the registry entries were not attempted, and the
    // cause stands in the engine's error field.
    QCOMPARE(json.value(QStringLiteral("failedCount")).toInt(), 0);
    QCOMPARE(qint64(json.value(QStringLiteral("freedBytes")).toDouble()), junkCleaned ? qint64(700) : qint64(0));
    const QString backupPath = json.value(QStringLiteral("backupPath")).toString();
    if (registryCleaned)
        QCOMPARE(backupPath, backups.filePath(written.first()));
    else
        QVERIFY(backupPath.isEmpty());

    const QJsonArray engines = json.value(QStringLiteral("engines")).toArray();
    // An engine with nothing to do is still listed, so the array has three parts in a fixed order.
    QCOMPARE(engines.size(), 3);
    const QStringList names{QStringLiteral("junk"), QStringLiteral("browser"), QStringLiteral("registry")};
    // What each engine has selected. -1 leaves the junk count unchecked when no --only is given,
    // because the scan's own marks then decide it.
    const int selected[] = {only ? 2 : -1, 0, 2};
    // Compared only in the rows with --yes. Those also use --only without a browser category,
    // hence notSelected for the browser.
    const QString status[] = {QStringLiteral("cleaned"), QStringLiteral("notSelected"),
                              unwritableBackup ? QStringLiteral("error") : QStringLiteral("cleaned")};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject engine = engines[i].toObject();
        QCOMPARE(engine.value(QStringLiteral("engine")).toString(), names[i]);
        if (selected[i] >= 0)
            QCOMPARE(engine.value(QStringLiteral("selectedCount")).toInt(), selected[i]);
        if (yes)
            QCOMPARE(engine.value(QStringLiteral("status")).toString(), status[i]);
    }
    const QJsonObject registry = engines[2].toObject();
    QCOMPARE(registry.value(QStringLiteral("cleanedCount")).toInt(), registryCleaned ? 2 : 0);
    // The engine's part and the totals name the same backup, or both name none.
    QCOMPARE(registry.value(QStringLiteral("backupPath")).toString(), backupPath);
    if (unwritableBackup) {
        QVERIFY(!registry.value(QStringLiteral("error")).toString().isEmpty());
        QVERIFY2(run.err.contains("registry: "), run.err.constData());
    }
    if (!yes) {
        // The scan's marks: every shader file and both registry entries.
        bool shaders = false;
        for (const QJsonValue& category : engines[0].toObject().value(QStringLiteral("categories")).toArray())
            shaders |= category.toObject().value(QStringLiteral("id")).toString() == QLatin1String("directx_cache")
                       && category.toObject().value(QStringLiteral("selected")).toBool();
        QVERIFY(shaders);
        return;
    }
    // As a last step the backup of the combined clean has to restore the registry completely, just
    // like one made by clean registry.
    if (registryCleaned) {
        const Run restore = cli({QStringLiteral("registry"), QStringLiteral("import"), backupPath});
        QCOMPARE(restore.exitCode, 0);
        QCOMPARE(PortableRegistry(registryFile).toText(), original);
    }
}

// editor.exe and helper.exe exist, while gone.exe and gone-too.exe are never made. The Uninstall
// entry and EditorAgent point to the same program, which ties the two together. Helper stands in
// both Run keys, so its name alone is ambiguous. A failed step gives a null string.
QString TestCli::makeStartupFixture()
{
    const QString apps = TestSandbox::current()->path(QStringLiteral("cli-startup/Apps"));
    QDir(apps).removeRecursively();
    // The startup code is only asked whether the program is there, so two bytes of content are
    // enough.
    if (!TestSandbox::writeFile(apps + QStringLiteral("/editor.exe"), "MZ")
        || !TestSandbox::writeFile(apps + QStringLiteral("/helper.exe"), "MZ"))
        return QString();
    // Turns a file name into an absolute native path, escaped for use inside a quoted .reg string.
    const auto path = [&](const char* name) { return RegFile::escape(QDir::toNativeSeparators(apps + QLatin1Char('/') + QLatin1String(name))); };
    // The three-argument arg() below replaces all places in one pass, so a percent sign in a path
    // is not taken for another place.
    const QString fixture = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{Editor}]\r\n"
        "\"DisplayName\"=\"Quill Editor\"\r\n"
        "\"DisplayIcon\"=\"%1\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
        "\"Helper\"=\"\\\"%2\\\" --machine\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
        "\"EditorAgent\"=\"\\\"%1\\\" /agent\"\r\n"
        "\"Helper\"=\"\\\"%2\\\" --user\"\r\n"
        "\"Ghost\"=\"\\\"%3\\\" /min\"\r\n\r\n")
                                .arg(path("editor.exe"), path("helper.exe"), path("gone.exe"));
    const QString registryFile = PortableRegistry::defaultFilePath();
    if (!TestSandbox::writeFile(registryFile, RegFile::encode(fixture)))
        return QString();
    const QString userFolder = StartupManager::userStartupFolder();
    // A switch or removal in an earlier test may have changed the folder, and the entry list is
    // compared in full.
    QDir(userFolder).removeRecursively();
    if (!TestSandbox::writeFile(userFolder + QStringLiteral("/notes.cmd"), "@echo off")
        || !QFile::link(apps + QStringLiteral("/gone-too.exe"), userFolder + QStringLiteral("/Old Tool.lnk")))
        return QString();
    return PortableRegistry(registryFile).toText();
}

// Turns an entry into source|name|program|found or missing|on or off|keyName, for example
// hkcu-run|Helper|helper.exe|found|on|-. The program is cut to its file name, so the lines do not
// depend on where the sandbox lies; a dash stands for an entry that belongs to no listed program.
QStringList TestCli::listedEntries()
{
    const Run run = cli({QStringLiteral("startup"), QStringLiteral("list"), QStringLiteral("--json")});
    // A failed run gives its error text as the single line, so the comparison in the test fails
    // and shows the reason.
    if (run.exitCode != 0)
        return {QString::fromUtf8(run.err)};
    QStringList lines;
    for (const QJsonValue& value : QJsonDocument::fromJson(run.out).object().value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        lines << QStringList{entry.value(QStringLiteral("source")).toString(), entry.value(QStringLiteral("name")).toString(),
                             QFileInfo(entry.value(QStringLiteral("exePath")).toString()).fileName(),
                             entry.value(QStringLiteral("exists")).toBool() ? QStringLiteral("found") : QStringLiteral("missing"),
                             entry.value(QStringLiteral("enabled")).toBool() ? QStringLiteral("on") : QStringLiteral("off"),
                             entry.contains(QStringLiteral("keyName")) ? entry.value(QStringLiteral("keyName")).toString()
                                                                      : QStringLiteral("-")}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

// Checks both lists in the output: the installed programs with their startup state, and the single
// entries of the registry and the Startup folder.
void TestCli::startupEntriesListed()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build lists the real registry; registry fixtures apply to the portable registry only");
#else
    QVERIFY(!makeStartupFixture().isEmpty());
    const Run run = cli({QStringLiteral("startup"), QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // The programs as before: the editor has an entry that is on.
    const QJsonArray apps = json.value(QStringLiteral("apps")).toArray();
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps[0].toObject().value(QStringLiteral("keyName")).toString(), QStringLiteral("{Editor}"));
    QCOMPARE(apps[0].toObject().value(QStringLiteral("inStartup")).toBool(), true);

    // EditorAgent alone carries a keyName, as its program is the one with an Uninstall entry.
    // Ghost and Old Tool.lnk are listed although their programs are missing.
    const QStringList expected{
        "hkcu-run|EditorAgent|editor.exe|found|on|{Editor}",
        "hkcu-run|Helper|helper.exe|found|on|-",
        "hkcu-run|Ghost|gone.exe|missing|on|-",
        "hklm-run|Helper|helper.exe|found|on|-",
        "user-startup|Old Tool.lnk|gone-too.exe|missing|on|-",
        "user-startup|notes.cmd|notes.cmd|found|on|-",
    };
    QStringList listed = listedEntries();
    QStringList sorted = expected;
    // Within one location the registry or the folder decides the order.
    std::sort(listed.begin(), listed.end());
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(listed, sorted);
    // Taken in the order printed, not sorted: the user's Run key has to come first, with
    // EditorAgent at its head.
    const QJsonObject first = json.value(QStringLiteral("entries")).toArray().first().toObject();
    QVERIFY(first.value(QStringLiteral("command")).toString().endsWith(QLatin1String("\" /agent")));
#endif
}

// off lists, as source|name, the entries that have to be off after the command; the fixture starts
// with all of them on.
void TestCli::startupSwitchBySource_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("off");
    QTest::newRow("one of two, by its source")
        << QStringList{"disable", "Helper", "--source", "hklm-run"} << 0 << QStringList{"hklm-run|Helper"};
    // Neither the name nor the source depends on case.
    QTest::newRow("the other one") << QStringList{"disable", "helper", "--source", "HKCU-RUN"} << 0
                                   << QStringList{"hkcu-run|Helper"};
    // Helper stands in two sources, so the name alone is refused as a usage error and neither
    // entry is switched.
    QTest::newRow("two of that name") << QStringList{"disable", "Helper"} << 2 << QStringList();
    // The source is valid but holds no such entry: code 3, not 2.
    QTest::newRow("none of that name in the source")
        << QStringList{"disable", "Helper", "--source", "hklm-run32"} << 3 << QStringList();
    QTest::newRow("an entry by its name") << QStringList{"disable", "Ghost"} << 0 << QStringList{"hkcu-run|Ghost"};
    // The display name is the file name without .lnk, while the list shows the full file name.
    QTest::newRow("a folder item by its display name")
        << QStringList{"disable", "Old Tool"} << 0 << QStringList{"user-startup|Old Tool.lnk"};
    // The name of an installed program stands for its entries, here just EditorAgent.
    QTest::newRow("a program switches all its entries")
        << QStringList{"disable", "Quill Editor"} << 0 << QStringList{"hkcu-run|EditorAgent"};
    QTest::newRow("a program's entry by its source")
        << QStringList{"disable", "Quill Editor", "--source", "hkcu-run"} << 0 << QStringList{"hkcu-run|EditorAgent"};
}

// Switches one entry, reads the state back through a second run of the program, and then makes
// sure that the rest of the registry kept its text.
void TestCli::startupSwitchBySource()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build switches the real registry; registry fixtures apply to the portable registry only");
#else
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, off);
    const QString before = makeStartupFixture();
    QVERIFY(!before.isEmpty());
    const QString registryFile = PortableRegistry::defaultFilePath();
    const Run run = cli(QStringList{QStringLiteral("startup")} + arguments);
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    QStringList switchedOff;
    // The on or off field is the last but one, followed by a dash or a key name in braces.
    // Matching it together with its neighbour keeps an entry's name from being mistaken for it.
    // The first two fields are then kept, as in hklm-run|Helper.
    for (const QString& line : listedEntries())
        if (line.endsWith(QLatin1String("|off|-")) || line.contains(QLatin1String("|off|{")))
            switchedOff << line.section(QLatin1Char('|'), 0, 1);
    QCOMPARE(switchedOff, off);
    // A switch writes a StartupApproved value only, never the Run value.
    const QString after = PortableRegistry(registryFile).toText();
    // The StartupApproved key and the keys made above it.
    const QString approved = QStringLiteral("\\CurrentVersion\\Explorer");
    // Drops the sections whose key contains the Explorer path. A line starting with a bracket
    // begins a section and decides for the lines up to the next one; the header before the first
    // section is kept.
    const auto withoutApproved = [&](const QString& text) {
        QStringList kept;
        bool skipping = false;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1Char('[')))
                skipping = line.contains(approved);
            if (!skipping)
                kept << line;
        }
        return kept.join(QStringLiteral("\n"));
    };
    QCOMPARE(withoutApproved(after), withoutApproved(before));
    // A refused switch changes nothing at all.
    QCOMPARE(after != before, exitCode == 0);
#endif
}

// Takes three steps on one fixture: a refused backup, a registry entry removed and restored, and a
// folder item removed with a copy kept.
void TestCli::startupRemoveBacksUpFirst()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build changes the real registry; registry fixtures apply to the portable registry only");
#else
    const QString original = makeStartupFixture();
    QVERIFY(!original.isEmpty());
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QString backup = TestSandbox::current()->path(QStringLiteral("cli-startup/ghost.reg"));
    QFile::remove(backup);

    // An existing backup file is refused and nothing changes.
    QVERIFY(TestSandbox::writeFile(backup, "keep me"));
    Run run = cli({QStringLiteral("startup"), QStringLiteral("remove"), QStringLiteral("Ghost"), QStringLiteral("--backup"), backup});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("already exists"), run.err.constData());
    QCOMPARE(PortableRegistry(registryFile).toText(), original);
    QFile kept(backup);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    // Closed before the removal, since an open file cannot be deleted on some systems.
    kept.close();
    // The same path is used again next, and this time the program has to find it free.
    QVERIFY(QFile::remove(backup));

    run = cli({QStringLiteral("startup"), QStringLiteral("remove"), QStringLiteral("Ghost"), QStringLiteral("--backup"),
               backup, QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("backupPath")).toString(), backup);
    // Ghost was given without a source. The name occurs once, so the program finds the source and
    // reports it.
    QCOMPARE(json.value(QStringLiteral("removed")).toObject().value(QStringLiteral("source")).toString(), QStringLiteral("hkcu-run"));
    QVERIFY(!PortableRegistry(registryFile).toText().contains(QLatin1String("Ghost")));
    QVERIFY(!listedEntries().join(QLatin1Char('\n')).contains(QLatin1String("Ghost")));
    run = cli({QStringLiteral("registry"), QStringLiteral("import"), backup});
    QCOMPARE(run.exitCode, 0);
    // The import brings the value back in its old place with its old data; otherwise the whole
    // text would differ.
    QCOMPARE(PortableRegistry(registryFile).toText(), original);

    // A folder item goes after its copy in the backups folder.
    const QDir backups(Identity::backupsDir());
    // Old Tool.lnk points to a file that does not exist. QDir::Files leaves out such broken links,
    // and QDir::System adds them.
    const QStringList before = backups.entryList(QDir::Files | QDir::System);
    run = cli({QStringLiteral("startup"), QStringLiteral("remove"), QStringLiteral("Old Tool"), QStringLiteral("--source"),
               QStringLiteral("user-startup")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Asks for the link itself. exists() would follow it to the missing target and be false
    // whether or not the link was removed.
    QVERIFY(!QFileInfo(StartupManager::userStartupFolder() + QStringLiteral("/Old Tool.lnk")).isSymLink());
    QStringList written = backups.entryList(QDir::Files | QDir::System);
    for (const QString& name : before)
        written.removeOne(name);
    QCOMPARE(written.size(), 1);
    QVERIFY(written.first().endsWith(QLatin1String(".lnk")));
    // The backup has to be a copy of the link, not of what it points to, which does not exist
    // here.
    QVERIFY(QFileInfo(backups.filePath(written.first())).isSymLink());
#endif
}

// The expected text is the tree flattened by largeTree(). The root has 70 + 100 + 200 + 1000 +
// 2000 = 3370 bytes in 5 files. By default the tree ends three levels down, at er, whose totals
// still include the file in est below it.
void TestCli::largeTree_data()
{
    QTest::addColumn<QStringList>("depthArguments");
    QTest::addColumn<QString>("expected");
    // Folder: size, files, then the children, largest first; a folder
    // holding no file has no totals to show.
    QTest::newRow("default depth") << QStringList()
                                   << "cli-tree 3370 5 (b 3000 2 (deep 2000 1 (er 2000 1 ())) a 300 2 (x 200 1 ()))";
    // Folders below the limit are not shown, yet their files stay in the totals: b still has 3000
    // bytes, 2000 of them from deep.
    QTest::newRow("depth 1") << QStringList{"--depth", "1"} << "cli-tree 3370 5 (b 3000 2 () a 300 2 ())";
    // The root's totals alone, without children.
    QTest::newRow("depth 0") << QStringList{"--depth", "0"} << "cli-tree 3370 5 ()";
}

void TestCli::largeTree()
{
    QFETCH(QStringList, depthArguments);
    QFETCH(QString, expected);
    const QString root = TestSandbox::current()->path(QStringLiteral("cli-tree"));
    // The totals are exact, so nothing from the row before may remain.
    QDir(root).removeRecursively();
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/top.bin"), QByteArray(70, 't')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/a/one"), QByteArray(100, 'a')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/a/x/two"), QByteArray(200, 'a')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/b/one"), QByteArray(1000, 'b')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/b/deep/er/est/two"), QByteArray(2000, 'b')));
    // An empty folder, which must not appear in the tree.
    QVERIFY(TestSandbox::makeDir(root + QStringLiteral("/c")));
    const Run run = cli(QStringList{QStringLiteral("scan"), QStringLiteral("large"), root, QStringLiteral("--tree"),
                                    QStringLiteral("--json")}
                        + depthArguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonArray roots = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("roots")).toArray();
    QCOMPARE(roots.size(), 1);
    // Writes a node as name, size, files and its children in brackets, calling itself for each
    // child. It is a std::function because a lambda held in auto cannot name itself. Children keep
    // the order of the JSON, so the comparison also checks that the largest comes first.
    const std::function<QString(const QJsonObject&, const QString&)> flat = [&](const QJsonObject& node, const QString& parent) {
        const QString path = node.value(QStringLiteral("path")).toString();
        // A child is named by its path below the parent, so /r/b/deep under /r/b becomes deep. One
        // hung under the wrong folder would show a different text.
        QString text = parent.isEmpty() ? QFileInfo(path).fileName() : path.mid(parent.size() + 1);
        text += QStringLiteral(" %1 %2 (")
                    .arg(qint64(node.value(QStringLiteral("size")).toDouble()))
                    .arg(qint64(node.value(QStringLiteral("files")).toDouble()));
        QStringList children;
        for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray())
            children << flat(child.toObject(), path);
        return text + children.join(QLatin1Char(' ')) + QLatin1Char(')');
    };
    QCOMPARE(roots[0].toObject().value(QStringLiteral("path")).toString(), QDir::cleanPath(root));
    QCOMPARE(flat(roots[0].toObject(), QString()), expected);
}

// The browser counts as running in each row. Without --force its cache is left alone, and with
// --yes that gives exit code 1, because something asked for was not done.
void TestCli::runningBrowserSkipped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("deleted");
    const QStringList browser{"clean", "browser", "--only", "google_chrome_cache", "--json"};
    const QStringList all{"clean", "all", "--only", "google_chrome_cache", "--json"};
    // Without --yes nothing was to be deleted, so skipping the browser is no failure, though it is
    // still reported.
    QTest::newRow("browser, listing") << browser << false << 0 << false;
    QTest::newRow("browser, with --yes") << browser + QStringList{"--yes"} << false << 1 << false;
    QTest::newRow("browser, with --force") << browser + QStringList{"--yes", "--force"} << true << 0 << true;
    QTest::newRow("all, with --yes") << all + QStringList{"--yes"} << false << 1 << false;
    QTest::newRow("all, with --force") << all + QStringList{"--yes", "--force"} << true << 0 << true;
}

void TestCli::runningBrowserSkipped()
{
#ifdef Q_OS_WIN
    QSKIP("no stand-in process under a browser's program name can be started under Wine");
#else
    QFETCH(QStringList, arguments);
    QFETCH(bool, force);
    QFETCH(int, exitCode);
    QFETCH(bool, deleted);
    const QString sleeper = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    if (sleeper.isEmpty())
        QSKIP("no sleep program to run under the browser's program name");
    // A process under Chrome's program name, as the process list sees it.
    const QString chrome = TestSandbox::current()->path(QStringLiteral("cli-browser/chrome.exe"));
    QDir().mkpath(QFileInfo(chrome).absolutePath());
    // QFile::copy() does not replace an existing file, and the row before has left its copy here.
    QFile::remove(chrome);
    QVERIFY(QFile::copy(sleeper, chrome));
    QProcess running;
    // 60 seconds, so that the process is still there when the program looks for it; the guard
    // below ends it sooner.
    running.start(chrome, {QStringLiteral("60")});
    QVERIFY(running.waitForStarted());
    // A failed check returns from the test at once. The guard ends the process on that way out
    // too, so it cannot make the next row see a running browser by mistake.
    const auto stop = qScopeGuard([&] {
        running.kill();
        running.waitForFinished();
    });
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Google/Chrome/User Data/Default/Cache/data_0");
    // Written anew for each row, since the rows with --force delete it.
    QVERIFY(TestSandbox::writeFile(cache, QByteArray(512, 'c')));

    const Run run = cli(arguments);
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    QCOMPARE(!QFile::exists(cache), deleted);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray skipped = json.value(QStringLiteral("skippedBrowsers")).toArray();
    // With --force the array is there but empty; otherwise it names the browser by its key, not
    // its display name.
    QCOMPARE(skipped, force ? QJsonArray() : QJsonArray{QStringLiteral("google_chrome")});
    QCOMPARE(run.err.contains("Google Chrome is running"), !force);
    // A skipped browser adds nothing to the selection, even though its cache file exists and its
    // category was chosen.
    if (!force)
        QCOMPARE(json.value(QStringLiteral("selectedCount")).toInt(), 0);
    // In the rows that skip the browser the file is still there, and a later scan would count it.
    QFile::remove(cache);
#endif
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it for the slots to be found.
QUILLMONT_TEST_MAIN(TestCli)
#include "tst_cli.moc"
