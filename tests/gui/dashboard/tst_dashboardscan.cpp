/*
 * Runs the dashboard against the application's own cleaning engines, over data prepared by a
 * fixture. Requests go through a MainWindow to the junk, browser and registry engines, whose
 * progress and ends come back as signals and are gathered on the dashboard page. The engines
 * belong to the one Application and outlive each test's window, which is why the fixture is
 * prepared again before each test. Checks made right after a request, before the event loop runs,
 * see the page as the scan begins.
 */
#include "app/application.h"
#include "core/identity.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "gui/dashboard/circleprogresswidget.h"
#include "gui/dashboard/dashboardpage.h"
#include "gui/pages/basepage.h"
#include "gui/pages/browserpage.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include "support/englishtexts.h"
#include "support/testmain.h"
#include "gui/dashboard/dashboardfixture.h"

namespace {

// receivers() is protected; a pointer to it taken through a subclass is not.
struct ReceiverCount : QObject
{
    using QObject::receivers;
};

// The pointer has the type of QObject's own member, since the using-declaration only names it, so
// it can be called on any QObject. The signal has to be given in SIGNAL() form.
int receiverCount(const QObject* sender, const char* signal)
{
    int (QObject::*count)(const char*) const = &ReceiverCount::receivers;
    return (sender->*count)(signal);
}

// The order matters: twoRequestsLeaveOneHandlerEach() stores and compares its counts in two
// separate walks over this list.
QList<CleanEngine*> engines()
{
    Application* app = Application::instance();
    return {app->junkCleaner(), app->browserCleaner(), app->registryCleaner()};
}

// View, button and status have to agree, so a page that has switched only in part does not count
// as finished.
bool showsResults(DashboardPage* page)
{
    return page->viewStack()->currentWidget() == page->resultsView() && page->startButton()->isEnabled()
           && page->statusLabel()->text() == QLatin1String("Ready to scan");
}

// Not the mere opposite of showsResults(): for a page that has switched in part both are false.
bool stillScanning(DashboardPage* page)
{
    return page->viewStack()->currentWidget() == page->welcomeView() && !page->startButton()->isEnabled()
           && page->statusLabel()->text() == QLatin1String("Scanning...");
}

} // namespace

class TestDashboardScan : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    void initTestCase();
    void init();
    void fixtureScanShowsFigures();
    void twoRequestsLeaveOneHandlerEach();
    void scanMakesThePagesFirst();
    void junkAloneThreeOfTen();
    void completionOnlyAfterLastEngine();
    void cleanedResultCountsNothing();
    void ticksMoveTheArc();
    void cardsNavigate();
    void unreadableRegistryShowsItsErrorOnce();

private:
    void waitForResults(MainWindow& window);
};

// Runs once before the tests. If it fails, Qt Test runs none of them, so they can use the engines
// without checking for null. The browser profile is already on disk when initialize() is called.
void TestDashboardScan::initTestCase()
{
    Identity::apply();
    DashboardFixture::createBrowserProfile();
    Application::instance()->initialize();
    for (CleanEngine* engine : engines())
        QVERIFY(engine);
}

// Runs before each test, because some leave marks on what they share: one cleans the junk, one
// unticks categories and one sets another registry backend.
void TestDashboardScan::init()
{
    DashboardFixture::prepare();
}

void TestDashboardScan::waitForResults(MainWindow& window)
{
    // Keeps the event loop turning while it polls, which lets the engines' reports arrive. It
    // returns as soon as the page is done and fails after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(showsResults(window.dashboardPage()), 20000);
}

void TestDashboardScan::fixtureScanShowsFigures()
{
    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    QCOMPARE(window.page(MainWindow::DashboardPageId), page);
    page->startButton()->click();
    // click() calls its handlers before it returns, so the page has to look busy already, with no
    // turn of the event loop.
    QVERIFY(stillScanning(page));
    waitForResults(window);

    using namespace DashboardFixture;
    QCOMPARE(page->junkValue()->text(), formatSize(kJunkBytes));
    QCOMPARE(page->browserValue()->text(), formatSize(kBrowserBytes));
    QCOMPARE(page->registryValue()->text(), QStringLiteral("%1 items").arg(kRegistryItems));
    // The fixture's browser data is the larger, so the junk bar is its share of that, cut to whole
    // pixels. This holds only while the share is not below the minimum width of 20.
    QCOMPARE(page->junkBar()->width(), int(kJunkBytes * 100 / kBrowserBytes));
    QCOMPARE(page->browserBar()->width(), 100);
    QCOMPARE(page->gauge()->displayText() + QLatin1Char(' ') + page->gauge()->unit(),
             formatSize(kJunkBytes + kBrowserBytes));
    // Every rule of the fixture is ticked by default.
    QCOMPARE(page->gauge()->value(), 100);
    for (CleanEngine* engine : engines())
        QCOMPARE(engine->state(), CleanEngine::Finished);
}

// Two requests in a row may leave only one more receiver per signal than before, or progress and
// ends would be handled twice. The pages are made up front because a request makes them too, and
// their own connections would then upset the count.
void TestDashboardScan::twoRequestsLeaveOneHandlerEach()
{
    MainWindow window;
    // The cleaning pages listen to the engines too, from when they are made.
    for (int id = 0; id < MainWindow::PageCount; ++id)
        window.page(id);
    const char* const signalNames[] = {SIGNAL(scanProgress(int,int,QString)), SIGNAL(scanFinished(ScanResult))};
    QList<int> before;
    for (CleanEngine* engine : engines())
        for (const char* signal : signalNames)
            before << receiverCount(engine, signal);

    window.onDashboardScanRequested();
    window.onDashboardScanRequested();
    int i = 0;
    for (CleanEngine* engine : engines())
        for (const char* signal : signalNames)
            QCOMPARE(receiverCount(engine, signal), before.at(i++) + 1);
    waitForResults(window);
}

// The cleaning pages show what the dashboard's scan found: made before it
// starts, they hear of its end.
void TestDashboardScan::scanMakesThePagesFirst()
{
    MainWindow window;
    // The dashboard is left out: only the other pages have to be unmade at this point.
    for (int id = MainWindow::DashboardPageId + 1; id < MainWindow::PageCount; ++id)
        QVERIFY(!window.hasPage(id));
    window.onDashboardScanRequested();
    for (int id = 0; id < MainWindow::PageCount; ++id)
        QVERIFY(window.hasPage(id));
    waitForResults(window);
    // Polled, since a finished dashboard does not prove that each page has taken in the end of its
    // engine's scan.
    for (int id : {MainWindow::JunkPageId, MainWindow::BrowserPageId, MainWindow::RegistryPageId})
        QTRY_VERIFY(qobject_cast<BasePage*>(window.page(id))->showsFinishedScan());
    QVERIFY(!qobject_cast<BasePage*>(window.page(MainWindow::JunkPageId))->rows().isEmpty());
    QVERIFY(!qobject_cast<BasePage*>(window.page(MainWindow::RegistryPageId))->rows().isEmpty());
    QVERIFY(!qobject_cast<BrowserPage*>(window.page(MainWindow::BrowserPageId))->groups().isEmpty());
}

// Each engine counts for a third of the whole: 3 of 10 is 30 percent, and 30, 0 and 0 average 10.
// At 4 pixels per percent the bar is 40 wide.
void TestDashboardScan::junkAloneThreeOfTen()
{
    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    window.onDashboardScanRequested();
    // Nothing the workers reported has been delivered yet: the other two
    // engines still stand at 0.
    Q_EMIT Application::instance()->junkCleaner()->scanProgress(3, 10, QStringLiteral("Test Junk"));
    QCOMPARE(page->percentLabel()->text(), QStringLiteral("10%"));
    QCOMPARE(page->barFill()->width(), 40);
    QCOMPARE(page->pathLabel()->text(), QStringLiteral("Test Junk"));
    QCOMPARE(page->gauge()->displayText(), QStringLiteral("10.0"));
    waitForResults(window);
}

// The registry scan ends first, then the junk scan, then the browser scan.
void TestDashboardScan::completionOnlyAfterLastEngine()
{
    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    Application* app = Application::instance();
    // The spy is made before the request, so the end of the scan cannot slip past it.
    QSignalSpy registryDone(app->registryCleaner(), &CleanEngine::scanFinished);
    window.onDashboardScanRequested();
    // Held back: a cancelled scan reports no end.
    app->junkCleaner()->cancel();
    app->browserCleaner()->cancel();
    QVERIFY(registryDone.wait(20000));
    QVERIFY(stillScanning(page));

    QSignalSpy junkDone(app->junkCleaner(), &CleanEngine::scanFinished);
    // Started on the engine itself and not through the dashboard, which is still waiting for this
    // engine and has to count its end as the second of three.
    app->junkCleaner()->startScan();
    QVERIFY(junkDone.wait(20000));
    QVERIFY(stillScanning(page));
    // The figures appear together after the last end, not engine by engine.
    QCOMPARE(page->junkValue()->text(), QStringLiteral("--"));

    QSignalSpy browserDone(app->browserCleaner(), &CleanEngine::scanFinished);
    app->browserCleaner()->startScan();
    QVERIFY(browserDone.wait(20000));
    QVERIFY(showsResults(page));
    QCOMPARE(page->junkValue()->text(), formatSize(DashboardFixture::kJunkBytes));
    QCOMPARE(page->browserValue()->text(), formatSize(DashboardFixture::kBrowserBytes));
    QCOMPARE(page->registryValue()->text(), QStringLiteral("%1 items").arg(DashboardFixture::kRegistryItems));
}

// A result cleaned since its scan still lists what it deleted; a later
// completion must not show that as cleanable.
void TestDashboardScan::cleanedResultCountsNothing()
{
    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    window.onDashboardScanRequested();
    waitForResults(window);
    Application* app = Application::instance();
    QSignalSpy cleaned(app->junkCleaner(), &CleanEngine::cleanFinished);
    app->junkCleaner()->startClean();
    QVERIFY(cleaned.wait(20000));
    // Makes sure of the starting point: the result still holds its full size after the clean, so
    // the 0 B below cannot come from an emptied result.
    QCOMPARE(app->junkCleaner()->result().totalSize(), DashboardFixture::kJunkBytes);

    QSignalSpy browserDone(app->browserCleaner(), &CleanEngine::scanFinished);
    // Only the browser is scanned again, which brings about the later completion while the junk
    // result stays the cleaned one.
    app->browserCleaner()->startScan();
    QVERIFY(browserDone.wait(20000));
    QCOMPARE(page->junkValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page->browserValue()->text(), formatSize(DashboardFixture::kBrowserBytes));
}

// Unticking on a cleaning page shows on the gauge when the dashboard is back.
void TestDashboardScan::ticksMoveTheArc()
{
    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    window.onDashboardScanRequested();
    waitForResults(window);
    QCOMPARE(page->gauge()->value(), 100);

    window.switchToPage(MainWindow::JunkPageId);
    // The loop goes by reference because the ticks have to change in the engine's own result;
    // copies would leave the arc at 100.
    for (CleanCategory& category : Application::instance()->junkCleaner()->result().categories)
        category.setSelected(false);
    window.switchToPage(MainWindow::DashboardPageId);
    using namespace DashboardFixture;
    // Only the browser bytes are still ticked, so the arc is their share of all bytes found,
    // rounded to the nearest percent.
    const int share = qRound(100.0 * double(kBrowserBytes) / double(kJunkBytes + kBrowserBytes));
    QCOMPARE(page->gauge()->value(), share);
    // The found figures stay: unticked is not gone.
    QCOMPARE(page->junkValue()->text(), formatSize(kJunkBytes));
}

void TestDashboardScan::cardsNavigate()
{
    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Setting figures by hand brings up the results view without a scan.
    page->setResults({1, 1, 1, 1});

    QTest::mouseRelease(page->browserCard(), Qt::LeftButton);
    QCOMPARE(window.currentPage(), int(MainWindow::BrowserPageId));
    window.switchToPage(MainWindow::DashboardPageId);
    QTest::mouseRelease(page->registryCard(), Qt::LeftButton);
    QCOMPARE(window.currentPage(), int(MainWindow::RegistryPageId));
    // With the registry page open, id 6 has to change nothing. The id 1 sent after it shows that
    // the signal is still followed.
    Q_EMIT page->navigateToPage(6);
    QCOMPARE(window.currentPage(), int(MainWindow::RegistryPageId));
    Q_EMIT page->navigateToPage(1);
    QCOMPARE(window.currentPage(), int(MainWindow::JunkPageId));
}

void TestDashboardScan::unreadableRegistryShowsItsErrorOnce()
{
    // A folder where the stand-in registry file should be: unreadable even
    // to root, on every system.
    const QString file = TestSandbox::current()->path(QStringLiteral("unreadable/registry.reg"));
    QVERIFY(QDir().mkpath(file));
    // Set before the window is made, so that both scans below meet the unreadable file. Ownership
    // of the backend passes to Registry.
    Registry::setBackend(std::make_unique<PortableRegistry>(file));
    const QString error =
        QStringLiteral("The registry file %1 cannot be read: not a regular file").arg(QDir::toNativeSeparators(file));

    MainWindow window;
    DashboardPage* page = window.dashboardPage();
    RegistryCleaner* registry = Application::instance()->registryCleaner();
    ModalWatcher watcher;
    // The watcher's list keeps growing, so after scan n it has to hold n boxes; a handler left
    // over from the first scan would show as a third box in the second. A failed engine has to
    // count as ended too, or waitForResults() would time out.
    for (int scan = 1; scan <= 2; ++scan) {
        page->startButton()->click();
        waitForResults(window);
        QTRY_COMPARE(watcher.seen().size(), scan);
        // Nothing more turns up after the box.
        QTest::qWait(200);
        QCOMPARE(watcher.seen().size(), scan);
        QCOMPARE(watcher.seen().last().title, QStringLiteral("Scan"));
        QCOMPARE(watcher.seen().last().text, error);
        QCOMPARE(registry->state(), CleanEngine::Error);

        // The other engines' figures stand; the registry has none.
        using namespace DashboardFixture;
        QCOMPARE(page->junkValue()->text(), formatSize(kJunkBytes));
        QCOMPARE(page->browserValue()->text(), formatSize(kBrowserBytes));
        QCOMPARE(page->registryValue()->text(), QStringLiteral("--"));
        // The width of 0 sets a failed scan apart from a fresh page, where the same dashes stand
        // beside a bar of 60.
        QCOMPARE(page->registryBar()->width(), 0);
    }
}

QUILLMONT_WIDGET_TEST_MAIN(TestDashboardScan)
#include "tst_dashboardscan.moc"
