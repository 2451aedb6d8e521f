#include "gui/common/svgicon.h"

#include "support/testmain.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

class TestSvgIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnAheadAsDrawnAtOnce();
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

QUILLMONT_WIDGET_TEST_MAIN(TestSvgIcon)
#include "tst_svgicon.moc"
