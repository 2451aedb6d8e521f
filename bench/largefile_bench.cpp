// Times the large file scan against find(1) on a synthetic tree, in the same
// run and with a warm cache, and checks that both list the same files.
//
//   largefile_bench [tree folder] [rounds]
//
// The tree (300,000 files in 20,000 folders, hidden files and folders, files
// around the threshold, links to folders and files, a link loop) is built
// once in the given folder, by default under the temporary folder, and kept
// for later runs.
#include "engine/walker.h"
#include "largefiles/largefilescanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#ifndef Q_OS_WIN
namespace {

constexpr int topFolders = 20;
constexpr int midFolders = 40;
constexpr int leafFolders = 25;  // 20 * 40 * 25 = 20,000 leaves
constexpr int filesPerLeaf = 15; // 300,000 files
// 1,048,576 bytes. The scan and find both list files of this size and larger.
constexpr qint64 threshold = 1024 * 1024;
// Name of the file that marks a finished tree. A tree is reused when it holds this name, so a
// change to the layout below needs a new name here; otherwise the old tree stays in use.
const char* const marker = "tree-complete-v1";

// One stream shared by all functions, so their lines come out in order. QTextStream buffers its
// text, and Qt::endl flushes it.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool writeFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Real bytes are written for sizes from 1 to 64, which covers the ordinary files of 0 to 60
    // bytes; a size of 0 leaves the file empty as opened.
    if (size > 0 && size <= 64)
        return file.write(QByteArray(int(size), 'x')) == size;
    // Large files are sparse: only their size matters.
    return size == 0 || file.resize(size);
}

bool buildTree(const QString& root)
{
    if (QFile::exists(root + QLatin1Char('/') + QLatin1String(marker)))
        return true;
    out() << "building tree in " << root << " ..." << Qt::endl;
    // Without the marker, everything under root is deleted before building. The folder given on
    // the command line must therefore be one set aside for this tree.
    QDir(root).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    int serial = 0;
    for (int t = 0; t < topFolders; ++t) {
        for (int m = 0; m < midFolders; ++m) {
            for (int l = 0; l < leafFolders; ++l) {
                // serial counts the leaves from 1 to 20,000. Each mid folder has 25 leaves, so
                // multiples of 50 fall on the last leaf of every second mid folder, named
                // .cache24. The first is top0/mid1/.cache24, which the link made further down
                // relies on.
                ++serial;
                // Every 50th leaf is hidden, as are every 20th file's names.
                const QString leafName = serial % 50 == 0 ? QStringLiteral(".cache%1").arg(l)
                                                          : QStringLiteral("leaf%1").arg(l);
                const QString leaf = QStringLiteral("%1/top%2/mid%3/%4").arg(root).arg(t).arg(m).arg(leafName);
                if (!QDir().mkpath(leaf))
                    return false;
                for (int f = 0; f < filesPerLeaf; ++f) {
                    // A different number for every file, from 15 to 300,014. It decides name and
                    // size, so each build gives the same tree. As serial * 15 is divisible by 3, n
                    // % 3 equals f % 3, and file0 is an mp4 wherever it is not hidden.
                    const int n = serial * filesPerLeaf + f;
                    const QString name = n % 20 == 7
                                             ? QStringLiteral(".file%1.dat").arg(f)
                                             : QStringLiteral("file%1.%2").arg(f).arg(n % 3 == 0 ? "mp4" : "bin");
                    // Most files get 0 to 60 bytes. The first matching case below wins: n = 997
                    // gives 1,049,573 bytes, n = 1,999 exactly 1,048,576 and n = 2,003 only
                    // 1,048,575.
                    qint64 size = n % 61;
                    if (n % 997 == 0)
                        size = threshold + n; // above
                    else if (n % 1999 == 0)
                        size = threshold; // exactly the minimum: listed
                    else if (n % 2003 == 0)
                        size = threshold - 1; // one byte short: not listed
                    if (!writeFile(leaf + QLatin1Char('/') + name, size))
                        return false;
                }
            }
        }
    }
    // A link to a sibling folder, a link loop back to the root, a link to a
    // large file, a dangling link and a link into a hidden folder: none is
    // followed.
    const bool links = QFile::link(root + QStringLiteral("/top3"), root + QStringLiteral("/top0/mid0/sibling"))
                       && QFile::link(root, root + QStringLiteral("/top1/mid1/leaf1/loop"))
                       && QFile::link(root + QStringLiteral("/top2/mid2/leaf2/file0.mp4"),
                                      root + QStringLiteral("/top2/filelink"))
                       && QFile::link(root + QStringLiteral("/nowhere"), root + QStringLiteral("/top2/dangling"))
                       && QFile::link(root + QStringLiteral("/top0/mid1/.cache24"),
                                      root + QStringLiteral("/top4/intohidden"));
    // QFile::link fails if the link's name is already taken or its folder is missing. Links are
    // therefore made after all folders, in a tree that was emptied at the start.
    if (!links)
        return false;
    // The loop gave this file 51 bytes. It is enlarged to 3 MiB so that the link top2/filelink
    // points at a file above the threshold, and a walk that followed the link would list one path
    // too many.
    if (!writeFile(root + QStringLiteral("/top2/mid2/leaf2/file0.mp4"), threshold * 3))
        return false;
    out() << "tree built in " << timer.elapsed() / 1000.0 << " s" << Qt::endl;
    // Written last, so that a build that was cut short is not taken for a finished tree.
    return writeFile(root + QLatin1Char('/') + QLatin1String(marker), 0);
}

// Returns the visible plain files under root, narrowed by the tests in extra. A name that starts
// with a dot is pruned, which skips hidden files and whole hidden folders; this applies to root's
// own name as well. seconds may be null when the time is of no interest.
QStringList runFind(const QString& root, const QStringList& extra, double* seconds)
{
    QProcess find;
    find.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    // Links are neither followed nor sized by their target, as in the scan.
    find.start(QStringLiteral("find"),
               QStringList{root, QStringLiteral("-name"), QStringLiteral(".*"), QStringLiteral("-prune"),
                           QStringLiteral("-o"), QStringLiteral("-type"), QStringLiteral("f")}
                   + extra + QStringList{QStringLiteral("-print")});
    find.waitForFinished(-1);
    const QByteArray output = find.readAllStandardOutput();
    if (seconds)
        *seconds = timer.nsecsElapsed() / 1e9;
    // One path per line, so file names must not contain line breaks; the built tree has none.
    // Splitting happens after the time is taken.
    QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

QStringList runScanner(const QString& root, double* seconds)
{
    // A new scanner for each call, so that no results carry over between rounds.
    LargeFileScanner scanner;
    scanner.setScanPaths({root});
    scanner.setMinSize(threshold);
    // The loop is connected before the scan starts and blocks until scanFinished. The signal has
    // to arrive while exec is running, since a quit before that has no effect.
    QEventLoop loop;
    QObject::connect(&scanner, &LargeFileScanner::scanFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    scanner.startScan();
    loop.exec();
    *seconds = timer.nsecsElapsed() / 1e9;
    // The paths are copied out after the clock has been read, as only the scan itself is compared.
    QStringList paths;
    for (const LargeFileInfo& info : scanner.results())
        paths << info.filePath;
    return paths;
}

// The scanner's own walk on one thread, to show what the threads add.
QStringList runSingleWalk(const QString& root, double* seconds)
{
    // Collects the files that the scanner is expected to list. paths has no lock, which is enough
    // only because the walk below uses one thread.
    struct Collect : Walker::Visitor
    {
        QStringList paths;
        bool stopRequested() const override { return false; }
        void visit(const Walker::Entry& entry, void* context, void** childContext) override
        {
            // Hidden entries leave before childContext is set; only a visible folder hands its
            // context on to its children. This mirrors the pruning in runFind.
            if (entry.hidden())
                return;
            if (entry.kind() == Walker::Kind::Folder) {
                *childContext = context;
                return;
            }
            NativeFs::Node node;
            // The order saves work: describe is called only for plain files, and node.size is read
            // only after describe has succeeded. The path is put together only for files that are
            // large enough.
            if (entry.kind() != Walker::Kind::File || !entry.describe(&node) || node.size < threshold)
                return;
            const QString path = entry.path();
            if (!LargeFileScanner::isExcludedPath(path))
                paths << path;
        }
    } collect;
    QElapsedTimer timer;
    timer.start();
    Walker::walk(root, collect, 1, &collect);
    *seconds = timer.nsecsElapsed() / 1e9;
    return collect.paths;
}

// The walk as first written: Qt's directory iterator, one thread.
QStringList runDirIterator(const QString& root, double* seconds)
{
    QElapsedTimer timer;
    timer.start();
    QStringList paths;
    // Without QDir::Hidden the iterator leaves out hidden entries, and without FollowSymlinks it
    // does not enter linked folders, so the loop link back to root does no harm.
    QDirIterator it(root, QDir::Files | QDir::NoDot | QDir::NoDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // QDir::Files also returns links to files, and size() would give the size of the target:
        // top2/filelink would be listed with 3 MiB.
        if (fi.isSymLink())
            continue;
        const QString path = fi.absoluteFilePath();
        if (LargeFileScanner::isExcludedPath(path))
            continue;
        if (fi.size() >= threshold)
            paths << path;
    }
    *seconds = timer.nsecsElapsed() / 1e9;
    return paths;
}

// Compares two lists regardless of order, since the walks return their files in different orders.
// A path listed twice counts as a difference. The lists are copies, so sorting leaves the caller's
// alone.
bool sameFiles(QStringList a, QStringList b, const char* what)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a == b)
        return true;
    const QSet<QString> sa(a.begin(), a.end());
    const QSet<QString> sb(b.begin(), b.end());
    out() << "MISMATCH " << what << ": " << a.size() << " vs " << b.size() << " files" << Qt::endl;
    int shown = 0;
    for (const QString& p : a)
        if (!sb.contains(p) && shown++ < 10)
            out() << "  only in first: " << p << Qt::endl;
    for (const QString& p : b)
        if (!sa.contains(p) && shown++ < 20)
            out() << "  only in find:  " << p << Qt::endl;
    // With repeated paths the sets can be equal although the lists are not, and the loops above
    // print nothing. 301 entries with 300 different paths are reported as 1 duplicate.
    if (a.size() != sa.size() || b.size() != sb.size())
        out() << "  (duplicates: " << a.size() - sa.size() << " / " << b.size() - sb.size() << ")" << Qt::endl;
    return false;
}

} // namespace
#endif

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
#ifdef Q_OS_WIN
    std::fputs("largefile_bench compares against find(1) and runs on Linux only\n", stdout);
    return 0;
#else
    const QStringList args = app.arguments();
    // find prints root in front of each path exactly as it was given. Making it absolute and clean
    // here lets its lines match the other walks' paths as text.
    const QString root = QDir::cleanPath(
        QFileInfo(args.value(1, QDir::tempPath() + QStringLiteral("/quillmont-largefile-bench"))).absoluteFilePath());
    const int rounds = qMax(1, args.value(2, QStringLiteral("5")).toInt());
    if (!buildTree(root)) {
        out() << "cannot build the tree in " << root << Qt::endl;
        return 1;
    }
    // find's +Nc means more than N bytes, so N is one less than the threshold: +1048575c lists a
    // file of 1,048,576 bytes but not one of 1,048,575.
    const QStringList sizeTest{QStringLiteral("-size"), QStringLiteral("+%1c").arg(threshold - 1)};

    // Warm the cache and count what both walks see.
    const int walked = int(runFind(root, {}, nullptr).size());
    double t = 0;
    const QStringList expected = runFind(root, sizeTest, &t);
    out() << "tree: " << walked << " files reachable, " << expected.size() << " at least " << threshold << " bytes"
          << Qt::endl;

    double bestFind = 1e9, bestScanner = 1e9, bestIterator = 1e9, bestSingle = 1e9;
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        double tf = 0, ts = 0, ti = 0, t1 = 0;
        const QStringList found = runFind(root, sizeTest, &tf);
        const QStringList scanned = runScanner(root, &ts);
        const QStringList iterated = runDirIterator(root, &ti);
        const QStringList single = runSingleWalk(root, &t1);
        // sameFiles stands before && so that it runs, and prints its differences, even when an
        // earlier check has already failed.
        same = sameFiles(scanned, found, "scanner vs find") && same;
        same = sameFiles(single, found, "one-thread walk vs find") && same;
        // Compared once for information; the result does not count towards same or the exit code.
        if (round == 0)
            sameFiles(iterated, found, "QDirIterator walk vs find");
        // The fastest round is kept, as other load on the machine can only make a round slower.
        bestFind = std::min(bestFind, tf);
        bestScanner = std::min(bestScanner, ts);
        bestIterator = std::min(bestIterator, ti);
        bestSingle = std::min(bestSingle, t1);
        out() << QStringLiteral("round %1: find %2 s, scanner %3 s, one-thread walk %4 s, QDirIterator walk %5 s")
                     .arg(round + 1)
                     .arg(tf, 0, 'f', 3)
                     .arg(ts, 0, 'f', 3)
                     .arg(t1, 0, 'f', 3)
                     .arg(ti, 0, 'f', 3)
              << Qt::endl;
    }
    out() << QStringLiteral(
                 "best of %1: find %2 files/s, scanner %3 files/s, one-thread walk %4 files/s, QDirIterator walk %5 files/s")
                 .arg(rounds)
                 .arg(walked / bestFind, 0, 'f', 0)
                 .arg(walked / bestScanner, 0, 'f', 0)
                 .arg(walked / bestSingle, 0, 'f', 0)
                 .arg(walked / bestIterator, 0, 'f', 0)
          << Qt::endl;
    // A ratio of speeds, so the times are swapped: find in 0.30 s and the scanner in 0.15 s give
    // 2.00. Above 1 means faster than find.
    out() << QStringLiteral("ratio scanner/find: %1 (one-thread walk/find: %2, QDirIterator walk/find: %3), results %4")
                 .arg(bestFind / bestScanner, 0, 'f', 2)
                 .arg(bestFind / bestSingle, 0, 'f', 2)
                 .arg(bestFind / bestIterator, 0, 'f', 2)
                 .arg(same ? QStringLiteral("identical") : QStringLiteral("DIFFERENT"))
          << Qt::endl;
    // Only the file lists decide the exit code: 0 when they match, 2 when they differ. Speed is
    // reported but not judged.
    return same ? 0 : 2;
#endif
}
