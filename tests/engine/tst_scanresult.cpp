/*
 * Checks how sizes and risk levels are put into words and how a scan result adds up its
 * categories. Three kinds of sum must be kept apart: totals ignore selection, a category's
 * selected figures look at the marks of its items alone, and the result's selected figures also
 * leave out categories that are switched off. The sums are worked out on made-up items with fixed
 * sizes.
 */
#include "engine/scanresult.h"
#include "support/testmain.h"

#include <QTranslator>

class TestScanResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatSize_data();
    void formatSize();
    void riskLevels_data();
    void riskLevels();
    void unselectedCategoryCountsNothing();
    void setSelectedFalseClearsEverything();
    void totalsOverAllCategories();
};

void TestScanResult::formatSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    // Held as qint64, so that 2000 * gib is worked out in 64 bits.
    const qint64 gib = 1073741824;
    // The unit is chosen before rounding: 1048575 bytes is less than 1 MB, and 1048575 / 1024 =
    // 1023.999 shows as 1024.0 KB with its one decimal. Bytes have no decimals and GB has two. GB
    // is the largest unit used, and a negative size counts as 0 B.
    const struct
    {
        const char* language;
        qint64 bytes;
        const char* text;
        const char* english;
    } rows[] = {
        {"en", -5, "0 B", "0 B"},
        {"en", 0, "0 B", "0 B"},
        {"en", 1023, "1023 B", "1023 B"},
        {"en", 1024, "1.0 KB", "1.0 KB"},
        {"en", 1536, "1.5 KB", "1.5 KB"},
        {"en", 1048575, "1024.0 KB", "1024.0 KB"},
        {"en", 1048576, "1.0 MB", "1.0 MB"},
        {"en", 1572864, "1.5 MB", "1.5 MB"},
        {"en", 1073741823, "1024.0 MB", "1024.0 MB"},
        {"en", gib, "1.00 GB", "1.00 GB"},
        {"en", 5 * gib, "5.00 GB", "5.00 GB"},
        {"en", 2000 * gib, "2000.00 GB", "2000.00 GB"},
        {"de", 1536, "1,5 KB", "1.5 KB"},
        {"de", 1048575, "1024,0 KB", "1024.0 KB"},
        {"de", 5 * gib, "5,00 GB", "5.00 GB"},
        {"fr", 1023, "1023 o", "1023 B"},
        {"fr", 1572864, "1,5 Mo", "1.5 MB"},
        {"fr", 5 * gib, "5,00 Go", "5.00 GB"},
        {"ja", 1572864, "1.5 MB", "1.5 MB"},
        {"pt", 1572864, "1,5 MB", "1.5 MB"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s %lld", row.language, row.bytes)
            << QString::fromLatin1(row.language) << row.bytes << QString::fromUtf8(row.text) << QString::fromUtf8(row.english);
}

// The interface form follows the language's units and decimal separator;
// the English form of the log and the command line never does.
void TestScanResult::formatSize()
{
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/Quillmont_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(language));
    // The leading colons are needed because the test function of the same name hides the free one.
    const QString shown = ::formatSize(bytes);
    const QString logged = formatSizeEnglish(bytes);
    // The translator and the default locale apply to the whole process. Both are put back before
    // comparing, since a failed QTEST returns at once and later rows would run in the wrong
    // language.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTEST(shown, "text");
    QTEST(logged, "english");
}

void TestScanResult::riskLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("label");
    QTest::newRow("low") << 0 << "Low";
    QTest::newRow("medium") << 1 << "Medium";
    QTest::newRow("high") << 2 << "High";
    // Levels outside 0 to 2 give an empty label and are not pulled to the nearest known one.
    QTest::newRow("other") << 7 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestScanResult::riskLevels()
{
    QFETCH(int, level);
    QFETCH(QString, label);
    QCOMPARE(RiskLevel::label(level), label);
}

// Sizes and marks run in parallel, so there must be a mark for each size. Items are named f0, f1
// and so on, and the id serves as the category's name too.
static CleanCategory category(const QString& id, const QList<qint64>& sizes, const QList<bool>& marks)
{
    CleanCategory c(id, id);
    for (int i = 0; i < sizes.size(); ++i) {
        CleanItem item(QStringLiteral("f%1").arg(i), QStringLiteral("/x/%1/f%2").arg(id).arg(i), sizes[i]);
        item.selected = marks[i];
        c.items.append(item);
    }
    return c;
}

void TestScanResult::unselectedCategoryCountsNothing()
{
    ScanResult result;
    CleanCategory off = category(QStringLiteral("off"), {10, 20, 40}, {true, true, false});
    off.selected = false;
    result.categories << off << category(QStringLiteral("on"), {1, 2}, {true, false});

    QCOMPARE(result.categories[0].selectedCount(), 2);
    // The marked items give 10 + 20 = 30 although the category is off. The result as a whole skips
    // it and counts just the 1 from the other category.
    QCOMPARE(result.categories[0].selectedSize(), qint64(30));
    QCOMPARE(result.selectedCount(), 1);
    QCOMPARE(result.selectedSize(), qint64(1));
}

void TestScanResult::setSelectedFalseClearsEverything()
{
    ScanResult result;
    result.categories << category(QStringLiteral("a"), {5, 6, 7}, {true, false, true})
                      << category(QStringLiteral("b"), {100}, {true});
    QCOMPARE(result.selectedCount(), 3);

    result.categories[0].setSelected(false);
    QCOMPARE(result.selectedCount(), 1);
    QCOMPARE(result.categories[0].selectedCount(), 0);
    QVERIFY(!result.categories[0].selected);

    // Switching back on marks every item, also the one that began unmarked: 5 + 6 + 7 = 18, and
    // 100 from the other category makes 118.
    result.categories[0].setSelected(true);
    QCOMPARE(result.categories[0].selectedCount(), 3);
    QCOMPARE(result.selectedSize(), qint64(118));
}

void TestScanResult::totalsOverAllCategories()
{
    ScanResult result;
    QCOMPARE(result.totalCount(), 0);
    QCOMPARE(result.totalSize(), qint64(0));
    CleanCategory off = category(QStringLiteral("off"), {3, 4}, {false, false});
    off.selected = false;
    // Unmarked items in a category that is off still count: 3 + 4 + 5000000000 = 5000000007, which
    // is more than 32 bits can hold.
    result.categories << off << category(QStringLiteral("on"), {5000000000LL}, {true});
    QCOMPARE(result.totalCount(), 3);
    QCOMPARE(result.totalSize(), qint64(5000000007LL));
    QCOMPARE(result.categories[1].totalSize(), qint64(5000000000LL));
}

QUILLMONT_TEST_MAIN(TestScanResult)
#include "tst_scanresult.moc"
