/*
 * Checks folder totals in three ways: a scan of real files against the figures of du, a FolderTree
 * built from known numbers, and random weights laid out by Treemap::squarify(). For the first,
 * sumsFromListing() adds du's file lines up through their parent folders and sumsOfTree() turns
 * the scanner's tree into the same kind of map, so one comparison covers every folder that holds
 * files. The scanning tests set paths and minimum size, start the scan and wait for scanFinished
 * before they read the tree.
 */
#include "largefiles/foldertree.h"
#include "largefiles/largefilescanner.h"
#include "largefiles/treemap.h"
#include "support/fsfixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>

#include <functional>

namespace {

using Sums = QMap<QString, std::pair<qint64, qint64>>;   // folder -> bytes, files

// Creates the parent folders first. The size has to fit an int, since the whole content is built
// in memory.
bool makeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TestSandbox::writeFile(path, QByteArray(int(size), 'x'));
}

// Adds every file of a "size<TAB>path" listing to its folder and all folders
// above it up to root; folders are left out of the listing by the caller.
Sums sumsFromListing(const QString& root, const QList<std::pair<qint64, QString>>& files)
{
    Sums sums;
    for (const auto& [size, path] : files) {
        QString folder = QFileInfo(path).path();
        while (true) {
            // A new folder starts at zero bytes and files. With root /r, a file /r/a/b/f of 5
            // bytes adds 5 and 1 to /r/a/b, /r/a and /r.
            auto& entry = sums[folder];
            entry.first += size;
            entry.second += 1;
            // The length test ends the climb for a path that is not below root. Without it the
            // loop would never end, as the parent of "/" is "/" again.
            if (folder == root || folder.size() <= root.size())
                break;
            folder = QFileInfo(folder).path();
        }
    }
    return sums;
}

Sums sumsOfTree(const FolderTree& tree)
{
    Sums sums;
    for (int i = 0; i < tree.size(); ++i) {
        // A folder without files never turns up in a map made from file lines, so it is left out
        // here as well.
        if (tree.node(i).files > 0)
            sums.insert(tree.path(i), {tree.node(i).bytes, tree.node(i).files});
    }
    return sums;
}

struct RandomNode
{
    // For a node with children this is the exact sum of their weights.
    qint64 weight = 0;
    QList<RandomNode> children;
};

// A node becomes a leaf at depth 0, or earlier when the count, 0 to 11, comes out as 0.
RandomNode randomTree(QRandomGenerator& random, int depth)
{
    RandomNode node;
    const int count = depth == 0 ? 0 : int(random.bounded(0, 12));
    for (int i = 0; i < count; ++i)
        node.children.append(randomTree(random, depth - 1));
    if (node.children.isEmpty()) {
        // Some leaves are empty, a few are huge next to the rest.
        const int kind = int(random.bounded(10));
        // One leaf in ten weighs nothing and one in ten at least a million; the rest weigh 1 to
        // 4999, as the upper bound is exclusive.
        node.weight = kind == 0 ? 0 : kind == 1 ? random.bounded(1000000, 100000000) : random.bounded(1, 5000);
    }
    for (const RandomNode& child : std::as_const(node.children))
        node.weight += child.weight;
    // Heaviest first, the order in which the layout then receives the weights.
    std::sort(node.children.begin(), node.children.end(), [](const RandomNode& a, const RandomNode& b) { return a.weight > b.weight; });
    return node;
}

} // namespace

class TestFolderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totalsMatchDu();
    void nestedRootsCountOnce();
    void removeFileUpdatesAncestors();
    void layoutProperties_data();
    void layoutProperties();
};

// Hidden entries, links to files, a link to a hidden folder, a dangling link,
// a link to an ancestor, the recycle bin and a name that holds it: the totals
// count what du counts over the same tree when hidden and recycled names are
// excluded and hard-linked files counted every time. Links are never entered;
// one to a file counts as a file of its own size, others count nothing.
void TestFolderTree::totalsMatchDu()
{
    const QString du = QStandardPaths::findExecutable(QStringLiteral("du"));
    if (du.isEmpty())
        QSKIP("du is not installed here");
    const QString root = QFileInfo(TestSandbox::current()->path(QStringLiteral("du"))).absoluteFilePath();
    // Files left from an earlier run would change the listing.
    QDir(root).removeRecursively();
    QVERIFY(makeFile(root + QStringLiteral("/a/big.mp4"), 3000));
    QVERIFY(makeFile(root + QStringLiteral("/a/small.txt"), 10));
    QVERIFY(makeFile(root + QStringLiteral("/a/.hidden"), 50));
    QVERIFY(makeFile(root + QStringLiteral("/a/.hid/x"), 70));
    QVERIFY(makeFile(root + QStringLiteral("/a/sub/deep/y"), 5));
    QVERIFY(makeFile(root + QStringLiteral("/$Recycle.Bin/z"), 100));
    QVERIFY(makeFile(root + QStringLiteral("/c/foo$Recycle.Bin.txt"), 1));
    QVERIFY(makeFile(root + QStringLiteral("/c/kept.txt"), 2));
    QVERIFY(makeFile(root + QStringLiteral("/top.bin"), 20));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/b")));
    QString why;
    // Not every system lets a test create links; in that case the test is skipped with the reason.
    if (!makeFileLink(root + QStringLiteral("/a/big.mp4"), root + QStringLiteral("/b/big-link"), &why)
        || !makeFileLink(root + QStringLiteral("/nowhere"), root + QStringLiteral("/b/dangling"), &why)
        || !makeFolderLink(root, root + QStringLiteral("/b/loop"), &why)
        || !makeFolderLink(root + QStringLiteral("/a/sub"), root + QStringLiteral("/b/linked"), &why)
        || !makeFolderLink(root + QStringLiteral("/a/.hid"), root + QStringLiteral("/visible"), &why))
        QSKIP(qPrintable(why));

    QProcess process;
    // -a lists files and not only folders, and -b with --apparent-size gives lengths in bytes and
    // not disk blocks.
    process.start(du, {QStringLiteral("-l"), QStringLiteral("-b"), QStringLiteral("--apparent-size"),
                       QStringLiteral("-a"), QStringLiteral("--exclude=.*"), QStringLiteral("--exclude=*$Recycle.Bin*"), root});
    QVERIFY(process.waitForFinished(30000));
    QList<std::pair<qint64, QString>> files;
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString path = line.mid(tab + 1);
        // isFile() follows links, so big-link stays, with the size du gave for the link itself.
        // Folders, links to folders and the dangling link drop out.
        if (QFileInfo(path).isFile())
            files.append({line.left(tab).toLongLong(), path});
    }
    // Six remain: big.mp4, small.txt, y, kept.txt, top.bin and big-link. This also keeps an empty
    // listing from matching an empty tree.
    QVERIFY(files.size() >= 6);

    LargeFileScanner scanner;
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    scanner.setScanPaths({root});
    // The minimum limits the results only; smaller files still have to be in the folder totals.
    scanner.setMinSize(1000);
    scanner.startScan();
    QVERIFY(finished.wait(30000));
    const FolderTree tree = scanner.folderTree();
    QCOMPARE(tree.roots().size(), 1);
    QCOMPARE(tree.path(tree.roots().first()), root);
    QCOMPARE(sumsOfTree(tree), sumsFromListing(root, files));
    // Children are largest first.
    for (int i = 0; i < tree.size(); ++i) {
        const QList<int>& children = tree.node(i).children;
        for (int k = 1; k < children.size(); ++k)
            QVERIFY(tree.node(children.at(k - 1)).bytes >= tree.node(children.at(k)).bytes);
    }

    // Turned off, the scan keeps no folders but finds the same files.
    scanner.setCollectFolderTotals(false);
    scanner.startScan();
    QVERIFY(finished.wait(30000));
    QVERIFY(scanner.folderTree().isEmpty());
    // big.mp4 alone: the link to it is as small as its target's name.
    QCOMPARE(scanner.results().size(), 1);
}

void TestFolderTree::nestedRootsCountOnce()
{
    const QString root = QFileInfo(TestSandbox::current()->path(QStringLiteral("nested"))).absoluteFilePath();
    QVERIFY(makeFile(root + QStringLiteral("/inner/f"), 7));
    QVERIFY(makeFile(root + QStringLiteral("/g"), 3));
    // The trailing slash and the "/./" must not hide that these are one inner folder and the same
    // root twice.
    QCOMPARE(FolderTree::outermost({root + QStringLiteral("/inner/"), root, root + QStringLiteral("/./")}), QStringList{root});

    LargeFileScanner scanner;
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    scanner.setScanPaths({root + QStringLiteral("/inner"), root});
    scanner.setMinSize(5);
    scanner.startScan();
    QVERIFY(finished.wait(30000));
    const FolderTree tree = scanner.folderTree();
    QCOMPARE(tree.roots().size(), 1);
    // 7 + 3 bytes. The 3-byte file is below the minimum size but counts here, and counting inner
    // twice would give 17.
    QCOMPARE(tree.node(tree.roots().first()).bytes, 10);
    QCOMPARE(tree.node(tree.roots().first()).files, 2);
    QCOMPARE(tree.node(tree.find(root + QStringLiteral("/inner"))).bytes, 7);
}

void TestFolderTree::removeFileUpdatesAncestors()
{
    // Bytes and files lying directly in each folder. /r/a is not listed, so build() has to create
    // it as the parent of /r/a/b.
    const QHash<QString, FolderTree::Direct> direct = {
        {QStringLiteral("/r"), {1, 1}},
        {QStringLiteral("/r/a/b"), {100, 2}},
        {QStringLiteral("/r/c"), {50, 5}},
        {QStringLiteral("/elsewhere"), {9, 9}},
    };
    FolderTree tree = FolderTree::build(direct, {QStringLiteral("/r")});
    const int b = tree.find(QStringLiteral("/r/a/b"));
    const int a = tree.find(QStringLiteral("/r/a"));
    QVERIFY(b >= 0 && a >= 0);
    QCOMPARE(tree.find(QStringLiteral("/elsewhere")), -1);
    QCOMPARE(tree.find(QStringLiteral("/r/nothing")), -1);
    QCOMPARE(tree.node(a).ownFiles, 0);
    QCOMPARE(tree.node(a).bytes, 100);
    // 1 + 100 + 50; /elsewhere lies outside the root and adds nothing.
    QCOMPARE(tree.node(tree.roots().first()).bytes, 151);
    QCOMPARE(tree.node(tree.roots().first()).children.first(), a);

    // Takes one file of 60 bytes from b and from each folder above it: b and a go from 100 to 40,
    // the root from 151 to 91 bytes and from 8 to 7 files.
    tree.removeFile(QStringLiteral("/r/a/b"), 60);
    QCOMPARE(tree.node(b).bytes, 40);
    QCOMPARE(tree.node(b).files, 1);
    QCOMPARE(tree.node(a).bytes, 40);
    QCOMPARE(tree.node(tree.roots().first()).bytes, 91);
    QCOMPARE(tree.node(tree.roots().first()).files, 7);
}

// Fixed seeds make a failure repeatable. The areas include a strip 3 units high and corners away
// from the origin, one of them negative.
void TestFolderTree::layoutProperties_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QRectF>("area");
    QTest::newRow("wide") << 1u << QRectF(0, 0, 1200, 700);
    QTest::newRow("tall") << 2u << QRectF(10, 20, 300, 900);
    QTest::newRow("strip") << 3u << QRectF(0, 0, 2000, 3);
    QTest::newRow("square") << 4u << QRectF(-50, -50, 512, 512);
    QTest::newRow("deep") << 5u << QRectF(0, 0, 1920, 1080);
}

// Every rectangle lies inside its parent, siblings do not overlap, and each
// takes the share of its parent's area that its weight has of their sum.
void TestFolderTree::layoutProperties()
{
    QFETCH(quint32, seed);
    QFETCH(QRectF, area);
    QRandomGenerator random(seed);
    int checked = 0;
    for (int round = 0; round < 20; ++round) {
        // Depths 1 to 5, four rounds of each.
        const RandomNode root = randomTree(random, round % 5 + 1);
        std::function<void(const RandomNode&, const QRectF&)> check = [&](const RandomNode& node, const QRectF& rect) {
            // A total weight of 0 leaves no shares to compare and would be a division by zero
            // below.
            if (node.children.isEmpty() || node.weight == 0)
                return;
            QList<qint64> weights;
            for (const RandomNode& child : node.children)
                weights.append(child.weight);
            const QList<QRectF> rects = Treemap::squarify(weights, rect);
            QCOMPARE(rects.size(), weights.size());
            // Grows with the area, because rounding errors do; a 1200 by 700 area allows about
            // 0.84.
            const double tolerance = 1e-6 * rect.width() * rect.height() + 1e-9;
            for (int i = 0; i < rects.size(); ++i) {
                const QRectF& r = rects.at(i);
                QVERIFY2(r.left() >= rect.left() - 1e-6 && r.top() >= rect.top() - 1e-6 && r.right() <= rect.right() + 1e-6
                             && r.bottom() <= rect.bottom() + 1e-6,
                         qPrintable(QStringLiteral("child %1 outside its parent").arg(i)));
                // In an area of 400 by 300, a weight of 30 out of 120 should get 30000 of the
                // 120000.
                const double expected = rect.width() * rect.height() * double(weights.at(i)) / double(node.weight);
                QVERIFY2(qAbs(r.width() * r.height() - expected) <= tolerance + 1e-6 * expected,
                         qPrintable(QStringLiteral("child %1 has area %2, not %3").arg(i).arg(r.width() * r.height()).arg(expected)));
                for (int k = 0; k < i; ++k) {
                    const QRectF overlap = r.intersected(rects.at(k));
                    // Neighbours may overlap by a rounding error along a shared edge.
                    QVERIFY(overlap.width() * overlap.height() <= tolerance);
                }
                ++checked;
                check(node.children.at(i), r);
            }
        };
        check(root, area);
        // A failed check inside the lambda leaves only that call, so the outer loop has to ask
        // whether the test has failed.
        if (QTest::currentTestFailed())
            return;
    }
    // A root without children checks nothing, so this makes sure that enough rectangles were
    // really examined.
    QVERIFY(checked > 100);
}

QUILLMONT_TEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
