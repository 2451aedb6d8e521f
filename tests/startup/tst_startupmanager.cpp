#include "core/portableregistry.h"
#include "core/regfile.h"
#include "core/registry.h"
#include "startup/startupmanager.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

namespace {

const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kUninstall64 = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

// Every message of the run, so that log lines can be checked.
QStringList s_messages;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

bool logged(const QString& level, const QString& message)
{
    const QString suffix = QStringLiteral("] [%1] %2").arg(level, message);
    return std::any_of(s_messages.cbegin(), s_messages.cend(),
                       [&](const QString& line) { return line.endsWith(suffix); });
}

QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(QUILLMONT_TEST_DATA "/startup/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace

class TestStartupManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void twentyPrograms();
    void skipRules_data();
    void skipRules();
    void executableInFolder_data();
    void executableInFolder();
    void enableThenDisableAfterRename();
    void valueNamesKeptWhole_data();
    void valueNamesKeptWhole();
    void disableFallsBackToDisplayName();
    void emptyNameRefused();
    void failedWriteReported();

private:
    // A fresh folder for this test's installation fixtures.
    QString fixtureRoot() const;
    QString native(const QString& relative) const;
    void makeFiles(const QStringList& relative) const;
    // Registry text with every @PATH(x)@ replaced by the native path of x.
    QString withPaths(const QString& text) const;
    // Injects a registry saved to and loaded from a file in the sandbox.
    PortableRegistry* useRegistryFile(const QString& text, const QString& file);
    // Injects an in-memory registry holding one program.
    PortableRegistry* useOneProgram(const QString& displayName, const QString& exeRelative);

    QtMessageHandler m_previousHandler = nullptr;
};

void TestStartupManager::init()
{
    s_messages.clear();
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

void TestStartupManager::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    Registry::setBackend(std::make_unique<PortableRegistry>());
}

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

QString TestStartupManager::native(const QString& relative) const
{
    return QDir::toNativeSeparators(fixtureRoot() + QLatin1Char('/') + relative);
}

void TestStartupManager::makeFiles(const QStringList& relative) const
{
    for (const QString& file : relative)
        QVERIFY(TestSandbox::writeFile(fixtureRoot() + QLatin1Char('/') + file, "MZ"));
}

QString TestStartupManager::withPaths(const QString& text) const
{
    static const QRegularExpression placeholder(QStringLiteral("@PATH\\(([^)]*)\\)@"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(last, match.capturedStart() - last);
        out += RegFile::escape(native(match.captured(1)));
        last = match.capturedEnd();
    }
    return out + text.mid(last);
}

PortableRegistry* TestStartupManager::useRegistryFile(const QString& text, const QString& file)
{
    if (!TestSandbox::writeFile(file, RegFile::encode(text)))
        qFatal("cannot write %s", qPrintable(file));
    auto registry = std::make_unique<PortableRegistry>(file);
    if (!registry->isUsable())
        qFatal("fixture registry not loaded: %s", qPrintable(registry->loadError()));
    PortableRegistry* raw = registry.get();
    Registry::setBackend(std::move(registry));
    return raw;
}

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

    StartupManager manager;
    // An empty list loads on first use.
    const QList<InstalledApp> apps = manager.installedApps();

    QStringList found;
    for (const InstalledApp& app : apps) {
        found << QStringList{app.keyName, app.displayName, app.exePath, app.displayIcon.isEmpty() ? QStringLiteral("-") : QStringLiteral("icon"),
                             app.publisher, app.inStartup ? QStringLiteral("on") : QStringLiteral("off")}
                     .join(QLatin1Char('|'));
    }
    const auto row = [&](const char* key, const char* name, const char* exe, const char* icon, const char* publisher,
                         const char* state) {
        return QStringList{QString::fromUtf8(key), QString::fromUtf8(name), native(QString::fromUtf8(exe)),
                           QString::fromUtf8(icon), QString::fromUtf8(publisher), QString::fromUtf8(state)}
            .join(QLatin1Char('|'));
    };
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
    QCOMPARE(found.last(), expected.last());
    QStringList sortedExpected = expected;
    std::sort(found.begin(), found.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    QCOMPARE(found, sortedExpected);

    const InstalledApp& editor = *std::find_if(apps.cbegin(), apps.cend(), [](const InstalledApp& app) {
        return app.keyName == QLatin1String("{Editor}");
    });
    QCOMPARE(editor.displayIcon, native(QStringLiteral("Editor/editor.exe")) + QStringLiteral(",0"));
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Found 7 installed apps, 5 in startup")));

    // A second call returns the loaded list without reading again.
    s_messages.clear();
    QCOMPARE(manager.installedApps().size(), 7);
    QVERIFY(s_messages.isEmpty());
}

void TestStartupManager::skipRules_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QVariant>("valueData");
    QTest::addColumn<bool>("listed");

    const QString none;
    QTest::newRow("plain") << "Viewer" << none << QVariant() << true;
    QTest::newRow("empty name") << "" << none << QVariant() << false;
    QTest::newRow("Windows prefix") << "Windows Driver Package - Volt" << none << QVariant() << false;
    QTest::newRow("windows lower case") << "windows tools" << none << QVariant() << true;
    QTest::newRow("Windows without space") << "WindowsPad" << none << QVariant() << true;
    QTest::newRow("Windows inside") << "Tools for Windows 11" << none << QVariant() << true;
    QTest::newRow("Visual C++") << "Microsoft Visual C++ 2019 X64 Minimum Runtime" << none << QVariant() << false;
    QTest::newRow("visual c++ lower case") << "microsoft visual c++ notes" << none << QVariant() << true;
    QTest::newRow(".NET") << "Microsoft .NET Host - 8.0" << none << QVariant() << false;
    QTest::newRow("Update for") << "Update for Lumen (KB5)" << none << QVariant() << false;
    QTest::newRow("update for lower case") << "Lumen update for" << none << QVariant() << true;
    QTest::newRow("Hotfix") << "Lumen Hotfix 7" << none << QVariant() << false;
    QTest::newRow("hotfix lower case") << "lumen hotfix" << none << QVariant() << true;
    QTest::newRow("Security Update") << "Lumen Security Update" << none << QVariant() << false;
    QTest::newRow("SystemComponent dword 1") << "Viewer" << "SystemComponent" << QVariant(1u) << false;
    QTest::newRow("SystemComponent text 1") << "Viewer" << "SystemComponent" << QVariant(QStringLiteral("1")) << false;
    QTest::newRow("SystemComponent dword 0") << "Viewer" << "SystemComponent" << QVariant(0u) << true;
    QTest::newRow("SystemComponent dword 2") << "Viewer" << "SystemComponent" << QVariant(2u) << true;
    QTest::newRow("ParentDisplayName") << "Viewer Plugin" << "ParentDisplayName" << QVariant(QStringLiteral("Viewer")) << false;
}

void TestStartupManager::skipRules()
{
    QFETCH(QString, displayName);
    QFETCH(QString, valueName);
    QFETCH(QVariant, valueData);
    QFETCH(bool, listed);

    PortableRegistry* registry = useOneProgram(displayName, QStringLiteral("Viewer/viewer.exe"));
    if (!valueName.isEmpty()) {
        RegistryValue value{valueName, RegistryType::String, Registry::stringData(valueData.toString())};
        if (valueData.typeId() == QMetaType::UInt) {
            const quint32 number = qToLittleEndian(valueData.toUInt());
            value.type = RegistryType::DWord;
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
    QTest::newRow("name within the key") << "My-App 2.0" << twoApps << "" << "myapp.exe";
    QTest::newRow("name within the key, other") << "Launcher 2" << twoApps << "" << "launcher.exe";
    const QStringList twoTools{"launch.exe", "PaintShop.exe"};
    QTest::newRow("key within the name") << "Paint" << twoTools << "" << "PaintShop.exe";
    QTest::newRow("key within the name, other") << "Launch" << twoTools << "" << "launch.exe";
    QTest::newRow("no match takes the first") << "My-App 2.0" << QStringList{"tool.exe", "launcher.exe"} << "" << first;
    QTest::newRow("empty key takes the first") << "++" << QStringList{"one.exe", "two.exe"} << "" << first;
    QTest::newRow("installer tools only") << "Legacy" << QStringList{"unins000.exe", "setup.exe"} << "" << "";
    QTest::newRow("installer words in any case")
        << "Viewer"
        << QStringList{"Uninstall.exe", "AutoUpdate.exe", "RemoveAll.exe", "CrashHelper.EXE", "Setup64.exe", "run.exe"}
        << "" << "run.exe";
    QTest::newRow("one subfolder deep") << "Viewer" << QStringList{"bin/viewer.exe", "readme.txt"} << "" << "bin/viewer.exe";
    QTest::newRow("two and three deep") << "Viewer" << QStringList{"a/b/viewer.exe", "a/b/c/viewer.exe"} << "" << "";
    QTest::newRow("two deep, trailing separator") << "Viewer" << QStringList{"a/b/viewer.exe"} << "/" << "";
    QTest::newRow("one deep, trailing separator") << "Viewer" << QStringList{"a/viewer.exe"} << "/" << "a/viewer.exe";
    QTest::newRow("no executables") << "Viewer" << QStringList{"viewer.txt", "viewer.exe.bak"} << "" << "";
    QTest::newRow("missing folder") << "Viewer" << QStringList{} << "" << "";
}

void TestStartupManager::executableInFolder()
{
    QFETCH(QString, displayName);
    QFETCH(QStringList, files);
    QFETCH(QString, folderSuffix);
    QFETCH(QString, expected);

    makeFiles(files);
    const QString folder = QDir::toNativeSeparators(fixtureRoot() + folderSuffix);
    if (expected == QLatin1String("first")) {
        QDirIterator walk(fixtureRoot(), {QStringLiteral("*.exe")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(walk.hasNext());
        expected = QDir(fixtureRoot()).relativeFilePath(walk.next());
    }
    const QString result = StartupManager::findExecutableInFolder(folder, displayName);
    QCOMPARE(result, expected.isEmpty() ? QString() : native(expected));
}

void TestStartupManager::enableThenDisableAfterRename()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Editor"), QStringLiteral("Editor/editor.exe"));
    const QString exe = native(QStringLiteral("Editor/editor.exe"));

    StartupManager manager;
    manager.loadInstalledApps();
    QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(!apps.first().inStartup);

    QVERIFY(manager.setStartupEnabled(apps.first(), true));
    const std::optional<RegistryValue> written = registry->value(RegistryHive::CurrentUser, kRun, QStringLiteral("Editor"));
    QVERIFY(written.has_value());
    QCOMPARE(written->type, quint32(RegistryType::String));
    QCOMPARE(written->data, Registry::stringData(QLatin1Char('"') + exe + QLatin1Char('"')));
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Added to startup: Editor")));

    // Known at once: switched off again under another name, without a reload.
    InstalledApp renamed = apps.first();
    renamed.displayName = QStringLiteral("Something Else");
    QVERIFY(manager.setStartupEnabled(renamed, false));
    QVERIFY(registry->valueNames(RegistryHive::CurrentUser, kRun).isEmpty());
    QVERIFY(manager.setStartupEnabled(apps.first(), true));

    QVERIFY(registry->setValue(RegistryHive::LocalMachine, kUninstall64 + QStringLiteral("\\Program"),
                               {QStringLiteral("DisplayName"), RegistryType::String,
                                Registry::stringData(QStringLiteral("Editor Pro"))}));
    manager.loadInstalledApps();
    apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps.first().displayName, QStringLiteral("Editor Pro"));
    QVERIFY(apps.first().inStartup);

    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    QVERIFY(registry->valueNames(RegistryHive::CurrentUser, kRun).isEmpty());
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Removed from startup: Editor")));

    manager.loadInstalledApps();
    QVERIFY(!manager.installedApps().first().inStartup);
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Found 1 installed apps, 0 in startup")));
}

void TestStartupManager::valueNamesKeptWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "AC/DC Player";
    QTest::newRow("backslash") << "Tools\\Viewer";
    QTest::newRow("both") << "a/b\\c";
}

void TestStartupManager::valueNamesKeptWhole()
{
    QFETCH(QString, name);
    PortableRegistry* registry = useOneProgram(name, QStringLiteral("App/app.exe"));

    StartupManager manager;
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(manager.setStartupEnabled(apps.first(), true));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{name});
    QVERIFY(registry->subKeys(RegistryHive::CurrentUser, kRun).isEmpty());

    manager.loadInstalledApps();
    QVERIFY(manager.installedApps().first().inStartup);
    QVERIFY(manager.removeFromStartup(name));
    QVERIFY(registry->valueNames(RegistryHive::CurrentUser, kRun).isEmpty());
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Removed from startup: ") + name));
}

void TestStartupManager::disableFallsBackToDisplayName()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    // Same name, other program: no entry matches by path.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Viewer"), QStringLiteral("\"C:\\Other\\other.exe\"")));
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Keep"), QStringLiteral("keep.exe")));

    StartupManager manager;
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(!apps.first().inStartup);
    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Keep")});

    // Nothing left to remove still counts as removed.
    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    QVERIFY(manager.removeFromStartup(QStringLiteral("Never There")));
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Removed from startup: Never There")));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Keep")});
}

void TestStartupManager::emptyNameRefused()
{
    PortableRegistry* registry = useOneProgram(QStringLiteral("Viewer"), QStringLiteral("Viewer/viewer.exe"));
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kRun, QString(), QStringLiteral("default.exe")));

    StartupManager manager;
    QVERIFY(!manager.addToStartup(QString(), native(QStringLiteral("Viewer/viewer.exe"))));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to add startup: ")));
    QVERIFY(!manager.addToStartup(QStringLiteral("Viewer"), QString()));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to add startup: Viewer")));
    QVERIFY(!manager.removeFromStartup(QString()));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to remove startup: ")));
    // The key's default value is not a program's entry and stays.
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QString()});
}

void TestStartupManager::failedWriteReported()
{
    makeFiles({QStringLiteral("Editor/editor.exe")});
    const QString file = fixtureRoot() + QStringLiteral("/registry.reg");
    PortableRegistry* registry =
        useRegistryFile(withPaths(QString::fromUtf8(readFixture(QStringLiteral("editor.reg")))), file);

    StartupManager manager;
    const QList<InstalledApp> apps = manager.installedApps();
    QCOMPARE(apps.size(), 1);
    QVERIFY(apps.first().inStartup);

    // A folder where the file was: nothing can be saved, not even by root.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));

    QVERIFY(!manager.addToStartup(QStringLiteral("Editor"), apps.first().exePath));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to add startup: Editor")));
    QVERIFY(!logged(QStringLiteral("INFO"), QStringLiteral("Added to startup: Editor")));
    QVERIFY(!manager.setStartupEnabled(apps.first(), false));
    QVERIFY(logged(QStringLiteral("ERROR"), QStringLiteral("Failed to remove startup: Old Name")));
    QCOMPARE(registry->valueNames(RegistryHive::CurrentUser, kRun), QStringList{QStringLiteral("Old Name")});

    // The entry was kept, so once saving works again it is found by its path.
    QVERIFY(QDir().rmdir(file));
    QVERIFY(manager.setStartupEnabled(apps.first(), false));
    QVERIFY(registry->valueNames(RegistryHive::CurrentUser, kRun).isEmpty());
    QVERIFY(logged(QStringLiteral("INFO"), QStringLiteral("Removed from startup: Old Name")));
}

QUILLMONT_TEST_MAIN(TestStartupManager)
#include "tst_startupmanager.moc"
