#include "gui/shell/mainwindow.h"

#include "app/application.h"
#include "core/identity.h"
#include "gui/common/linkmanager.h"
#include "gui/common/palette.h"
#include "gui/dashboard/dashboardpage.h"
#include "gui/shell/modalwatcher.h"
#include "gui/shell/navbutton.h"
#include "gui/shell/settingsdialog.h"
#include "gui/shell/titlebar.h"
#include "gui/shell/winbutton.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QSystemTrayIcon>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>

#include "support/testmain.h"
#include "support/urlcatcher.h"

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void layout();
    void startsOnDashboard();
    void pagesMadeWhenNeeded();
    void shadowAsTheEffectDrewIt_data();
    void shadowAsTheEffectDrewIt();
    void navigationSwitchesPages();
    void switchToPageIgnoresOtherIds_data();
    void switchToPageIgnoresOtherIds();
    void settingsButtonOpensDialogAndKeepsPage();
    void dragging_data();
    void dragging();
    void maximizeToggles();
    void closeDecision_data();
    void closeDecision();
    void closeWithMinimizeToTray();
    void closeWithoutMinimizeToTrayEnds();
    void trayRestores_data();
    void trayRestores();
    void trayMenu();
    void trayMenuInEnglish();
    void aboutBox();
    void titleIconAndVersion();
    void helpAndSupportOpenTheirLinks();

private:
    static bool checkedOnly(MainWindow& window, int id);
};

void TestMainWindow::initTestCase()
{
    Identity::apply();
    Application::instance()->initialize();
}

// Runs before every test and every data row, so a value stored by one, such as the tray setting,
// can't reach the next and the defaults apply.
void TestMainWindow::init()
{
    Application::instance()->settings()->clear();
}

// Compares each button's state with whether its index is the id, so a second checked button fails
// as surely as a missing one. An id outside the list would pass only with no button checked.
bool TestMainWindow::checkedOnly(MainWindow& window, int id)
{
    const QList<NavButton*> buttons = window.navButtons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked() != (i == id))
            return false;
    return true;
}

void TestMainWindow::layout()
{
    MainWindow window;
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(window.minimumSize(), QSize(970, 670));
    QCOMPARE(window.size(), QSize(970, 670));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* container = window.findChild<QWidget*>(QStringLiteral("mainContainer"));
    QVERIFY(container);
    QCOMPARE(container->geometry(), QRect(10, 10, 950, 650));
    auto* nav = window.findChild<QWidget*>(QStringLiteral("navWidget"));
    QCOMPARE(nav->width(), 240);
    QCOMPARE(window.titleBar()->height(), 48);
    QCOMPARE(window.titleBar()->mapTo(&window, QPoint(0, 0)), QPoint(250, 10));
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("pageStack"));
    QCOMPARE(stack->count(), 6);
    QCOMPARE(stack->mapTo(&window, QPoint(0, 0)), QPoint(250, 58));
    QVERIFY(window.styleSheet().contains(QStringLiteral("#mainContainer")));

    const QStringList texts = {"Dashboard", "Junk Cleaner", "Browser Cleaner", "Registry Cleaner",
                               "Startup Manager", "Large Files", "Settings"};
    QCOMPARE(window.navButtons().size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(window.navButtons().at(i)->text(), texts.at(i));
        QVERIFY(!window.navButtons().at(i)->iconPixmap().isNull());
        QCOMPARE(window.navButtons().at(i)->property("isSettings").toBool(), i == 6);
    }
    // The settings entry sits at the bottom of the panel, below the stretch.
    QVERIFY(window.navButtons().at(6)->y() > window.navButtons().at(5)->y() + 100);
    for (int id = 0; id < 6; ++id) {
        QWidget* page = window.page(id); // made now if it was not yet
        QCOMPARE(stack->widget(id), page);
    }
}

void TestMainWindow::startsOnDashboard()
{
    MainWindow window;
    QCOMPARE(window.currentPage(), 0);
    QVERIFY(checkedOnly(window, 0));
}

// Only the dashboard comes with the window; a page asked for or shown is made
// then, and the others one by one after the first frame.
void TestMainWindow::pagesMadeWhenNeeded()
{
    MainWindow window;
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("pageStack"));
    QCOMPARE(stack->count(), 6);
    QVERIFY(window.hasPage(MainWindow::DashboardPageId));
    for (int id = 1; id < 6; ++id)
        QVERIFY(!window.hasPage(id));
    QVERIFY(!window.hasPage(-1) && !window.hasPage(6));
    QVERIFY(!window.findChild<QSystemTrayIcon*>());

    window.switchToPage(MainWindow::RegistryPageId);
    QVERIFY(window.hasPage(MainWindow::RegistryPageId));
    QCOMPARE(stack->currentWidget(), window.page(MainWindow::RegistryPageId));
    QVERIFY(window.page(MainWindow::LargeFilePageId));
    QCOMPARE(stack->widget(MainWindow::LargeFilePageId), window.page(MainWindow::LargeFilePageId));
    for (int id : {1, 2, 4})
        QVERIFY(!window.hasPage(id));
    QCOMPARE(window.page(6), nullptr);
    QCOMPARE(stack->count(), 6);
    QCOMPARE(window.currentPage(), int(MainWindow::RegistryPageId));

    window.show();
    QTRY_VERIFY(window.isFirstFrameShown());
    QVERIFY(window.findChild<QSystemTrayIcon*>());
    for (int id = 0; id < 6; ++id)
        QTRY_VERIFY(window.hasPage(id));
    for (int id = 0; id < 6; ++id)
        QCOMPARE(stack->widget(id), window.page(id));
    QCOMPARE(stack->count(), 6);
    QCOMPARE(window.currentPage(), int(MainWindow::RegistryPageId));
}

void TestMainWindow::shadowAsTheEffectDrewIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("first size") << QSize(970, 670);
    QTest::newRow("larger") << QSize(1300, 900);
}

// The window paints its container's shadow itself, as the drop shadow effect
// it replaces drew it: compared in the margin around the container.
void TestMainWindow::shadowAsTheEffectDrewIt()
{
    QFETCH(QSize, size);
    MainWindow window;
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QWidget holder;
    holder.setAttribute(Qt::WA_TranslucentBackground);
    holder.setStyleSheet(window.styleSheet());
    holder.resize(size);
    auto* container = new QWidget(&holder);
    container->setObjectName(QStringLiteral("mainContainer"));
    container->setGeometry(QRect(QPoint(10, 10), size - QSize(20, 20)));
    auto* effect = new QGraphicsDropShadowEffect(container);
    effect->setBlurRadius(20);
    effect->setColor(Palette::shadow(50));
    effect->setOffset(0, 5);
    container->setGraphicsEffect(effect);
    const QImage expected = holder.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), expected.size());

    const QRect inside = container->geometry();
    int shaded = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (inside.contains(x, y))
                continue;
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int off = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                 qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
            QVERIFY2(off <= 2, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            shaded += qAlpha(b) > 0 ? 1 : 0;
        }
    }
    // The margin is shaded all round, not left empty.
    QVERIFY(shaded > (size.width() + size.height()) * 10);
}

void TestMainWindow::navigationSwitchesPages()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window starts on page 0 and no id follows itself, so every click has to change the page.
    // The order goes both forwards and backwards.
    for (int id : {3, 1, 5, 0, 4, 2}) {
        QTest::mouseClick(window.navButtons().at(id), Qt::LeftButton);
        QCOMPARE(window.currentPage(), id);
        QVERIFY(checkedOnly(window, id));
    }
    // The loop ended on page 2, so reaching 4 is a real change. Id 6 is then refused and the page
    // stays at 4.
    window.onDashboardNavigate(4);
    QCOMPARE(window.currentPage(), 4);
    window.onDashboardNavigate(6);
    QCOMPARE(window.currentPage(), 4);
}

void TestMainWindow::switchToPageIgnoresOtherIds_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("settings id") << 6;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    QTest::newRow("large") << 1000;
}

void TestMainWindow::switchToPageIgnoresOtherIds()
{
    QFETCH(int, id);
    MainWindow window;
    // Starts from page 2 and not from the default, so that an ignored id can be told apart from a
    // fall back to page 0.
    window.switchToPage(2);
    window.switchToPage(id);
    QCOMPARE(window.currentPage(), 2);
    QVERIFY(checkedOnly(window, 2));
}

void TestMainWindow::settingsButtonOpensDialogAndKeepsPage()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.switchToPage(3);

    // Has to run before the click. The count is read right after it, so the click must not return
    // until the dialog has been shown and answered.
    ModalWatcher watcher;
    QTest::mouseClick(window.navButtons().at(6), Qt::LeftButton);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("SettingsDialog"));
    QCOMPARE(watcher.seen().first().parent.data(), static_cast<QWidget*>(&window));
    QCOMPARE(window.currentPage(), 3);
    // The settings button must not stay checked, or the navigation would point at something other
    // than the visible page.
    QVERIFY(checkedOnly(window, 3));

    // The dialog is kept and reused.
    SettingsDialog* dialog = window.settingsDialog();
    // Takes the slot directly instead of a click. The watcher still runs, answers the second
    // showing and brings the count to 2.
    window.onNavButtonClicked(6);
    QCOMPARE(watcher.seen().size(), 2);
    QCOMPARE(window.settingsDialog(), dialog);
    QCOMPARE(window.currentPage(), 3);
}

// The targets are object names that dragging() looks up with findChild(), except "navButton" and
// "winButton", which it resolves through the window's accessors.
void TestMainWindow::dragging_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("moves");
    QTest::newRow("empty title bar") << "titleBar" << true;
    QTest::newRow("empty navigation panel") << "navWidget" << true;
    QTest::newRow("logo") << "logoLabel" << true;
    QTest::newRow("navigation button") << "navButton" << false;
    QTest::newRow("window button") << "winButton" << false;
    QTest::newRow("page") << "pageStack" << false;
}

void TestMainWindow::dragging()
{
    QFETCH(QString, target);
    QFETCH(bool, moves);
    MainWindow window;
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget* widget = nullptr;
    QPoint at;
    if (target == QLatin1String("navButton")) {
        widget = window.navButtons().at(2);
        at = widget->rect().center();
    } else if (target == QLatin1String("winButton")) {
        widget = window.titleBar()->minimizeButton();
        at = widget->rect().center();
    } else if (target == QLatin1String("navWidget")) {
        // Between the last page button and the settings button.
        widget = window.findChild<QWidget*>(target);
        // The x value is half of the panel's width of 240.
        at = QPoint(120, (window.navButtons().at(5)->geometry().bottom() + window.navButtons().at(6)->y()) / 2);
    } else {
        widget = window.findChild<QWidget*>(target);
        at = QPoint(40, widget->height() / 2);
    }
    QVERIFY(widget);
    // QTest sends the event straight to the widget it is given. A child under the point would take
    // a real press instead, so the spot has to be empty for the drag to mean anything.
    if (moves)
        QCOMPARE(widget->childAt(at), nullptr);

    const QPoint before = window.pos();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseMove(widget, at + QPoint(30, 20));
    // Positions are relative to the widget, which has moved along with the window by now. The
    // release is therefore 60, 40 away from the press on the screen in the rows that move. The
    // expected offset of 30, 20 shows that the release itself drags nothing further.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at + QPoint(30, 20));
    QCOMPARE(window.pos() - before, moves ? QPoint(30, 20) : QPoint(0, 0));

    // After the release a plain move drags nothing.
    const QPoint after = window.pos();
    // No button is held here, so a drag state left over from the press would show as a moved
    // window.
    QTest::mouseMove(widget, at + QPoint(5, 5));
    QCOMPARE(window.pos(), after);
}

void TestMainWindow::maximizeToggles()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.titleBar()->maximizeButton(), Qt::LeftButton);
    QVERIFY(window.isMaximized());
    // The button's type names what the next click will do: Restore while the window is maximized,
    // Maximize otherwise.
    QCOMPARE(window.titleBar()->maximizeButton()->type(), int(WinButton::Restore));
    QTest::mouseClick(window.titleBar()->maximizeButton(), Qt::LeftButton);
    QVERIFY(!window.isMaximized());
    QCOMPARE(window.titleBar()->maximizeButton()->type(), int(WinButton::Maximize));
}

void TestMainWindow::closeDecision_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("iconVisible");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("toTray");
    // The only row that goes to the tray. Each of the others turns off one condition, which shows
    // that all three are needed.
    QTest::newRow("all") << true << true << true << true;
    QTest::newRow("setting off") << false << true << true << false;
    QTest::newRow("icon hidden") << true << false << true << false;
    // Hiding without a tray would leave no way back to the window.
    QTest::newRow("no tray") << true << true << false << false;
}

// The decision is a static function of three flags, so every row can be tested whether or not this
// desktop has a tray.
void TestMainWindow::closeDecision()
{
    QFETCH(bool, setting);
    QFETCH(bool, iconVisible);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, toTray);
    QCOMPARE(MainWindow::closesToTray(setting, iconVisible, trayAvailable), toTray);
}

void TestMainWindow::closeWithMinimizeToTray()
{
    // Has to be stored here because init() has emptied the store, and the default is to end on
    // close.
    Application::instance()->settings()->setValue(QStringLiteral("general/minimizeToTray"), true);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.trayIcon()->isVisible());

    QTest::mouseClick(window.titleBar()->closeButton(), Qt::LeftButton);
    // The outcome depends on the desktop the test runs on. The window disappears in both branches,
    // so the tray icon is what tells hiding from ending.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        QVERIFY(!window.isVisible());
        QVERIFY(window.trayIcon()->isVisible());
        // The tray's exit entry still ends the program.
        window.onTrayExit();
        QVERIFY(!window.trayIcon()->isVisible());
    } else {
        // No tray here: the close goes through.
        QVERIFY(!window.isVisible());
        QVERIFY(!window.trayIcon()->isVisible());
    }
}

void TestMainWindow::closeWithoutMinimizeToTrayEnds()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With the store empty the minimize setting is off. close() returns true only if the window
    // accepted the close, and the hidden icon shows that nothing stays behind in the tray.
    QVERIFY(window.close());
    QVERIFY(!window.trayIcon()->isVisible());
}

void TestMainWindow::trayRestores_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("restores");
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << false;
    QTest::newRow("middle") << int(QSystemTrayIcon::MiddleClick) << false;
}

void TestMainWindow::trayRestores()
{
    QFETCH(int, reason);
    QFETCH(bool, restores);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Minimized first and then hidden, so that a restore has two things to undo. Showing the
    // window alone would bring it back still minimized.
    window.showMinimized();
    window.hide();
    window.onTrayIconActivated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(window.isVisible(), restores);
    if (restores)
        QVERIFY(!window.isMinimized());
}

void TestMainWindow::trayMenu()
{
    MainWindow window;
    QCOMPARE(window.trayIcon()->contextMenu(), window.trayMenu());
    QCOMPARE(window.trayIcon()->toolTip(), QStringLiteral("Quillmont - PC Cleaning Tool"));
    QVERIFY(!window.trayIcon()->icon().isNull());
    const QList<QAction*> entries = window.trayMenu()->actions();
    QCOMPARE(entries.size(), 3);
    QVERIFY(entries.at(1)->isSeparator());

    // The window was never shown in this test, so the entry itself must make it visible.
    entries.at(0)->trigger();
    QVERIFY(window.isVisible());
    window.hide();
    // Run with the window hidden, so the exit must take the icon away without bringing the window
    // back.
    entries.at(2)->trigger();
    QVERIFY(!window.trayIcon()->isVisible());
    QVERIFY(!window.isVisible());
}

void TestMainWindow::trayMenuInEnglish()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/Quillmont_en.qm")));
    // The menu texts are fetched while the window is built, so the translator is needed for that
    // step alone. It is removed before the checks because a failing check returns from the
    // function at once.
    QCoreApplication::installTranslator(&english);
    MainWindow window;
    QCoreApplication::removeTranslator(&english);
    const QList<QAction*> entries = window.trayMenu()->actions();
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Show Main Window"));
    QCOMPARE(entries.at(2)->text(), QStringLiteral("Exit"));
}

void TestMainWindow::aboutBox()
{
    MainWindow window;
    QSize iconSize;
    // The icon size isn't part of what the watcher records, so it is read here while the box still
    // exists. A custom handler replaces the default answer, so it has to call answer() itself or
    // the trigger() below would not return.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            iconSize = box->iconPixmap().size();
        ModalWatcher::answer(modal);
    });
    window.titleBar()->menu()->actions().at(0)->trigger();
    QCOMPARE(watcher.seen().size(), 1);
    // Refers into the watcher's own list, so it holds only as long as no further modal window is
    // recorded.
    const ModalWatcher::Seen& box = watcher.seen().first();
    QCOMPARE(box.title, QStringLiteral("About Quillmont"));
    QVERIFY(box.text.contains(QStringLiteral("<p>Version " QUILLMONT_VERSION "</p>")));
    QCOMPARE(box.parent.data(), static_cast<QWidget*>(&window));
    QCOMPARE(iconSize, QSize(64, 64));
}

void TestMainWindow::titleIconAndVersion()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmont"));
    // The icon comes with the first frame; the tray shows the window's own picture.
    window.show();
    QTRY_VERIFY(window.isFirstFrameShown());
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.trayIcon()->icon().pixmap(32).toImage(), window.windowIcon().pixmap(32).toImage());
    // Wherever the program names itself with a number, it is the build's version.
    window.dashboardPage()->resultsView(); // made when first needed
    int named = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().startsWith(QLatin1String("Quillmont ")))
            continue;
        QCOMPARE(label->text(), QStringLiteral("Quillmont " QUILLMONT_VERSION));
        ++named;
    }
    QCOMPARE(named, 2); // the navigation's logo and the dashboard's heading
}

void TestMainWindow::helpAndSupportOpenTheirLinks()
{
    UrlCatcher catcher;
    // While this is set, opening an https address calls the catcher's slot named "open" instead of
    // starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    MainWindow window;
    const QList<QAction*> entries = window.titleBar()->menu()->actions();
    // Entries are picked by position, as the about entry is at 0 in aboutBox(), so a change of the
    // menu's order has to be followed here.
    entries.at(4)->trigger();
    entries.at(5)->trigger();
    // Unset before the checks, since a failing one returns early and would skip it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls, QList<QUrl>({QUrl(LinkManager::instance()->getLink(QStringLiteral("support"), QStringLiteral("help"))),
                                        QUrl(LinkManager::instance()->getLink(QStringLiteral("support"), QStringLiteral("contact")))}));
    // The expected addresses above come from the program's own LinkManager. These two checks make
    // sure that they are the intended ones and not, for example, both empty.
    QVERIFY(catcher.urls.first().path().endsWith(QStringLiteral("/help")));
    QVERIFY(catcher.urls.last().path().endsWith(QStringLiteral("/contact")));
}

QUILLMONT_WIDGET_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
