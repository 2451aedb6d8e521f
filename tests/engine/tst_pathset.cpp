#include "engine/pathset.h"
#include "support/testmain.h"

#include <QStringList>

#include <functional>

class TestPathSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertAndFind_data();
    void insertAndFind();
    void viewsOfLongerStrings();
};

// hash: the hash each path is inserted and looked up with; a constant one
// puts every path in the same chain, as colliding paths would be.
void TestPathSet::insertAndFind_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("reserved");
    QTest::addColumn<bool>("sameHash");
    QTest::newRow("empty") << 0 << 0 << false;
    QTest::newRow("one") << 1 << 0 << false;
    QTest::newRow("grows many times") << 20000 << 0 << false;
    QTest::newRow("reserved beforehand") << 20000 << 20000 << false;
    QTest::newRow("reserved too little") << 3000 << 10 << false;
    QTest::newRow("every hash the same") << 600 << 0 << true;
}

void TestPathSet::insertAndFind()
{
    QFETCH(int, count);
    QFETCH(int, reserved);
    QFETCH(bool, sameHash);
    const auto hashOf = [&](const QString& path) { return sameHash ? size_t(42) : pathHash(path); };
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/home/user/.cache/profile/Cache/Cache_Data/f_%1").arg(i, 6, 16, QLatin1Char('0'));

    PathSet owned{size_t(reserved)};
    PathViewSet viewed{size_t(reserved)};
    for (const QString& path : std::as_const(paths)) {
        QVERIFY(owned.insert(path, hashOf(path)));
        QVERIFY(viewed.insert(path, hashOf(path)));
    }
    QCOMPARE(owned.size(), size_t(count));
    QCOMPARE(viewed.size(), size_t(count));
    QCOMPARE(owned.empty(), count == 0);

    // Equal text from another string is found and not added again.
    for (const QString& path : std::as_const(paths)) {
        const QString copy(path.constData(), path.size());
        QVERIFY(owned.contains(copy, hashOf(copy)));
        QVERIFY(viewed.contains(copy, hashOf(copy)));
        QVERIFY(!owned.insert(copy, hashOf(copy)));
        QVERIFY(!viewed.insert(copy, hashOf(copy)));
    }
    QCOMPARE(owned.size(), size_t(count));

    // Near misses: a prefix, one more character, another case, the empty path.
    const QString first = paths.isEmpty() ? QStringLiteral("/home/user") : paths.first();
    for (const QString& miss : {first.chopped(1), first + QLatin1Char('0'), first.toUpper(), QString()}) {
        QVERIFY2(!owned.contains(miss, hashOf(miss)), qPrintable(miss));
        QVERIFY2(!viewed.contains(miss, hashOf(miss)), qPrintable(miss));
    }
    if (!sameHash) {
        // The plain calls hash as the explicit ones do.
        for (const QString& path : std::as_const(paths))
            QVERIFY(owned.contains(path));
        QVERIFY(owned.insert(QString()));
        QVERIFY(owned.contains(QString()));
        QVERIFY(!owned.insert(QString()));
    }
}

// A view of part of a longer string is the part alone.
void TestPathSet::viewsOfLongerStrings()
{
    const QString path = QStringLiteral("/p/Cache/Cache_Data/f_1");
    PathSet holders;
    for (int cut = path.lastIndexOf(QLatin1Char('/')); cut > 0; cut = path.lastIndexOf(QLatin1Char('/'), cut - 1))
        QVERIFY(holders.insert(path.left(cut)));
    QCOMPARE(holders.size(), size_t(3));
    QVERIFY(holders.contains(QStringView(path).left(8)));  // "/p/Cache"
    QVERIFY(!holders.contains(QStringView(path).left(7))); // "/p/Cach"
    QVERIFY(holders.contains(QStringView(path).left(2)));  // "/p"
    QVERIFY(!holders.contains(QStringView(path)));
}

QUILLMONT_TEST_MAIN(TestPathSet)
#include "tst_pathset.moc"
