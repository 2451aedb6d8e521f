/*
 * Checks wildcard matching of file names: a star stands for any run of characters, even none, a
 * question mark for exactly one, case is ignored and the whole name has to match. Each table row
 * goes through both the static function and a filter holding that one pattern, so the two must
 * agree.
 */
#include "engine/namefilter.h"
#include "support/testmain.h"

class TestNameFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void single_data();
    void single();
    void anyOfSeveral();
};

void TestNameFilter::single_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");

    QTest::newRow("star") << "*" << "anything.bin" << true;
    QTest::newRow("suffix, other case") << "*.log" << "SETUP.LOG" << true;
    QTest::newRow("suffix not at the end") << "*.log" << "a.log.txt" << false;
    QTest::newRow("whole name only") << "Cookies" << "Cookies-journal" << false;
    QTest::newRow("exact, other case") << "Cookies-journal" << "cookies-JOURNAL" << true;
    QTest::newRow("space then star") << "Profile *" << "Profile 12" << true;
    QTest::newRow("no space") << "Profile *" << "Profiles" << false;
    QTest::newRow("star may be empty") << "Profile *" << "Profile " << true;
    QTest::newRow("question mark") << "a?c" << "abc" << true;
    QTest::newRow("question mark needs a char") << "a?c" << "ac" << false;
    // After the first "a" the next character is "x", not "b", so the second star has to grow over
    // "xxa" before the final "b" fits.
    QTest::newRow("backtracking") << "*a*b" << "xxaxxab" << true;
    // The only "b" is followed by another "x", so no choice of star lengths uses up the whole
    // name.
    QTest::newRow("backtracking fails") << "*a*b" << "xxaxxbx" << false;
    QTest::newRow("double star") << "**" << "abc" << true;
    QTest::newRow("empty pattern") << "" << "a" << false;
    QTest::newRow("non-ASCII case") << QString::fromUtf8("Ä*") << QString::fromUtf8("äpfel") << true;
    QTest::newRow("dot is literal") << "a.b" << "aXb" << false;
}

void TestNameFilter::single()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    // The static form takes the name first and the pattern second.
    QCOMPARE(NameFilter::matches(name, pattern), matches);
    QCOMPARE(NameFilter({pattern}).matches(name), matches);
}

void TestNameFilter::anyOfSeveral()
{
    const NameFilter filter({QStringLiteral("History"), QStringLiteral("*.log"), QStringLiteral("Top Sites")});
    QVERIFY(filter.matches(QStringLiteral("history")));
    QVERIFY(filter.matches(QStringLiteral("debug.log")));
    QVERIFY(filter.matches(QStringLiteral("Top Sites")));
    QVERIFY(!filter.matches(QStringLiteral("Top Sites-journal")));
    // A filter without patterns matches nothing, rather than letting every name through.
    QVERIFY(!NameFilter({}).matches(QStringLiteral("x")));
}

QUILLMONT_TEST_MAIN(TestNameFilter)
#include "tst_namefilter.moc"
