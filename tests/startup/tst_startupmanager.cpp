/*
 * Tests how startup entries are found, switched, added and removed, working on an injected
 * registry and a throwaway folder tree. init() points the Startup and autostart folders into the
 * test's own folder and captures log messages; cleanup() puts the message handler back and swaps
 * in an empty registry. Most tests inject a PortableRegistry, let a StartupManager load from it,
 * act through the manager, and then check the raw registry values or files as well as the
 * manager's list. A second manager, or a reload, tells what was stored from what was merely
 * remembered. The helpers return raw pointers to a registry that the Registry class owns, so they
 * stop being valid once another backend is set.
 */
#include "core/identity.h"
#include "core/portableregistry.h"
#include "core/regfile.h"
#include "core/registry.h"
#include "startup/desktopentry.h"
#include "startup/startupapproved.h"
#include "startup/startupmanager.h"
#include "support/logcapture.h"
#include "support/programtranslation.h"
#include "support/testmain.h"

#ifdef Q_OS_WIN
#include "core/windowsregistry_win.h"
#endif

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>

namespace {

// These paths carry no hive; the same text serves both hives and the hive is passed separately.
// The mix of "Software" and "SOFTWARE" does not matter, because registry key names ignore case.
const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kRun32 = QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kUninstall64 = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
// Ends with a backslash so that "Run", "Run32" or "StartupFolder" can be appended directly.
// dumpKey() has to cut that last character off before it compares.
const QString kApproved = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\");

// Every value below both hives, one line each, leaving out the
// StartupApproved tree: what a switch must not change.
void dumpKey(RegistryHive hive, const QString& path, QStringList* out)
{
    // Without the final backslash the prefix also matches the StartupApproved key itself, not just
    // the keys below it. The recursion stops here, so the whole tree is left out.
    if (path.startsWith(kApproved.chopped(1), Qt::CaseInsensitive))
        return;
    QList<RegistryValue> values;
    Registry::backend().values(hive, path, &values);
    for (const RegistryValue& value : std::as_const(values)) {
        // The data goes in as hex, so two values that differ in a terminating null or another
        // unprintable byte still give different lines. The type is part of the line too, so
        // turning an expandable string into a plain one shows up.
        out->append(QStringLiteral("%1\\%2|%3|%4|%5")
                        .arg(Registry::hiveName(hive), path, value.name)
                        .arg(value.type)
                        .arg(QString::fromLatin1(value.data.toHex())));
    }
    // At the root the path is empty and the subkey name is used alone; a leading backslash would
    // make a path that no comparison with kApproved could match.
    for (const QString& sub : Registry::backend().subKeys(hive, path))
        dumpKey(hive, path.isEmpty() ? sub : path + QLatin1Char('\\') + sub, out);
}

// Takes the machine hive first and then the user hive, in the order the backend lists values. Two
// dumps can be compared directly while nothing moves; a test that deletes and re-imports a value
// has to sort both.
QStringList registryOutsideApproved()
{
    QStringList out;
    dumpKey(RegistryHive::LocalMachine, QString(), &out);
    dumpKey(RegistryHive::CurrentUser, QString(), &out);
    return out;
}

// Compares the name exactly, including case, and returns a copy, which stays usable after the
// manager reloads its list. The manager is not const because a fresh one loads its entries on this
// first request. An absent entry gives nullopt, so callers check the result before using it, or
// dereference it where the entry is known to exist.
std::optional<StartupEntry> findEntry(StartupManager& manager, const QString& source, const QString& name)
{
    for (const StartupEntry& entry : manager.entries()) {
        if (StartupSources::id(entry.source) == source && entry.name == name)
            return entry;
    }
    return std::nullopt;
}

// Two sources are per user; any other string, a mistyped one included, falls through to the
// machine hive.
RegistryHive hiveOf(const QString& source)
{
    return source == QLatin1String("hkcu-run") || source == QLatin1String("user-startup") ? RegistryHive::CurrentUser
                                                                                          : RegistryHive::LocalMachine;
}

// Gives the path below the hive that hiveOf() returns for the same source; the two must be used
// together. The fallback is the per-user Run key, so a Startup folder source gets no meaningful
// answer here.
QString runKeyOf(const QString& source)
{
    if (source == QLatin1String("hklm-run"))
        return QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    if (source == QLatin1String("hklm-run32"))
        return kRun32;
    return kRun;
}

// The switch lives apart from the entry it controls. For example "hklm-run32" maps to the Run32
// subkey, "user-startup" to StartupFolder, and both "hkcu-run" and "hklm-run" to Run, where the
// hive tells them apart.
QString approvedKeyOf(const QString& source)
{
    if (source == QLatin1String("hklm-run32"))
        return kApproved + QStringLiteral("Run32");
    if (source.endsWith(QLatin1String("-startup")))
        return kApproved + QStringLiteral("StartupFolder");
    return kApproved + QStringLiteral("Run");
}

// A file that cannot be opened gives an empty array, which fails a comparison with expected
// content instead of stopping the test.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every message of the run, so that log lines can be checked.
QStringList s_messages;

// Qt takes a plain function pointer as message handler, so the text has to go to a variable at
// file scope rather than to a member of the test class. The messages are kept and not passed on to
// the earlier handler.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

// Matches the end of a line, so whatever is put before the level is ignored while the message
// itself must be complete. "Found 1 startup entries, 0 on" therefore does not match a line that
// carries on after "on".
bool logged(const QString& level, const QString& message)
{
    const QString suffix = QStringLiteral("] [%1] %2").arg(level, message);
    // Both parts were filled in by one arg() call, so a percent sign in a program's name is not
    // taken for a placeholder.
    return std::any_of(s_messages.cbegin(), s_messages.cend(),
                       [&](const QString& line) { return line.endsWith(suffix); });
}

// Ends the whole run when the fixture is absent. An empty result would look like a registry
// without programs and let tests fail far from the cause.
QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(QUILLMONT_TEST_DATA "/startup/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of a function
// that has a matching _data slot. State shared between tests is therefore limited to what these
// two set and put back.
class TestStartupManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs again for each data row, so rows of one function start with separate folders and an
    // empty message list.
    void init();
    void cleanup();

    void twentyPrograms();
    void loadGivenUp_data();
    void loadGivenUp();
    void skipRules_data();
    void skipRules();
    void executableInFolder_data();
    void executableInFolder();
    void enableThenDisableAfterRename();
    void valueNamesKeptWhole_data();
    void valueNamesKeptWhole();
    void disableWithoutEntryChangesNothing();
    void addKeepsOtherProgramsValue();
    void emptyNameRefused();
    void failedWriteReported();

    void approvedFormat();
    void approvedStates_data();
    void approvedStates();
    void switchRoundTrip_data();
    void switchRoundTrip();
    void everyLocation();
    void desktopSwitchRoundTrip_data();
    void desktopSwitchRoundTrip();
    void commandExecutable_data();
    void commandExecutable();
    void removeWritesImportableBackup_data();
    void removeWritesImportableBackup();
    void removeFolderItemKeepsCopy();
    void removeNeverReplacesBackup();
    void removalErrorsInTheUserLanguage_data();
    void removalErrorsInTheUserLanguage();
    void realRegistryRoundTrip();

private:
    // A fresh folder for this test's installation fixtures.
    QString fixtureRoot() const;
    // Turns a path relative to fixtureRoot() into the absolute form with the platform's
    // separators, which is the form stored in the registry and expected back in exePath.
    QString native(const QString& relative) const;
    // Creates small placeholder files; the tests need them to exist, not to run.
    void makeFiles(const QStringList& relative) const;
    // Registry text with every @PATH(x)@ replaced by the native path of x.
    QString withPaths(const QString& text) const;
    // Injects a registry saved to and loaded from a file in the sandbox.
    PortableRegistry* useRegistryFile(const QString& text, const QString& file);
    // Injects an in-memory registry holding one program.
    PortableRegistry* useOneProgram(const QString& displayName, const QString& exeRelative);

    // Held between init() and cleanup(), since the handler must go back after each test for Qt
    // Test's own messages to appear as usual.
    QtMessageHandler m_previousHandler = nullptr;
    // The value found by init(), put back by cleanup() so that one test's autostart folder does
    // not leak into the next.
    QByteArray m_configHome;
};

// Sets the folders before any StartupManager exists, since the manager derives its Startup and
// autostart locations from these variables. They depend on the running test and row through
// fixtureRoot(), so this cannot be done once for the whole class.
void TestStartupManager::init()
{
    // The Startup folders of this test only, on Windows too.
    qputenv("APPDATA", QFile::encodeName(fixtureRoot() + QStringLiteral("/AppData")));
    qputenv("PROGRAMDATA", QFile::encodeName(fixtureRoot() + QStringLiteral("/ProgramData")));
    // Read before the next line overwrites it; the other way round cleanup() would restore the
    // test's own folder.
    m_configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fixtureRoot() + QStringLiteral("/config")));
    // Cleared before the handler is installed, so logged() cannot find a line left by an earlier
    // test.
    s_messages.clear();
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

// Runs after a failed test too. Setting a new backend destroys the one the test injected, and
// after the real registry test it also makes sure that later tests write to memory again.
void TestStartupManager::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    Registry::setBackend(std::make_unique<PortableRegistry>());
    qputenv("XDG_CONFIG_HOME", m_configHome);
}

// Builds one folder per test function and row. The row "32-bit machine" of switchRoundTrip gives
// "installs/switchRoundTrip-32_bit_machine"; a function without rows gives just its own name.
// Since each run of other characters becomes one underscore, rows of one function need labels that
// differ in letters or digits, or they would share files.
QString TestStartupManager::fixtureRoot() const
{
    QString tag = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag()) {
        QString row = QString::fromUtf8(QTest::currentDataTag());
        row.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        tag += QLatin1Char('-') + row;
    }
    return TestSandbox::current()->path(QStringLiteral("installs/") + tag);
}

// Changes nothing in the separators where the platform uses forward slashes, which is why the same
// expectations hold on Windows and elsewhere.
QString TestStartupManager::native(const QString& relative) const
{
    return QDir::toNativeSeparators(fixtureRoot() + QLatin1Char('/') + relative);
}

void TestStartupManager::makeFiles(const QStringList& relative) const
{
    // QVERIFY returns from this helper only. A file that cannot be written marks the test as
    // failed, but the calling test function still carries on.
    for (const QString& file : relative)
        QVERIFY(TestSandbox::writeFile(fixtureRoot() + QLatin1Char('/') + file, "MZ"));
}

// Copies the text between placeholders unchanged and replaces each placeholder. With "a@PATH(x)@b"
// the match runs from 1 to 10, so the result is "a", the escaped native path of x, and then "b"
// from the tail after the loop.
QString TestStartupManager::withPaths(const QString& text) const
{
    // The path inside ends at the first closing parenthesis, so a fixture path must not contain
    // one. The expression is static to be compiled once.
    static const QRegularExpression placeholder(QStringLiteral("@PATH\\(([^)]*)\\)@"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(last, match.capturedStart() - last);
        // Inside a quoted string of a .reg file a backslash is an escape character. An unescaped
        // Windows path would be read back with its separators lost or refused.
        out += RegFile::escape(native(match.captured(1)));
        last = match.capturedEnd();
    }
    return out + text.mid(last);
}

// Goes through a real file, so loading and saving are part of the test: later changes are written
// back to the same path, which failedWriteReported() relies on. Either step failing ends the run,
// because an unusable registry would make the checks that follow meaningless.
PortableRegistry* TestStartupManager::useRegistryFile(const QString& text, const QString& file)
{
    if (!TestSandbox::writeFile(file, RegFile::encode(text)))
        qFatal("cannot write %s", qPrintable(file));
    auto registry = std::make_unique<PortableRegistry>(file);
    if (!registry->isUsable())
        qFatal("fixture registry not loaded: %s", qPrintable(registry->loadError()));
    // Taken before the move, which leaves the unique_ptr empty. Registry owns the object from the
    // next line on, and the pointer is good until setBackend() is called again.
    PortableRegistry* raw = registry.get();
    Registry::setBackend(std::move(registry));
    return raw;
}

// Registers the program under the fixed key name "Program" in the 64-bit Uninstall key, which
// tests use later to rename it or to check keyName. DisplayIcon holds the bare executable path,
// and that is where the program's exePath comes from. No startup entry is made, so the program
// begins switched off.
PortableRegistry* TestStartupManager::useOneProgram(const QString& displayName, const QString& exeRelative)
{
    makeFiles({exeRelative});
    auto registry = std::make_unique<PortableRegistry>();
    const QString key = kUninstall64 + QStringLiteral("\\Program");
    registry->setValue(RegistryHive::LocalMachine, key,
                       {QStringLiteral("DisplayName"), RegistryType::String, Registry::stringData(displayName)});
    registry->setValue(RegistryHive::LocalMachine, key,
                       {QStringLiteral("DisplayIcon"), RegistryType::String, Registry::stringData(native(exeRelative))});
    PortableRegistry* raw = registry.get();
    Registry::setBackend(std::move(registry));
    return raw;
}

// Runs the whole load over a realistic registry and checks list, paths, state and log in one go.
// The tree holds decoys next to the wanted files: MyApp has a launcher and an uninstaller beside
// myapp.exe, Legacy holds just installer tools, and Deep has its executables two and three folders
// down. Legacy and Deep get no row in the expected list.
void TestStartupManager::twentyPrograms()
{
    makeFiles({QStringLiteral("Editor/editor.exe"), QStringLiteral("PhotoTool/phototool.exe"),
               QStringLiteral("MyApp/app.ico"), QStringLiteral("MyApp/launcher.exe"),
               QStringLiteral("MyApp/myapp.exe"), QStringLiteral("MyApp/unins000.exe"),
               QStringLiteral("Program Files/Player/bin/player.exe"), QStringLiteral("Program Files/Player/readme.txt"),
               QStringLiteral("Shared/shared.exe"), QStringLiteral("Lower/wintools.exe"),
               QStringLiteral("Legacy/unins000.exe"), QStringLiteral("Legacy/setup.exe"),
               QStringLiteral("Deep/a/b/deep.exe"), QStringLiteral("Deep/a/b/c/deep.exe"),
               QStringLiteral("Notes/notes.exe"), QStringLiteral("Notes/NotesHelper.exe")});
    useRegistryFile(withPaths(QString::fromUtf8(readFixture(QStringLiteral("programs.reg")))),
                    fixtureRoot() + QStringLiteral("/registry.reg"));

    // Nothing is loaded by this constructor call as far as the test is concerned; the first
    // request below does it.
    StartupManager manager;
    // An empty list loads on first use.
    const QList<InstalledApp> apps = manager.installedApps();

    QStringList found;
    for (const InstalledApp& app : apps) {
        // Each program becomes one line of text, so that a mismatch shows the whole record. The
        // icon is reduced to present or absent here and its exact text is checked once, further
        // down.
        found << QStringList{app.keyName, app.displayName, app.exePath, app.displayIcon.isEmpty() ? QStringLiteral("-") : QStringLiteral("icon"),
                             app.publisher, app.inStartup ? QStringLiteral("on") : QStringLiteral("off")}
                     .join(QLatin1Char('|'));
    }
    // Joins the fields in the same order as the loop above. The executable is given relative to
    // the fixture folder and made native here, so the table below stays readable.
    const auto row = [&](const char* key, const char* name, const char* exe, const char* icon, const char* publisher,
                         const char* state) {
        return QStringList{QString::fromUtf8(key), QString::fromUtf8(name), native(QString::fromUtf8(exe)),
                           QString::fromUtf8(icon), QString::fromUtf8(publisher), QString::fromUtf8(state)}
            .join(QLatin1Char('|'));
    };
    // "Lower" is listed although its name starts with "windows", because the rule that hides
    // Windows components is case-sensitive. "AC/DC Player" makes sure that a slash in a name is
    // not taken for a path.
    const QStringList expected{
        row("{Editor}", "Editor", "Editor/editor.exe", "icon", "Quill Labs", "on"),
        row("Lower", "windows tools", "Lower/wintools.exe", "icon", "", "off"),
        row("MyApp", "My-App 2.0", "MyApp/myapp.exe", "icon", "", "on"),
        row("PhotoTool", "PhotoTool 3", "PhotoTool/phototool.exe", "icon", "Lumen", "off"),
        row("Player", "AC/DC Player", "Program Files/Player/bin/player.exe", "icon", "Volt", "on"),
        row("Shared", "Shared Tool", "Shared/shared.exe", "icon", "64-bit", "off"),
        row("Notes", "Notes", "Notes/notes.exe", "-", "Quill Labs", "on"),
    };
    // The locations keep their order (Notes is the only per-user one); within
    // one location the registry decides.
    QCOMPARE(found.size(), expected.size());
    // Has to come before the sort, which throws the original position away. The size check before
    // it also keeps last() from being called on an empty list.
    QCOMPARE(found.last(), expected.last());
    QStringList sortedExpected = expected;
    std::sort(found.begin(), found.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    QCOMPARE(found, sortedExpected);

    // Dereferenced without comparing against cend(), which holds because the list comparison above
    // has already proved that the {Editor} row is there.
    const InstalledApp& editor = *std::find_if(apps.cbegin(), apps.cend(), [](const InstalledApp& app) {
        return app.keyName == QLatin1String("{Editor}");
    });
    // The stored icon keeps its ",0" index, while the executable path of the same program, checked
    // in its row above, comes without it.
    QCOMPARE(editor.displayIcon, native(QStringLiteral("Editor/editor.exe")) + QStringLiteral(",0"));
    // The two log lines count different things. Four programs are on, those with "on" in the
    // table, while five entries are on, since an entry counts whether or not it makes another
    // program appear as on.
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Found 7 installed apps, 4 in startup")));
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Found 5 startup entries, 5 on")));

    // A second call returns the loaded list without reading again.
    s_messages.clear();
    QCOMPARE(manager.installedApps().size(), 7);
    QVERIFY(s_messages.isEmpty());
}

// The numbers count calls of the stop function, so they are tied to how often the load asks before
// each stage. A loader that asks more or less often moves these points and the rows need new
// numbers.
void TestStartupManager::loadGivenUp_data()
{
    QTest::addColumn<int>("stopAt"); // the stop() call that says stop; 0 for none
    QTest::addColumn<bool>("complete");
    // The counter is raised before it is compared, so it is at least 1 and 0 is not reached.
    QTest::newRow("never stopped") << 0 << true;
    QTest::newRow("before the Run keys") << 1 << false;
    QTest::newRow("before the Startup folders") << 4 << false;
    QTest::newRow("within the Uninstall keys") << 7 << false;
}

// A load given up keeps nothing and says nothing; a manager that takes its
// list over loads the whole list when first asked, as a new one does.
void TestStartupManager::loadGivenUp()
{
    // Uses the same registry as twentyPrograms(), with just the files that the seven expected
    // programs need.
    QFETCH(int, stopAt);
    QFETCH(bool, complete);
    makeFiles({QStringLiteral("Editor/editor.exe"), QStringLiteral("PhotoTool/phototool.exe"),
               QStringLiteral("MyApp/myapp.exe"), QStringLiteral("Program Files/Player/bin/player.exe"),
               QStringLiteral("Shared/shared.exe"), QStringLiteral("Lower/wintools.exe"),
               QStringLiteral("Notes/notes.exe")});
    useRegistryFile(withPaths(QString::fromUtf8(readFixture(QStringLiteral("programs.reg")))),
                    fixtureRoot() + QStringLiteral("/registry.reg"));

    StartupManager loader;
    int calls = 0;
    // The lambda says stop at one call, not from that call on. A load that ignored the answer
    // would go on to the end and return true, which fails the rows that expect false.
    QCOMPARE(loader.loadInstalledApps([&] { return ++calls == stopAt; }), complete);
    // Proves that the chosen call was reached. With stopAt 7, a load that asked five times would
    // not have been stopped at all, and the row would not test what it says.
    QVERIFY(calls >= stopAt);
    // The summary line belongs to a finished load; a partial count in the log would be misleading.
    QCOMPARE(logged(QStringLiteral("INFO"), QStringLiteral("Found 7 installed apps, 4 in startup")), complete);

    // The loader stands for one manager that does the reading and this one for the manager that
    // shows the result.
    StartupManager shown;
    shown.takeList(loader);
    // Cleared after the list was taken over, so a message seen below can come only from this
    // manager reading again.
    s_messages.clear();
    QCOMPARE(shown.installedApps().size(), 7);
    QCOMPARE(shown.entries().size(), 5);
    // Read again only when the load had been given up.
    QCOMPARE(s_messages.isEmpty(), complete);
}

// Most hiding rules come as a row that is caught and a near miss that is not, so that a rule made
// broader or looser fails at once. The last two value columns add one extra registry value to the
// program; its variant type decides between a number and text.
void TestStartupManager::skipRules_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QVariant>("valueData");
    QTest::addColumn<bool>("listed");

    // A null name means that no extra value is written.
    const QString none;
    QTest::newRow("plain") << "Viewer" << none << QVariant() << true;
    QTest::newRow("empty name") << "" << none << QVariant() << false;
    // The prefix counts with its following space and with a capital W. The next rows show the
    // limits: "windows tools" and "WindowsPad" stay listed, and so does a name with Windows in the
    // middle.
    QTest::newRow("Windows prefix") << "Windows Driver Package - Volt" << none << QVariant() << false;
    QTest::newRow("windows lower case") << "windows tools" << none << QVariant() << true;
    QTest::newRow("Windows without space") << "WindowsPad" << none << QVariant() << true;
    QTest::newRow("Windows inside") << "Tools for Windows 11" << none << QVariant() << true;
    QTest::newRow("Visual C++") << "Microsoft Visual C++ 2019 X64 Minimum Runtime" << none << QVariant() << false;
    QTest::newRow("visual c++ lower case") << "microsoft visual c++ notes" << none << QVariant() << true;
    QTest::newRow(".NET") << "Microsoft .NET Host - 8.0" << none << QVariant() << false;
    // Also case-sensitive: "Update for Lumen" is hidden, "Lumen update for" is not.
    QTest::newRow("Update for") << "Update for Lumen (KB5)" << none << QVariant() << false;
    QTest::newRow("update for lower case") << "Lumen update for" << none << QVariant() << true;
    QTest::newRow("Hotfix") << "Lumen Hotfix 7" << none << QVariant() << false;
    QTest::newRow("hotfix lower case") << "lumen hotfix" << none << QVariant() << true;
    QTest::newRow("Security Update") << "Lumen Security Update" << none << QVariant() << false;
    // The value 1 hides the program, as a number and as text alike. A present value is not enough:
    // the rows with 0 and 2 stay listed.
    QTest::newRow("SystemComponent dword 1") << "Viewer" << "SystemComponent" << QVariant(1u) << false;
    QTest::newRow("SystemComponent text 1") << "Viewer" << "SystemComponent" << QVariant(QStringLiteral("1")) << false;
    QTest::newRow("SystemComponent dword 0") << "Viewer" << "SystemComponent" << QVariant(0u) << true;
    QTest::newRow("SystemComponent dword 2") << "Viewer" << "SystemComponent" << QVariant(2u) << true;
    // Such an entry is an add-on of another program and is hidden although its own name passes the
    // other rules.
    QTest::newRow("ParentDisplayName") << "Viewer Plugin" << "ParentDisplayName" << QVariant(QStringLiteral("Viewer")) << false;
}

// Holds everything but the tested name or value constant: the executable exists in each row, so a
// program that is not listed was hidden by the rule and not for lack of a file.
void TestStartupManager::skipRules()
{
    QFETCH(QString, displayName);
    QFETCH(QString, valueName);
    QFETCH(QVariant, valueData);
    QFETCH(bool, listed);

    PortableRegistry* registry = useOneProgram(displayName, QStringLiteral("Viewer/viewer.exe"));
    if (!valueName.isEmpty()) {
        // Starts as a text value; for an unsigned variant the block below replaces type and data.
        RegistryValue value{valueName, RegistryType::String, Registry::stringData(valueData.toString())};
        if (valueData.typeId() == QMetaType::UInt) {
            // Registry numbers are stored lowest byte first, so 1 has to become 01 00 00 00
            // whatever the host's byte order.
            const quint32 number = qToLittleEndian(valueData.toUInt());
            value.type = RegistryType::DWord;
            // This constructor copies the four bytes, so the array stays valid after the local
            // number is gone.
            value.data = QByteArray(reinterpret_cast<const char*>(&number), sizeof number);
        }
        QVERIFY(registry->setValue(RegistryHive::LocalMachine, kUninstall64 + QStringLiteral("\\Program"), value));
    }

    StartupManager manager;
    manager.loadInstalledApps();
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(apps.first().displayName, displayName);
}

// Covers the choice among several executables, the names that are passed over, and the depth of
// the search. An empty expectation means that no executable is to be returned.
void TestStartupManager::executableInFolder_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("folderSuffix");
    // Relative to the folder; "first" is the walk's first candidate.
    QTest::addColumn<QString>("expected");

    const QString first = QStringLiteral("first");
    // Each match is paired with one of the same files that picks the other
    // file, so whatever the walk's order one row has its match second.
    const QStringList twoApps{"launcher.exe", "myapp.exe"};
    // The display name has a hyphen, capitals and a version that the file name lacks, so both are
    // reduced before comparing. The file name then lies within the reduced display name.
    QTest::newRow("name within the key") << "My-App 2.0" << twoApps << "" << "myapp.exe";
    QTest::newRow("name within the key, other") << "Launcher 2" << twoApps << "" << "launcher.exe";
    const QStringList twoTools{"launch.exe", "PaintShop.exe"};
    // The other direction: the short display name "Paint" lies within the file name "PaintShop".
    QTest::newRow("key within the name") << "Paint" << twoTools << "" << "PaintShop.exe";
    QTest::newRow("key within the name, other") << "Launch" << twoTools << "" << "launch.exe";
    QTest::newRow("no match takes the first") << "My-App 2.0" << QStringList{"tool.exe", "launcher.exe"} << "" << first;
    // Nothing of "++" is left to compare with. The search must then fall back to the first
    // candidate instead of finding nothing.
    QTest::newRow("empty key takes the first") << "++" << QStringList{"one.exe", "two.exe"} << "" << first;
    // Installer tools are not taken even when there is nothing else, so the result is empty and
    // not the first file.
    QTest::newRow("installer tools only") << "Legacy" << QStringList{"unins000.exe", "setup.exe"} << "" << "";
    // Five names contain an installer or helper word in differing case, and one also has its
    // suffix in capitals. run.exe remains although it has nothing in common with "Viewer".
    QTest::newRow("installer words in any case")
        << "Viewer"
        << QStringList{"Uninstall.exe", "AutoUpdate.exe", "RemoveAll.exe", "CrashHelper.EXE", "Setup64.exe", "run.exe"}
        << "" << "run.exe";
    QTest::newRow("one subfolder deep") << "Viewer" << QStringList{"bin/viewer.exe", "readme.txt"} << "" << "bin/viewer.exe";
    // One subfolder is the limit; both files lie deeper, so a perfect name match does not help.
    QTest::newRow("two and three deep") << "Viewer" << QStringList{"a/b/viewer.exe", "a/b/c/viewer.exe"} << "" << "";
    // A separator at the end of the folder must not shift the depth count by one. This row would
    // wrongly succeed, or the next one wrongly fail, if it did.
    QTest::newRow("two deep, trailing separator") << "Viewer" << QStringList{"a/b/viewer.exe"} << "/" << "";
    QTest::newRow("one deep, trailing separator") << "Viewer" << QStringList{"a/viewer.exe"} << "/" << "a/viewer.exe";
    // The suffix has to be at the very end, so "viewer.exe.bak" is no candidate.
    QTest::newRow("no executables") << "Viewer" << QStringList{"viewer.txt", "viewer.exe.bak"} << "" << "";
    // With no files to create, the fixture folder itself is not made by makeFiles(), and the
    // search has to cope with that.
    QTest::newRow("missing folder") << "Viewer" << QStringList{} << "" << "";
}

// Calls the static search directly, without a registry or a manager.
void TestStartupManager::executableInFolder()
{
    QFETCH(QString, displayName);
    QFETCH(QStringList, files);
    QFETCH(QString, folderSuffix);
    QFETCH(QString, expected);

    makeFiles(files);
    const QString folder = QDir::toNativeSeparators(fixtureRoot() + folderSuffix);
    // The order in which a folder is walked depends on the file system. For these rows the test
    // makes the same kind of walk itself, after the files exist, and expects its first hit.
    if (expected == QLatin1String("first")) {
        QDirIterator walk(fixtureRoot(), {QStringLiteral("*.exe")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(walk.hasNext());
        expected = QDir(fixtureRoot()).relativeFilePath(walk.next());
    }
    const QString result = StartupManager::findExecutableInFolder(folder, displayName);
    // native() of an empty name would give the folder followed by a separator, so an empty
    // expectation is compared as an empty string instead.
    QCOMPARE(result, expected.isEmpty() ? QString() : native(expected));
}

// Follows one program through its life: added, switched off and on, renamed by an update, switched
// again. Throughout, the entry is recognised by its executable, so the Run value keeps the name it
// was first given and no second value appears.
void TestStartupManager::enableThenDisableAfterRename()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Editor"), QStringLiteral("Editor/editor.exe"));
    const QString exe = native(QStringLiteral("Editor/editor.exe"));
    const QString approved = kApproved + QStringLiteral("Run");

    StartupManager manager;
    manager.loadInstalledApps();
    QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(!apps.first().inStartup);

    // No entry yet: switching on writes the Run value.
    QVERIFY(manager.setStartupEnabled(apps.first(), true));
    // The value is named after the program's display name at the time it is added, and goes to the
    // per-user key although the program is registered for the machine.
    const std::optional<RegistryValue> written = registry->value(RegistryHive::CurrentUser, kRun, QStringLiteral("Editor"));
    QVERIFY(written.has_value());
    QCOMPARE(written->type, quint32(RegistryType::String));
    // The path is wrapped in quotes so that a folder name with spaces is not split into program
    // and arguments.
    QCOMPARE(written->data, Registry::stringData(QLatin1Char('"') + exe + QLatin1Char('"')));
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Added to startup: Editor")));
    // The manager has updated its own list; nothing was reloaded since the write.
    QVERIFY(manager.installedApps().first().inStartup);

    // Known at once: switched off under another name, without a reload, by
    // its switch; the Run value stays.
    InstalledApp renamed = apps.first();
    // Changes just the copy handed to the manager. Its exePath is still that of the Editor, and
    // that is what leads to the entry.
    renamed.displayName = QStringLiteral("Something Else");
    QVERIFY(manager.setStartupEnabled(renamed, false));
    QCOMPARE(registry->value(RegistryHive::CurrentUser, kRun, QStringLiteral("Editor"))->data, written->data);
    // The switch has to carry the name of the Run value. Written under "Something Else" it would
    // not belong to any entry and the program would still start.
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, approved), QStringList{QStringLiteral("Editor")});
    QVERIFY(!manager.installedApps().first().inStartup);
    // The apps list was fetched before the first switch and still says "off". It serves to
    // identify the program, not to tell its present state.
    QVERIFY(manager.setStartupEnabled(apps.first(), true));
    // Switching on overwrites the switch with the "on" pattern instead of deleting it.
    QCOMPARE(registry->value(RegistryHive::CurrentUser, approved, QStringLiteral("Editor"))->data,
             StartupApproved::enabledData());

    // Plays an update that changes the name in the Uninstall key while path and Run value stay.
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kUninstall64 + QStringLiteral("\\Program"),
                               {QStringLiteral("DisplayName"), RegistryType::String,
                                Registry::stringData(QStringLiteral("Editor Pro"))}));
    // The registry was changed directly and not through the manager, so its list has to be read
    // again.
    manager.loadInstalledApps();
    apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps.first().displayName, QStringLiteral("Editor Pro"));
    QVERIFY(apps.first().inStartup);

    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    // Still one value under its first name; neither "Editor Pro" nor a second entry has been
    // written.
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Editor")});
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Startup entry hkcu-run Editor switched off")));

    manager.loadInstalledApps();
    QVERIFY(!manager.installedApps().first().inStartup);
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Found 1 installed apps, 0 in startup")));
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Found 1 startup entries, 0 on")));
    // Switched on again it has the same single value, now on.
    QVERIFY(manager.setStartupEnabled(manager.installedApps().first(), true));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Editor")});
    // Reloaded so that the state comes from the registry rather than from the manager's own
    // update.
    manager.loadInstalledApps();
    QVERIFY(manager.installedApps().first().inStartup);
}

// A backslash is allowed in a value name but separates keys in a path. These names would be cut up
// by code that treats them as part of a path.
void TestStartupManager::valueNamesKeptWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "AC/DC Player";
    QTest::newRow("backslash") << "Tools\\Viewer";
    QTest::newRow("both") << "a/b\\c";
}

// Checks the name in both places where it is written, the Run key and its switch, and the reading
// back after a reload.
void TestStartupManager::valueNamesKeptWhole()
{
    QFETCH(QString, name);
    PortableRegistry* registry = useOneProgram(name, QStringLiteral("App/app.exe"));

    StartupManager manager;
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(manager.setStartupEnabled(apps.first(), true));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{name});
    // Had the name been split, the part before the separator would have become a subkey.
    QVERIFY(registry->subKeys(RegistryHive::CurrentUser, kRun).isEmpty());

    manager.loadInstalledApps();
    QVERIFY(manager.installedApps().first().inStartup);
    QVERIFY(manager.setStartupEnabled(manager.installedApps().first(), false));
    const QString approved = kApproved + QStringLiteral("Run");
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, approved), QStringList{name});
    // The same check for the switch, which is written by a different step than the Run value.
    QVERIFY(registry->subKeys(RegistryHive::CurrentUser, approved).isEmpty());
    manager.loadInstalledApps();
    QVERIFY(!manager.installedApps().first().inStartup);
}

void TestStartupManager::disableWithoutEntryChangesNothing()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    // Same name, other program: it is not the Viewer's entry.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Viewer"), QStringLiteral("\"C:\\Other\\other.exe\"")));
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Keep"), QStringLiteral("keep.exe")));
    // The text holds the whole registry, so the comparison at the end also notices a switch
    // written for an entry that does not exist.
    const QString before = registry->toText();

    StartupManager manager;
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(!apps.first().inStartup);
    // Already off is a success, not an error; the call returns true and writes nothing.
    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    QCOMPARE(registry->toText(), before);
}

void TestStartupManager::addKeepsOtherProgramsValue()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    const QString other = QStringLiteral("\"C:\\Other\\other.exe\" --tray");
    // Takes the name that the new entry would normally get, for a different executable and with an
    // argument.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Viewer"), other));
    // Left behind by an earlier "Viewer (2)": it must not keep the new one off.
    QVERIFY(registry->setValue(RegistryHive::CurrentUser, kApproved + QStringLiteral("Run"),
                               {QStringLiteral("Viewer (2)"), RegistryType::Binary,
                                StartupApproved::disabledData(QDateTime::currentDateTimeUtc())}));

    StartupManager manager;
    // "Viewer" is in use by another program, so the new entry becomes "Viewer (2)". The switch
    // found under that name says off and has to be turned on with the new entry, or the program
    // would be added and still not start.
    QVERIFY(manager.setStartupEnabled(manager.installedApps().first(), true));
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Viewer")), other);
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Viewer (2)")),
             QStringLiteral("\"%1\"").arg(native(QStringLiteral("Viewer/viewer.exe"))));
    manager.loadInstalledApps();
    QVERIFY(manager.installedApps().first().inStartup);
    // Reads the state of this very entry after a reload, which shows that the stale switch no
    // longer counts.
    QVERIFY(findEntry(manager, QStringLiteral("hkcu-run"), QStringLiteral("Viewer (2)"))->enabled);
}

void TestStartupManager::emptyNameRefused()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    // A value without a name is the key's default value. Writing an entry with an empty name would
    // overwrite it.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QString(), QStringLiteral("default.exe")));

    StartupManager manager;
    QVERIFY(!manager.addToStartup(QString(), native(QStringLiteral("Viewer/viewer.exe"))));
    // The name is empty, so the line ends right after the colon and space.
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to add startup: ")));
    QVERIFY(!manager.addToStartup(QStringLiteral("Viewer"), QString()));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to add startup: Viewer")));
    // The key's default value is not a program's entry: not listed, not removable.
    QVERIFY(manager.entries().isEmpty());
    // Built by hand, since the manager does not list such an entry. This covers a caller that
    // passes one anyway.
    StartupEntry unnamed;
    unnamed.source = StartupSource::UserRun;
    QString error;
    // The deletion would take away the default value of the Run key, so it is refused with a
    // reason for the caller.
    QVERIFY(!manager.removeEntry(unnamed, TestSandbox::current()->path(QStringLiteral("unnamed.reg")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!manager.setEntryEnabled(unnamed, false));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QString()});
    // The refused switch must not leave an empty key behind either.
    QVERIFY(!registry->keyExists(RegistryHive::CurrentUser, kApproved + QStringLiteral("Run")));
}

// Checks that a change that cannot be saved is reported, logged and taken back, in the manager's
// list as well as in the registry it works on.
void TestStartupManager::failedWriteReported()
{
    makeFiles({QStringLiteral("Editor/editor.exe")});
    const QString file = fixtureRoot() + QStringLiteral("/registry.reg");
    PortableRegistry* registry =
        useRegistryFile(withPaths(QString::fromUtf8(readFixture(QStringLiteral("editor.reg")))), file);

    StartupManager manager;
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    // The entry is called "Old Name" but starts the Editor's executable, which is enough to count
    // the program as on.
    QVERIFY(apps.first().inStartup);

    // A folder where the file was: nothing can be saved, not even by root.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));

    // The added letter makes it a different path from the one that the existing entry starts.
    QVERIFY(!manager.addToStartup(QStringLiteral("Other"), apps.first().exePath + QStringLiteral("x")));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to add startup: Other")));
    QVERIFY(!manager.setStartupEnabled(apps.first(), false));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to switch startup entry hkcu-run Old Name off")));
    // The switch failed, so the list must go on showing the entry as on.
    QVERIFY(manager.installedApps().first().inStartup);
    // "Other" is absent too: the value that could not be saved does not stay behind in memory.
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Old Name")});

    // The entry was kept, so once saving works again it is found by its path.
    QVERIFY(QDir().rmdir(file));
    // Uses the same manager without a reload, so its list must have come through both failures
    // intact.
    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Old Name")});
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kApproved + QStringLiteral("Run")),
             QStringList{QStringLiteral("Old Name")});
    QVERIFY(!manager.installedApps().first().inStartup);
}

// Pins the exact twelve bytes that Windows keeps for a switch: four for the state and eight for
// the time at which the entry was switched off. An entry that is on has zeros for the time.
void TestStartupManager::approvedFormat()
{
    QCOMPARE(StartupApproved::enabledData(), QByteArray::fromHex("020000000000000000000000"));
    // 2024-01-02 03:04:05.678 UTC; the FILETIME worked out by hand.
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    // A FILETIME counts steps of 100 nanoseconds from 1601. The milliseconds since 1970 are
    // multiplied by 10000 and moved by the distance between the two starting points:
    // 17041646456780000 plus 116444736000000000 gives 133486382456780000.
    QCOMPARE(StartupApproved::fileTime(when), quint64(1704164645678LL) * 10000 + 116444736000000000ULL);
    QByteArray off = QByteArray::fromHex("03000000");
    const quint64 ft = StartupApproved::fileTime(when);
    // Writes the lowest byte first by hand, so the expected bytes do not depend on the host or on
    // the code under test.
    for (int i = 0; i < 8; ++i)
        off.append(char((ft >> (8 * i)) & 0xFF));
    QCOMPARE(StartupApproved::disabledData(when), off);
    // The starting point itself has to give zero, which checks the offset and the sign for dates
    // before 1970.
    QCOMPARE(StartupApproved::fileTime(QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC)), quint64(0));
}

// The lowest bit of the first byte decides: 02 and 06 are on, 03, 07 and 01 are off. Anything that
// is not usable binary data leaves the entry on, as a missing value does.
void TestStartupManager::approvedStates_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data"); // empty with type 0: no value
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no value") << quint32(RegistryType::None) << QByteArray() << true;
    QTest::newRow("02") << quint32(RegistryType::Binary) << QByteArray::fromHex("020000000000000000000000") << true;
    QTest::newRow("06") << quint32(RegistryType::Binary) << QByteArray::fromHex("060000000000000000000000") << true;
    QTest::newRow("03 with time") << quint32(RegistryType::Binary) << QByteArray::fromHex("0300000010a1b2c3d4e5d901") << false;
    QTest::newRow("07") << quint32(RegistryType::Binary) << QByteArray::fromHex("070000000000000000000000") << false;
    // One byte is enough to decide; a length other than twelve does not make the value invalid.
    QTest::newRow("short odd") << quint32(RegistryType::Binary) << QByteArray::fromHex("01") << false;
    QTest::newRow("empty binary") << quint32(RegistryType::Binary) << QByteArray() << true;
    // The first byte of this text is hex 33, which is odd. The row would come out as off if the
    // value's type were not looked at.
    QTest::newRow("text, not binary") << quint32(RegistryType::String) << Registry::stringData(QStringLiteral("3")) << true;
}

// Places an entry in the 32-bit Run key and its switch in Run32, then checks the state both of the
// entry and of the program it starts.
void TestStartupManager::approvedStates()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, enabled);

    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    const QString exe = native(QStringLiteral("Viewer/viewer.exe"));
    // The path is stored without quotes and with an argument, and must still be recognised as the
    // program's executable.
    QVERIFY(Registry::writeString(RegistryHive::LocalMachine, kRun32, QStringLiteral("Viewer Tray"), exe + QStringLiteral(" -tray")));
    // The switch is written in lower case while the entry has capitals, so the two have to be
    // matched without regard to case. With type None nothing is written and the default applies.
    if (type != RegistryType::None)
        QVERIFY(registry->setValue(RegistryHive::LocalMachine, kApproved + QStringLiteral("Run32"),
                                   {QStringLiteral("viewer tray"), type, data}));
    // The same name in the 64-bit switches belongs to another key.
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kApproved + QStringLiteral("Run"),
                               {QStringLiteral("Viewer Tray"), RegistryType::Binary, QByteArray::fromHex("030000000000000000000000")}));

    StartupManager manager;
    // If the manager mixed up the two switch keys, the "off" value just written for the 64-bit key
    // would make the "on" rows fail.
    const std::optional<StartupEntry> entry = findEntry(manager, QStringLiteral("hklm-run32"), QStringLiteral("Viewer Tray"));
    QVERIFY(entry);
    QCOMPARE(entry->enabled, enabled);
    // The entry was linked to the program by its path, since the two names differ.
    QCOMPARE(entry->keyName, QStringLiteral("Program"));
    QCOMPARE(manager.installedApps().first().inStartup, enabled);
}

// Varies the location, the value type and the shape of the command, because a switch must leave
// each of them untouched.
void TestStartupManager::switchRoundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QString>("command"); // @EXE@: the fixture's executable

    QTest::newRow("OneDrive with arguments") << "hkcu-run" << "OneDrive" << quint32(RegistryType::String)
                                             << "\"@EXE@\" /background";
    // The name holds separators, quotes, brackets, an equals sign and a letter outside ASCII, so
    // it also tests that nothing on the way rewrites or re-encodes it.
    QTest::newRow("unusual name") << "hkcu-run" << "AC/DC \\ Tray = \"beta\"; [x] é" << quint32(RegistryType::String)
                                  << "@EXE@ --minimized --profile=\"A B\"";
    // The variable has to be resolved to find the file, while the stored command must keep it
    // unresolved.
    QTest::newRow("expandable, machine") << "hklm-run" << "Updater" << quint32(RegistryType::ExpandString)
                                         << "\"%QUILLMONT_TEST_DIR%/tool.exe\" -q";
    QTest::newRow("32-bit machine") << "hklm-run32" << "Tray32" << quint32(RegistryType::String) << "\"@EXE@\"";
}

// Switches an entry off with one manager and on with another, and compares the raw registry after
// each step. The point is that the Run value is not rewritten, moved or deleted; the state goes
// into the switch alone.
void TestStartupManager::switchRoundTrip()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(quint32, type);
    QFETCH(QString, command);

    makeFiles({QStringLiteral("tool.exe")});
    // Set before the manager loads, because the executable's path is worked out from the
    // environment at that moment.
    qputenv("QUILLMONT_TEST_DIR", QFile::encodeName(QDir::toNativeSeparators(fixtureRoot())));
    command.replace(QStringLiteral("@EXE@"), native(QStringLiteral("tool.exe")));
    auto owned = std::make_unique<PortableRegistry>();
    PortableRegistry* registry = owned.get();
    Registry::setBackend(std::move(owned));
    const RegistryHive hive = hiveOf(source);
    const RegistryValue run{name, type, Registry::stringData(command)};
    QVERIFY(registry->setValue(hive, runKeyOf(source), run));
    // Another entry's switch, which must stay as it is.
    QVERIFY(registry->setValue(hive, approvedKeyOf(source),
                               {QStringLiteral("Other"), RegistryType::Binary, QByteArray::fromHex("0700000001")}));
    // Taken after the setup is complete, since any later difference counts as an unwanted change.
    const QStringList before = registryOutsideApproved();

    StartupManager manager;
    std::optional<StartupEntry> entry = findEntry(manager, source, name);
    QVERIFY(entry);
    QVERIFY(entry->enabled);
    QVERIFY(entry->exists);
    // The command is shown as stored, with quotes, arguments and variables; the next line checks
    // the resolved path.
    QCOMPARE(entry->command, command);
    QCOMPARE(QDir::fromNativeSeparators(entry->exePath), fixtureRoot() + QStringLiteral("/tool.exe"));

    // The time is bracketed by readings just before and after the switch. Dividing by ten million
    // gives whole seconds, so fractions of a second play no part in the comparison.
    const quint64 earliest = StartupApproved::fileTime(QDateTime::currentDateTimeUtc()) / 10000000;
    QVERIFY(manager.setEntryEnabled(*entry, false));
    const quint64 latest = StartupApproved::fileTime(QDateTime::currentDateTimeUtc()) / 10000000;
    QCOMPARE(registryOutsideApproved(), before);
    const std::optional<RegistryValue> off = registry->value(hive, approvedKeyOf(source), name);
    QVERIFY(off);
    // The backend finds names without regard to case or may do so, therefore the stored spelling
    // is compared separately.
    QCOMPARE(off->name, name);
    QCOMPARE(off->type, quint32(RegistryType::Binary));
    QCOMPARE(off->data.size(), 12);
    QCOMPARE(off->data.left(4), QByteArray::fromHex("03000000"));
    // The time begins after the four state bytes and is stored lowest byte first.
    const quint64 seconds = qFromLittleEndian<quint64>(off->data.constData() + 4) / 10000000;
    QVERIFY2(seconds >= earliest && seconds <= latest, qPrintable(QString::number(seconds)));
    // One switch is that of "Other", the second is new. A third would mean that the name was
    // written in another spelling.
    QCOMPARE(registry->valueNames(hive, approvedKeyOf(source)).size(), 2);

    // Reads everything anew, so "off" must have been found in the registry.
    StartupManager reloaded;
    entry = findEntry(reloaded, source, name);
    QVERIFY(entry);
    QVERIFY(!entry->enabled);
    QVERIFY(reloaded.setEntryEnabled(*entry, true));
    QCOMPARE(registryOutsideApproved(), before);
    QCOMPARE(registry->value(hive, approvedKeyOf(source), name)->data, StartupApproved::enabledData());
    // Five bytes with a set last byte are an unusual switch. It must survive byte for byte and not
    // be brought into the usual form.
    QCOMPARE(registry->value(hive, approvedKeyOf(source), QStringLiteral("Other"))->data, QByteArray::fromHex("0700000001"));
    const std::optional<RegistryValue> after = registry->value(hive, runKeyOf(source), name);
    QCOMPARE(after->name, run.name);
    QCOMPARE(after->type, run.type);
    QCOMPARE(after->data, run.data);
    StartupManager third;
    // The round trip has neither lost the entry nor added a second one beside it.
    QCOMPARE(third.entries().size(), 1);
    QVERIFY(third.entries().first().enabled);
}

// Puts entries in each location at once and compares the complete list, which checks the order of
// locations, the link from an entry to its program, missing files and the state. Afterwards it
// removes the Editor's entries one by one to see how the program's own state follows.
void TestStartupManager::everyLocation()
{
    makeFiles({QStringLiteral("Apps/editor.exe"), QStringLiteral("Apps/sync.exe"), QStringLiteral("Apps/portable.exe"),
               QStringLiteral("Apps/clock.bin")});
    const QString editor = native(QStringLiteral("Apps/editor.exe"));
    auto owned = std::make_unique<PortableRegistry>();
    PortableRegistry* registry = owned.get();
    Registry::setBackend(std::move(owned));
    // Registers a program for the machine. QVERIFY leaves just this lambda, so a failed write is
    // recorded but the test goes on.
    const auto program = [&](const QString& key, const QString& name, const QString& exe, const QString& publisher) {
        const QString path = kUninstall64 + QLatin1Char('\\') + key;
        QVERIFY(Registry::writeString(RegistryHive::LocalMachine, path, QStringLiteral("DisplayName"), name));
        QVERIFY(Registry::writeString(RegistryHive::LocalMachine, path, QStringLiteral("DisplayIcon"), exe));
        QVERIFY(Registry::writeString(RegistryHive::LocalMachine, path, QStringLiteral("Publisher"), publisher));
    };
    program(QStringLiteral("{Editor}"), QStringLiteral("Quill Editor"), editor, QStringLiteral("Quill Labs"));
    program(QStringLiteral("Sync"), QStringLiteral("Sync Client"), native(QStringLiteral("Apps/sync.exe")), QStringLiteral("Cloudy"));

    // No registered program has this executable, so the entry keeps its own name and gets no
    // publisher.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Skype"),
                                  QStringLiteral("\"%1\" /tray").arg(native(QStringLiteral("Apps/portable.exe")))));
    // The file is not created, and the entry must still be listed, marked as missing.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone"),
                                  QStringLiteral("\"%1\" -x").arg(native(QStringLiteral("Removed/gone.exe")))));
    QVERIFY(Registry::writeString(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
                                  QStringLiteral("EditorAgent"), editor + QStringLiteral(" --agent")));
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kRun32,
                               {QStringLiteral("Old32"), RegistryType::String,
                                Registry::stringData(QStringLiteral("\"%1\"").arg(editor))}));
    // The second entry for the Editor is off while EditorAgent is on. The program as a whole then
    // counts as on.
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kApproved + QStringLiteral("Run32"),
                               {QStringLiteral("Old32"), RegistryType::Binary, QByteArray::fromHex("030000000000000000000000")}));
    // Not a program's entry: a number and the default value.
    QVERIFY(registry->setValue(RegistryHive::CurrentUser, kRun, {QStringLiteral("Counter"), RegistryType::DWord, QByteArray(4, '\0')}));
    // The entry list below contains neither this value nor the number, since a startup command
    // needs a name and text.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QString(), QStringLiteral("default.exe")));

    // The two folders end in "Startup" and "StartUp". The spelling matters where the file system
    // distinguishes case.
    const QString userFolder = fixtureRoot() + QStringLiteral("/AppData/Microsoft/Windows/Start Menu/Programs/Startup");
    const QString commonFolder = fixtureRoot() + QStringLiteral("/ProgramData/Microsoft/Windows/Start Menu/Programs/StartUp");
    QCOMPARE(StartupManager::userStartupFolder(), userFolder);
    QCOMPARE(StartupManager::commonStartupFolder(), commonFolder);
    QVERIFY(TestSandbox::makeDir(userFolder) && TestSandbox::makeDir(commonFolder));
    // QFile::link() makes a shortcut on Windows and a symbolic link elsewhere, so the same line
    // serves both. The entry's executable is the link's target, which connects it with the Sync
    // program.
    QVERIFY(QFile::link(fixtureRoot() + QStringLiteral("/Apps/sync.exe"), userFolder + QStringLiteral("/Sync Client.lnk")));
    // A plain file in the folder is started itself, so its own path is the executable, whatever
    // its suffix.
    QVERIFY(TestSandbox::writeFile(userFolder + QStringLiteral("/clock.bin"), "MZ"));
    // A settings file of the folder and not something to start; it has no line in the expected
    // list.
    QVERIFY(TestSandbox::writeFile(userFolder + QStringLiteral("/desktop.ini"), "[.ShellClassInfo]"));
    QVERIFY(QFile::link(fixtureRoot() + QStringLiteral("/Removed/old.exe"), commonFolder + QStringLiteral("/Old Tool.lnk")));
    // For a folder item the switch is named after the file with its suffix, while the name shown
    // drops ".lnk".
    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kApproved + QStringLiteral("StartupFolder"),
                               {QStringLiteral("Old Tool.lnk"), RegistryType::Binary, QByteArray::fromHex("070000000000000000000000")}));

    // The fields are source, name, shown name, program key, publisher, executable, file found or
    // missing, and state. An entry that belongs to a program takes over its name and publisher:
    // "EditorAgent" is shown as "Quill Editor".
    QStringList expected{
        QStringList{"hkcu-run", "Skype", "Skype", "", "", "Apps/portable.exe", "found", "on"}.join(QLatin1Char('|')),
        QStringList{"hkcu-run", "Gone", "Gone", "", "", "Removed/gone.exe", "missing", "on"}.join(QLatin1Char('|')),
        QStringList{"hklm-run", "EditorAgent", "Quill Editor", "{Editor}", "Quill Labs", "Apps/editor.exe", "found", "on"}.join(QLatin1Char('|')),
        QStringList{"hklm-run32", "Old32", "Quill Editor", "{Editor}", "Quill Labs", "Apps/editor.exe", "found", "off"}.join(QLatin1Char('|')),
        QStringList{"user-startup", "clock.bin", "clock.bin", "", "", "AppData/Microsoft/Windows/Start Menu/Programs/Startup/clock.bin", "found", "on"}.join(QLatin1Char('|')),
        QStringList{"user-startup", "Sync Client.lnk", "Sync Client", "Sync", "Cloudy", "Apps/sync.exe", "found", "on"}.join(QLatin1Char('|')),
        QStringList{"common-startup", "Old Tool.lnk", "Old Tool", "", "", "Removed/old.exe", "missing", "off"}.join(QLatin1Char('|')),
    };
#ifndef Q_OS_WIN
    const QString autostart = fixtureRoot() + QStringLiteral("/config/autostart");
    QCOMPARE(StartupManager::autostartFolder(), autostart);
    // The executable is quoted and followed by a field code, and neither belongs to the path. The
    // expected line shows "notes", from the file name and not from the Name key.
    QVERIFY(TestSandbox::writeFile(autostart + QStringLiteral("/notes.desktop"),
                                   "[Desktop Entry]\nType=Application\nName=Notes\nExec=\"" + QFile::encodeName(fixtureRoot())
                                       + "/Apps/portable.exe\" %U\n"));
    // Hidden=true is one of two ways to be off; the file after it uses the GNOME key for the same
    // effect.
    QVERIFY(TestSandbox::writeFile(autostart + QStringLiteral("/hidden.desktop"),
                                   "[Desktop Entry]\nExec=" + QFile::encodeName(fixtureRoot()) + "/Apps/clock.bin\nHidden=true\n"));
    QVERIFY(TestSandbox::writeFile(autostart + QStringLiteral("/gnome.desktop"),
                                   "[Desktop Entry]\nExec=/nowhere/tool\nX-GNOME-Autostart-enabled=false\n"));
    // A file without a readable group is left out quietly and must not stop the others from being
    // listed. The text file after it is left out for its suffix although its content would do.
    QVERIFY(TestSandbox::writeFile(autostart + QStringLiteral("/broken.desktop"), "not a desktop entry\n"));
    QVERIFY(TestSandbox::writeFile(autostart + QStringLiteral("/readme.txt"), "[Desktop Entry]\nExec=x\n"));
    // These come last and in the order of their file names.
    expected << QStringList{"autostart", "gnome.desktop", "gnome", "", "", "/nowhere/tool", "missing", "off"}.join(QLatin1Char('|'))
             << QStringList{"autostart", "hidden.desktop", "hidden", "", "", "Apps/clock.bin", "found", "off"}.join(QLatin1Char('|'))
             << QStringList{"autostart", "notes.desktop", "notes", "", "", "Apps/portable.exe", "found", "on"}.join(QLatin1Char('|'));
#endif

    StartupManager manager;
    QStringList found;
    for (const StartupEntry& entry : manager.entries()) {
        QString exe = QDir::fromNativeSeparators(entry.exePath);
        // Cuts off the fixture folder so that the table can use short relative paths.
        // "/nowhere/tool" lies outside and stays as it is.
        if (exe.startsWith(fixtureRoot() + QLatin1Char('/')))
            exe = exe.mid(fixtureRoot().size() + 1);
        found << QStringList{StartupSources::id(entry.source), entry.name, entry.displayName, entry.keyName,
                             entry.publisher, exe, entry.exists ? QStringLiteral("found") : QStringLiteral("missing"),
                             entry.enabled ? QStringLiteral("on") : QStringLiteral("off")}
                     .join(QLatin1Char('|'));
    }
    // Within one Run key the registry's order decides.
    std::sort(found.begin(), found.begin() + std::min<qsizetype>(2, found.size()));
    // The first two lines are the entries of the per-user Run key. The rest stays unsorted, so the
    // comparison checks the order of the locations too.
    std::sort(expected.begin(), expected.begin() + 2);
    QCOMPARE(found, expected);

    // Both programs have an entry, so only entries are items; the command
    // line is kept as stored.
    QCOMPARE(manager.items().size(), expected.size());
    QCOMPARE(findEntry(manager, QStringLiteral("hkcu-run"), QStringLiteral("Skype"))->command,
             QStringLiteral("\"%1\" /tray").arg(native(QStringLiteral("Apps/portable.exe"))));
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 2);
    // The Sync program is on through its shortcut and the Editor through EditorAgent, despite the
    // Editor's other entry being off.
    for (const InstalledApp& app : apps)
        QVERIFY2(app.inStartup, qPrintable(app.displayName));

    // Without the two on entries the editor is off, and without any it is an
    // item to switch on.
    QVERIFY(registry->deleteValue(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
                                  QStringLiteral("EditorAgent")));
    // The value was deleted behind the manager's back, so it has to read again to notice.
    manager.loadInstalledApps();
    // Returns a copy, because the list it searches ends with the lambda.
    const auto editorApp = [&] {
        const QList<InstalledApp> list = manager.installedApps();
        return *std::find_if(list.cbegin(), list.cend(), [](const InstalledApp& a) { return a.keyName == QLatin1String("{Editor}"); });
    };
    // What remains is Old32, which is switched off; an entry alone does not make a program count
    // as on.
    QVERIFY(!editorApp().inStartup);
    QVERIFY(registry->deleteValue(RegistryHive::LocalMachine, kRun32, QStringLiteral("Old32")));
    manager.loadInstalledApps();
    const QList<StartupEntry> items = manager.items();
    // Programs without an entry follow after the real entries, which is why last() is enough to
    // find the Editor here.
    QCOMPARE(items.last().source, StartupSource::NoEntry);
    QCOMPARE(items.last().displayName, QStringLiteral("Quill Editor"));
    QCOMPARE(items.last().exePath, editor);
    QVERIFY(!items.last().enabled);
    // Switched on it gets a Run value, the 32-bit switch left behind untouched.
    QVERIFY(manager.setEntryEnabled(items.last(), true));
    // An item without an entry is switched on by adding one, under the program's name in the
    // per-user key.
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Quill Editor")), QStringLiteral("\"%1\"").arg(editor));
    QVERIFY(editorApp().inStartup);
    QCOMPARE(registry->value(RegistryHive::LocalMachine, kApproved + QStringLiteral("Run32"), QStringLiteral("Old32"))->data,
             QByteArray::fromHex("030000000000000000000000"));
}

// Gives each desktop file with its exact text after one switch. The edit must be as small as
// possible: other keys, blank lines, comments, spaces and line ends stay as they are.
void TestStartupManager::desktopSwitchRoundTrip_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("switchedContent");

    // Without a switch key, Hidden=true is added at the end of the main group, before the blank
    // line. Added at the end of the file it would belong to the action group and have no effect.
    QTest::newRow("no switch key") << QByteArray("[Desktop Entry]\nName=A\nExec=a\n\n[Desktop Action x]\nExec=b\n") << true
                                   << QByteArray("[Desktop Entry]\nName=A\nExec=a\nHidden=true\n\n[Desktop Action x]\nExec=b\n");
    // The added line takes over the file's CRLF, and the file still ends without a line end.
    QTest::newRow("CRLF, no final line end") << QByteArray("[Desktop Entry]\r\nExec=a") << true
                                             << QByteArray("[Desktop Entry]\r\nExec=a\r\nHidden=true");
    QTest::newRow("Hidden false, spaced") << QByteArray("[Desktop Entry]\nHidden = false \nExec=a\n") << true
                                          << QByteArray("[Desktop Entry]\nHidden = true \nExec=a\n");
    // A file that already has the GNOME key is switched through it; no second key is added.
    QTest::newRow("GNOME true") << QByteArray("[Desktop Entry]\nExec=a\nX-GNOME-Autostart-enabled=true\n") << true
                                << QByteArray("[Desktop Entry]\nExec=a\nX-GNOME-Autostart-enabled=false\n");
    QTest::newRow("Hidden true") << QByteArray("[Desktop Entry]\nExec=a\nHidden=true\n# note\n") << false
                                 << QByteArray("[Desktop Entry]\nExec=a\nHidden=false\n# note\n");
    QTest::newRow("GNOME false") << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nExec=a\n") << false
                                 << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=true\nExec=a\n");
    // Either key alone keeps the entry off, so both have to change to switch it on.
    QTest::newRow("both off") << QByteArray("[Desktop Entry]\nHidden=true\nX-GNOME-Autostart-enabled=false\n") << false
                              << QByteArray("[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\n");
    // The key that already says "on" is left alone and the other one is changed.
    QTest::newRow("Hidden on, GNOME off") << QByteArray("[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=false\n") << false
                                          << QByteArray("[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\n");
    // A Hidden key in another group does not count, neither for reading the state nor as the place
    // to switch.
    QTest::newRow("key only in another group") << QByteArray("[Desktop Entry]\nExec=a\n[Other]\nHidden=false\n") << true
                                               << QByteArray("[Desktop Entry]\nExec=a\nHidden=true\n[Other]\nHidden=false\n");
}

// First checks the pure text functions, then the same content as a file switched through managers.
void TestStartupManager::desktopSwitchRoundTrip()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, enabled);
    QFETCH(QByteArray, switchedContent);

    QCOMPARE(DesktopEntry::read(content)->enabled, enabled);
    QCOMPARE(*DesktopEntry::switched(content, !enabled), switchedContent);
    // Asking for the state the file already has must return it unchanged, byte for byte.
    QCOMPARE(*DesktopEntry::switched(content, enabled), content);
#ifdef Q_OS_WIN
    QSKIP("The XDG autostart folder is not read on Windows");
#else

    // With an empty registry the autostart file is the source of entries that matters here.
    Registry::setBackend(std::make_unique<PortableRegistry>());
    const QString file = StartupManager::autostartFolder() + QStringLiteral("/tool.desktop");
    QVERIFY(TestSandbox::writeFile(file, content));
    // Runs twice on the same file, so that anything left behind by the first switching back and
    // forth would disturb the second.
    for (int round = 0; round < 2; ++round) {
        StartupManager manager;
        std::optional<StartupEntry> entry = findEntry(manager, QStringLiteral("autostart"), QStringLiteral("tool.desktop"));
        QVERIFY(entry);
        QCOMPARE(entry->enabled, enabled);
        QVERIFY(manager.setEntryEnabled(*entry, !enabled));
        QCOMPARE(DesktopEntry::read(readBytes(file))->enabled, !enabled);
        // The manager that made the change must show it in its own list without reading again.
        QVERIFY(!findEntry(manager, QStringLiteral("autostart"), QStringLiteral("tool.desktop"))->enabled == enabled);

        StartupManager reloaded;
        entry = findEntry(reloaded, QStringLiteral("autostart"), QStringLiteral("tool.desktop"));
        QCOMPARE(entry->enabled, !enabled);
        QVERIFY(reloaded.setEntryEnabled(*entry, enabled));
        // The file must be as it was before, which is more than being in the right state. With no
        // switch key at first, switching the text back would leave Hidden=false behind, as the
        // "Hidden true" row shows. Since another manager does the switching back, the original
        // cannot be kept in the first manager object.
        QCOMPARE(readBytes(file), content);
    }
    // Edited by hand while off, the file is switched in place, keeping the edit.
    StartupManager manager;
    QVERIFY(manager.setEntryEnabled(*findEntry(manager, QStringLiteral("autostart"), QStringLiteral("tool.desktop")), !enabled));
    // After this the file no longer matches what the switch wrote, so putting the original back
    // would lose the user's line.
    const QByteArray edited = readBytes(file) + "Comment=mine\n";
    QVERIFY(TestSandbox::writeFile(file, edited));
    // Lets the manager see the edited file before it is asked to switch it.
    manager.loadInstalledApps();
    QVERIFY(manager.setEntryEnabled(*findEntry(manager, QStringLiteral("autostart"), QStringLiteral("tool.desktop")), enabled));
    // Here the result is the edited text with its switch changed, not the original content.
    QCOMPARE(readBytes(file), *DesktopEntry::switched(edited, enabled));
    QVERIFY(readBytes(file).endsWith("Comment=mine\n"));
#endif
}

// Covers where the program ends and its arguments begin. Quotes settle it; without them the
// existing files and the ".exe" suffix have to help, since a space may belong to the path.
void TestStartupManager::commandExecutable_data()
{
    QTest::addColumn<QString>("command"); // @D@: the fixture folder
    QTest::addColumn<QString>("expected");

    QTest::newRow("quoted with arguments") << "\"@D@/My Tools/run.exe\" /x" << "@D@/My Tools/run.exe";
    // Cut at the first space this would give a path ending in "My". That the file exists tells
    // that the space is part of its path.
    QTest::newRow("unquoted with spaces, existing") << "@D@/My Tools/run.exe /x /y" << "@D@/My Tools/run.exe";
    // No file can confirm the path, so it ends after ".exe" and the space in the folder name is
    // kept.
    QTest::newRow("unquoted with spaces, missing") << "@D@/No Such/app.exe -a" << "@D@/No Such/app.exe";
    // Neither an existing file nor a suffix helps here, and the argument must still be split off.
    QTest::newRow("unquoted, no exe") << "@D@/missing/tool -a" << "@D@/missing/tool";
    QTest::newRow("whole command is the file") << "@D@/My Tools/run.exe" << "@D@/My Tools/run.exe";
    QTest::newRow("variable") << "\"%QUILLMONT_TEST_DIR%/My Tools/run.exe\"" << "@D@/My Tools/run.exe";
    // An unknown variable stays in the text, as Windows does it, instead of becoming empty and
    // turning the rest into another path.
    QTest::newRow("unset variable kept") << "%QUILLMONT_UNSET_VARIABLE%/x.exe" << "%QUILLMONT_UNSET_VARIABLE%/x.exe";
}

// Creates one file only, so that the rows named as missing really are. The results are compared
// with forward slashes on each platform.
void TestStartupManager::commandExecutable()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    makeFiles({QStringLiteral("My Tools/run.exe")});
    qputenv("QUILLMONT_TEST_DIR", QFile::encodeName(fixtureRoot()));
    // Makes sure that the variable is absent even if the surrounding environment happens to define
    // it.
    qunsetenv("QUILLMONT_UNSET_VARIABLE");
    command.replace(QStringLiteral("@D@"), fixtureRoot());
    expected.replace(QStringLiteral("@D@"), fixtureRoot());
    QCOMPARE(QDir::fromNativeSeparators(StartupManager::commandExecutable(command)), expected);
}

void TestStartupManager::removeWritesImportableBackup_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::newRow("per user, unusual name") << "hkcu-run" << "Gone \"Tool\" \\ [1]";
    QTest::newRow("32-bit machine") << "hklm-run32" << "Gone32";
}

// Proves the backup by using it: the entry is removed, the file imported, and the registry
// compared with its first state.
void TestStartupManager::removeWritesImportableBackup()
{
    QFETCH(QString, source);
    QFETCH(QString, name);

    auto owned = std::make_unique<PortableRegistry>();
    PortableRegistry* registry = owned.get();
    Registry::setBackend(std::move(owned));
    const RegistryHive hive = hiveOf(source);
    // An expandable string with inner quotes tests that the type is saved as well; as plain text
    // the variable would not be resolved after an import.
    const RegistryValue run{name, RegistryType::ExpandString,
                            Registry::stringData(QStringLiteral("\"%ProgramFiles%\\Gone\\gone.exe\" --start \"x y\""))};
    QVERIFY(registry->setValue(hive, runKeyOf(source), run));
    // Shares the key with the removed entry and must survive, which catches a removal that takes
    // the whole key.
    QVERIFY(Registry::writeString(hive, runKeyOf(source), QStringLiteral("Neighbour"), QStringLiteral("n.exe")));
    QStringList before = registryOutsideApproved();

    StartupManager manager;
    const std::optional<StartupEntry> entry = findEntry(manager, source, name);
    QVERIFY(entry);
    QVERIFY(!entry->exists);
    // Proposes a name without creating the file; the next default differs once this one has been
    // written.
    const QString backup = StartupManager::defaultBackupPath(*entry);
    QVERIFY(backup.startsWith(Identity::backupsDir() + QStringLiteral("/registry_backup_")));
    QVERIFY(backup.endsWith(QLatin1String(".reg")));
    QString error;
    // The reason is shown if the removal fails, which a bare QVERIFY would hide.
    QVERIFY2(manager.removeEntry(*entry, backup, &error), qPrintable(error));
    QVERIFY(!registry->value(hive, runKeyOf(source), name).has_value());
    QVERIFY(registry->value(hive, runKeyOf(source), QStringLiteral("Neighbour")).has_value());
    // The manager has taken the entry off its list without reading again.
    QVERIFY(!findEntry(manager, source, name));
    QVERIFY(QFileInfo::exists(backup));
    // The next default name does not take the written file.
    QVERIFY(StartupManager::defaultBackupPath(*entry) != backup);

    // Reads the backup through the same registry interface that the entry was removed from.
    QVERIFY(Registry::importFile(backup, &error));
    // The value comes back last in its key; nothing else differs.
    QStringList after = registryOutsideApproved();
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);
    // The dumps already cover this value; these two lines name what differs if the data or the
    // type was not restored.
    QCOMPARE(registry->value(hive, runKeyOf(source), name)->data, run.data);
    QCOMPARE(registry->value(hive, runKeyOf(source), name)->type, run.type);
}

// A folder item is backed up as a file instead of registry text. The link used here points to
// nothing, so code that follows links would find no file to back up or to remove.
void TestStartupManager::removeFolderItemKeepsCopy()
{
    Registry::setBackend(std::make_unique<PortableRegistry>());
    const QString folder = StartupManager::userStartupFolder();
    QVERIFY(TestSandbox::makeDir(folder));
    const QString missingTarget = fixtureRoot() + QStringLiteral("/Removed/old.exe");
    QVERIFY(QFile::link(missingTarget, folder + QStringLiteral("/Old.lnk")));

    StartupManager manager;
    const std::optional<StartupEntry> entry = findEntry(manager, QStringLiteral("user-startup"), QStringLiteral("Old.lnk"));
    QVERIFY(entry);
    QVERIFY(!entry->exists);
    const QString backup = StartupManager::defaultBackupPath(*entry);
    // A prefix of its own and the item's name at the end, suffix included. The suffix matters on
    // Windows, where a shortcut is recognised by it.
    QVERIFY(backup.startsWith(Identity::backupsDir() + QStringLiteral("/startup_backup_")));
    QVERIFY(backup.endsWith(QLatin1String("_Old.lnk")));
    QString error;
    QVERIFY2(manager.removeEntry(*entry, backup, &error), qPrintable(error));
    // Listed with System: a link to a missing file counts too.
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // The backup is still a link with the same target, not a copy of what the link points to.
    QCOMPARE(QDir::fromNativeSeparators(QFileInfo(backup).symLinkTarget()), missingTarget);
    QVERIFY(manager.entries().isEmpty());
}

// Goes through three removals that must be refused: the backup exists, the backup cannot be
// written, and there is no entry. After each refusal the registry has to be unchanged, as a
// deletion without a backup could not be undone.
void TestStartupManager::removeNeverReplacesBackup()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone"), QStringLiteral("\"C:\\Gone\\gone.exe\"")));
    const QString before = registry->toText();
    // This file serves twice: as a backup that is already there, and further down as a "folder" in
    // which nothing can be created.
    const QString taken = fixtureRoot() + QStringLiteral("/taken.reg");
    QVERIFY(TestSandbox::writeFile(taken, "earlier backup"));

    StartupManager manager;
    const std::optional<StartupEntry> entry = findEntry(manager, QStringLiteral("hkcu-run"), QStringLiteral("Gone"));
    QVERIFY(entry);
    QString error;
    QVERIFY(!manager.removeEntry(*entry, taken, &error));
    QVERIFY(error.contains(QLatin1String("already exists")));
    // The earlier backup must keep its content; being refused after opening the file for writing
    // would be too late.
    QCOMPARE(readBytes(taken), QByteArray("earlier backup"));
    // A backup that cannot be written: nothing deleted.
    QVERIFY(!manager.removeEntry(*entry, taken + QStringLiteral("/inside.reg"), &error));
    QCOMPARE(registry->toText(), before);
    // The entry also stays on the manager's list, so the user can try again with another file.
    QVERIFY(findEntry(manager, QStringLiteral("hkcu-run"), QStringLiteral("Gone")));
    // An item without an entry has nothing to remove.
    StartupEntry none = manager.items().last();
    // The Viewer was given no startup entry, so it comes last as a program that could be switched
    // on.
    QCOMPARE(none.source, StartupSource::NoEntry);
    QVERIFY(!manager.removeEntry(none, fixtureRoot() + QStringLiteral("/none.reg"), &error));
    QCOMPARE(registry->toText(), before);
}

void TestStartupManager::removalErrorsInTheUserLanguage_data()
{
    // The backup below the fixture; %1 in the reasons stands for its path.
    QTest::addColumn<QString>("backup");
    // Both texts belong to the same failure. The file name placeholder is filled in by the test,
    // since the folder is not known here.
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::newRow("backup exists") << "taken.reg"
                                   << "die Sicherungsdatei %1 existiert bereits"
                                   << "the backup file %1 already exists";
    // A file where the backups folder should be.
    QTest::newRow("no folder") << "taken.reg/inside.reg"
                               << "die Sicherung kann nicht geschrieben werden: der Ordner existiert nicht"
                               << "the backup cannot be written: the folder does not exist";
}

// The page shows the reason in the user's language; the log keeps English.
void TestStartupManager::removalErrorsInTheUserLanguage()
{
    // Provokes a refusal twice with the same manager, first with the German translation installed
    // and then without it.
    QFETCH(QString, backup);
    QFETCH(QString, german);
    QFETCH(QString, english);
    useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone"),
                                  QStringLiteral("\"C:\\Gone\\gone.exe\"")));
    QVERIFY(TestSandbox::writeFile(fixtureRoot() + QStringLiteral("/taken.reg"), "earlier backup"));
    const QString path = fixtureRoot() + QLatin1Char('/') + backup;
    // The message shows the path with the platform's separators, whatever form was passed in.
    german = german.arg(QDir::toNativeSeparators(path));
    english = english.arg(QDir::toNativeSeparators(path));
    Logger::instance()->init(TestSandbox::current()->path(QStringLiteral("startup-logs")));
    // Must exist before the refusal, so that the log line is caught.
    const LogCapture log;
    ProgramTranslation translation(QStringLiteral("de"));
    QVERIFY(translation.isInstalled());

    StartupManager manager;
    const std::optional<StartupEntry> entry = findEntry(manager, QStringLiteral("hkcu-run"), QStringLiteral("Gone"));
    QVERIFY(entry);
    QString error;
    // The reason is returned to the caller and logged in one call, and the two texts have to
    // differ in language.
    QVERIFY(!manager.removeEntry(*entry, path, &error));
    QCOMPARE(error, german);
    // The translation is still installed at this point, so the English text in the log is not just
    // a lack of German.
    QVERIFY2(log.contains(english), qPrintable(log.text()));

    // The same manager answers in English right away, so the text is looked up when the error
    // occurs and not kept from before.
    translation.remove();
    QVERIFY(!manager.removeEntry(*entry, path, &error));
    QCOMPARE(error, english);
}

// Repeats the core of switchRoundTrip() on the machine's own registry, where one Run value of the
// current user is created and taken away again.
void TestStartupManager::realRegistryRoundTrip()
{
#ifndef Q_OS_WIN
    QSKIP("Needs the Windows registry (runs in the Windows stage)");
#else
    Registry::setBackend(std::make_unique<WindowsRegistry>());
    RegistryBackend& registry = Registry::backend();
    // The process number keeps runs at the same time from sharing a value, and keeps the name
    // apart from a real program's.
    const QString name = QStringLiteral("Quillmont Test %1").arg(QCoreApplication::applicationPid());
    makeFiles({QStringLiteral("tool.exe")});
    const RegistryValue run{name, RegistryType::String,
                            Registry::stringData(QStringLiteral("\"%1\" /background").arg(native(QStringLiteral("tool.exe"))))};
    QVERIFY(registry.setValue(RegistryHive::CurrentUser, kRun, run));
    const QString approved = kApproved + QStringLiteral("Run");
    // Runs at each exit from here on, including the early return of a failed QVERIFY, so no
    // startup entry stays behind on the machine. It also runs before cleanup() replaces the
    // backend that the reference points to.
    const auto cleanUp = qScopeGuard([&] {
        registry.deleteValue(RegistryHive::CurrentUser, kRun, name);
        registry.deleteValue(RegistryHive::CurrentUser, approved, name);
    });

    StartupManager manager;
    std::optional<StartupEntry> entry = findEntry(manager, QStringLiteral("hkcu-run"), name);
    QVERIFY(entry);
    QVERIFY(entry->enabled);
    QVERIFY(entry->exists);
    QVERIFY(manager.setEntryEnabled(*entry, false));
    std::optional<RegistryValue> state = registry.value(RegistryHive::CurrentUser, approved, name);
    QVERIFY(state);
    QCOMPARE(state->type, quint32(RegistryType::Binary));
    QCOMPARE(state->data.size(), 12);
    // The time is not compared here; its format is covered by the tests on the portable registry.
    QCOMPARE(state->data.left(4), QByteArray::fromHex("03000000"));
    // findEntry() takes a modifiable reference, which a plain temporary cannot bind to. The object
    // behind the unique_ptr can, and it lives until the end of this statement.
    QVERIFY(!findEntry(*std::make_unique<StartupManager>(), QStringLiteral("hkcu-run"), name)->enabled);

    // The entry was fetched while it was on and is passed again unchanged; it identifies what to
    // switch.
    QVERIFY(manager.setEntryEnabled(*entry, true));
    QCOMPARE(registry.value(RegistryHive::CurrentUser, approved, name)->data, StartupApproved::enabledData());
    const std::optional<RegistryValue> after = registry.value(RegistryHive::CurrentUser, kRun, name);
    QVERIFY(after);
    QCOMPARE(after->type, run.type);
    QCOMPARE(after->data, run.data);
#endif
}

// The class with Q_OBJECT is defined in a source file, so the generated code has to be included
// after it for the slots to be found and linked.
QUILLMONT_TEST_MAIN(TestStartupManager)
#include "tst_startupmanager.moc"
