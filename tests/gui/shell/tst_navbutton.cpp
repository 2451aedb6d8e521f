/*
 * Checks NavButton from outside through its signals, its icon pixmap and the pixels it paints.
 * Slots ending in _data fill a table, and the slot of the same name then runs once per row,
 * fetching its columns by name. Both the button's own pixmap and direct renderIcon() calls go
 * through verifyTinted(), which judges colour, while cache keys tell whether an icon was rendered
 * anew. The last case grabs the whole widget to check where the icon lands.
 */
#include "gui/shell/navbutton.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

#include "support/testmain.h"

class TestNavButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setCheckedOnlyActsOnChange();
    void clicks_data();
    void clicks();
    void missingOrBrokenIconLeavesIconEmpty_data();
    void missingOrBrokenIconLeavesIconEmpty();
    void iconIsTintedAtDevicePixelRatio_data();
    void iconIsTintedAtDevicePixelRatio();
    void iconFollowsCheckedState();
    void paintsIconBeforeText();
};

namespace {
const QString kIcon = QStringLiteral(":/icons/trash.svg");

// Every visible pixel has the tint's colour; at least some are visible.
void verifyTinted(const QImage& source, const QColor& tint)
{
    // ARGB32 is not premultiplied, so the channels of a half-transparent pixel can be compared
    // with the tint directly.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Faint edge pixels lose colour precision in premultiplied form.
            if (qAlpha(pixel) < 128)
                continue;
            ++visible;
            // A failing check returns from this helper only. The calling test is marked as failed
            // but runs on.
            QVERIFY2(qAbs(qRed(pixel) - tint.red()) <= 2 && qAbs(qGreen(pixel) - tint.green()) <= 2
                         && qAbs(qBlue(pixel) - tint.blue()) <= 2,
                     qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(QColor(pixel).name())));
        }
    }
    // Without this floor a blank icon would pass, since the loop would find nothing to object to.
    // A null image has height 0 and fails here too.
    QVERIFY(visible > 10);
}
}

void TestNavButton::setCheckedOnlyActsOnChange()
{
    NavButton button(QStringLiteral("Junk"), kIcon);
    QSignalSpy spy(&button, &NavButton::checkedChanged);
    // The cache key identifies a pixmap's contents, so an equal key later means the icon was kept
    // and a different one means it was replaced.
    const qint64 firstIcon = button.iconPixmap().cacheKey();

    button.setChecked(false);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.iconPixmap().cacheKey(), firstIcon);

    button.setChecked(true);
    QCOMPARE(spy.count(), 1);
    // Taking the entry out empties the spy, so the count of 0 further down covers the repeated
    // call alone.
    QCOMPARE(spy.takeFirst().first().toBool(), true);
    const qint64 checkedIcon = button.iconPixmap().cacheKey();
    QVERIFY(checkedIcon != firstIcon);

    button.setChecked(true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.iconPixmap().cacheKey(), checkedIcon);
    QVERIFY(button.isChecked());
}

void TestNavButton::clicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    // Points are relative to the button, which is 200 by 48: (100, 24) is its centre, (100, 80)
    // lies below it and (-5, 24) just left of it. With the button at (20, 20), both outside points
    // still fall within the 300 by 200 window.
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(100, 24) << 1;
    QTest::newRow("left, released outside") << int(Qt::LeftButton) << QPoint(100, 80) << 0;
    QTest::newRow("left, released left of it") << int(Qt::LeftButton) << QPoint(-5, 24) << 0;
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(100, 24) << 0;
    QTest::newRow("middle inside") << int(Qt::MiddleButton) << QPoint(100, 24) << 0;
}

void TestNavButton::clicks()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(300, 200);
    auto* nav = new NavButton(QStringLiteral("Junk"), kIcon, &window);
    nav->setGeometry(20, 20, 200, 48);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(nav, &NavButton::clicked);
    QSignalSpy checked(nav, &NavButton::checkedChanged);
    const auto mouseButton = Qt::MouseButton(button);
    // The press always lands inside, so the rows differ only in the mouse button and in where it
    // is let go.
    QTest::mousePress(nav, mouseButton, {}, QPoint(100, 24));
    QTest::mouseMove(nav, releaseAt);
    QTest::mouseRelease(nav, mouseButton, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
    // A click is only reported. The button does not check itself, so whoever handles clicked() has
    // to call setChecked().
    QCOMPARE(checked.count(), 0);
    QVERIFY(!nav->isChecked());

    // A click that follows a cancelled one still counts.
    QTest::mouseClick(nav, Qt::LeftButton, {}, QPoint(50, 24));
    // The spy was not cleared: "left inside" ends at 2, the other rows at 1.
    QCOMPARE(clicked.count(), clicks + 1);
}

void TestNavButton::missingOrBrokenIconLeavesIconEmpty_data()
{
    QTest::addColumn<QString>("iconPath");
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << QStringLiteral(":/icons/no-such-icon.svg");
    const QString broken = TestSandbox::current()->path(QStringLiteral("broken.svg"));
    // Written while the table is built, so the file exists by the time its row runs. It can be
    // opened but not parsed, unlike the missing file above.
    TestSandbox::writeFile(broken, "<svg this is not");
    QTest::newRow("not an svg") << broken;
}

void TestNavButton::missingOrBrokenIconLeavesIconEmpty()
{
    QFETCH(QString, iconPath);
    NavButton button(QStringLiteral("Large Files"), iconPath);
    QVERIFY(button.iconPixmap().isNull());
    QCOMPARE(button.text(), QStringLiteral("Large Files"));
    // Checking calls for an icon in the other tint, which must come out null as well.
    button.setChecked(true);
    QVERIFY(button.iconPixmap().isNull());
}

void TestNavButton::iconIsTintedAtDevicePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");
    QTest::addColumn<QColor>("tint");
    // The side is 24 times the ratio in device pixels, for example 24 * 1.5 = 36 and 24 * 1.25 =
    // 30.
    QTest::newRow("1.0 green") << 1.0 << 24 << QColor(QStringLiteral("#10B981"));
    QTest::newRow("1.5 white") << 1.5 << 36 << QColor(Qt::white);
    QTest::newRow("2.0 green") << 2.0 << 48 << QColor(QStringLiteral("#10B981"));
    QTest::newRow("1.25 rounds") << 1.25 << 30 << QColor(Qt::white);
}

void TestNavButton::iconIsTintedAtDevicePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    QFETCH(QColor, tint);
    const QPixmap pixmap = NavButton::renderIcon(kIcon, tint, ratio);
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Divided by its ratio, each pixmap takes up the same room in a layout: 30 / 1.25 = 24.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(24, 24));
    verifyTinted(pixmap.toImage(), tint);
}

void TestNavButton::iconFollowsCheckedState()
{
    NavButton button(QStringLiteral("Junk"), kIcon);
    verifyTinted(button.iconPixmap().toImage(), Qt::white);
    button.setChecked(true);
    verifyTinted(button.iconPixmap().toImage(), QColor(QStringLiteral("#10B981")));
    button.setChecked(false);
    verifyTinted(button.iconPixmap().toImage(), Qt::white);
}

// The button paints its icon itself, in the row's first 24 pixels after the
// margin; the text follows a gap later.
void TestNavButton::paintsIconBeforeText()
{
    NavButton button(QStringLiteral("Junk"), kIcon);
    button.setChecked(true);
    button.resize(200, 48);
    // grab() renders the button together with its child label without showing it, so the text is
    // in the image too. Its size is in device pixels.
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = image.devicePixelRatio();
    const QColor tint(QStringLiteral("#10B981"));
    int tinted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Looser than verifyTinted(), but edge pixels blended with the background still drop
            // out, leaving the solid parts of the icon and text.
            if (qAbs(pixel.red() - tint.red()) > 8 || qAbs(pixel.green() - tint.green()) > 8
                || qAbs(pixel.blue() - tint.blue()) > 8)
                continue;
            // Back to logical coordinates, so the limits below hold on a screen of any ratio.
            const QPointF at(x / ratio, y / ratio);
            if (at.x() >= 50)
                continue; // the text, in the same colour
            // The icon's box: 24 wide from the margin at 14, so up to 38, and centred in the
            // height of 48, so from (48 - 24) / 2 = 12 up to 36.
            QVERIFY2(at.x() >= 14 && at.x() < 38 && at.y() >= 12 && at.y() < 36,
                     qPrintable(QStringLiteral("icon colour at %1,%2").arg(at.x()).arg(at.y())));
            ++tinted;
        }
    }
    // Proves that an icon was painted at all; the loop alone would accept an empty button.
    QVERIFY(tinted > 10);
    QCOMPARE(button.findChild<QLabel*>()->geometry().left(), 14 + 24 + 12);
}

QUILLMONT_WIDGET_TEST_MAIN(TestNavButton)
#include "tst_navbutton.moc"
