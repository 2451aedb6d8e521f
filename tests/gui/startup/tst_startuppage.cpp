#include "gui/startup/startuppage.h"

#include "core/portableregistry.h"
#include "core/registry.h"
#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <algorithm>

#include "support/testmain.h"

namespace {

const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kUninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

QStringList s_messages;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

bool logged(const QString& message)
{
    return std::any_of(s_messages.cbegin(), s_messages.cend(),
                       [&](const QString& line) { return line.endsWith(QStringLiteral("] [INFO] ") + message); });
}

// A registry whose writes can be made to fail.
class FlakyRegistry : public PortableRegistry
{
public:
    bool failWrites = false;

    bool setValue(RegistryHive hive, const QString& path, const RegistryValue& value) override
    {
        return !failWrites && PortableRegistry::setValue(hive, path, value);
    }
    bool deleteValue(RegistryHive hive, const QString& path, const QString& name) override
    {
        return !failWrites && PortableRegistry::deleteValue(hive, path, name);
    }
};

} // namespace

class TestStartupPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadsOnFirstShowOnly();
    void refreshBeforeFirstShowDoesNothing();
    void sortedCards();
    void search_data();
    void search();
    void toggleUnderFilterCountsAllPrograms();
    void failedSwitchReverts_data();
    void failedSwitchReverts();
    void sharedPathUpdatesFirstOnly();
    void shortenedPath_data();
    void shortenedPath();

private:
    // Registers a program whose icon names an executable below the sandbox.
    QString addProgram(const QString& displayName, const QString& exeRelative, bool inStartup);
    // Shows the page and waits for its first load.
    static void showLoaded(StartupPage& page);
    static QWidget* cardFor(const StartupPage& page, const QString& displayName);
    static QCheckBox* boxOf(QWidget* card) { return card->findChild<QCheckBox*>(); }

    FlakyRegistry* m_registry = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    int m_programs = 0;
};

void TestStartupPage::init()
{
    auto registry = std::make_unique<FlakyRegistry>();
    m_registry = registry.get();
    Registry::setBackend(std::move(registry));
    m_programs = 0;
    addProgram(QStringLiteral("zeta Player"), QStringLiteral("Apps/Zeta/zeta.exe"), false);
    addProgram(QStringLiteral("Editor"), QStringLiteral("Apps/Editor/editor.exe"), true);
    addProgram(QStringLiteral("Photo Tool"), QStringLiteral("Windows/Tools/photo.exe"), false);
    addProgram(QStringLiteral("alpha"), QStringLiteral("Apps/Alpha/alpha.exe"), true);
    s_messages.clear();
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

void TestStartupPage::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    Registry::setBackend(std::make_unique<PortableRegistry>());
}

QString TestStartupPage::addProgram(const QString& displayName, const QString& exeRelative, bool inStartup)
{
    const QString exe = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/") + exeRelative));
    if (!TestSandbox::writeFile(exe, "MZ"))
        qFatal("cannot write %s", qPrintable(exe));
    const QString key = kUninstall + QStringLiteral("\\Program") + QString::number(++m_programs);
    m_registry->setValue(RegistryHive::LocalMachine, key, {QStringLiteral("DisplayName"), RegistryType::String, Registry::stringData(displayName)});
    m_registry->setValue(RegistryHive::LocalMachine, key, {QStringLiteral("DisplayIcon"), RegistryType::String, Registry::stringData(exe)});
    if (inStartup)
        Registry::writeString(RegistryHive::CurrentUser, kRun, displayName, QStringLiteral("\"%1\"").arg(exe));
    return exe;
}

void TestStartupPage::showLoaded(StartupPage& page)
{
    page.resize(900, 600);
    page.show();
    QTRY_VERIFY(!page.scrollArea()->isHidden());
}

QWidget* TestStartupPage::cardFor(const StartupPage& page, const QString& displayName)
{
    for (QWidget* card : page.cards()) {
        if (boxOf(card)->property("displayName").toString() == displayName)
            return card;
    }
    return nullptr;
}

void TestStartupPage::loadsOnFirstShowOnly()
{
    StartupPage page;
    QVERIFY(!page.manager());
    QCOMPARE(page.countLabel()->text(), QStringLiteral("0 programs"));

    page.show();
    QVERIFY(page.manager());
    QVERIFY(!page.loadingPanel()->isHidden());
    QVERIFY(page.scrollArea()->isHidden());
    QVERIFY(page.cards().isEmpty());
    QTRY_VERIFY(!page.scrollArea()->isHidden());
    QVERIFY(page.loadingPanel()->isHidden());
    QCOMPARE(page.cards().size(), 4);
    QCOMPARE(page.countLabel()->text(), QStringLiteral("4 programs · 2 startup items"));

    // A later show keeps the list; a refresh reloads it behind the panel.
    addProgram(QStringLiteral("Late"), QStringLiteral("Apps/Late/late.exe"), false);
    page.hide();
    page.show();
    QTest::qWait(200);
    QCOMPARE(page.cards().size(), 4);

    page.refreshButton()->click();
    QVERIFY(!page.loadingPanel()->isHidden());
    QCOMPARE(page.loadingIconLabel()->text(), QString());
    for (const QString& frame : {QStringLiteral("◐"), QStringLiteral("◑"), QStringLiteral("◒"), QStringLiteral("●")}) {
        page.updateLoadingAnimation();
        QCOMPARE(page.loadingIconLabel()->text(), frame);
    }
    QTRY_VERIFY(!page.scrollArea()->isHidden());
    QCOMPARE(page.cards().size(), 5);
}

void TestStartupPage::refreshBeforeFirstShowDoesNothing()
{
    StartupPage page;
    page.refreshButton()->click();
    page.doLoadApps();
    QTest::qWait(200);
    QVERIFY(!page.manager());
    QVERIFY(page.loadingPanel()->isHidden());
    QVERIFY(page.apps().isEmpty());
    QCOMPARE(page.countLabel()->text(), QStringLiteral("0 programs"));
}

void TestStartupPage::sortedCards()
{
    StartupPage page;
    showLoaded(page);
    QStringList names;
    for (QWidget* card : page.cards())
        names.append(boxOf(card)->property("displayName").toString());
    QCOMPARE(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("Editor"), QStringLiteral("Photo Tool"), QStringLiteral("zeta Player")}));

    QWidget* editor = page.cards().at(1);
    QCOMPARE(editor->objectName(), QStringLiteral("startupCard"));
    QVERIFY(boxOf(editor)->isChecked());
    QVERIFY(boxOf(editor)->property("exePath").toString().endsWith(QStringLiteral("editor.exe")));
    QVERIFY(!editor->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    auto* icon = editor->findChild<QLabel*>(QStringLiteral("iconLabel"));
    QVERIFY(icon->styleSheet().contains(QStringLiteral("#DCFCE7")));
    QCOMPARE(icon->property("hasRealIcon").toBool(), !icon->pixmap().isNull());
    auto* path = editor->findChild<QLabel*>(QStringLiteral("pathLabel"));
    QCOMPARE(path->toolTip(), boxOf(editor)->property("exePath").toString());
    QCOMPARE(path->text(), StartupPage::shortenedPath(path->toolTip()));

    QWidget* photo = page.cards().at(2);
    QVERIFY(!boxOf(photo)->isChecked());
    QVERIFY(photo->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    QVERIFY(photo->findChild<QLabel*>(QStringLiteral("iconLabel"))->styleSheet().contains(QStringLiteral("#F3F4F6")));
}

void TestStartupPage::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");

    QTest::newRow("nothing matches") << QStringLiteral("no such program") << QStringList() << QStringLiteral("0 programs · 0 startup items");
    QTest::newRow("name, any case") << QStringLiteral("EDIT") << QStringList{QStringLiteral("Editor")} << QStringLiteral("1 programs · 1 startup items");
    QTest::newRow("path, any case") << QStringLiteral("WINDOWS") << QStringList{QStringLiteral("Photo Tool")} << QStringLiteral("1 programs · 0 startup items");
    QTest::newRow("file name in path") << QStringLiteral("zeta.EXE") << QStringList{QStringLiteral("zeta Player")} << QStringLiteral("1 programs · 0 startup items");
    QTest::newRow("empty") << QString() << QStringList{QStringLiteral("alpha"), QStringLiteral("Editor"), QStringLiteral("Photo Tool"), QStringLiteral("zeta Player")}
                           << QStringLiteral("4 programs · 2 startup items");
}

void TestStartupPage::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    QFETCH(QString, count);

    StartupPage page;
    showLoaded(page);
    page.searchField()->setText(QStringLiteral("x"));
    page.searchField()->setText(text);
    QStringList names;
    for (QWidget* card : page.cards())
        names.append(boxOf(card)->property("displayName").toString());
    QCOMPARE(names, shown);
    QCOMPARE(page.countLabel()->text(), count);
}

void TestStartupPage::toggleUnderFilterCountsAllPrograms()
{
    StartupPage page;
    showLoaded(page);
    page.searchField()->setText(QStringLiteral("tool"));
    QCOMPARE(page.countLabel()->text(), QStringLiteral("1 programs · 0 startup items"));

    QWidget* card = page.cards().first();
    boxOf(card)->click();
    QCOMPARE(page.countLabel()->text(), QStringLiteral("4 programs · 3 startup items"));
    QVERIFY(!card->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    QVERIFY(card->findChild<QLabel*>(QStringLiteral("iconLabel"))->styleSheet().contains(QStringLiteral("#DCFCE7")));
    const QString exe = boxOf(card)->property("exePath").toString();
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Photo Tool")), QStringLiteral("\"%1\"").arg(exe));
    QVERIFY(logged(QStringLiteral("Added \"Photo Tool\" to startup")));

    // The next rebuild counts the shown cards again.
    page.searchField()->setText(QStringLiteral("tools"));
    QCOMPARE(page.countLabel()->text(), QStringLiteral("1 programs · 1 startup items"));

    boxOf(page.cards().first())->click();
    QCOMPARE(page.countLabel()->text(), QStringLiteral("4 programs · 2 startup items"));
    QVERIFY(page.cards().first()->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    QVERIFY(!m_registry->value(RegistryHive::CurrentUser, kRun, QStringLiteral("Photo Tool")).has_value());
    QVERIFY(logged(QStringLiteral("Removed \"Photo Tool\" from startup")));
}

void TestStartupPage::failedSwitchReverts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::newRow("add") << QStringLiteral("Photo Tool") << QStringLiteral("Failed to add startup item");
    QTest::newRow("remove") << QStringLiteral("Editor") << QStringLiteral("Failed to remove startup item");
}

void TestStartupPage::failedSwitchReverts()
{
    QFETCH(QString, program);
    QFETCH(QString, message);

    StartupPage page;
    showLoaded(page);
    QWidget* card = cardFor(page, program);
    QCheckBox* box = boxOf(card);
    const bool before = box->isChecked();
    const QString count = page.countLabel()->text();
    const QString registryBefore = m_registry->toText();
    QSignalSpy toggled(box, &QCheckBox::toggled);

    m_registry->failWrites = true;
    ModalWatcher watcher;
    box->click();

    QCOMPARE(toggled.count(), 1);
    QCOMPARE(box->isChecked(), before);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Operation Failed"));
    QCOMPARE(watcher.seen().first().text, message);
    QCOMPARE(watcher.seen().first().parent.data(), &page);
    QCOMPARE(page.countLabel()->text(), count);
    QCOMPARE(card->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden(), !before);
    QCOMPARE(m_registry->toText(), registryBefore);
    const auto stored = page.apps();
    QCOMPARE(std::find_if(stored.cbegin(), stored.cend(), [&](const InstalledApp& a) { return a.displayName == program; })->inStartup, before);
}

void TestStartupPage::sharedPathUpdatesFirstOnly()
{
    StartupPage page;
    showLoaded(page);
    const QString exe = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/Apps/Shared/shared.exe")));
    QVERIFY(TestSandbox::writeFile(exe, "MZ"));
    InstalledApp first;
    first.displayName = QStringLiteral("Shared A");
    first.exePath = exe;
    InstalledApp second = first;
    second.displayName = QStringLiteral("Shared B");
    page.showApps({second, first});

    boxOf(cardFor(page, QStringLiteral("Shared B")))->click();
    // The list was sorted by the rebuild, so "Shared A" is the first with the path.
    const QList<InstalledApp> apps = page.apps();
    QCOMPARE(apps.size(), 2);
    QCOMPARE(apps.at(0).displayName, QStringLiteral("Shared A"));
    QVERIFY(apps.at(0).inStartup);
    QVERIFY(!apps.at(1).inStartup);
    QCOMPARE(page.countLabel()->text(), QStringLiteral("2 programs · 1 startup items"));
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Shared B")), QStringLiteral("\"%1\"").arg(exe));
}

void TestStartupPage::shortenedPath_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("60") << 60 << true;
    QTest::newRow("61") << 61 << false;
}

void TestStartupPage::shortenedPath()
{
    QFETCH(int, length);
    QFETCH(bool, whole);
    QString path;
    for (int i = 0; i < length; ++i)
        path += QChar(u'a' + i % 26);
    const QString shown = StartupPage::shortenedPath(path);
    if (whole)
        QCOMPARE(shown, path);
    else
        QCOMPARE(shown, path.left(30) + QStringLiteral("...") + path.right(27));
}

QUILLMONT_WIDGET_TEST_MAIN(TestStartupPage)
#include "tst_startuppage.moc"
