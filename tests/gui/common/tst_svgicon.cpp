#include "gui/common/svgicon.h"

#include "support/testmain.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

class TestSvgIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnAheadAsDrawnAtOnce();
    void deferredIconMadeWhenFirstDrawn_data();
    void deferredIconMadeWhenFirstDrawn();
};

namespace {
const QString kIcon = QStringLiteral(":/icons/search.svg");
const QColor kGreen(QStringLiteral("#10B981"));
} // namespace

// Icons drawn on the thread are the ones tintedSvg() would draw itself; an
// icon asked for otherwise (another tint, another size) is drawn as usual,
// and a file that is no SVG stays null either way.
void TestSvgIcon::drawnAheadAsDrawnAtOnce()
{
    const qreal ratio = qApp->devicePixelRatio();
    const QString missing = QStringLiteral(":/icons/none.svg");
    drawSvgIconsAhead({{kIcon, kGreen, 24}, {kIcon, Qt::white, 18}, {missing, kGreen, 24}});

    const QPixmap ahead = tintedSvg(kIcon, kGreen, 24, ratio);
    const QPixmap other = tintedSvg(kIcon, Qt::red, 24, ratio);
    QVERIFY(tintedSvg(missing, kGreen, 24, ratio).isNull());
    // The thread's images are handed out once; these are drawn now.
    const QPixmap again = tintedSvg(kIcon, kGreen, 24, ratio);
    const QPixmap smallAhead = tintedSvg(kIcon, Qt::white, 18, ratio);
    const QPixmap smallAgain = tintedSvg(kIcon, Qt::white, 18, ratio);

    QVERIFY(!ahead.isNull());
    QCOMPARE(ahead.devicePixelRatio(), ratio);
    QCOMPARE(ahead.deviceIndependentSize().toSize(), QSize(24, 24));
    QCOMPARE(ahead.toImage(), again.toImage());
    QCOMPARE(smallAhead.toImage(), smallAgain.toImage());
    QCOMPARE(smallAhead.deviceIndependentSize().toSize(), QSize(18, 18));

    const QImage green = ahead.toImage();
    const QImage red = other.toImage();
    QCOMPARE(red.size(), green.size());
    int drawn = 0;
    for (int y = 0; y < green.height(); ++y) {
        for (int x = 0; x < green.width(); ++x) {
            const QRgb g = green.pixel(x, y);
            QCOMPARE(qAlpha(red.pixel(x, y)), qAlpha(g));
            if (qAlpha(g) < 255)
                continue;
            ++drawn;
            QCOMPARE(QColor(g).rgb(), kGreen.rgb());
            QCOMPARE(QColor(red.pixel(x, y)).rgb(), QColor(Qt::red).rgb());
        }
    }
    QVERIFY(drawn > 10);
}

void TestSvgIcon::deferredIconMadeWhenFirstDrawn_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    QTest::newRow("1.0 normal") << 1.0 << int(QIcon::Normal);
    QTest::newRow("1.0 disabled") << 1.0 << int(QIcon::Disabled);
    QTest::newRow("2.0 normal") << 2.0 << int(QIcon::Normal);
    QTest::newRow("1.5 disabled") << 1.5 << int(QIcon::Disabled);
}

// Set, copied and measured, the icon is not made; drawn, it is made once and
// draws as the icon it stands for, in every mode and at every ratio.
void TestSvgIcon::deferredIconMadeWhenFirstDrawn()
{
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    const QIcon::Mode iconMode = QIcon::Mode(mode);
    QPixmap source(QSize(30, 24) * ratio);
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    QPainter(&source).drawPixmap(0, 0, tintedSvg(kIcon, kGreen, 24, ratio));
    const QIcon real(source);

    int made = 0;
    const QIcon deferred = deferredIcon([&] {
        ++made;
        return real;
    });
    const QIcon copy = deferred;
    QVERIFY(!copy.isNull());
    QCOMPARE(made, 0);

    const QPixmap drawn = copy.pixmap(QSize(30, 24), ratio, iconMode);
    const QPixmap expected = real.pixmap(QSize(30, 24), ratio, iconMode);
    QCOMPARE(made, 1);
    QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(drawn.toImage(), expected.toImage());
    copy.pixmap(QSize(30, 24), ratio, iconMode);
    QCOMPARE(made, 1);
}

QUILLMONT_WIDGET_TEST_MAIN(TestSvgIcon)
#include "tst_svgicon.moc"
