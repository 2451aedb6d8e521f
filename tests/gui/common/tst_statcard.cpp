/*
 * Checks the small card that shows an icon, a value and a title: its labels are found by object
 * name and compared, and one card is drawn into an image to test single pixels.
 */
#include "gui/common/statcard.h"

#include <QApplication>
#include <QLabel>

#include "support/testmain.h"

class TestStatCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueAndTitle()
    {
        StatCard card(QStringLiteral("Cleanable"), QStringLiteral(":/icons/trash.svg"));
        QCOMPARE(card.objectName(), QStringLiteral("statCard"));
        // The placeholder shown until setValue() is called.
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("statValue"))->text(), QStringLiteral("--"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("statTitle"))->text(), QStringLiteral("Cleanable"));
        QVERIFY(!card.findChild<QLabel*>(QStringLiteral("statIcon"))->pixmap().isNull());
        card.setValue(QStringLiteral("1.5 MB"));
        card.setTitle(QStringLiteral("Issues Found"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("statValue"))->text(), QStringLiteral("1.5 MB"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("statTitle"))->text(), QStringLiteral("Issues Found"));
    }

    void emptyIconPathLeavesTheFrameEmpty()
    {
        StatCard card(QStringLiteral("x"), QString());
        QVERIFY(card.findChild<QLabel*>(QStringLiteral("statIcon"))->pixmap().isNull());
        // The frame stays without an icon, so the layout keeps its place for it.
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("statIconContainer")));
    }

    void paintsTheCard()
    {
        StatCard card(QStringLiteral("x"), QString());
        card.resize(180, 80);
        QImage image(card.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Leaving out the window background keeps the image clear wherever the card itself does
        // not paint, which the corner check needs.
        card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(90, 40), QColor(QStringLiteral("#FFFFFF")));
        // Rounded: the very corner stays clear.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The outline, antialiased across the last two pixel rows.
        const QColor edge = image.pixelColor(90, 79);
        // At x 90, halfway along the 180 pixels, the rounded corners play no part. Row 79 is the
        // last one, where the outline blends to something darker than white but with blue no lower
        // than 0xE5.
        QVERIFY(edge.red() < 0xFF && edge.blue() < 0xFF && edge.blue() >= 0xE5);
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestStatCard)
#include "tst_statcard.moc"
