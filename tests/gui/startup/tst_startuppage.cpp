#include "gui/startup/startuppage.h"

#include "gui/startup/loadingmark.h"

#include "core/identity.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "gui/common/elidedlabel.h"
#include "gui/shell/modalwatcher.h"
#include "startup/startupapproved.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <thread>

#include "support/englishtexts.h"
#include "support/testmain.h"

namespace {

// Relative to a hive. The tests use it under CurrentUser, with the program's display name as the
// value name.
const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kUninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
// Keeps the on/off state beside the Run key, under the same value name. Switching an entry off is
// recorded here and leaves its Run value alone.
const QString kApprovedRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run");

// Filled by captureMessage() while a test runs. It sits outside the class because a Qt message
// handler is a plain function pointer and cannot carry an object.
QStringList s_messages;

// Does not pass the message on to the previous handler. The type is dropped, since logged() reads
// the level from the formatted text.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

// Compares only the end of each line, so whatever stands before the level tag is ignored, but the
// message must match to its last character and have been logged at INFO.
bool logged(const QString& message)
{
    return std::any_of(s_messages.cbegin(), s_messages.cend(),
                       [&](const QString& line) { return line.endsWith(QStringLiteral("] [INFO] ") + message); });
}

// A registry whose writes can be made to fail, which counts the key
// listings asked for on the GUI thread and on any other, and which can hold
// the others, as a slow disk would, until let go.
class FlakyRegistry : public PortableRegistry
{
public:
    bool failWrites = false;
    mutable std::atomic<int> guiListings{0};
    mutable std::atomic<int> otherListings{0};
    mutable std::atomic<int> heldListings{0};          // waiting now
    mutable std::atomic<QThread*> lastReader{nullptr}; // the thread of the last listing held
    std::atomic<bool> holding{false};

    QStringList subKeys(RegistryHive hive, const QString& path) const override
    {
        const bool gui = QThread::currentThread() == qApp->thread();
        ++(gui ? guiListings : otherListings);
        // Read before the wait: a held listing answers with what was there before.
        const QStringList keys = PortableRegistry::subKeys(hive, path);
        if (!gui && holding) {
            lastReader = QThread::currentThread();
            ++heldListings;
            while (holding)
                QThread::msleep(2);
            --heldListings;
        }
        return keys;
    }

    bool setValue(RegistryHive hive, const QString& path, const RegistryValue& value) override
    {
        // Stops before the base class is reached, so a refused write leaves the stored data
        // untouched and toText() gives the same text as before.
        return !failWrites && PortableRegistry::setValue(hive, path, value);
    }
    bool deleteValue(RegistryHive hive, const QString& path, const QString& name) override
    {
        return !failWrites && PortableRegistry::deleteValue(hive, path, name);
    }
};

// A page and a count of the lists it showed; whatever listing is held is let
// go before the page waits for its load, should a check fail on the way.
struct WatchedPage
{
    explicit WatchedPage(FlakyRegistry* registry)
        : registry(registry)
    {
    }
    ~WatchedPage() { registry->holding = false; }

    FlakyRegistry* registry;
    StartupPage page;
    QSignalSpy shown{&page, &StartupPage::itemsShown};
};

} // namespace

class TestStartupPage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    void init();
    void cleanup();

    void loadsOnFirstShowOnly();
    void refreshBeforeFirstShowDoesNothing();
    void listReadOffTheGuiThread();
    void reloadWhileLoadingShowsTheNewerList_data();
    void reloadWhileLoadingShowsTheNewerList();
    void leavingMidLoadKeepsTheLoad();
    void closingMidLoadEndsTheLoadFirst();
    void sortedCards();
    void search_data();
    void search();
    void toggleUnderFilterCountsAllPrograms();
    void failedSwitchReverts_data();
    void failedSwitchReverts();
    void sharedPathUpdatesClickedCard();
    void sourcesAndMissing();
    void removeAfterConfirmation_data();
    void removeAfterConfirmation();
    void longTextsKeepSwitchVisible();

private:
    // Registers a program whose icon names an executable below the sandbox.
    QString addProgram(const QString& displayName, const QString& exeRelative, bool inStartup);
    // Shows the page and waits for its first load.
    static void showLoaded(StartupPage& page);
    // Shows the window of a page, whose first load then waits in its first listing.
    void showWithLoadHeld(QWidget& window);
    static QWidget* cardFor(const StartupPage& page, const QString& displayName);
    static QCheckBox* boxOf(QWidget* card) { return card->findChild<QCheckBox*>(); }
    static QStringList cardNames(const StartupPage& page);

    // Borrowed from the unique_ptr handed to Registry::setBackend(); use it only between init()
    // and cleanup().
    FlakyRegistry* m_registry = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    // Numbers the uninstall keys. It restarts in init(), so "zeta Player" is \Program1 in each
    // test, which sourcesAndMissing() relies on.
    int m_programs = 0;
};

// Four programs, two of them with a Run value, give the "4 programs · 2 startup items" that many
// checks expect. They are registered out of order and in mixed case, so the page has real sorting
// to do.
void TestStartupPage::init()
{
    auto registry = std::make_unique<FlakyRegistry>();
    // Taken before the move below, which leaves the local pointer empty.
    m_registry = registry.get();
    Registry::setBackend(std::move(registry));
    m_programs = 0;
    addProgram(QStringLiteral("zeta Player"), QStringLiteral("Apps/Zeta/zeta.exe"), false);
    addProgram(QStringLiteral("Editor"), QStringLiteral("Apps/Editor/editor.exe"), true);
    // The folder names matter: the search for "WINDOWS" has to find this program by its path and
    // no other.
    addProgram(QStringLiteral("Photo Tool"), QStringLiteral("Windows/Tools/photo.exe"), false);
    addProgram(QStringLiteral("alpha"), QStringLiteral("Apps/Alpha/alpha.exe"), true);
    // Drops the lines of the previous test, which could otherwise satisfy logged().
    s_messages.clear();
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

// Qt Test calls this after a failed check too, so a registry with failWrites set does not stay the
// backend for later code.
void TestStartupPage::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    Registry::setBackend(std::make_unique<PortableRegistry>());
}

QString TestStartupPage::addProgram(const QString& displayName, const QString& exeRelative, bool inStartup)
{
    const QString exe = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/") + exeRelative));
    // QVERIFY returns without a value and so cannot be used in a function returning QString; a
    // failed write ends the whole run instead.
    if (!TestSandbox::writeFile(exe, "MZ"))
        qFatal("cannot write %s", qPrintable(exe));
    // Counted up before use, so the first key is \Program1.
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
    // The load finishes only after show() has returned, and the scroll area stays hidden until
    // then. QTRY_VERIFY keeps the event loop running while it waits.
    QTRY_VERIFY(!page.scrollArea()->isHidden());
}

void TestStartupPage::showWithLoadHeld(QWidget& window)
{
    m_registry->holding = true;
    window.resize(900, 600);
    window.show();
    if (!QTest::qWaitFor([this] { return m_registry->heldListings == 1; })) {
        m_registry->holding = false;
        QFAIL("the load never reached its first listing");
    }
}

// Looks through the shown cards only, so a program hidden by the search gives null, just like an
// unknown one. Names must match exactly, case included.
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
    QCOMPARE(page.loadingMark()->frame(), -1);
    for (int frame : {0, 1, 2, 3, 0}) {
        page.updateLoadingAnimation();
        QCOMPARE(page.loadingMark()->frame(), frame);
    }
    QTRY_VERIFY(!page.scrollArea()->isHidden());
    QCOMPARE(page.cards().size(), 5);
}

// The button and doLoadApps() are two ways into a load, and both must give up as long as the page
// has never been shown.
void TestStartupPage::refreshBeforeFirstShowDoesNothing()
{
    StartupPage page;
    page.refreshButton()->click();
    page.doLoadApps();
    // A load started by mistake would need the event loop to deliver its result, so it gets that
    // chance before the checks.
    QTest::qWait(200);
    QVERIFY(!page.manager());
    QVERIFY(page.loadingPanel()->isHidden());
    QVERIFY(page.items().isEmpty());
    QCOMPARE(page.countLabel()->text(), QStringLiteral("0 programs"));
}

QStringList TestStartupPage::cardNames(const StartupPage& page)
{
    QStringList names;
    for (QWidget* card : page.cards())
        names.append(boxOf(card)->property("displayName").toString());
    return names;
}

void TestStartupPage::listReadOffTheGuiThread()
{
    StartupPage page;
    showLoaded(page);
    page.refreshButton()->click();
    QTRY_VERIFY(!page.scrollArea()->isHidden());
    QCOMPARE(page.cards().size(), 4);
    QVERIFY(m_registry->otherListings > 0);
    QCOMPARE(m_registry->guiListings.load(), 0);

    // The same list as a load on this thread.
    const auto described = [](const QList<StartupEntry>& items) {
        QStringList lines;
        for (const StartupEntry& item : items) {
            lines << StartupSources::id(item.source) + QLatin1Char('|') + item.name + QLatin1Char('|') + item.command
                    + QLatin1Char('|') + item.exePath + QLatin1Char('|') + item.filePath + QLatin1Char('|')
                    + QString::number(item.exists) + QString::number(item.enabled) + QLatin1Char('|') + item.keyName
                    + QLatin1Char('|') + item.displayName + QLatin1Char('|') + item.publisher;
        }
        lines.sort();
        return lines;
    };
    StartupManager here;
    QCOMPARE(described(page.items()), described(here.items()));
}

void TestStartupPage::reloadWhileLoadingShowsTheNewerList_data()
{
    QTest::addColumn<int>("refreshes");
    QTest::newRow("one refresh") << 1;
    QTest::newRow("three refreshes") << 3;
}

// The load running when a refresh comes may have read the registry before
// the change the refresh is for: its list is never shown.
void TestStartupPage::reloadWhileLoadingShowsTheNewerList()
{
    QFETCH(int, refreshes);
    WatchedPage watched(m_registry);
    StartupPage& page = watched.page;
    showWithLoadHeld(page);
    if (QTest::currentTestFailed())
        return;

    addProgram(QStringLiteral("Late"), QStringLiteral("Apps/Late/late.exe"), false);
    for (int i = 0; i < refreshes; ++i)
        page.refreshButton()->click();
    QVERIFY(!page.loadingPanel()->isHidden());
    QVERIFY(page.scrollArea()->isHidden());
    m_registry->holding = false;

    QTRY_COMPARE(watched.shown.count(), 1);
    QVERIFY(page.loadingPanel()->isHidden());
    QCOMPARE(cardNames(page), (QStringList{QStringLiteral("alpha"), QStringLiteral("Editor"), QStringLiteral("Late"),
                                           QStringLiteral("Photo Tool"), QStringLiteral("zeta Player")}));
    QTest::qWait(100);
    QCOMPARE(watched.shown.count(), 1);
}

void TestStartupPage::leavingMidLoadKeepsTheLoad()
{
    WatchedPage watched(m_registry);
    StartupPage& page = watched.page;
    showWithLoadHeld(page);
    if (QTest::currentTestFailed())
        return;
    page.hide();
    m_registry->holding = false;
    QTRY_COMPARE(watched.shown.count(), 1);
    const int listings = m_registry->otherListings;

    page.show();
    QCOMPARE(page.cards().size(), 4);
    QVERIFY(page.loadingPanel()->isHidden());
    QTest::qWait(100);
    QCOMPARE(watched.shown.count(), 1);
    QCOMPARE(m_registry->otherListings.load(), listings);
}

// The window goes while its page's load waits on a slow read: the load is
// given up when the read comes back, and its thread is gone before the page.
void TestStartupPage::closingMidLoadEndsTheLoadFirst()
{
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    QPointer<StartupPage> page = new StartupPage(window);
    layout->addWidget(page);
    const auto letGo = qScopeGuard([&] {
        m_registry->holding = false;
        delete window;
    });
    showWithLoadHeld(*window);
    if (QTest::currentTestFailed())
        return;
    const QPointer<QThread> reader = m_registry->lastReader.load();
    QVERIFY(reader);

    std::thread slowRead([this] {
        QThread::msleep(200);
        m_registry->holding = false;
    });
    const auto joined = qScopeGuard([&] { slowRead.join(); });
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(page.isNull());
    QVERIFY(reader.isNull());
    QCOMPARE(m_registry->heldListings.load(), 0);
    // Given up after the one listing: the other Uninstall keys were never read.
    QCOMPARE(m_registry->otherListings.load(), 1);
    QTest::qWait(100);
    QCOMPARE(m_registry->otherListings.load(), 1);
}

void TestStartupPage::sortedCards()
{
    StartupPage page;
    showLoaded(page);
    QStringList names;
    for (QWidget* card : page.cards())
        names.append(boxOf(card)->property("displayName").toString());
    // Sorting ignores case; with capitals first, Editor would come before alpha. The two programs
    // that are on also lead by name here, so this list cannot show that "on" sorts first.
    // sourcesAndMissing() does that.
    QCOMPARE(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("Editor"), QStringLiteral("Photo Tool"), QStringLiteral("zeta Player")}));

    QWidget* editor = page.cards().at(1);
    QCOMPARE(editor->objectName(), QStringLiteral("startupCard"));
    QVERIFY(boxOf(editor)->isChecked());
    QVERIFY(boxOf(editor)->property("exePath").toString().endsWith(QStringLiteral("editor.exe")));
    QVERIFY(!editor->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    auto* icon = editor->findChild<QLabel*>(QStringLiteral("iconLabel"));
    // The icon's background depends on the state: this colour for a program that is on, another
    // for Photo Tool below, which is off.
    QVERIFY(icon->styleSheet().contains(QStringLiteral("#DCFCE7")));
    // Whether the system yields an icon for a two-byte file can vary, so the property is compared
    // with the pixmap and not with a fixed value.
    QCOMPARE(icon->property("hasRealIcon").toBool(), !icon->pixmap().isNull());
    // The Run value's command line, whole in the tooltip.
    auto* command = editor->findChild<ElidedLabel*>(QStringLiteral("commandLabel"));
    QCOMPARE(command->toolTip(), QStringLiteral("\"%1\"").arg(boxOf(editor)->property("exePath").toString()));
    QCOMPARE(command->fullText(), command->toolTip());
    QCOMPARE(editor->findChild<ElidedLabel*>(QStringLiteral("sourceLabel"))->fullText(),
             StartupPage::sourceText(StartupSource::UserRun));

    // Photo Tool has no Run value, so its source is NoEntry and the command label falls back to
    // the path of the executable, without quotes.
    QWidget* photo = page.cards().at(2);
    QVERIFY(!boxOf(photo)->isChecked());
    QVERIFY(photo->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    QVERIFY(photo->findChild<QLabel*>(QStringLiteral("iconLabel"))->styleSheet().contains(QStringLiteral("#F3F4F6")));
    QCOMPARE(photo->findChild<ElidedLabel*>(QStringLiteral("sourceLabel"))->fullText(),
             StartupPage::sourceText(StartupSource::NoEntry));
    QCOMPARE(photo->findChild<ElidedLabel*>(QStringLiteral("commandLabel"))->toolTip(),
             boxOf(photo)->property("exePath").toString());
    QVERIFY(photo->findChild<QLabel*>(QStringLiteral("missingLabel"))->isHidden());
    QVERIFY(photo->findChild<QPushButton*>(QStringLiteral("removeButton"))->isHidden());
}

// Each row holds the text typed, the names left in card order and the count line. The count covers
// the shown cards only: "EDIT" leaves Editor, which is on, hence "1 program · 1 startup item".
// Zero takes the plural form.
void TestStartupPage::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");

    QTest::newRow("nothing matches") << QStringLiteral("no such program") << QStringList() << QStringLiteral("0 programs · 0 startup items");
    QTest::newRow("name, any case") << QStringLiteral("EDIT") << QStringList{QStringLiteral("Editor")} << QStringLiteral("1 program · 1 startup item");
    QTest::newRow("path, any case") << QStringLiteral("WINDOWS") << QStringList{QStringLiteral("Photo Tool")} << QStringLiteral("1 program · 0 startup items");
    // "zeta.EXE" is not part of the name "zeta Player", so only the path can match.
    QTest::newRow("file name in path") << QStringLiteral("zeta.EXE") << QStringList{QStringLiteral("zeta Player")} << QStringLiteral("1 program · 0 startup items");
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
    // Makes the next setText() a real change in the "empty" row too. Setting an empty field to an
    // empty text emits no textChanged, and the row would pass without any filtering.
    page.searchField()->setText(QStringLiteral("x"));
    page.searchField()->setText(text);
    QStringList names;
    // Read with no wait after setText(), so the filter has to take effect at once.
    for (QWidget* card : page.cards())
        names.append(boxOf(card)->property("displayName").toString());
    QCOMPARE(names, shown);
    QCOMPARE(page.countLabel()->text(), count);
    QCOMPARE(page.emptyLabel()->isHidden(), !shown.isEmpty());
    if (shown.isEmpty())
        QVERIFY(page.emptyLabel()->text().contains(text));
}

// A click counts the whole list, while a rebuild counts the shown cards. With "tool" typed one
// card is shown; switching it on gives "4 programs · 3 startup items", and the next change of the
// text brings back a count of one program.
void TestStartupPage::toggleUnderFilterCountsAllPrograms()
{
    StartupPage page;
    showLoaded(page);
    page.searchField()->setText(QStringLiteral("tool"));
    QCOMPARE(page.countLabel()->text(), QStringLiteral("1 program · 0 startup items"));

    QWidget* card = page.cards().first();
    // The same card pointer is read after the click, so switching has to update the card in place
    // and not rebuild the list.
    boxOf(card)->click();
    QCOMPARE(page.countLabel()->text(), QStringLiteral("4 programs · 3 startup items"));
    QVERIFY(!card->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    QVERIFY(card->findChild<QLabel*>(QStringLiteral("iconLabel"))->styleSheet().contains(QStringLiteral("#DCFCE7")));
    const QString exe = boxOf(card)->property("exePath").toString();
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Photo Tool")), QStringLiteral("\"%1\"").arg(exe));
    QVERIFY(logged(QStringLiteral("Switched \"Photo Tool\" on at log-on")));
    // The new entry's card says where it now lives.
    QCOMPARE(card->findChild<ElidedLabel*>(QStringLiteral("sourceLabel"))->fullText(),
             StartupPage::sourceText(StartupSource::UserRun));

    // The next rebuild counts the shown cards again.
    page.searchField()->setText(QStringLiteral("tools"));
    // "tools" no longer matches the name Photo Tool but still finds it through the Tools folder in
    // its path.
    QCOMPARE(page.countLabel()->text(), QStringLiteral("1 program · 1 startup item"));

    // Fetched again because the rebuild may have replaced the card held above.
    boxOf(page.cards().first())->click();
    QCOMPARE(page.countLabel()->text(), QStringLiteral("4 programs · 2 startup items"));
    QVERIFY(page.cards().first()->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden());
    // Switched off by its switch; the Run value stays as written.
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Photo Tool")), QStringLiteral("\"%1\"").arg(exe));
    // Only the first four bytes, 03 00 00 00, are compared; what follows them is left unchecked.
    QCOMPARE(m_registry->value(RegistryHive::CurrentUser, kApprovedRun, QStringLiteral("Photo Tool"))->data.left(4),
             QByteArray::fromHex("03000000"));
    QVERIFY(logged(QStringLiteral("Switched \"Photo Tool\" off at log-on")));
}

// One row per direction: Photo Tool starts off, so a click tries to add it; Editor starts on, so
// the same click tries to remove it.
void TestStartupPage::failedSwitchReverts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::newRow("add") << QStringLiteral("Photo Tool") << QStringLiteral("Failed to add startup item");
    QTest::newRow("remove") << QStringLiteral("Editor") << QStringLiteral("Failed to remove startup item");
}

// Records the box, the count and the registry before the click, lets the write fail, and then
// expects all of them, and the page's own items, to be as they were.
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
    // Created before the click, so that it is already watching when the error box opens.
    ModalWatcher watcher;
    box->click();

    // One signal, from the click itself. The box has to go back without emitting a second one,
    // which could start another switch.
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(box->isChecked(), before);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Operation Failed"));
    QCOMPARE(watcher.seen().first().text, message);
    QCOMPARE(watcher.seen().first().parent.data(), &page);
    QCOMPARE(page.countLabel()->text(), count);
    // The status label is visible exactly when the program is on.
    QCOMPARE(card->findChild<QLabel*>(QStringLiteral("statusLabel"))->isHidden(), !before);
    QCOMPARE(m_registry->toText(), registryBefore);
    // A local copy, so that both ends of the search below belong to the same list. Each row names
    // a program from init(), so the search finds one.
    const auto stored = page.items();
    QCOMPARE(std::find_if(stored.cbegin(), stored.cend(), [&](const StartupEntry& a) { return a.displayName == program; })->enabled, before);
}

// Two entries share one executable. Finding the clicked program by its path could hit the wrong
// one, so switching B on must leave A off.
void TestStartupPage::sharedPathUpdatesClickedCard()
{
    StartupPage page;
    showLoaded(page);
    const QString exe = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/Apps/Shared/shared.exe")));
    QVERIFY(TestSandbox::writeFile(exe, "MZ"));
    StartupEntry first;
    first.displayName = QStringLiteral("Shared A");
    first.name = first.displayName;
    first.exePath = exe;
    first.command = exe;
    StartupEntry second = first;
    second.displayName = QStringLiteral("Shared B");
    second.name = second.displayName;
    // Handed over in reverse order: B comes in at index 0 and ends at index 1, so an index kept
    // from the input would point to A.
    page.showItems({second, first});

    boxOf(cardFor(page, QStringLiteral("Shared B")))->click();
    // Sorted by the rebuild; the clicked card is the one switched.
    const QList<StartupEntry> items = page.items();
    QCOMPARE(items.size(), 2);
    // B is on yet still second: a click does not sort the list again, although a rebuild puts
    // programs that are on first.
    QCOMPARE(items.at(0).displayName, QStringLiteral("Shared A"));
    QVERIFY(!items.at(0).enabled);
    QVERIFY(items.at(1).enabled);
    QCOMPARE(items.at(1).source, StartupSource::UserRun);
    QCOMPARE(page.countLabel()->text(), QStringLiteral("2 programs · 1 startup item"));
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Shared B")), QStringLiteral("\"%1\"").arg(exe));
}

void TestStartupPage::sourcesAndMissing()
{
    // This file is never written, which is what makes Gone Tool a missing program.
    const QString missing = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/Gone/gone.exe")));
    Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone Tool"), QStringLiteral("\"%1\" --tray").arg(missing));
    // The value is named ZetaHelper and its command has an argument and no quotes, so the
    // executable's path is all that ties it to the installed "zeta Player".
    const QString zeta = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/Apps/Zeta/zeta.exe")));
    Registry::writeString(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run"),
                          QStringLiteral("ZetaHelper"), zeta + QStringLiteral(" -bg"));
    // \Program1 is "zeta Player", the first program init() registers; this adds a publisher to its
    // key.
    m_registry->setValue(RegistryHive::LocalMachine, kUninstall + QStringLiteral("\\Program1"),
                         {QStringLiteral("Publisher"), RegistryType::String, Registry::stringData(QStringLiteral("Zeta Inc"))});

    StartupPage page;
    showLoaded(page);
    QWidget* gone = cardFor(page, QStringLiteral("Gone Tool"));
    QVERIFY(gone);
    QVERIFY(boxOf(gone)->isChecked());
    QVERIFY(!gone->findChild<QLabel*>(QStringLiteral("missingLabel"))->isHidden());
    QCOMPARE(gone->findChild<QLabel*>(QStringLiteral("missingLabel"))->text(), QStringLiteral("File not found"));
    QVERIFY(!gone->findChild<QPushButton*>(QStringLiteral("removeButton"))->isHidden());
    QCOMPARE(gone->findChild<ElidedLabel*>(QStringLiteral("commandLabel"))->toolTip(), QStringLiteral("\"%1\" --tray").arg(missing));

    // Matched to the installed program: its name and publisher, the entry's source.
    QWidget* zetaCard = cardFor(page, QStringLiteral("zeta Player"));
    QVERIFY(zetaCard);
    // The publisher goes before the source. Without one the source stands alone, as in
    // sortedCards().
    QCOMPARE(zetaCard->findChild<ElidedLabel*>(QStringLiteral("sourceLabel"))->fullText(),
             QStringLiteral("Zeta Inc · ") + StartupPage::sourceText(StartupSource::MachineRun32));
    QCOMPARE(zetaCard->findChild<ElidedLabel*>(QStringLiteral("commandLabel"))->toolTip(), zeta + QStringLiteral(" -bg"));
    QVERIFY(zetaCard->findChild<QLabel*>(QStringLiteral("missingLabel"))->isHidden());
    QVERIFY(zetaCard->findChild<QPushButton*>(QStringLiteral("removeButton"))->isHidden());
    // One card per program: the entry replaces the program's own card.
    int zetaCards = 0;
    for (QWidget* card : page.cards())
        zetaCards += boxOf(card)->property("displayName").toString() == QLatin1String("zeta Player") ? 1 : 0;
    QCOMPARE(zetaCards, 1);
    // Five are the four from init() plus Gone Tool. Four are on: alpha, Editor, Gone Tool and now
    // zeta Player.
    QCOMPARE(page.countLabel()->text(), QStringLiteral("5 programs · 4 startup items"));

    // Sorted: on first, then by name.
    QStringList names;
    for (QWidget* card : page.cards())
        names.append(boxOf(card)->property("displayName").toString());
    // By name alone Photo Tool would come before zeta Player; it is last because it is the only
    // one off.
    QCOMPARE(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("Editor"), QStringLiteral("Gone Tool"),
                                 QStringLiteral("zeta Player"), QStringLiteral("Photo Tool")}));
}

void TestStartupPage::removeAfterConfirmation_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

// Removal asks first, and after a yes it writes a backup as well as deleting the value. The test
// imports that backup to prove that it can restore the entry.
void TestStartupPage::removeAfterConfirmation()
{
    QFETCH(bool, confirm);
    const QString missing = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/Gone/gone.exe")));
    const QString command = QStringLiteral("\"%1\" --tray").arg(missing);
    Registry::writeString(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone Tool"), command);
    const QString before = m_registry->toText();
    // Files already there are noted, so that only those written by this click are counted below.
    const QStringList backupsBefore = QDir(Identity::backupsDir()).entryList(QDir::Files);

    StartupPage page;
    showLoaded(page);
    QWidget* gone = cardFor(page, QStringLiteral("Gone Tool"));
    QVERIFY(gone);
    // Answers the question while the click further down is still in progress, and therefore has to
    // be set up before it.
    ModalWatcher watcher([confirm](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        box->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    gone->findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Remove Startup Entry"));
    QVERIFY(watcher.seen().first().text.contains(QLatin1String("Gone Tool")));

    QStringList written = QDir(Identity::backupsDir()).entryList(QDir::Files);
    for (const QString& old : backupsBefore)
        written.removeAll(old);
    if (!confirm) {
        QCOMPARE(m_registry->toText(), before);
        QVERIFY(written.isEmpty());
        QVERIFY(cardFor(page, QStringLiteral("Gone Tool")));
        return;
    }
    QVERIFY(!m_registry->value(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone Tool")).has_value());
    // The value is gone as soon as click() returns, but the card may go only with a later reload,
    // so this check waits.
    QTRY_VERIFY(!cardFor(page, QStringLiteral("Gone Tool")));
    QCOMPARE(written.size(), 1);
    QVERIFY(written.first().startsWith(QLatin1String("registry_backup_")));
    // The question already names the backup file, so its name has to be settled before the box
    // opens and kept for the write.
    QVERIFY(watcher.seen().first().text.contains(QDir::toNativeSeparators(Identity::backupsDir() + QLatin1Char('/') + written.first())));
    QVERIFY(Registry::importFile(Identity::backupsDir() + QLatin1Char('/') + written.first()));
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, kRun, QStringLiteral("Gone Tool")), command);
}

void TestStartupPage::longTextsKeepSwitchVisible()
{
    // 256 characters, 32 repeated 8 times, far more than a page 640 pixels wide can show on one
    // line.
    const QString longName = QStringLiteral("A program with a very long name ").repeated(8);
    const QString exe = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("installs/Apps/Long/long.exe")));
    QVERIFY(TestSandbox::writeFile(exe, "MZ"));
    Registry::writeString(RegistryHive::CurrentUser, kRun, longName,
                          QStringLiteral("\"%1\" %2").arg(exe, QStringLiteral("--option=value ").repeated(20)));

    StartupPage page;
    showLoaded(page);
    // Narrowed after the load, so cards that are already laid out have to shrink.
    page.resize(640, 600);
    QWidget* card = cardFor(page, longName);
    QVERIFY(card);
    QTRY_VERIFY(card->width() > 0 && card->width() <= page.scrollArea()->viewport()->width());
    // A maximum of 0 means there is nothing to scroll to sideways.
    QCOMPARE(page.scrollArea()->horizontalScrollBar()->maximum(), 0);
    // In the card's own coordinates, the ones in which the geometry of its direct children is
    // given.
    const QRect inside = card->rect();
    QVERIFY(inside.contains(boxOf(card)->geometry()));
    auto* status = card->findChild<QLabel*>(QStringLiteral("statusLabel"));
    QVERIFY(!status->isHidden());
    // The card's own rows are laid out a turn after the card got its width.
    QTRY_VERIFY(inside.contains(status->geometry()));
    auto* name = card->findChild<ElidedLabel*>(QStringLiteral("nameLabel"));
    // QRect::right() is the last column inside the rectangle, so a strict comparison means that
    // name and status share no pixel.
    QTRY_VERIFY(name->geometry().right() < status->geometry().left());
    QVERIFY(name->text() != longName);
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    auto* command = card->findChild<ElidedLabel*>(QStringLiteral("commandLabel"));
    // The name must end in the ellipsis; the command may have it anywhere, as long as its first
    // three characters are kept.
    QVERIFY(command->text().contains(QChar(0x2026)));
    QVERIFY(command->text().startsWith(command->toolTip().left(3)));
    QVERIFY(command->fontMetrics().horizontalAdvance(command->text()) <= command->width());
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QUILLMONT_WIDGET_TEST_MAIN(TestStartupPage)
#include "tst_startuppage.moc"
