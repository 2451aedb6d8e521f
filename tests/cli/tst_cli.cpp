#include "core/identity.h"
#include "core/portableregistry.h"
#include "core/regfile.h"
#include "cleaners/junk/junkcleaner.h"
#include "largefiles/largefilescanner.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

// Drives the built quillmont-cli on fixtures in the sandbox; the child
// inherits the sandboxed environment.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void badUsage_data();
    void badUsage();
    void helpAndVersion();
    void junkScanJsonMatchesEngine();
    void cleanOnlyWithoutYesDeletesNothing();
    void cleanOnlyWithYesDeletesExactlyTheChosenCategories();
    void largeScanAgreesWithScanner();
    void rulesListing();
    void registryCleanBackupRestores();
    void commandHelp_data();
    void commandHelp();
    void cleanAll_data();
    void cleanAll();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Run cli(const QStringList& arguments);
    void makeJunkFixture();
    // Broken App Paths and Run entries beside one that is fine; returns the
    // registry as text.
    QString makeRegistryFixture();

    QString m_program;
    QString m_tempDir;
    QString m_shaderDir;
};

void TestCli::initTestCase()
{
    Identity::apply();
    m_program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/quillmont-cli");
#ifdef Q_OS_WIN
    m_program += QStringLiteral(".exe");
#endif
    QVERIFY2(QFileInfo::exists(m_program), qPrintable(m_program));
    m_tempDir = QDir::tempPath() + QStringLiteral("/cli-junk");
    m_shaderDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/D3DSCache");
}

TestCli::Run TestCli::cli(const QStringList& arguments)
{
    QProcess process;
    process.start(m_program, arguments);
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void TestCli::makeJunkFixture()
{
    QDir(m_tempDir).removeRecursively();
    QDir(m_shaderDir).removeRecursively();
    QVERIFY(TestSandbox::writeFile(m_tempDir + QStringLiteral("/a.tmp"), QByteArray(100, 'a')));
    QVERIFY(TestSandbox::writeFile(m_tempDir + QStringLiteral("/sub/b.tmp"), QByteArray(200, 'b')));
    QVERIFY(TestSandbox::writeFile(m_shaderDir + QStringLiteral("/shader.bin"), QByteArray(300, 's')));
    QVERIFY(TestSandbox::writeFile(m_shaderDir + QStringLiteral("/deep/more.bin"), QByteArray(400, 'm')));
}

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
    return PortableRegistry(registryFile).toText();
}

void TestCli::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList{"polish", "junk"};
    QTest::newRow("unknown engine") << QStringList{"scan", "cookies"};
    QTest::newRow("unknown option") << QStringList{"scan", "junk", "--fast"};
    QTest::newRow("option for another command") << QStringList{"scan", "junk", "--yes"};
    QTest::newRow("bad size") << QStringList{"scan", "large", ".", "--min-size", "12X"};
    QTest::newRow("size without value") << QStringList{"scan", "large", ".", "--min-size"};
    QTest::newRow("large without folder") << QStringList{"scan", "large"};
    QTest::newRow("junk id unknown") << QStringList{"clean", "junk", "--only", "temp_files,no_such_rule"};
    QTest::newRow("browser id without key") << QStringList{"clean", "browser", "--only", "cache"};
    QTest::newRow("registry id unknown") << QStringList{"clean", "registry", "--only", "invalid_everything"};
    QTest::newRow("backup for junk") << QStringList{"clean", "junk", "--backup", "x.reg"};
    QTest::newRow("backup and no-backup") << QStringList{"clean", "registry", "--backup", "x.reg", "--no-backup"};
    QTest::newRow("startup without action") << QStringList{"startup"};
    QTest::newRow("rules for registry") << QStringList{"rules", "registry"};
    QTest::newRow("clean all id unknown") << QStringList{"clean", "all", "--only", "directx_cache,no_such_id"};
    QTest::newRow("clean all with a word more") << QStringList{"clean", "all", "junk"};
    QTest::newRow("clean all with a scan option") << QStringList{"clean", "all", "--items"};
    QTest::newRow("clean all backup and no-backup") << QStringList{"clean", "all", "--backup", "x.reg", "--no-backup"};
    QTest::newRow("option given twice") << QStringList{"clean", "junk", "--json", "--json"};
    QTest::newRow("value for a flag") << QStringList{"scan", "junk", "--json=yes"};
}

void TestCli::badUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("Usage:"), run.err.constData());
}

void TestCli::helpAndVersion()
{
    Run run = cli({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("quillmont-cli scan junk|browser|registry"));
    run = cli({QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), QByteArray("quillmont-cli 1.0.0"));
}

void TestCli::junkScanJsonMatchesEngine()
{
    makeJunkFixture();
    const Run run = cli({QStringLiteral("scan"), QStringLiteral("junk"), QStringLiteral("--json"), QStringLiteral("--items")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("engine")).toString(), QStringLiteral("junk"));

    JunkCleaner engine;
    engine.loadRules(QStringLiteral(":/rules/junk_rules.json"));
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);
    engine.startScan();
    QVERIFY(finished.wait(60000));
    const ScanResult& result = engine.result();

    QCOMPARE(json.value(QStringLiteral("totalCount")).toInt(), result.totalCount());
    QCOMPARE(qint64(json.value(QStringLiteral("totalSize")).toDouble()), result.totalSize());
    QCOMPARE(json.value(QStringLiteral("selectedCount")).toInt(), result.selectedCount());
    const QJsonArray categories = json.value(QStringLiteral("categories")).toArray();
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
        QCOMPARE(paths, expectedPaths);
    }
    bool sawShaders = false;
    for (const QJsonValue& category : categories)
        sawShaders |= category.toObject().value(QStringLiteral("id")).toString() == QLatin1String("directx_cache");
    QVERIFY(sawShaders);
}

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
    QCOMPARE(json.value(QStringLiteral("selectedCount")).toInt(), 2);
    QCOMPARE(qint64(json.value(QStringLiteral("selectedSize")).toDouble()), qint64(700));
}

void TestCli::cleanOnlyWithYesDeletesExactlyTheChosenCategories()
{
    makeJunkFixture();
    const Run run = cli({QStringLiteral("clean"), QStringLiteral("junk"), QStringLiteral("--only"),
                         QStringLiteral("directx_cache"), QStringLiteral("--yes"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!QFileInfo::exists(m_shaderDir + QStringLiteral("/shader.bin")));
    QVERIFY(!QFileInfo::exists(m_shaderDir + QStringLiteral("/deep/more.bin")));
    QVERIFY(QFileInfo::exists(m_tempDir + QStringLiteral("/a.tmp")));
    QVERIFY(QFileInfo::exists(m_tempDir + QStringLiteral("/sub/b.tmp")));
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("failedCount")).toInt(), 0);
    QCOMPARE(qint64(json.value(QStringLiteral("freedBytes")).toDouble()), qint64(700));
}

void TestCli::largeScanAgreesWithScanner()
{
    const QString root = TestSandbox::current()->path(QStringLiteral("cli-large"));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/big.mp4"), QByteArray(3000, 'v')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/sub/bigger.zip"), QByteArray(5000, 'z')));
    QVERIFY(TestSandbox::writeFile(root + QStringLiteral("/small.txt"), QByteArray(10, 't')));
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
    QCOMPARE(json.value(QStringLiteral("totalSize")).toInt(), 10048);

    const QJsonArray files = json.value(QStringLiteral("files")).toArray();
    QStringList names;
    for (const QJsonValue& file : files)
        names << file.toObject().value(QStringLiteral("name")).toString();
    QCOMPARE(names, (QStringList{QStringLiteral("bigger.zip"), QStringLiteral("big.mp4"), QStringLiteral("exact")}));
    QCOMPARE(files[0].toObject().value(QStringLiteral("type")).toString(), QStringLiteral("archive"));
    QStringList scannerNames;
    for (const LargeFileInfo& info : scanner.results())
        scannerNames << info.fileName;
    scannerNames.sort();
    names.sort();
    QCOMPARE(names, scannerNames);
}

void TestCli::rulesListing()
{
    Run run = cli({QStringLiteral("rules"), QStringLiteral("junk"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("rules")).toArray().size(), 25);
    run = cli({QStringLiteral("rules"), QStringLiteral("browser"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("rules")).toArray().size(), 23);
}

void TestCli::registryCleanBackupRestores()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build cleans the real registry; registry fixtures apply to the portable registry only");
#else
    const QString registryFile = PortableRegistry::defaultFilePath();
    const QString original = makeRegistryFixture();
    QVERIFY(original.contains(QLatin1String("gone.exe")));

    const QString backup = TestSandbox::current()->path(QStringLiteral("cli-backup/restore.reg"));
    QDir().mkpath(QFileInfo(backup).absolutePath());
    Run run = cli({QStringLiteral("clean"), QStringLiteral("registry"), QStringLiteral("--yes"),
                   QStringLiteral("--backup"), backup, QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("backupPath")).toString(), backup);
    const QString cleaned = PortableRegistry(registryFile).toText();
    QVERIFY(!cleaned.contains(QLatin1String("gone.exe")));
    QVERIFY(!cleaned.contains(QLatin1String("Ghost")));

    run = cli({QStringLiteral("registry"), QStringLiteral("import"), backup});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(PortableRegistry(registryFile).toText(), original);

    run = cli({QStringLiteral("registry"), QStringLiteral("import"), TestSandbox::current()->path(QStringLiteral("missing.reg"))});
    QCOMPARE(run.exitCode, 3);
#endif
}

void TestCli::commandHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("scan") << QStringList{"scan", "registry", "--help"}
                          << "scan junk|browser|registry [--json] [--items]" << QStringList{"--json", "--items"};
    QTest::newRow("scan large") << QStringList{"scan", "large", "--help"}
                                << "scan large PATH... [--min-size SIZE] [--json]"
                                << QStringList{"--json", "--min-size SIZE"};
    QTest::newRow("clean all") << QStringList{"clean", "all", "--help"}
                               << "clean all [--only ID,ID...] [--backup FILE | --no-backup] [--yes] [--json]"
                               << QStringList{"--json", "--only ID,ID...", "--backup FILE", "--no-backup", "--yes"};
    QTest::newRow("registry import") << QStringList{"registry", "import", "--help"} << "registry import FILE"
                                     << QStringList();
}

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
    for (const QString& option : options)
        QVERIFY2(text.contains(QStringLiteral("\n  ") + option + QLatin1Char(' ')), qPrintable(option));
    QCOMPARE(text.count(QStringLiteral("\n  --")), options.size());
}

void TestCli::cleanAll_data()
{
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("unwritableBackup");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the scan's marks, without --yes") << false << false << false << 0;
    QTest::newRow("chosen categories, without --yes") << true << false << false << 0;
    QTest::newRow("chosen categories, with --yes") << true << true << false << 0;
    QTest::newRow("backup cannot be written") << true << true << true << 3;
}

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
    const bool junkCleaned = yes;
    const bool registryCleaned = yes && !unwritableBackup;

    // Junk first, the registry after its backup; the rest stays.
    QCOMPARE(QFileInfo::exists(m_shaderDir + QStringLiteral("/shader.bin")), !junkCleaned);
    QCOMPARE(QFileInfo::exists(m_shaderDir + QStringLiteral("/deep/more.bin")), !junkCleaned);
    QVERIFY(QFileInfo::exists(m_tempDir + QStringLiteral("/a.tmp")) || !only);
    const QString after = PortableRegistry(registryFile).toText();
    QCOMPARE(after.contains(QLatin1String("gone.exe")), !registryCleaned);
    QCOMPARE(after.contains(QLatin1String("Ghost")), !registryCleaned);
    QVERIFY(after.contains(QLatin1String("Kept")));
    QStringList written = backups.entryList(QDir::Files);
    for (const QString& name : backupsBefore)
        written.removeOne(name);
    QCOMPARE(written.size(), registryCleaned ? 1 : 0);

    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("engine")).toString(), QStringLiteral("all"));
    QCOMPARE(json.value(QStringLiteral("dryRun")).toBool(), !yes);
    QCOMPARE(json.value(QStringLiteral("cleanedCount")).toInt(), (junkCleaned ? 2 : 0) + (registryCleaned ? 2 : 0));
    QCOMPARE(json.value(QStringLiteral("failedCount")).toInt(), 0);
    QCOMPARE(qint64(json.value(QStringLiteral("freedBytes")).toDouble()), junkCleaned ? qint64(700) : qint64(0));
    const QString backupPath = json.value(QStringLiteral("backupPath")).toString();
    if (registryCleaned)
        QCOMPARE(backupPath, backups.filePath(written.first()));
    else
        QVERIFY(backupPath.isEmpty());

    const QJsonArray engines = json.value(QStringLiteral("engines")).toArray();
    QCOMPARE(engines.size(), 3);
    const QStringList names{QStringLiteral("junk"), QStringLiteral("browser"), QStringLiteral("registry")};
    const int selected[] = {only ? 2 : -1, 0, 2};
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
    if (registryCleaned) {
        const Run restore = cli({QStringLiteral("registry"), QStringLiteral("import"), backupPath});
        QCOMPARE(restore.exitCode, 0);
        QCOMPARE(PortableRegistry(registryFile).toText(), original);
    }
}

QUILLMONT_TEST_MAIN(TestCli)
#include "tst_cli.moc"
