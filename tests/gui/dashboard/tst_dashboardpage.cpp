/*
 * Drives the dashboard page and its ring gauge directly, with no engines behind them, and checks
 * what a user would see: texts, bar widths, arc degrees and painted colours. Each test builds its
 * widget afresh, so no page state passes from one to the next. Input goes in through setScanning,
 * setScanProgress and setResults, and the outcome is read back through the page's accessors;
 * clicks are followed with signal spies. The last three tests use the gauge alone, two of them by
 * looking at grabbed pixels.
 */
#include "gui/dashboard/circleprogresswidget.h"
#include "engine/scanresult.h"
#include "gui/dashboard/dashboardpage.h"
#include "gui/common/svgicon.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include "support/englishtexts.h"
#include "support/testmain.h"

namespace {
// Sizes are 64-bit because the tests go past 32 bits: 3 * GiB is 3221225472, above the int limit
// of 2147483647.
constexpr qint64 MiB = 1048576;
constexpr qint64 GiB = 1024 * MiB;

// Asks for a clear lead of green rather than an exact colour, so slight blending at the ring's
// edge is tolerated. For (16, 185, 129) the checks are 185 > 76 and 185 > 149, both true.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 20;
}

// Accepts light neutral colours. No pixel passes both helpers: here red and green differ by less
// than 12, while isGreen() needs green more than 60 above red.
bool isGrey(QRgb pixel)
{
    return qAbs(qRed(pixel) - qGreen(pixel)) < 12 && qAbs(qGreen(pixel) - qBlue(pixel)) < 12 && qRed(pixel) > 200;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it supplies
// the rows for its namesake, which then runs once per row, so the two names have to stay in step.
class TestDashboardPage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    void initialState();
    void scanningLook();
    void scanProgress_data();
    void scanProgress();
    void results();
    void gaugeTotal_data();
    void gaugeTotal();
    void gaugeShare_data();
    void gaugeShare();
    void nothingLeftEmptiesBars();
    void smallFigureGetsMinimumBar();
    void cardClicks_data();
    void cardClicks();
    void buttonsEmitRequests();
    void gaugeText_data();
    void gaugeText();
    void gaugeArc_data();
    void gaugeArc();
    void gaugeWiderThanHigh();
};

void TestDashboardPage::initialState()
{
    DashboardPage page;
    QCOMPARE(page.viewStack()->currentWidget(), page.welcomeView());
    QVERIFY(page.startButton()->isEnabled());
    QCOMPARE(page.startButton()->text(), QStringLiteral("Start Full Scan"));
    QVERIFY(!page.startButton()->icon().isNull());
    // The page is never shown here, so isVisible() would be false for every child; isHidden()
    // tells whether the box itself was hidden.
    QVERIFY(page.progressBox()->isHidden());
    QCOMPARE(page.progressBox()->width(), 400);
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Ready to scan"));
    QVERIFY(page.statusDot()->styleSheet().contains(QLatin1String("#10b981"), Qt::CaseInsensitive));
    QCOMPARE(page.gauge()->value(), 0);
    QCOMPARE(page.gauge()->displayText(), QStringLiteral("0"));
    QCOMPARE(page.gauge()->unit(), QStringLiteral("B"));
    QCOMPARE(page.gauge()->label(), QStringLiteral("Can be cleaned"));
    for (QLabel* value : {page.junkValue(), page.browserValue(), page.registryValue()})
        QCOMPARE(value->text(), QStringLiteral("--"));
    // Before a scan the bars have a placeholder width of 60. A result of zero looks different: it
    // empties them to 0.
    for (QWidget* bar : {page.junkBar(), page.browserBar(), page.registryBar()})
        QCOMPARE(bar->width(), 60);
}

void TestDashboardPage::scanningLook()
{
    DashboardPage page;
    page.setScanning(true);
    QCOMPARE(page.viewStack()->currentWidget(), page.welcomeView());
    QVERIFY(!page.startButton()->isEnabled());
    QCOMPARE(page.startButton()->text(), QStringLiteral("Scanning..."));
    QVERIFY(page.startButton()->icon().isNull());
    QVERIFY(!page.progressBox()->isHidden());
    QCOMPARE(page.percentLabel()->text(), QStringLiteral("0%"));
    QCOMPARE(page.barFill()->width(), 0);
    QCOMPARE(page.pathLabel()->text(), QStringLiteral("Preparing..."));
    QVERIFY(!page.scanButton()->isEnabled());
    QVERIFY(!page.cleanButton()->isEnabled());
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Scanning..."));
    QVERIFY(page.statusDot()->styleSheet().contains(QLatin1String("#f59e0b"), Qt::CaseInsensitive));
    // The gauge serves two purposes, the scan's percentage and the bytes that can be cleaned, so
    // unit and label have to change together with the value.
    QCOMPARE(page.gauge()->value(), 0);
    QCOMPARE(page.gauge()->unit(), QStringLiteral("%"));
    QCOMPARE(page.gauge()->label(), QStringLiteral("Scanning..."));

    page.setScanProgress(40, QStringLiteral("x"));
    // No setResults() call comes in between, so this is a scan that ended without figures. The 40
    // set just before tells a kept value from one reset to 0.
    page.setScanning(false);
    QVERIFY(page.startButton()->isEnabled());
    QCOMPARE(page.startButton()->text(), QStringLiteral("Start Full Scan"));
    QVERIFY(!page.startButton()->icon().isNull());
    QVERIFY(page.progressBox()->isHidden());
    QVERIFY(page.scanButton()->isEnabled());
    QVERIFY(page.cleanButton()->isEnabled());
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Ready to scan"));
    QVERIFY(page.statusDot()->styleSheet().contains(QLatin1String("#10b981"), Qt::CaseInsensitive));
    // Without results the gauge keeps the last percentage.
    QCOMPARE(page.gauge()->value(), 40);
    QCOMPARE(page.gauge()->unit(), QStringLiteral("%"));
}

// Percent and path go in; the other five columns are expected values. The bar gets 4 pixels per
// percent, as the box is 400 wide: 35 gives 140 and 50 gives 200.
void TestDashboardPage::scanProgress_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("percentText");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QString>("shownPath");
    QTest::addColumn<int>("arc");
    QTest::addColumn<QString>("number");

    const QString long80 = QStringLiteral("C:/Users/someone/AppData/Local/Temp/") + QString(44, QLatin1Char('a'));
    QCOMPARE(long80.size(), 80);
    // A long path keeps its end: three dots and the last 57 characters make 60, the longest text
    // the label may hold.
    QTest::newRow("35 with 80 characters") << 35 << long80 << "35%" << 140
                                           << QStringLiteral("...") + long80.right(57) << 35 << "35.0";
    const QString exact60(60, QLatin1Char('b'));
    QTest::newRow("60 characters stay") << 50 << exact60 << "50%" << 200 << exact60 << 50 << "50.0";
    // Above 100 only the arc is held at 100. Label, number and bar follow the raw value, so the
    // bar is 120 * 4 = 480.
    QTest::newRow("120 clamps the arc") << 120 << "Fonts" << "120%" << 480 << "Fonts" << 100 << "120.0";
    QTest::newRow("0") << 0 << "" << "0%" << 0 << "" << 0 << "0.0";
}

void TestDashboardPage::scanProgress()
{
    QFETCH(int, percent);
    QFETCH(QString, path);
    DashboardPage page;
    page.setScanning(true);
    page.setScanProgress(percent, path);
    // QTEST compares with the named column of the current row, which is why the expected columns
    // are not fetched above.
    QTEST(page.percentLabel()->text(), "percentText");
    QTEST(page.barFill()->width(), "barWidth");
    QTEST(page.pathLabel()->text(), "shownPath");
    QVERIFY(page.pathLabel()->text().size() <= 60);
    QTEST(page.gauge()->value(), "arc");
    QTEST(page.gauge()->displayText(), "number");
    QCOMPARE(page.gauge()->unit(), QStringLiteral("%"));
    QCOMPARE(page.gauge()->label(), QStringLiteral("Scanning..."));
}

void TestDashboardPage::results()
{
    DashboardPage page;
    page.setScanning(true);
    page.setScanning(false);
    // The figures are junk bytes, browser bytes, registry items and ticked bytes, in that order.
    // The 42 items are a count and add nothing to the total of 4 GiB.
    page.setResults({3 * GiB, GiB, 42, GiB});
    QCOMPARE(page.viewStack()->currentWidget(), page.resultsView());
    QCOMPARE(page.gauge()->displayText(), QStringLiteral("4.00"));
    QCOMPARE(page.gauge()->unit(), QStringLiteral("GB"));
    QCOMPARE(page.gauge()->label(), QStringLiteral("Can be cleaned"));
    // 1 GiB of the 4 found is ticked.
    QCOMPARE(page.gauge()->value(), 25);
    QCOMPARE(page.gauge()->toolTip(),
             QStringLiteral("The ring shows what is ticked for Clean All: 25% (1.00 GB of 4.00 GB)"));
    QCOMPARE(page.junkValue()->text(), QStringLiteral("3.00 GB"));
    // The larger of the two sizes gets the full 100 pixels and the other is scaled to it: 1 GiB
    // beside 3 GiB gives 33.
    QCOMPARE(page.junkBar()->width(), 100);
    QCOMPARE(page.browserValue()->text(), QStringLiteral("1.00 GB"));
    QCOMPARE(page.browserBar()->width(), 33);
    QCOMPARE(page.registryValue()->text(), QStringLiteral("42 items"));
    // The registry has a count, not a size, so its bar does not share the scale of the other two.
    QCOMPARE(page.registryBar()->width(), 60);
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Ready to scan"));
    // The bars start at the left edge of their tracks.
    QCOMPARE(page.junkBar()->pos(), QPoint(0, 0));
}

// The rows cover each unit with its decimals: none for bytes, one for megabytes, two for
// gigabytes.
void TestDashboardPage::gaugeTotal_data()
{
    QTest::addColumn<qint64>("junk");
    QTest::addColumn<qint64>("browser");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unit");
    QTest::newRow("140 MB") << 100 * MiB << 40 * MiB << "140.0" << "MB";
    // The product is 11114905.6 and the cast drops the fraction, far too little to alter the one
    // decimal shown.
    QTest::newRow("10.6 MB") << qint64(10.6 * MiB) << qint64(0) << "10.6" << "MB";
    QTest::newRow("1.5 GB") << GiB << GiB / 2 << "1.50" << "GB";
    QTest::newRow("just below 1 GB") << GiB - MiB << qint64(0) << "1023.0" << "MB";
    QTest::newRow("700 bytes") << qint64(500) << qint64(200) << "700" << "B";
    QTest::newRow("nothing") << qint64(0) << qint64(0) << "0" << "B";
}

// The total reads as the cards do: megabytes below a gigabyte.
void TestDashboardPage::gaugeTotal()
{
    QFETCH(qint64, junk);
    QFETCH(qint64, browser);
    QFETCH(QString, number);
    QFETCH(QString, unit);
    DashboardPage page;
    page.setResults({junk, browser, 3, 0});
    QCOMPARE(page.gauge()->displayText(), number);
    QCOMPARE(page.gauge()->unit(), unit);
    QCOMPARE(page.gauge()->displayText() + QLatin1Char(' ') + page.gauge()->unit(), formatSize(junk + browser));
    // The junk card must show the total's unit, so a row works only if its junk alone reaches that
    // unit. With 600 MiB each of junk and browser data the card would read MB and the gauge GB.
    QVERIFY2(page.junkValue()->text().endsWith(QLatin1Char(' ') + unit), qPrintable(page.junkValue()->text()));
}

// The arc is the ticked share of the bytes found, rounded to the nearest percent: 40 of 140 MiB is
// 28.57, hence 29, and 995 of 1000 is 99.5, hence 100.
void TestDashboardPage::gaugeShare_data()
{
    QTest::addColumn<qint64>("junk");
    QTest::addColumn<qint64>("browser");
    QTest::addColumn<int>("registry");
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<int>("arc");
    QTest::newRow("all ticked") << 100 * MiB << 40 * MiB << 5 << 140 * MiB << 100;
    QTest::newRow("browser only ticked") << 100 * MiB << 40 * MiB << 5 << 40 * MiB << 29;
    QTest::newRow("nothing ticked") << 100 * MiB << 40 * MiB << 5 << qint64(0) << 0;
    QTest::newRow("rounds to nearest") << qint64(1000) << qint64(0) << 0 << qint64(995) << 100;
    // No bytes were found at all, so the share has to come out as 0 without a division by that
    // total.
    QTest::newRow("registry entries only") << qint64(0) << qint64(0) << 7 << qint64(0) << 0;
}

void TestDashboardPage::gaugeShare()
{
    QFETCH(qint64, junk);
    QFETCH(qint64, browser);
    QFETCH(int, registry);
    QFETCH(qint64, selected);
    QFETCH(int, arc);
    DashboardPage page;
    const DashboardPage::Figures figures{junk, browser, registry, selected};
    // The calculation is checked by itself first, so a failure tells whether the share or its
    // display is off.
    QCOMPARE(DashboardPage::selectedShare(figures), arc);
    page.setResults(figures);
    QCOMPARE(page.gauge()->value(), arc);
    // Whole degrees, cut and not rounded: 29 * 360 / 100 is 104, so the span is -104. It is
    // negative because Qt counts angles counter-clockwise and the ring fills clockwise.
    QCOMPARE(page.gauge()->spanDegrees(), -(arc * 360 / 100));
}

// After a clean: what is gone shows an empty track, not the last width.
void TestDashboardPage::nothingLeftEmptiesBars()
{
    DashboardPage page;
    // Full figures come first, so that the bars have a width to lose.
    page.setResults({3 * GiB, GiB, 42, 4 * GiB});
    page.setResults({0, 0, 0, 0});
    QCOMPARE(page.junkValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page.browserValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page.registryValue()->text(), QStringLiteral("0 items"));
    for (QWidget* bar : {page.junkBar(), page.browserBar(), page.registryBar()})
        QCOMPARE(bar->width(), 0);
    QCOMPARE(page.gauge()->displayText(), QStringLiteral("0"));
    QCOMPARE(page.gauge()->unit(), QStringLiteral("B"));
    QCOMPARE(page.gauge()->value(), 0);

    // A zero beside a larger figure stays at 0; the minimum width is for figures above zero only.
    page.setResults({2 * MiB, 0, 0, 0});
    QCOMPARE(page.junkBar()->width(), 100);
    QCOMPARE(page.browserBar()->width(), 0);
}

// 1024 bytes beside 5 GiB would scale to 0 pixels, so a figure above zero gets at least 20. The
// second call swaps the roles, 1 byte beside 2048, to show that the minimum holds for either bar.
void TestDashboardPage::smallFigureGetsMinimumBar()
{
    DashboardPage page;
    page.setResults({5 * GiB, 1024, 0, 0});
    QCOMPARE(page.junkBar()->width(), 100);
    QCOMPARE(page.browserBar()->width(), 20);
    page.setResults({1, 2048, 0, 0});
    QCOMPARE(page.junkBar()->width(), 20);
    QCOMPARE(page.browserBar()->width(), 100);
}

void TestDashboardPage::cardClicks_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("onChevron");
    QTest::addColumn<int>("pageId");
    QTest::newRow("junk") << 0 << false << 1;
    QTest::newRow("browser") << 1 << false << 2;
    QTest::newRow("registry") << 2 << false << 3;
    QTest::newRow("browser chevron") << 1 << true << 2;
}

void TestDashboardPage::cardClicks()
{
    QFETCH(int, card);
    QFETCH(bool, onChevron);
    DashboardPage page;
    page.resize(900, 600);
    page.setResults({1, 1, 1, 1});
    page.show();
    // Waits until the window is up, so that the layout has placed the cards before their geometry
    // is read.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget* cards[] = {page.junkCard(), page.browserCard(), page.registryCard()};
    QWidget* target = cards[card];
    if (onChevron) {
        // The drawn chevron at the card's right end.
        const QList<SvgIconView*> icons = target->findChildren<SvgIconView*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(icons.size(), 1);
        target = icons.first();
        // The icon is a direct child, so its geometry is in the card's coordinates and can be
        // compared with the card's width.
        QVERIFY(target->geometry().right() > cards[card]->width() - 30);
    }
    QSignalSpy spy(&page, &DashboardPage::navigateToPage);
    // Press and release are sent apart to show that only the release navigates. In the chevron row
    // they go to the child, and the card still has to respond.
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTEST(spy.at(0).at(0).toInt(), "pageId");
}

// click() needs a button to be enabled, not visible, so both scan buttons work on one page. The
// page only reports the request: had the first click started the scanning look, the second would
// be lost on a disabled button.
void TestDashboardPage::buttonsEmitRequests()
{
    DashboardPage page;
    QSignalSpy scans(&page, &DashboardPage::scanRequested);
    QSignalSpy cleans(&page, &DashboardPage::cleanRequested);
    page.startButton()->click();
    page.scanButton()->click();
    QCOMPARE(scans.count(), 2);
    QCOMPARE(cleans.count(), 0);
    page.cleanButton()->click();
    QCOMPARE(cleans.count(), 1);
}

void TestDashboardPage::gaugeText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("4") << 4.0 << "4.0";
    QTest::newRow("0") << 0.0 << "0.0";
    QTest::newRow("rounds") << 2.96 << "3.0";
}

void TestDashboardPage::gaugeText()
{
    QFETCH(double, value);
    CircleProgressWidget gauge;
    gauge.setDisplayValue(value);
    QTEST(gauge.displayText(), "text");
}

// The arc starts at twelve and runs clockwise, so three o'clock lies at 90 degrees and nine at
// 270. 33 percent is 118.8, cut to 118: past three, short of nine.
void TestDashboardPage::gaugeArc_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("top");   // twelve o'clock
    QTest::addColumn<bool>("right"); // three o'clock
    QTest::addColumn<bool>("left");  // nine o'clock
    QTest::newRow("0") << 0 << 0 << false << false << false;
    QTest::newRow("33") << 33 << -118 << true << true << false;
    QTest::newRow("50") << 50 << -180 << true << true << false;
    QTest::newRow("100") << 100 << -360 << true << true << true;
}

// Colours of the ring at twelve, three and nine o'clock: green where the arc
// runs, the grey ring elsewhere.
void TestDashboardPage::gaugeArc()
{
    QFETCH(int, value);
    CircleProgressWidget gauge;
    // The pixel positions below hold only for this size.
    gauge.setFixedSize(180, 180);
    gauge.setValue(value);
    QTEST(gauge.spanDegrees(), "span");
    const QImage image = gauge.grab().toImage();
    // The ring's rectangle is (10, 10, 160, 160).
    const QRgb points[] = {image.pixel(90, 10), image.pixel(170, 90), image.pixel(10, 90)};
    const char* const columns[] = {"top", "right", "left"};
    for (int i = 0; i < 3; ++i) {
        // qData() finds a column by a name held in a variable, which QFETCH cannot. It returns an
        // untyped pointer, so the type id and the cast have to match the bool given to addColumn.
        const bool arc = *static_cast<bool*>(QTest::qData(columns[i], QMetaType::Bool));
        QVERIFY2(arc ? isGreen(points[i]) : isGrey(points[i]), columns[i]);
    }
}

// A height of 180 less 10 above and below leaves a ring of 160, ending at x = 170 and y = 170.
// Centred in the 300 pixels it would end at x = 230, so that pixel has to match the empty corner
// at (295, 5).
void TestDashboardPage::gaugeWiderThanHigh()
{
    CircleProgressWidget gauge;
    gauge.setFixedSize(300, 180);
    gauge.setValue(100);
    const QImage image = gauge.grab().toImage();
    // The diameter follows the height and the circle stays at (10, 10).
    QVERIFY(isGreen(image.pixel(170, 90)));
    QVERIFY(isGreen(image.pixel(90, 170)));
    QVERIFY(!isGreen(image.pixel(230, 90)));
    QCOMPARE(image.pixel(230, 90), image.pixel(295, 5));
}

// The test class is declared in a .cpp file, so its moc file has to be included here, after the
// class.
QUILLMONT_WIDGET_TEST_MAIN(TestDashboardPage)
#include "tst_dashboardpage.moc"
