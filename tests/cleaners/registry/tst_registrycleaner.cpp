/*
 * Drives RegistryCleaner against a PortableRegistry, with a sandbox folder supplying the files
 * that registry entries point to. A test installs a backend through Registry::setBackend, lets the
 * cleaner scan it or fills cleaner.result() by hand, starts the work and waits on engine signals,
 * then compares findings, registry content, log lines and backup bytes with exact expectations.
 * The backend is one per process, so a test that works on registry content installs its own before
 * it starts the cleaner. Tests hold raw pointers into that backend, to be used only until the next
 * setBackend. Paths are judged against the files and the four environment variables that
 * initTestCase sets up once for the whole run.
 */
#include "core/logger.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "cleaners/registry/registrycleaner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <atomic>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "support/logcapture.h"
#include "support/programtranslation.h"
#include "support/testmain.h"

// Lets a CleanItem travel through a test data column, as addColumn and QFETCH in the entry address
// test need.
Q_DECLARE_METATYPE(CleanItem)

namespace {

// Key paths carry no hive: registry calls take the hive as a separate argument, while entry() and
// valueEntry() put its name in front as text. The scan test also appends to this one, so that
// kRunKey + "Once" forms the neighbouring key.
const QString kRunKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kFontsKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
const QString kAppPathsKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
const QString kSharedKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs");
const QString kMuiKey =
    QStringLiteral("SOFTWARE\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache");

// Callers pass forward slashes; text that must look like registry data goes through
// toNativeSeparators or nativeRoot() instead.
QString sandbox(const QString& relative)
{
    return TestSandbox::current()->path(relative);
}

// The sandbox root as registry data holds it.
QString nativeRoot()
{
    // On Unix the separators stay as they are, so a root of /tmp/s joined with "\\win" gives
    // /tmp/s\win. The path checks therefore have to cope with both separators in one path.
    return QDir::toNativeSeparators(TestSandbox::current()->root());
}

// Takes the text by value because QString::replace changes the string it is called on. The root
// goes in with single backslashes, unlike in useRegistry(), where the text still has to pass the
// importer.
QString withRoot(QString text)
{
    return text.replace(QLatin1String("@ROOT@"), nativeRoot());
}

// Carriage returns are dropped so that a fixture reads the same however its line ends are stored;
// backupTextIsExact puts them back where the bytes matter.
QString readFixture(const QString& name)
{
    QFile file(QStringLiteral(QUILLMONT_TEST_DATA "/registry/") + name);
    // A QVERIFY would not compile in a function that returns a value, so a fixture that cannot be
    // opened ends the whole run here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
}

// Loads a fixture registry (with @ROOT@ standing for the sandbox) as the
// registry of the process; returns it for direct inspection.
PortableRegistry* useRegistry(const QString& fixture = QString())
{
    auto registry = std::make_unique<PortableRegistry>();
    // Without a fixture name the registry starts empty, for tests that build their own content
    // with setValue.
    if (!fixture.isEmpty()) {
        // The import format escapes backslashes inside quoted strings, so the root must be doubled
        // before it goes in: C:\s becomes C:\\s in the text and is read back as C:\s.
        QString escapedRoot = nativeRoot();
        escapedRoot.replace(QLatin1String("\\"), QLatin1String("\\\\"));
        QString text = readFixture(fixture);
        text.replace(QLatin1String("@ROOT@"), escapedRoot);
        QString error;
        if (!Registry::importText(*registry, text, &error))
            qFatal("fixture %s: %s", qPrintable(fixture), qPrintable(error));
    }
    // Taken before the move, which empties the unique_ptr but leaves the object where it is. The
    // pointer does not own anything and is good only while this backend stays installed.
    PortableRegistry* raw = registry.get();
    Registry::setBackend(std::move(registry));
    return raw;
}

// Every key and value of the registry, order aside: what an import must give back.
void collect(const RegistryBackend& registry, RegistryHive hive, const QString& path, QStringList* out)
{
    // The key gets a line of its own before its values, so a key without values still counts and
    // its loss would show in a comparison.
    out->append(Registry::hiveName(hive) + QLatin1Char('\\') + path);
    QList<RegistryValue> values;
    registry.values(hive, path, &values);
    for (const RegistryValue& value : values) {
        // The data goes in as hex next to its type, so two values match only if their bytes agree,
        // whatever the type. Strings with odd endings and binary data are compared alike.
        out->append(QStringLiteral("%1\\%2 | %3 | %4 | %5")
                        .arg(Registry::hiveName(hive), path, value.name)
                        .arg(value.type)
                        .arg(QString::fromLatin1(value.data.toHex())));
    }
    // Walks the tree depth first. The hive root has an empty path, which must not produce a
    // leading backslash: "" and SOFTWARE give SOFTWARE, then SOFTWARE and Classes give
    // SOFTWARE\Classes.
    for (const QString& sub : registry.subKeys(hive, path))
        collect(registry, hive, path.isEmpty() ? sub : path + QLatin1Char('\\') + sub, out);
}

// Reads whichever backend is installed at the time of the call, so a snapshot before and one after
// a clean can be compared directly as lists.
QStringList snapshot()
{
    QStringList out;
    for (RegistryHive hive : {RegistryHive::LocalMachine, RegistryHive::CurrentUser, RegistryHive::ClassesRoot})
        collect(Registry::backend(), hive, QString(), &out);
    // Keys that were deleted and imported again may be listed at another place than before;
    // sorting takes that difference out of the comparison.
    out.sort(Qt::CaseInsensitive);
    return out;
}

// One line per category and item with every field the page and the clean use.
QStringList describe(const ScanResult& result)
{
    // Ticks are written as 1 and 0, which is how they appear in the expected lines of the scan
    // test.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList lines;
    for (const CleanCategory& category : result.categories) {
        lines << QStringList({category.id, category.name, category.description,
                              QString::number(category.riskLevel), flag(category.selected)})
                     .join(QLatin1String(" | "));
        for (const CleanItem& item : category.items) {
            // The two leading spaces tell items from categories. The kind of the entry and its
            // separate value name are not part of the line, so a change to those has to be caught
            // by the tests of entryAddress and of the clean.
            lines << QLatin1String("  ")
                    + QStringList({item.name, item.path, item.description, item.registryRoot, item.registryKey,
                                   QString::number(item.riskLevel), flag(item.selected), QString::number(item.size)})
                          .join(QLatin1String(" | "));
        }
    }
    return lines;
}

// What the log gained since it was constructed.
bool scan(RegistryCleaner& cleaner)
{
    // Starts a scan and runs the event loop until scanFinished arrives; false means that 20
    // seconds passed without it. A cancelled scan sends no such signal, so the cancel test waits
    // on ObservedCleaner::done instead.
    QSignalSpy finished(&cleaner, &CleanEngine::scanFinished);
    cleaner.startScan();
    return finished.wait(20000);
}

// A finding that names a key.
CleanItem entry(const QString& name, const QString& root, const QString& key, bool selected = true)
{
    // The root is free text and goes into the item as given: the tests pass both HKLM and
    // HKEY_LOCAL_MACHINE, as the scan itself reports both forms.
    CleanItem item(name, root + QLatin1Char('\\') + key, 0);
    item.registryRoot = root;
    item.registryKey = key;
    item.registryKind = CleanItem::RegistryKind::Key;
    item.selected = selected;
    return item;
}

// A finding that names one value of a key; as the scan makes it, its path
// is the key's.
CleanItem valueEntry(const QString& name, const QString& root, const QString& key, const QString& value,
                     bool selected = true)
{
    // For a value, registryKey holds key and value name in one string, while registryValue repeats
    // the name alone. That second copy shows where the key ends when the name has backslashes of
    // its own, as in SharedDLLs\C:\Shared\gone.dll.
    CleanItem item = entry(name, root, key + QLatin1Char('\\') + value, selected);
    // entry() has just built the path from the combined string, so it is cut back to the key here.
    item.path = root + QLatin1Char('\\') + key;
    item.registryKind = CleanItem::RegistryKind::Value;
    item.registryValue = value;
    return item;
}

// The lower-cased name serves as the id. The tick is written straight to the field, so the items
// keep the ticks they came with; tests rely on this for ticked items in an unticked category and
// the reverse.
CleanCategory category(const QString& name, const QList<CleanItem>& items, bool selected = true)
{
    CleanCategory result(name.toLower(), name);
    result.items = items;
    result.selected = selected;
    return result;
}

// Tells when the worker has left the scan or clean, for tests that have no
// final signal to wait for.
class ObservedCleaner : public RegistryCleaner
{
public:
    // The worker has to stop here, while this class is still whole. By the time a base destructor
    // runs, the member done is gone and the overrides below can no longer be reached, yet a
    // running worker would use both.
    ~ObservedCleaner() override { stopWorker(); }
    // Set by the worker and polled by the test, hence atomic. Nothing resets it, so an object can
    // observe one scan or clean.
    std::atomic<bool> done{false};

protected:
    void doScan() override
    {
        // The flag follows the base call, so once a test sees it, everything the scan does in that
        // call has been done, including the decision whether to report an end.
        RegistryCleaner::doScan();
        done = true;
    }
    void doClean() override
    {
        // Same order as for the scan: a test that has seen the flag can check that a log line or a
        // deletion did not happen.
        RegistryCleaner::doClean();
        done = true;
    }
};

// A registry with what the stand-in cannot hold or refuse: a value whose
// name holds a line break (as Windows allows), and a key whose deletion is
// denied.
class AwkwardRegistry : public PortableRegistry
{
public:
    // Both paths are to be set before the registry is used, since an empty one equals the path of
    // a hive root. Case does not matter in either comparison.
    QString oddKey;    // shows an extra value with a line break in its name
    QString deniedKey; // cannot be deleted

    // Listing, lookup and the test's expected texts all take the name from here, so they cannot
    // drift apart.
    static QString oddName() { return QStringLiteral("two\nlines"); }

    bool values(RegistryHive hive, const QString& path, QList<RegistryValue>* out) const override
    {
        const bool ok = PortableRegistry::values(hive, path, out);
        // The extra value is added only when the base call succeeded, so a key that does not exist
        // goes on being reported as such.
        if (ok && path.compare(oddKey, Qt::CaseInsensitive) == 0)
            out->append({oddName(), RegistryType::String, Registry::stringData(QStringLiteral("x"))});
        return ok;
    }
    std::optional<RegistryValue> value(RegistryHive hive, const QString& path, const QString& name) const override
    {
        // Answers for the odd name under whatever key is asked, unlike values(), which lists it
        // under oddKey alone. This lets a test flag the value below the Run key and have it found
        // there.
        if (name == oddName())
            return RegistryValue{name, RegistryType::String, Registry::stringData(QStringLiteral("x"))};
        return PortableRegistry::value(hive, path, name);
    }
    bool deleteKey(RegistryHive hive, const QString& path) override
    {
        // Refuses the way a backend reports failure: false, with the reason left as the last
        // error. The cleaner is expected to hand that very text on as the reason of the failure.
        if (path.compare(deniedKey, Qt::CaseInsensitive) == 0) {
            Registry::setLastError(QStringLiteral("access denied"));
            return false;
        }
        return PortableRegistry::deleteKey(hive, path);
    }
};

// The kind, type and bytes of whatever stands at path: what a refused
// backup must leave as it found it.
QString describePath(const QString& path)
{
    // QFileInfo looks through symbolic links, so a link to a FIFO is described by the FIFO behind
    // it.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("nothing");
    if (info.isDir())
        return QStringLiteral("folder");
    // This test must come before the open: opening a FIFO for reading would block until some other
    // process opened it for writing, and the test would hang.
    if (!info.isFile())
        return QStringLiteral("special");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    return QStringLiteral("file ") + QString::fromLatin1(file.readAll().toHex());
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first and
// cleanupTestCase last; a slot ending in _data fills the rows for the test of the same name. Most
// tests build their own cleaner and registry, so what they share is the sandbox files, the
// environment, the logger and the installed backend.
class TestRegistryCleaner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void pathExistsJudges_data();
    void pathExistsJudges();
    void commandExistsJudges_data();
    void commandExistsJudges();
    void entryAddressKeepsValueNamesWhole_data();
    void entryAddressKeepsValueNamesWhole();

    void scanFindsEveryKindAndSparesValidOnes();
    void scanOfEmptyRegistryFindsNothing();
    void comCheckStopsAfterThousandClasses();
    void cancelDuringComCheckKeepsEarlierSteps();

    void backupTextIsExact();
    void cleanCountsAndFallsBack();
    void cleanStopsWhenCancelledAfterThree();
    void cleanWithoutBackupPathWritesNoFile();
    void failedBackupDeletesNothing_data();
    void failedBackupDeletesNothing();
    void failedBackupReasonInTheUserLanguage();
    void backupOntoTheRegistryFileRefused_data();
    void backupOntoTheRegistryFileRefused();
    void cleanDeletesOnlyTheFlaggedKind_data();
    void cleanDeletesOnlyTheFlaggedKind();
    void entriesNotRemovedAreReportedWithTheirReason();
    void backupRestoresWhatTheCleanDeleted();

private:
    // One slot for each changed variable. The index ties it to the list of names in initTestCase
    // and again in cleanupTestCase, so both lists and this size have to change together.
    QByteArray m_savedEnv[4];
};

// Prepares what the path tests and scans judge against. Files named here are the ones that exist;
// the expectations count on names such as gone.exe, gone.dll and gone.ttf not being created.
void TestRegistryCleaner::initTestCase()
{
    // Many tests check log lines, so a logger without a file is reported here at once instead of
    // as a string of unrelated failures later.
    Logger::instance()->init(sandbox(QStringLiteral("logs")));
    QVERIFY(!Logger::instance()->filePath().isEmpty());

    // The content does not matter, only that the file is there. Vendor App has a space in its name
    // on purpose, for commands whose program path is not quoted.
    for (const char* file : {"apps/present.exe", "apps/present.dll", "apps/Vendor App/app.exe", "apps/tools/app.exe",
                             "win/Fonts/present.ttf", "win/System32/MsiExec.exe", "win/System32/sys.dll",
                             "bin/onpath.exe", "fonts/other.ttf"})
        QVERIFY(TestSandbox::writeFile(sandbox(QString::fromLatin1(file)), "x"));
    QVERIFY(TestSandbox::makeDir(sandbox(QStringLiteral("apps/folder"))));

    const char* names[] = {"WINDIR", "SYSTEMROOT", "PATH", "TEMP"};
    // The old values must be read before the first qputenv below overwrites them.
    for (int i = 0; i < 4; ++i)
        m_savedEnv[i] = qgetenv(names[i]);
    // The folders are pointed into the sandbox so that results do not depend on the machine:
    // %SystemRoot%\System32\sys.dll leads to win/System32/sys.dll, and a bare program name can
    // match bin/onpath.exe but nothing from the real search path.
    qputenv("WINDIR", QFile::encodeName(nativeRoot() + QStringLiteral("\\win")));
    qputenv("SYSTEMROOT", QFile::encodeName(nativeRoot() + QStringLiteral("\\win")));
    qputenv("PATH", QFile::encodeName(QDir::toNativeSeparators(sandbox(QStringLiteral("bin")))));
    // Points at apps, which is why %TEMP%\present.exe counts as existing in the path table.
    qputenv("TEMP", QFile::encodeName(nativeRoot() + QStringLiteral("\\apps")));
}

// The environment belongs to the process, so the saved values go back by the same index under
// which initTestCase stored them.
void TestRegistryCleaner::cleanupTestCase()
{
    const char* names[] = {"WINDIR", "SYSTEMROOT", "PATH", "TEMP"};
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], m_savedEnv[i]);
}

// Each row is a path as registry data may hold it and the verdict expected. False is what turns an
// entry into a finding, so the doubtful rows show which way the check leans.
void TestRegistryCleaner::pathExistsJudges_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("file") << "@ROOT@\\apps\\present.exe" << true;
    QTest::newRow("folder") << "@ROOT@\\apps\\folder" << true;
    QTest::newRow("missing") << "@ROOT@\\apps\\gone.exe" << false;
    // Enclosing quotes are not part of the path; the next row makes sure that quotes alone do not
    // make a path count as existing.
    QTest::newRow("quoted") << "\"@ROOT@\\apps\\present.exe\"" << true;
    QTest::newRow("quoted missing") << "\"@ROOT@\\apps\\gone.exe\"" << false;
    // A placeholder that cannot be resolved gives no file to look for. Such a path counts as
    // existing, so its entry is left alone rather than reported; the two rows after this follow
    // the same rule.
    QTest::newRow("%1") << "%1" << true;
    QTest::newRow("%X") << "%X" << true;
    QTest::newRow("unknown variable") << "%MyVar%\\x.exe" << true;
    // Variable names match whatever their case: %systemroot% gives the sandbox's win folder, and
    // System32\sys.dll is there.
    QTest::newRow("lower-case placeholder") << "%systemroot%\\System32\\sys.dll" << true;
    // A known variable is replaced first and the result is then really looked up, so a placeholder
    // does not spare the entry by itself.
    QTest::newRow("placeholder, missing file") << "%SystemRoot%\\System32\\gone.dll" << false;
    QTest::newRow("temp placeholder") << "%TEMP%\\present.exe" << true;
    // A name without a folder is searched for: onpath.exe lies in the sandbox's bin, the one
    // folder on PATH.
    QTest::newRow("bare name on PATH") << "onpath.exe" << true;
    // The search also tries the name with .exe added, so onpath finds bin/onpath.exe.
    QTest::newRow("bare name, .exe added") << "onpath" << true;
    // sys.dll is not on PATH; it is found because the system folder below WINDIR is searched as
    // well.
    QTest::newRow("bare name in system folder") << "sys.dll" << true;
    QTest::newRow("bare name nowhere") << "nowhere.exe" << false;
    // The file exists, but the space in front is taken as part of the path and not trimmed. The
    // startup item named Space in the scan test is reported for the same reason.
    QTest::newRow("leading space") << " @ROOT@\\apps\\present.exe" << false;
}

void TestRegistryCleaner::pathExistsJudges()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    // The check is static and needs no registry, only the sandbox files and the environment from
    // initTestCase.
    QCOMPARE(RegistryCleaner::pathExists(withRoot(path)), exists);
}

// Unlike a plain path, a command may carry arguments, so these rows are mostly about where the
// program ends and the arguments begin.
void TestRegistryCleaner::commandExistsJudges_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("exists");

    // With quotes the program is what stands between them, spaces included, and /min plays no part
    // in the verdict.
    QTest::newRow("quoted with arguments") << "\"@ROOT@\\apps\\Vendor App\\app.exe\" /min" << true;
    QTest::newRow("quoted, missing") << "\"@ROOT@\\apps\\Vendor App\\gone.exe\" /min" << false;
    // The file is there, yet without a closing quote no program can be told apart, and the command
    // counts as broken.
    QTest::newRow("quote never closed") << "\"@ROOT@\\apps\\present.exe" << false;
    QTest::newRow("unquoted with arguments") << "@ROOT@\\apps\\tools\\app.exe -x" << true;
    QTest::newRow("unquoted, missing") << "@ROOT@\\apps\\tools\\gone.exe -x" << false;
    // Cutting at the first space would look for ...\apps\Vendor, which does not exist. For this to
    // be true, the check has to go on to ...\Vendor App\app.exe before it gives up.
    QTest::newRow("unquoted with spaces in the path") << "@ROOT@\\apps\\Vendor App\\app.exe /S" << true;
    QTest::newRow("unquoted with spaces, no arguments") << "@ROOT@\\apps\\Vendor App\\app.exe" << true;
    QTest::newRow("unquoted with spaces, missing") << "@ROOT@\\apps\\Vendor App\\gone.exe /S" << false;
    // Two rules at once: the path runs across a space, and app is found only as app.exe.
    QTest::newRow(".exe added") << "@ROOT@\\apps\\Vendor App\\app /S" << true;
    // A placeholder among the arguments does not help a program that is gone. Here the verdict
    // differs from pathExists("%1"), which is true.
    QTest::newRow("placeholder in the arguments") << "@ROOT@\\apps\\gone.exe %1" << false;
    // In the program part an unknown variable leaves open which file is meant, so the command is
    // spared as in the path table.
    QTest::newRow("placeholder in the program") << "%MyVar%\\x.exe -a" << true;
    // The usual form of an uninstall command: a bare program name, found in win/System32 of the
    // sandbox, with a product code behind it that is not looked at.
    QTest::newRow("bare installer") << "MsiExec.exe /X{12345678-0000-0000-0000-000000000000}" << true;
    QTest::newRow("bare, missing") << "nowhere.exe /x" << false;
    QTest::newRow("leading space") << " @ROOT@\\apps\\present.exe" << false;
}

void TestRegistryCleaner::commandExistsJudges()
{
    QFETCH(QString, command);
    QFETCH(bool, exists);
    QCOMPARE(RegistryCleaner::commandExists(withRoot(command)), exists);
}

// Covers how an item is turned back into a key path and value name, which is what decides the
// thing to be deleted. Rows that are not valid fill the remaining columns with blanks.
void TestRegistryCleaner::entryAddressKeepsValueNamesWhole_data()
{
    QTest::addColumn<CleanItem>("item");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("isKey");
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");

    const QString hklm = QStringLiteral("HKEY_LOCAL_MACHINE");
    QTest::newRow("key") << entry("x", "HKEY_CLASSES_ROOT", ".xyz") << true << true << ".xyz" << QString();
    QTest::newRow("deep key") << entry("x", hklm, kAppPathsKey + "\\gone.exe") << true << true
                              << kAppPathsKey + "\\gone.exe" << QString();
    // registryKey here is the Fonts key plus \Gone (TrueType); the address has to give the two
    // parts back separately.
    QTest::newRow("font") << valueEntry("x", hklm, kFontsKey, "Gone (TrueType)") << true << false << kFontsKey
                          << "Gone (TrueType)";
    // Splitting at the last backslash would yield the key SharedDLLs\C:\Shared and the value
    // gone.dll. The name must come back whole as C:\Shared\gone.dll, with SharedDLLs as its key.
    QTest::newRow("shared dll") << valueEntry("x", hklm, kSharedKey, "C:\\Shared\\gone.dll") << true << false
                                << kSharedKey << "C:\\Shared\\gone.dll";
    QTest::newRow("mui cache") << valueEntry("x", "HKEY_CURRENT_USER", kMuiKey, "C:\\Apps\\tool.exe.FriendlyAppName")
                               << true << false << kMuiKey << "C:\\Apps\\tool.exe.FriendlyAppName";
    // The default value has an empty name, so registryKey ends in a backslash. It must still be a
    // value address with the key in front, and must not be taken for the key itself.
    QTest::newRow("default value") << valueEntry("x", "HKCU", kRunKey, QString()) << true << false << kRunKey
                                   << QString();
    // The combined string still ends in \Gone while the separate name says Other. With the two in
    // disagreement there is no telling which value is meant, so no address is given.
    CleanItem mismatched = valueEntry("x", hklm, kFontsKey, "Gone");
    mismatched.registryValue = QStringLiteral("Other");
    QTest::newRow("value name not at the end of the key") << mismatched << false << false << QString() << QString();
    // The strings alone could mean a key or a value; without a kind the item is not given an
    // address.
    CleanItem untyped = entry("x", hklm, kFontsKey);
    untyped.registryKind = CleanItem::RegistryKind::None;
    QTest::newRow("no kind") << untyped << false << false << QString() << QString();
    // An empty key would address the root of the hive, and a deletion there would take everything,
    // so it is refused.
    QTest::newRow("the hive itself") << entry("x", hklm, QString()) << false << false << QString() << QString();
}

void TestRegistryCleaner::entryAddressKeepsValueNamesWhole()
{
    QFETCH(CleanItem, item);
    QFETCH(bool, valid);
    QFETCH(bool, isKey);
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);
    const std::optional<RegistryCleaner::EntryAddress> address = RegistryCleaner::entryAddress(item);
    QCOMPARE(address.has_value(), valid);
    // Without an address there is nothing to compare, and reading through the empty optional would
    // be undefined.
    if (!valid)
        return;
    QCOMPARE(address->isKey, isKey);
    QCOMPARE(address->keyPath, keyPath);
    QCOMPARE(address->valueName, valueName);
}

// Runs one scan over a fixture that mixes broken entries with valid ones. Comparing the full list
// catches a wrongly reported valid entry as well as an overlooked broken one, and fixes the order
// too.
void TestRegistryCleaner::scanFindsEveryKindAndSparesValidOnes()
{
    useRegistry(QStringLiteral("scan.reg"));
    RegistryCleaner cleaner;
    QSignalSpy progress(&cleaner, &CleanEngine::scanProgress);
    LogCapture log;
    QVERIFY(scan(cleaner));

    const QString hklm = QStringLiteral("HKEY_LOCAL_MACHINE");
    const QString app = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\");
    // Categories stand in the order of the scan steps. Paths use the short hive names; the root
    // column has the long ones except for startup items, which keep HKLM or HKCU. One COM class
    // appears twice, once for its DLL and once for its EXE, both naming the same key. The shared
    // DLL category and its item are the ones that come unticked. For value entries the key column
    // ends in the value name, which may be a full path.
    const QStringList expected = {
        "invalid_software | Invalid Software Paths | Registry entries pointing to non-existent locations | 0 | 1",
        "  gone.exe | HKLM\\" + app + "App Paths\\gone.exe | Path: @ROOT@\\apps\\gone.exe | " + hklm + " | " + app
            + "App Paths\\gone.exe | 0 | 1 | 0",
        "  Lost Directory | HKLM\\" + app + "Uninstall\\LostDir |  | " + hklm + " | " + app
            + "Uninstall\\LostDir | 0 | 1 | 0",
        "  LostUninst | HKLM\\" + app + "Uninstall\\LostUninst |  | " + hklm + " | " + app
            + "Uninstall\\LostUninst | 0 | 1 | 0",
        "invalid_file_assoc | Invalid File Associations | File associations pointing to missing programs | 0 | 1",
        "  .abc -> abcfile | HKCR\\.abc | Command: \"@ROOT@\\apps\\gone.exe\" \"%1\" | HKEY_CLASSES_ROOT | .abc | 0 | 1 | 0",
        "  .ghi -> ghifile | HKCR\\.ghi | Command: @ROOT@\\apps\\gone.exe %1 | HKEY_CLASSES_ROOT | .ghi | 0 | 1 | 0",
        "invalid_com | Invalid COM/ActiveX | Invalid COM components and ActiveX controls | 1 | 1",
        "  Broken Class | HKCR\\CLSID\\{B0000000-0000-0000-0000-000000000002} | DLL: @ROOT@\\apps\\gone.dll | "
        "HKEY_CLASSES_ROOT | CLSID\\{B0000000-0000-0000-0000-000000000002} | 1 | 1 | 0",
        "  Broken Class | HKCR\\CLSID\\{B0000000-0000-0000-0000-000000000002} | EXE: \"@ROOT@\\apps\\gone.exe\" "
        "-Embedding | HKEY_CLASSES_ROOT | CLSID\\{B0000000-0000-0000-0000-000000000002} | 1 | 1 | 0",
        "  {E0000000-0000-0000-0000-000000000005} | HKCR\\CLSID\\{E0000000-0000-0000-0000-000000000005} | DLL: "
        "%systemroot%\\System32\\gone.dll | HKEY_CLASSES_ROOT | CLSID\\{E0000000-0000-0000-0000-000000000005} | 1 | 1 | 0",
        "  {F0000000-0000-0000-0000-000000000006} | HKCR\\CLSID\\{F0000000-0000-0000-0000-000000000006} | EXE: "
        "@ROOT@\\apps\\gone.exe -Embedding | HKEY_CLASSES_ROOT | CLSID\\{F0000000-0000-0000-0000-000000000006} | 1 | 1 | 0",
        "invalid_fonts | Invalid Font References | Registry entries pointing to non-existent font files | 0 | 1",
        "  Gone (TrueType) | HKLM\\" + kFontsKey + " | Font file: @ROOT@\\win\\Fonts\\gone.ttf | " + hklm + " | "
            + kFontsKey + "\\Gone (TrueType) | 0 | 1 | 0",
        "  Full Gone (TrueType) | HKLM\\" + kFontsKey + " | Font file: @ROOT@\\fonts\\gone.ttf | " + hklm + " | "
            + kFontsKey + "\\Full Gone (TrueType) | 0 | 1 | 0",
        "invalid_startup | Invalid Startup Items | Startup items pointing to non-existent programs | 1 | 1",
        "  Gone | HKLM\\" + kRunKey + " | Command: \"@ROOT@\\apps\\gone.exe\" /min | HKLM | " + kRunKey
            + "\\Gone | 1 | 1 | 0",
        "  Once | HKLM\\" + kRunKey + "Once | Command: @ROOT@\\apps\\gone.exe -x | HKLM | " + kRunKey
            + "Once\\Once | 1 | 1 | 0",
        "  Space | HKCU\\" + kRunKey + " | Command:  @ROOT@\\apps\\present.exe | HKCU | " + kRunKey
            + "\\Space | 1 | 1 | 0",
        "invalid_shared_dll | Invalid Shared DLLs | References to non-existent shared DLL files | 1 | 0",
        "  gone.dll | HKLM\\" + kSharedKey + " | DLL path: @ROOT@\\apps\\gone.dll | " + hklm + " | " + kSharedKey
            + "\\@ROOT@\\apps\\gone.dll | 1 | 0 | 0",
        "mui_cache | MUI Cache | Application MUI cache data | 0 | 1",
        "  tool.exe | HKCU\\" + kMuiKey + " | @ROOT@\\apps\\tool.exe.FriendlyAppName | HKEY_CURRENT_USER | " + kMuiKey
            + "\\@ROOT@\\apps\\tool.exe.FriendlyAppName | 0 | 1 | 0",
        "  tool.exe | HKCU\\" + kMuiKey + " | @ROOT@\\apps\\tool.exe.ApplicationCompany | HKEY_CURRENT_USER | "
            + kMuiKey + "\\@ROOT@\\apps\\tool.exe.ApplicationCompany | 0 | 1 | 0",
        "  other.exe | HKCU\\" + kMuiKey + " | @ROOT@\\apps\\other.exe | HKEY_CURRENT_USER | " + kMuiKey
            + "\\@ROOT@\\apps\\other.exe | 0 | 1 | 0",
        "  present.exe.Other | HKCU\\" + kMuiKey + " | @ROOT@\\apps\\present.exe.Other | HKEY_CURRENT_USER | "
            + kMuiKey + "\\@ROOT@\\apps\\present.exe.Other | 0 | 1 | 0",
    };
    QStringList want;
    for (const QString& line : expected)
        want << withRoot(line);
    const QStringList got = describe(cleaner.result());
    // A failed list comparison reports just the first place that differs, so the whole result is
    // printed to show what changed.
    if (got != want)
        qWarning().noquote() << got.join(QLatin1Char('\n'));
    QCOMPARE(got, want);

    // One signal for each of the seven steps, sent with the step number from 1, the total and the
    // text shown to the user.
    QCOMPARE(progress.count(), 7);
    const QStringList texts = {"Scanning invalid software paths...", "Scanning invalid file associations...",
                               "Scanning invalid COM components...", "Scanning invalid font references...",
                               "Scanning invalid startup items...", "Scanning invalid shared DLLs...",
                               "Scanning MUI cache..."};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(progress.at(i).at(0).toInt(), i + 1);
        QCOMPARE(progress.at(i).at(1).toInt(), 7);
        QCOMPARE(progress.at(i).at(2).toString(), texts.at(i));
    }
    // Polled, because the closing log line is not taken for granted at the moment scanFinished
    // arrives. The opening line was logged earlier, so the next check can be a plain one.
    QTRY_VERIFY(log.text().contains(QLatin1String("[INFO] Registry scan finished. Found 18 items")));
    QVERIFY(log.text().contains(QLatin1String("[INFO] Starting registry scan...")));
}

// All seven steps run without a finding. The result has to be free of categories altogether, not
// filled with seven empty ones.
void TestRegistryCleaner::scanOfEmptyRegistryFindsNothing()
{
    useRegistry();
    RegistryCleaner cleaner;
    LogCapture log;
    QVERIFY(scan(cleaner));
    QVERIFY(cleaner.result().categories.isEmpty());
    QTRY_VERIFY(log.text().contains(QLatin1String("Registry scan finished. Found 0 items")));
}

// Places a broken class on each side of the limit: number 1000 is the last one looked at and
// number 1001 the first one left out.
void TestRegistryCleaner::comCheckStopsAfterThousandClasses()
{
    PortableRegistry* registry = useRegistry();
    // Pads the number to eight digits, so 7 gives CLSID\{00000007-...}. Text order and number
    // order are then the same, and class 1000 is the thousandth whether keys are listed by name or
    // by insertion.
    const auto clsid = [](int n) { return QStringLiteral("CLSID\\{%1-0000-0000-0000-000000000000}").arg(n, 8, 10, QLatin1Char('0')); };
    for (int n = 1; n <= 1001; ++n) {
        const bool broken = n == 1000 || n == 1001;
        // The intact classes name sys.dll, which is found in the sandbox's system folder and so
        // yields no finding.
        const QString dll = broken ? withRoot(QStringLiteral("@ROOT@\\apps\\gone.dll")) : QStringLiteral("sys.dll");
        QVERIFY(registry->setValue(RegistryHive::ClassesRoot, clsid(n) + QLatin1String("\\InprocServer32"),
                                   {QString(), RegistryType::String, Registry::stringData(dll)}));
    }
    RegistryCleaner cleaner;
    QVERIFY(scan(cleaner));
    QCOMPARE(cleaner.result().categories.size(), 1);
    const CleanCategory& com = cleaner.result().categories.first();
    QCOMPARE(com.id, QStringLiteral("invalid_com"));
    // Two items would mean the limit is gone or too high, and no category at all would mean that
    // it is too low.
    QCOMPARE(com.items.size(), 1);
    QCOMPARE(com.items.first().registryKey, clsid(1000));
}

// Cancels at the moment the third step, the COM check, announces itself. Findings of the two steps
// before it must stay in the result, and the scan must not be reported as finished.
void TestRegistryCleaner::cancelDuringComCheckKeepsEarlierSteps()
{
    useRegistry(QStringLiteral("scan.reg"));
    ObservedCleaner cleaner;
    QSignalSpy progress(&cleaner, &CleanEngine::scanProgress);
    QSignalSpy finished(&cleaner, &CleanEngine::scanFinished);
    // The direct connection runs the lambda inside the emit, so the request is in place before the
    // COM check goes on. A queued call would arrive at some later point and make the outcome
    // depend on timing.
    connect(&cleaner, &CleanEngine::scanProgress, &cleaner, [&cleaner](int current) {
        if (current == 3)
            cleaner.cancel();
    }, Qt::DirectConnection);
    LogCapture log;
    cleaner.startScan();
    // No scanFinished comes after a cancel, so the flag set behind doScan is what the test can
    // wait for.
    QTRY_VERIFY(cleaner.done);
    // Delivers signals still queued from the worker; without this, the counts below might be taken
    // before a stray scanFinished arrived.
    QCoreApplication::processEvents();
    QCOMPARE(cleaner.state(), CleanEngine::Cancelled);
    // The later steps still announce themselves after the cancel, up to 7 of 7, but add no
    // findings.
    QCOMPARE(progress.count(), 7);

    QStringList ids;
    for (const CleanCategory& category : cleaner.result().categories)
        ids << category.id;
    QCOMPARE(ids, QStringList({"invalid_software", "invalid_file_assoc"}));
    QCOMPARE(progress.last().at(0).toInt(), 7);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!log.text().contains(QLatin1String("Registry scan finished")));
}

// Compares the backup byte by byte with a fixture, so encoding, line ends, order and comments are
// all fixed. A deliberate change of the format has to be made in backup_expected.reg too.
void TestRegistryCleaner::backupTextIsExact()
{
    useRegistry(QStringLiteral("backup.reg"));
    RegistryCleaner cleaner;
    // Besides ticked keys and values, the list has an unticked item in a ticked category, a ticked
    // item in an unticked category and a category with nothing ticked. One name contains a line
    // break followed by what would read as a key line in the file, so the comparison also covers
    // how such a name is written.
    cleaner.result().categories = {
        category(QStringLiteral("Files"),
                 {entry(QStringLiteral(".xyz -> xyzfile"), QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral(".xyz")),
                  entry(QStringLiteral("Types"), QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("SOFTWARE\\Test\\Types")),
                  valueEntry(QStringLiteral("skipped"), QStringLiteral("HKEY_LOCAL_MACHINE"), kRunKey, "Other", false),
                  entry(QStringLiteral("gone\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Evil]"), QStringLiteral("HKEY_CLASSES_ROOT"),
                        QStringLiteral(".gone"))}),
        category(QStringLiteral("Hidden"),
                 {valueEntry(QStringLiteral("Other"), QStringLiteral("HKLM"), kRunKey, "Other")}, false),
        category(QStringLiteral("Empty"),
                 {valueEntry(QStringLiteral("Other"), QStringLiteral("HKLM"), kRunKey, "Other", false)}),
        category(QStringLiteral("Values"),
                 {valueEntry(QStringLiteral("Tool"), QStringLiteral("HKLM"), kRunKey, "Tool"),
                  valueEntry(QStringLiteral("gone.dll"), QStringLiteral("HKEY_LOCAL_MACHINE"), kSharedKey, "C:\\Shared\\gone.dll"),
                  valueEntry(QStringLiteral("tool.exe"), QStringLiteral("HKEY_CURRENT_USER"), kMuiKey,
                             "C:\\Apps\\tool.exe.FriendlyAppName"),
                  valueEntry(QStringLiteral("lost"), QStringLiteral("HKCU"), QStringLiteral("Software\\Nothing"), "Here")}),
    };

    const QString path = sandbox(QStringLiteral("backup-exact.reg"));
    cleaner.setBackupPath(path);
    LogCapture log;
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    cleaner.startClean();
    QVERIFY(finished.wait(20000));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // These two bytes mark the text as UTF-16 with the low byte first, the encoding the rest of
    // the comparison assumes.
    QVERIFY(bytes.startsWith("\xff\xfe"));
    // Skips the two marker bytes and passes the length in 16-bit units: a file of 10 bytes holds
    // (10 - 2) / 2 = 4 units.
    const QString written = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                               (bytes.size() - 2) / 2);
    // The time of writing cannot be known beforehand, so it is taken from the file and put into
    // the expected text. Its format is checked by the pattern; the \r before the line end is there
    // because lines end in CR LF.
    const QRegularExpressionMatch created =
        QRegularExpression(QStringLiteral("^; Created: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\r$"),
                           QRegularExpression::MultilineOption)
            .match(written);
    QVERIFY2(created.hasMatch(), qPrintable(written.left(200)));

    QString expected = readFixture(QStringLiteral("backup_expected.reg"));
    expected.replace(QLatin1String("@CREATED@"), created.captured(1));
    // readFixture removed the carriage returns, and the backup has them on each line.
    expected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray expectedBytes("\xff\xfe", 2);
    // Encodes by hand with the low byte first, which does not depend on the byte order of the
    // machine: an opening bracket, U+005B, becomes 5B 00.
    for (QChar c : expected) {
        expectedBytes.append(char(c.unicode() & 0xff));
        expectedBytes.append(char(c.unicode() >> 8));
    }
    if (bytes != expectedBytes)
        qWarning().noquote() << written;
    QCOMPARE(bytes, expectedBytes);
    QTRY_VERIFY(log.text().contains(QLatin1String("[INFO] Registry backup created successfully")));
    QVERIFY(log.text().contains(QLatin1String("[INFO] Creating registry backup to: ") + path));
    QVERIFY(log.text().contains(QLatin1String("[INFO] Registry backup created: ") + path));
}

// Counts through a clean with a duplicate, a missing key and unticked entries. Ticked are five
// keys and four values, nine findings; two name the same CLSID, leaving eight entries to work on,
// and .gone does not exist, leaving seven removed.
void TestRegistryCleaner::cleanCountsAndFallsBack()
{
    PortableRegistry* registry = useRegistry(QStringLiteral("backup.reg"));
    const QString clsid = QStringLiteral("CLSID\\{B0000000-0000-0000-0000-000000000002}");
    const QString appPath = kAppPathsKey + QLatin1String("\\gone.exe");
    // Setting a value creates the keys on the way to it, which is how the test adds entries the
    // fixture does not have.
    QVERIFY(registry->setValue(RegistryHive::ClassesRoot, clsid + "\\InprocServer32",
                               {QString(), RegistryType::String, Registry::stringData(QStringLiteral("gone.dll"))}));
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, appPath,
                               {QString(), RegistryType::String, Registry::stringData(QStringLiteral("gone.exe"))}));
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kFontsKey,
                               {QStringLiteral("Gone (TrueType)"), RegistryType::String, Registry::stringData(QStringLiteral("gone.ttf"))}));
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kFontsKey,
                               {QStringLiteral("Kept (TrueType)"), RegistryType::String, Registry::stringData(QStringLiteral("kept.ttf"))}));

    RegistryCleaner cleaner;
    cleaner.result().categories = {
        category(QStringLiteral("Keys"),
                 {entry(QStringLiteral(".xyz"), QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral(".xyz")),
                  entry(QStringLiteral(".gone"), QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral(".gone")),
                  entry(QStringLiteral("app path"), QStringLiteral("HKEY_LOCAL_MACHINE"), appPath),
                  entry(QStringLiteral("dll"), QStringLiteral("HKEY_CLASSES_ROOT"), clsid),
                  entry(QStringLiteral("exe"), QStringLiteral("HKEY_CLASSES_ROOT"), clsid),
                  valueEntry(QStringLiteral("unticked"), QStringLiteral("HKLM"), kRunKey, "Other", false)}),
        category(QStringLiteral("Skipped"),
                 {valueEntry(QStringLiteral("Other"), QStringLiteral("HKLM"), kRunKey, "Other"),
                  entry(QStringLiteral("Types"), QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("SOFTWARE\\Test\\Types"))},
                 false),
        category(QStringLiteral("Values"),
                 {valueEntry(QStringLiteral("font"), QStringLiteral("HKEY_LOCAL_MACHINE"), kFontsKey, "Gone (TrueType)"),
                  valueEntry(QStringLiteral("Tool"), QStringLiteral("HKLM"), kRunKey, "Tool"),
                  valueEntry(QStringLiteral("gone.dll"), QStringLiteral("HKEY_LOCAL_MACHINE"), kSharedKey, "C:\\Shared\\gone.dll"),
                  valueEntry(QStringLiteral("tool.exe"), QStringLiteral("HKEY_CURRENT_USER"), kMuiKey,
                             "C:\\Apps\\tool.exe.FriendlyAppName")}),
    };

    LogCapture log;
    QSignalSpy progress(&cleaner, &CleanEngine::cleanProgress);
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    // An empty path means no backup is wanted; the clean goes ahead and logs that it was skipped.
    cleaner.setBackupPath(QString());
    cleaner.startClean();
    QVERIFY(finished.wait(20000));

    // The two findings for one CLSID are one entry: removed and counted once.
    QCOMPARE(finished.first().at(0).toLongLong(), 0);
    QCOMPARE(finished.first().at(1).toInt(), 7);
    // Progress counts entries dealt with, including the one that could not be found, so it reaches
    // 8 while the result says 7.
    QCOMPARE(progress.count(), 8);
    for (int i = 0; i < progress.count(); ++i) {
        QCOMPARE(progress.at(i).at(0).toInt(), i + 1);
        QCOMPARE(progress.at(i).at(1).toInt(), 8);
        QCOMPARE(progress.at(i).at(2).toLongLong(), 0);
    }
    // An entry that is not there is listed as a failure but does not turn the whole clean into an
    // error.
    QCOMPARE(cleaner.state(), CleanEngine::Finished);
    QCOMPARE(cleaner.failures().size(), 1);
    QCOMPARE(cleaner.failures().first().path, QStringLiteral("HKEY_CLASSES_ROOT\\.gone"));
    QCOMPARE(cleaner.failures().first().reason, QStringLiteral("not found"));

    const RegistryBackend& reg = *registry;
    QVERIFY(!reg.keyExists(RegistryHive::ClassesRoot, QStringLiteral(".xyz")));
    // Deleting the key must take the keys below it along.
    QVERIFY(!reg.keyExists(RegistryHive::ClassesRoot, QStringLiteral(".xyz\\shell\\open\\command")));
    QVERIFY(!reg.keyExists(RegistryHive::LocalMachine, appPath));
    // The parent stays even though the entry below it has been removed.
    QVERIFY(reg.keyExists(RegistryHive::LocalMachine, kAppPathsKey));
    QVERIFY(!reg.keyExists(RegistryHive::ClassesRoot, clsid));
    // Of two values in one key just the flagged one goes; the next three checks ask the same of
    // other keys.
    QCOMPARE(reg.valueNames(RegistryHive::LocalMachine, kFontsKey), QStringList({"Kept (TrueType)"}));
    QCOMPARE(reg.valueNames(RegistryHive::LocalMachine, kRunKey), QStringList({"Other"}));
    QCOMPARE(reg.valueNames(RegistryHive::LocalMachine, kSharedKey), QStringList({"C:\\Shared\\keep.dll"}));
    QCOMPARE(reg.valueNames(RegistryHive::CurrentUser, kMuiKey), QStringList({"C:\\Apps\\tool.exe"}));
    // This item was ticked, but its category was not, and that is enough to spare it.
    QVERIFY(reg.keyExists(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Test\\Types")));

    QTRY_VERIFY(log.text().contains(QLatin1String("[INFO] Registry clean finished. Cleaned 7 items")));
    const QString text = log.text();
    QVERIFY(text.contains(QLatin1String("[INFO] Starting registry clean...")));
    QVERIFY(text.contains(QLatin1String("[INFO] Registry backup skipped (no backup path specified)")));
    QCOMPARE(text.count(QLatin1String("[WARN] Not found: HKEY_CLASSES_ROOT\\.gone")), 1);
    // Together with the line before, this shows that the missing key is the sole warning and that
    // the duplicate CLSID did not cause a second one.
    QCOMPARE(text.count(QLatin1String("[WARN]")), 1);
}

// A cancel takes effect between two entries: what has been removed stays removed and is counted,
// and the rest is left alone.
void TestRegistryCleaner::cleanStopsWhenCancelledAfterThree()
{
    PortableRegistry* registry = useRegistry();
    QList<CleanItem> items;
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("App%1").arg(n);
        QVERIFY(registry->setValue(RegistryHive::CurrentUser, kRunKey,
                                   {name, RegistryType::String, Registry::stringData(QStringLiteral("gone.exe"))}));
        items << valueEntry(name, QStringLiteral("HKCU"), kRunKey, name);
    }
    ObservedCleaner cleaner;
    cleaner.result().categories = {category(QStringLiteral("Startup"), items)};
    // Runs inside the emit for the third entry, so the request is seen before a fourth deletion.
    // Through a queued connection the worker could be further along by then.
    connect(&cleaner, &CleanEngine::cleanProgress, &cleaner, [&cleaner](int current) {
        if (current == 3)
            cleaner.cancel();
    }, Qt::DirectConnection);
    LogCapture log;
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    cleaner.startClean();
    // A cancelled clean does send cleanFinished, unlike a cancelled scan, because the count of
    // what was deleted has to reach the user.
    QVERIFY(finished.wait(20000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toInt(), 3);
    QCOMPARE(cleaner.state(), CleanEngine::Cancelled);
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRunKey), QStringList({"App4", "App5"}));
    // The missing log line proves something only once the worker has left doClean.
    QTRY_VERIFY(cleaner.done);
    QVERIFY(!log.text().contains(QLatin1String("Registry clean finished")));
}

void TestRegistryCleaner::cleanWithoutBackupPathWritesNoFile()
{
    useRegistry(QStringLiteral("backup.reg"));
    RegistryCleaner cleaner;
    cleaner.result().categories = {category(
        QStringLiteral("Startup"), {valueEntry(QStringLiteral("Tool"), QStringLiteral("HKLM"), kRunKey, "Tool")})};
    const QString folder = sandbox(QStringLiteral("nobackup"));
    QVERIFY(TestSandbox::makeDir(folder));
    const QString path = folder + QStringLiteral("/backup.reg");
    // Sets a path and then clears it, so the test also shows that the earlier path is not
    // remembered.
    cleaner.setBackupPath(path);
    cleaner.setBackupPath(QString());
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    cleaner.startClean();
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().at(1).toInt(), 1);
    QVERIFY(QDir(folder).isEmpty());
}

// Targets that cannot or must not become the backup. The clean has to stop at each of them, since
// going on would delete entries that nothing could restore.
void TestRegistryCleaner::failedBackupDeletesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << sandbox(QStringLiteral("no/such/folder/backup.reg"));
    QTest::newRow("a folder") << sandbox(QStringLiteral("apps/folder"));
    // A file that is already there may be the only copy of what an earlier clean deleted, so it
    // must not be overwritten.
    const QString earlier = sandbox(QStringLiteral("earlier/registry_backup.reg"));
    QVERIFY(TestSandbox::writeFile(earlier, "an earlier backup"));
    QTest::newRow("an earlier backup") << earlier;
#ifdef Q_OS_UNIX
    const QString fifo = sandbox(QStringLiteral("fifo.reg"));
    // mkfifo fails if the name is taken, which is fine as long as something is there from before.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || QFileInfo(fifo).exists());
    QTest::newRow("a FIFO") << fifo;
    // A write to this device succeeds and keeps nothing, so checking for write errors alone would
    // let the clean go on without a backup.
    QTest::newRow("a device") << QStringLiteral("/dev/null");
    QFile::link(sandbox(QStringLiteral("fifo.reg")), sandbox(QStringLiteral("link-to-fifo.reg")));
    QTest::newRow("a link to a FIFO") << sandbox(QStringLiteral("link-to-fifo.reg"));
#endif
}

// Records the registry and the target beforehand, lets the backup fail, and then requires both to
// be exactly as they were.
void TestRegistryCleaner::failedBackupDeletesNothing()
{
    QFETCH(QString, path);
    useRegistry(QStringLiteral("backup.reg"));
    const QStringList before = snapshot();
    const QString target = describePath(path);
    ObservedCleaner cleaner;
    cleaner.result().categories = {category(
        QStringLiteral("Mixed"), {entry(QStringLiteral(".xyz"), QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral(".xyz")),
                                  valueEntry(QStringLiteral("Tool"), QStringLiteral("HKLM"), kRunKey, "Tool")})};
    cleaner.setBackupPath(path);

    LogCapture log;
    QSignalSpy errors(&cleaner, &CleanEngine::errorOccurred);
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    QSignalSpy progress(&cleaner, &CleanEngine::cleanProgress);
    cleaner.startClean();
    // The failure shows up as errorOccurred; cleanFinished must not come, so it cannot be used for
    // waiting here.
    QVERIFY(errors.wait(20000));
    QTRY_COMPARE(cleaner.state(), CleanEngine::Error);
    QVERIFY2(errors.first().at(0).toString().contains(QDir::toNativeSeparators(path)),
             qPrintable(errors.first().at(0).toString()));
    // Waits for the worker to leave and then delivers what is queued, so that a late cleanFinished
    // or cleanProgress would still be counted below.
    QTRY_VERIFY(cleaner.done);
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(snapshot(), before);
    QVERIFY(log.text().contains(QLatin1String("[WARN] Failed to create registry backup")));
    QVERIFY(!log.text().contains(QLatin1String("Registry backup created")));
    QCOMPARE(describePath(path), target);
    // No half-written temporary file is left beside it either.
    const QDir folder = QFileInfo(path).absoluteDir();
    // QDir::Hidden is needed because these names begin with a dot and would otherwise be left out
    // of the listing. In the row whose folder does not exist the list is empty anyway.
    QVERIFY(folder.entryList({QStringLiteral(".registry_backup_*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// The page shows why in the user's language; the log keeps English.
void TestRegistryCleaner::failedBackupReasonInTheUserLanguage()
{
    useRegistry(QStringLiteral("backup.reg"));
    // A plain file takes the place of the folder, so the folder of the backup path cannot exist
    // and the reason is known in advance.
    QVERIFY(TestSandbox::writeFile(sandbox(QStringLiteral("in-the-way")), "a file where the folder should be"));
    ObservedCleaner cleaner;
    cleaner.result().categories = {
        category(QStringLiteral("Startup"),
                 {valueEntry(QStringLiteral("Tool"), QStringLiteral("HKLM"), kRunKey, "Tool")})};
    cleaner.setBackupPath(sandbox(QStringLiteral("in-the-way/backup.reg")));
    // Must be in place before the clean starts, as the message is put together while it runs. The
    // check below keeps a translation that did not load from looking like a wrong message.
    const ProgramTranslation german(QStringLiteral("de"));
    QVERIFY(german.isInstalled());

    LogCapture log;
    QSignalSpy errors(&cleaner, &CleanEngine::errorOccurred);
    cleaner.startClean();
    QVERIFY(errors.wait(20000));
    const QString message = errors.first().at(0).toString();
    QVERIFY2(message.contains(QLatin1String("(der Ordner existiert nicht)")), qPrintable(message));
    QTRY_VERIFY(cleaner.done);
    // The same reason appears in the log untranslated, so the text for the user and the text for
    // the log cannot be one string.
    QVERIFY2(log.text().contains(QLatin1String("the folder does not exist")), qPrintable(log.text()));
}

// The backup is aimed at the very file in which the registry keeps its data. Writing there would
// replace the registry with a copy of a few entries.
void TestRegistryCleaner::backupOntoTheRegistryFileRefused_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("spelling");
    QTest::newRow("saved, same name") << true << "reg/registry.reg";
    // Resolves to reg/registry.reg, so comparing the paths as typed would not notice that they are
    // the same file.
    QTest::newRow("saved, by a roundabout path") << true << "reg/../reg/./registry.reg";
    // The file does not exist yet, so the clash has to be seen from the path alone.
    QTest::newRow("not saved yet") << false << "reg/registry.reg";
}

void TestRegistryCleaner::backupOntoTheRegistryFileRefused()
{
    QFETCH(bool, saved);
    QFETCH(QString, spelling);
    const QString file = sandbox(QStringLiteral("reg/registry.reg"));
    // Rows share one file name, so what an earlier row left has to go before the next registry is
    // opened on it.
    QFile::remove(file);
    QVERIFY(TestSandbox::makeDir(sandbox(QStringLiteral("reg"))));
    auto registry = std::make_unique<PortableRegistry>(file);
    if (saved)
        QVERIFY(registry->setValue(RegistryHive::CurrentUser, kRunKey, {QStringLiteral("Tool"), RegistryType::String,
                                                                         Registry::stringData(QStringLiteral("C:\\gone.exe"))}));
    Registry::setBackend(std::move(registry));
    // Taken after the registry is set up, so it describes the state the refusal has to preserve,
    // including that there may be no file at all.
    const QString before = describePath(file);

    ObservedCleaner cleaner;
    cleaner.result().categories = {
        category(QStringLiteral("Startup"), {valueEntry(QStringLiteral("Tool"), QStringLiteral("HKCU"), kRunKey, "Tool")})};
    cleaner.setBackupPath(sandbox(spelling));
    QSignalSpy errors(&cleaner, &CleanEngine::errorOccurred);
    cleaner.startClean();
    QVERIFY(errors.wait(20000));
    QVERIFY2(errors.first().at(0).toString().contains(QLatin1String("registry file")),
             qPrintable(errors.first().at(0).toString()));
    QTRY_VERIFY(cleaner.done);
    QCOMPARE(describePath(file), before);
    // The refusal stops the clean before any deletion: the value is still there in the saved rows,
    // and in the other row there was none to begin with.
    QCOMPARE(Registry::backend().valueNames(RegistryHive::CurrentUser, kRunKey).size(), saved ? 1 : 0);
    // Lets go of the registry tied to this file, so that what runs next does not go on working
    // with it.
    Registry::setBackend(nullptr);
}

// A key and a value can have the same path as text, here App Paths\gone.exe. The rows cover both
// kinds, with the flagged one present and absent.
void TestRegistryCleaner::cleanDeletesOnlyTheFlaggedKind_data()
{
    QTest::addColumn<bool>("flaggedIsKey");
    QTest::addColumn<bool>("keyThere");
    QTest::addColumn<bool>("valueThere");
    QTest::addColumn<int>("cleaned");

    // The flagged entry and one of the other kind at the same path: a key
    // Parent\Name and a value Name of Parent.
    QTest::newRow("key, value of its name beside it") << true << true << true << 1;
    QTest::newRow("value, key of its name beside it") << false << true << true << 1;
    // The flagged key is gone and a value answers to the same path. It must not be deleted in its
    // place, hence 0; the next row is the reverse case.
    QTest::newRow("key gone, only the value is there") << true << false << true << 0;
    QTest::newRow("value gone, only the key is there") << false << true << false << 0;
}

void TestRegistryCleaner::cleanDeletesOnlyTheFlaggedKind()
{
    QFETCH(bool, flaggedIsKey);
    QFETCH(bool, keyThere);
    QFETCH(bool, valueThere);
    QFETCH(int, cleaned);
    PortableRegistry* registry = useRegistry();
    const QString name = QStringLiteral("gone.exe");
    const QString child = kAppPathsKey + QLatin1Char('\\') + name;
    const RegistryValue data{QString(), RegistryType::String, Registry::stringData(QStringLiteral("C:\\gone.exe"))};
    if (keyThere)
        QVERIFY(registry->setValue(RegistryHive::LocalMachine, child, data));
    // Puts the value into the parent under the name of the child key, which makes the two paths
    // read alike.
    if (valueThere)
        QVERIFY(registry->setValue(RegistryHive::LocalMachine, kAppPathsKey, {name, data.type, data.data}));
    // A neighbour that no row flags; losing it would mean that the deletion reached too far.
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kAppPathsKey, {QStringLiteral("kept"), data.type, data.data}));

    RegistryCleaner cleaner;
    const QString hklm = QStringLiteral("HKEY_LOCAL_MACHINE");
    cleaner.result().categories = {category(
        QStringLiteral("Found"), {flaggedIsKey ? entry(name, hklm, child) : valueEntry(name, hklm, kAppPathsKey, name)})};
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    cleaner.startClean();
    QVERIFY(finished.wait(20000));

    QCOMPARE(finished.first().at(1).toInt(), cleaned);
    // The entry of the other kind is never touched.
    QCOMPARE(registry->keyExists(RegistryHive::LocalMachine, child), keyThere && !flaggedIsKey);
    QCOMPARE(registry->value(RegistryHive::LocalMachine, kAppPathsKey, name).has_value(), valueThere && flaggedIsKey);
    QVERIFY(registry->value(RegistryHive::LocalMachine, kAppPathsKey, QStringLiteral("kept")).has_value());
    // When nothing was removed there must be exactly one failure saying so, instead of a silent
    // zero.
    if (cleaned == 0) {
        QCOMPARE(cleaner.failures().size(), 1);
        QCOMPARE(cleaner.failures().first().reason, QStringLiteral("not found"));
    } else {
        QVERIFY(cleaner.failures().isEmpty());
    }
}

// Of four ticked entries one can be removed. Two cannot be written to the backup exactly and one
// refuses deletion, and each of the three has to be reported with its own reason while the clean
// carries on.
void TestRegistryCleaner::entriesNotRemovedAreReportedWithTheirReason()
{
    auto owned = std::make_unique<AwkwardRegistry>();
    // Fetched before ownership passes to Registry, and used to the end of the test to look into
    // the backend. The last line of the test ends its use.
    AwkwardRegistry* registry = owned.get();
    registry->oddKey = QStringLiteral("SOFTWARE\\Test\\Types");
    registry->deniedKey = QStringLiteral("SOFTWARE\\Test\\Locked");
    QString error;
    QVERIFY2(Registry::importText(*registry, readFixture(QStringLiteral("backup.reg")), &error), qPrintable(error));
    // The key has to exist, otherwise the failure would read "not found" and the refused deletion
    // would not be reached.
    QVERIFY(registry->createKey(RegistryHive::LocalMachine, registry->deniedKey));
    Registry::setBackend(std::move(owned));

    RegistryCleaner cleaner;
    const QString hklm = QStringLiteral("HKEY_LOCAL_MACHINE");
    cleaner.result().categories = {category(
        QStringLiteral("Found"),
        {entry(QStringLiteral("types"), hklm, registry->oddKey),
         valueEntry(QStringLiteral("odd"), hklm, kRunKey, AwkwardRegistry::oddName()),
         entry(QStringLiteral("locked"), hklm, registry->deniedKey),
         valueEntry(QStringLiteral("Tool"), hklm, kRunKey, "Tool")})};
    const QString backup = sandbox(QStringLiteral("awkward/backup.reg"));
    QVERIFY(TestSandbox::makeDir(sandbox(QStringLiteral("awkward"))));
    cleaner.setBackupPath(backup);
    LogCapture log;
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    cleaner.startClean();
    QVERIFY(finished.wait(20000));

    QCOMPARE(finished.first().at(1).toInt(), 1);
    QVERIFY(!registry->value(RegistryHive::LocalMachine, kRunKey, QStringLiteral("Tool")));
    // What the backup could not hold exactly was not deleted.
    QVERIFY(registry->keyExists(RegistryHive::LocalMachine, registry->oddKey));
    QVERIFY(registry->keyExists(RegistryHive::LocalMachine, registry->deniedKey));
    QStringList failures;
    for (const CleanEngine::Failure& failure : cleaner.failures())
        failures << failure.path + QLatin1String(" | ") + failure.reason;
    const QString inexact = QStringLiteral("the backup cannot hold it exactly (a name holds a line break)");
    // The failures come in the order of the entries. The value's path includes the name with its
    // line break unchanged.
    QCOMPARE(failures, QStringList({hklm + "\\" + registry->oddKey + " | " + inexact,
                                    hklm + "\\" + kRunKey + "\\" + AwkwardRegistry::oddName() + " | " + inexact,
                                    hklm + "\\" + registry->deniedKey + " | access denied"}));
    QFile file(backup);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    // Two and not three: the locked key could be written to the backup, so it has no such warning
    // even though its deletion failed later.
    QCOMPARE(text.count(QLatin1String("; WARNING: Not backed up and not deleted")), 2);
    QVERIFY(text.contains(QLatin1String("\"Tool\"=")));
    QVERIFY(log.text().contains(QLatin1String("[WARN] Failed to delete registry key: HKEY_LOCAL_MACHINE\\") + registry->deniedKey));
    Registry::setBackend(nullptr);
}

// The full circle: scan, clean everything found, import the backup and expect the registry to be
// as before, down to types and bytes.
void TestRegistryCleaner::backupRestoresWhatTheCleanDeleted()
{
    PortableRegistry* registry = useRegistry(QStringLiteral("scan.reg"));
    // Something below each key entry, so that the restore must bring back whole trees.
    QVERIFY(registry->setValue(RegistryHive::ClassesRoot, QStringLiteral(".abc\\ShellNew\\Deep"),
                               {QStringLiteral("Data"), RegistryType::Binary, QByteArray("\x01\x02\x03", 3)}));
    // Binary data, a DWORD and a QWORD are added so that types other than strings make the trip as
    // well. The four bytes have the low one first and stand for 2.
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kAppPathsKey + "\\gone.exe\\SupportedProtocols",
                               {QStringLiteral("Count"), RegistryType::DWord, QByteArray("\x02\x00\x00\x00", 4)}));
    QVERIFY(registry->setValue(RegistryHive::LocalMachine,
                               QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\LostDir"),
                               {QStringLiteral("Size"), RegistryType::QWord, QByteArray(8, '\x07')}));
    const QStringList before = snapshot();

    RegistryCleaner cleaner;
    QVERIFY(scan(cleaner));
    // Invalid shared DLLs come out of the scan unticked; ticking each category makes the clean and
    // the backup cover all kinds of findings.
    for (CleanCategory& category : cleaner.result().categories)
        category.setSelected(true);
    const QString path = sandbox(QStringLiteral("roundtrip.reg"));
    cleaner.setBackupPath(path);
    QSignalSpy finished(&cleaner, &CleanEngine::cleanFinished);
    cleaner.startClean();
    QVERIFY(finished.wait(20000));
    // Both COM items share one key: it is deleted, counted and backed up once, and fails never.
    QCOMPARE(finished.first().at(1).toInt(), cleaner.result().selectedCount());
    QCOMPARE(cleaner.failures().size(), 0);
    // If the clean had changed nothing, the comparison at the end would hold without the backup
    // having restored anything.
    QVERIFY(snapshot() != before);
    QVERIFY(!registry->keyExists(RegistryHive::ClassesRoot, QStringLiteral(".abc")));
    // The single MUI value left is one the scan did not report, so the clean kept to the findings.
    QVERIFY(registry->valueNames(RegistryHive::CurrentUser, kMuiKey).size() == 1);

    QString error;
    // Imports into the same registry that was cleaned, so the backup has to fill the gaps without
    // disturbing what stayed.
    QVERIFY2(Registry::importFile(*registry, path, &error), qPrintable(error));
    const QStringList after = snapshot();
    // Lists the differences in both directions, since a long list that differs is hard to read
    // from the comparison alone: lost lines were not restored, gained ones were not there before.
    if (after != before) {
        for (const QString& line : before)
            if (!after.contains(line))
                qWarning().noquote() << "lost:" << line;
        for (const QString& line : after)
            if (!before.contains(line))
                qWarning().noquote() << "gained:" << line;
    }
    QCOMPARE(after, before);
}

// The moc include after this line is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
QUILLMONT_TEST_MAIN(TestRegistryCleaner)
#include "tst_registrycleaner.moc"
