#include "engine/exclusions.h"
#include "engine/walker.h"
#include "support/testmain.h"

#include <QDir>

#include <mutex>

class TestExclusions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void walkLeavesOut_data();
    void walkLeavesOut();
};

void TestExclusions::parse_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("covered");
    const QString root = QDir::cleanPath(TestSandbox::current()->root());
    QTest::newRow("pattern") << "*.psd" << root + "/art/cover.PSD" << true;
    QTest::newRow("pattern other name") << "*.psd" << root + "/art/cover.png" << false;
    QTest::newRow("folder covers below") << root + "/keep" << root + "/keep/a/b.txt" << true;
    // "keeper" starts with the same letters as "keep", so a plain string prefix would cover it. A
    // folder entry has to end at a separator.
    QTest::newRow("folder, not a prefix name") << root + "/keep" << root + "/keeper/b.txt" << false;
    QTest::newRow("trailing separator") << root + "/keep/" << root + "/keep" << true;
    QTest::newRow("native separators") << QDir::toNativeSeparators(root + "/keep") << root + "/keep/x" << true;
    QTest::newRow("placeholder") << "%QUILLMONT_EXCL_TEST%/keep" << root + "/keep/x" << true;
    QTest::newRow("home") << "~/keep" << QDir::homePath() + "/keep/x" << true;
    QTest::newRow("unset placeholder ignored") << "%QUILLMONT_NOT_SET%/keep" << root + "/keep/x" << false;
    QTest::newRow("relative ignored") << "some/where" << root + "/some/where" << false;
    // A blank entry must cover nothing; taken as an empty prefix or pattern it could cover every
    // path.
    QTest::newRow("empty ignored") << "  " << root + "/x" << false;
}

void TestExclusions::parse()
{
    QFETCH(QString, entry);
    QFETCH(QString, probe);
    QFETCH(bool, covered);
    // Has to be set before the entry is parsed: the placeholder row reaches the sandbox root only
    // through this variable.
    qputenv("QUILLMONT_EXCL_TEST", TestSandbox::current()->root().toLocal8Bit());
    const Exclusions exclusions = Exclusions::parse({entry});
    QCOMPARE(exclusions.covers(probe), covered);
}

void TestExclusions::walkLeavesOut_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("none") << QStringList() << QStringList{"a.psd", "b.txt", "keep", "keep/c.txt", "other", "other/d.psd"};
    // Both a.psd and other/d.psd go, but "other" is still listed although nothing in it is left to
    // show.
    QTest::newRow("pattern") << QStringList{"*.psd"} << QStringList{"b.txt", "keep", "keep/c.txt", "other"};
    QTest::newRow("folder") << QStringList{"@ROOT@/keep"} << QStringList{"a.psd", "b.txt", "other", "other/d.psd"};
    QTest::newRow("file") << QStringList{"@ROOT@/b.txt"} << QStringList{"a.psd", "keep", "keep/c.txt", "other", "other/d.psd"};
    QTest::newRow("the root itself") << QStringList{"@ROOT@"} << QStringList();
}

void TestExclusions::walkLeavesOut()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, listed);
    const QString root = TestSandbox::current()->path(QStringLiteral("walk"));
    for (const char* file : {"a.psd", "b.txt", "keep/c.txt", "other/d.psd"})
        QVERIFY(TestSandbox::writeFile(root + QLatin1Char('/') + QLatin1String(file), "x"));
    for (QString& entry : entries)
        entry.replace(QLatin1String("@ROOT@"), root);
    Exclusions::setActive(Exclusions::parse(entries));
    // The walk opens folders on several threads at once.
    std::mutex lock;
    QStringList opened;
    Walker::setOpenedHook([&](const FolderChain& chain) {
        std::lock_guard<std::mutex> guard(lock);
        opened << chain->path;
    });
    const Walker::Tree tree = Walker::listTree(root, {});
    Walker::setOpenedHook({});
    Exclusions::setActive(Exclusions());

    QStringList found;
    std::function<void(const Walker::TreeFolder&, const QString&)> collect = [&](const Walker::TreeFolder& folder,
                                                                                const QString& prefix) {
        for (const Walker::TreeEntry& entry : folder.entries) {
            found << prefix + entry.name;
            if (entry.folder >= 0)
                collect(tree.folders[size_t(entry.folder)], prefix + entry.name + QLatin1Char('/'));
        }
    };
    if (!tree.folders.empty())
        collect(tree.folders.front(), QString());
    found.sort();
    QCOMPARE(found, listed);
    // An excluded folder is never even opened.
    for (const QString& path : opened)
        QVERIFY2(!Exclusions::parse(entries).covers(path), qPrintable(path));
}

QUILLMONT_TEST_MAIN(TestExclusions)
#include "tst_exclusions.moc"
