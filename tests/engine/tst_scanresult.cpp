#include "engine/scanresult.h"
#include "support/testmain.h"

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
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << qint64(-5) << "0 B";
    QTest::newRow("zero") << qint64(0) << "0 B";
    QTest::newRow("1023") << qint64(1023) << "1023 B";
    QTest::newRow("1024") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
    QTest::newRow("1572864") << qint64(1572864) << "1.5 MB";
    QTest::newRow("1073741823") << qint64(1073741823) << "1024.0 MB";
    QTest::newRow("1073741824") << qint64(1073741824) << "1.00 GB";
    QTest::newRow("5 GiB") << qint64(5) * 1073741824 << "5.00 GB";
}

void TestScanResult::formatSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // The decimal separator never follows the locale.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(::formatSize(bytes), text);
    QLocale::setDefault(QLocale::c());
}

void TestScanResult::riskLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("label");
    QTest::newRow("low") << 0 << "Low";
    QTest::newRow("medium") << 1 << "Medium";
    QTest::newRow("high") << 2 << "High";
    QTest::newRow("other") << 7 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestScanResult::riskLevels()
{
    QFETCH(int, level);
    QFETCH(QString, label);
    QCOMPARE(RiskLevel::label(level), label);
}

static CleanCategory category(const QString& id, const QList<qint64>& sizes, const QList<bool>& marks)
{
    CleanCategory c(id, id);
    for (int i = 0; i < sizes.size(); ++i) {
        CleanItem item(QStringLiteral("f%1").arg(i), QStringLiteral("/x/f%1").arg(i), sizes[i]);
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
    result.categories << off << category(QStringLiteral("on"), {5000000000LL}, {true});
    QCOMPARE(result.totalCount(), 3);
    QCOMPARE(result.totalSize(), qint64(5000000007LL));
    QCOMPARE(result.categories[1].totalSize(), qint64(5000000000LL));
}

QUILLMONT_TEST_MAIN(TestScanResult)
#include "tst_scanresult.moc"
