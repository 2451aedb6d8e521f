/*
 * Checks the palette's colours as the rest of the interface meets them: risk levels turned into
 * colour text, shadows, translucent colours parsed from text, and the style sheet after its @Name@
 * marks are filled in. The tests are independent of one another and share no state.
 */
#include "gui/common/palette.h"

#include "engine/scanresult.h"

#include "support/testmain.h"

#include <QFile>
#include <QRegularExpression>

class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void riskColors_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("color");
        QTest::newRow("low") << int(RiskLevel::Low) << "#10B981";
        QTest::newRow("medium") << int(RiskLevel::Medium) << "#F59E0B";
        QTest::newRow("high") << int(RiskLevel::High) << "#EF4444";
        // Levels outside the known ones, above or below, must fall back to grey.
        QTest::newRow("other") << 7 << "#9CA3AF";
        QTest::newRow("negative") << -1 << "#9CA3AF";
    }

    void riskColors()
    {
        QFETCH(int, level);
        QFETCH(QString, color);
        QCOMPARE(Palette::riskColor(level), color);
    }

    void shadowIsBlackAtTheGivenAlpha()
    {
        for (int alpha : {0, 12, 50, 255}) {
            const QColor shadow = Palette::shadow(alpha);
            // rgb() reports full opacity whatever the colour's alpha, so the alpha needs the check
            // of its own below.
            QCOMPARE(shadow.rgb(), qRgb(0, 0, 0));
            QCOMPARE(shadow.alpha(), alpha);
        }
    }

    // Painters parse these, so they must stay in the #AARRGGBB form QColor reads.
    void translucentPainterColoursParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // The last number is the alpha out of 255: 38 is 0x26, so white at that alpha reads
        // #26FFFFFF.
        QTest::newRow("nav hover") << QString::fromLatin1(Palette::NavHover) << QColor(255, 255, 255, 38);
        QTest::newRow("nav text") << QString::fromLatin1(Palette::NavText) << QColor(255, 255, 255, 230);
        QTest::newRow("window button hover") << QString::fromLatin1(Palette::WindowButtonHover) << QColor(0, 0, 0, 13);
    }

    void translucentPainterColoursParse()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QColor parsed(text);
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.rgba(), colour.rgba());
    }

    // The style sheet names its colours by the palette's names only, and the
    // palette gives every name it uses.
    void styleSheetColoursComeFromThePalette()
    {
        QFile file(QStringLiteral(":/styles/style.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString raw = QString::fromUtf8(file.readAll());
        QVERIFY(!raw.contains(QRegularExpression(QStringLiteral("#[0-9A-Fa-f]{6}\\b"))));
        QVERIFY(!raw.contains(QLatin1String("rgba(")));
        // Shows that the file has real content; an empty one would pass both checks above.
        QVERIFY(raw.contains(QLatin1String("@Primary@")));
        const QString sheet = Palette::styleSheet();
        // An @ left over means a name the palette did not fill in; the message quotes 30
        // characters from there.
        QVERIFY2(!sheet.contains(QLatin1Char('@')), qPrintable(sheet.mid(sheet.indexOf(QLatin1Char('@')), 30)));
        QVERIFY(sheet.contains(QLatin1String(Palette::Primary)));
        QVERIFY(sheet.contains(QLatin1String(Palette::StatIconFill)));
    }
};

QUILLMONT_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
