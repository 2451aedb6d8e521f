// The space map's figures.
//
//   spacemap_ui_bench paint [frames]     paint time of a map of some 20,000
//                                        rectangles at 1400 x 900, offscreen
//   spacemap_ui_bench memory [folder]    peak memory and time of the large file
//                                        scan of a 1,000,000-file tree, with and
//                                        without folder totals (Linux only)
//
// The memory tree (50,000 folders of 20 empty files, 2,500 folders above
// them) is built once in the given folder, by default under the temporary
// folder, and kept for later runs.
#include "gui/largefiles/spacemap.h"
#include "largefiles/largefilescanner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Builds a made-up tree of 10 x 20 x 20 = 4,000 folders with 5 files each, so 20,000 files,
// without touching the disk, then times repeated renders of its map. Needs at least one frame,
// since the median and the slowest are read from the list of times.
int paint(int frames)
{
    // The fixed seed gives the same sizes and types on every run, so figures from different runs
    // compare the same map.
    QRandomGenerator random(7);
    QHash<QString, FolderTree::Direct> direct;
    QList<LargeFileInfo> files;
    const QStringList types = FileTypes::all();
    for (int t = 0; t < 10; ++t) {
        for (int m = 0; m < 20; ++m) {
            for (int l = 0; l < 20; ++l) {
                const QString folder = QStringLiteral("/bench/t%1/m%2/l%3").arg(t).arg(m).arg(l);
                // Creates the folder's entry on first use. The reference holds only until the next
                // insertion into the hash, and the file loop below makes none.
                auto& sums = direct[folder];
                for (int f = 0; f < 5; ++f) {
                    LargeFileInfo info;
                    info.folderPath = folder;
                    info.fileName = QStringLiteral("file%1.bin").arg(f);
                    info.filePath = folder + QLatin1Char('/') + info.fileName;
                    // The upper bound is exclusive, so sizes run from 50 to 399 MiB.
                    info.size = qint64(random.bounded(50, 400)) * 1048576;
                    info.fileType = types.at(int(random.bounded(int(types.size()))));
                    sums.bytes += info.size;
                    sums.files += 1;
                    files.append(info);
                }
            }
        }
    }
    const FolderTree tree = FolderTree::build(direct, {QStringLiteral("/bench")});
    SpaceMap map;
    map.resize(1400, 900);
    map.setContents(tree, files);
    std::printf("map of %lld rectangles (%lld files) at 1400 x 900\n", qlonglong(map.cells().size()), qlonglong(files.size()));

    // Allocated once outside the loop, so the times cover rendering alone.
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    QList<double> times;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer timer;
        timer.start();
        map.render(&image);
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // After the sort the middle entry is the median and the last the slowest; with 60 frames the
    // median is entry 30.
    std::printf("paint: median %.2f ms, slowest %.2f ms over %d frames (target 16 ms)\n", times.at(times.size() / 2), times.last(), frames);
    return 0;
}

#ifndef Q_OS_WIN
// The process's highest resident size so far, which Linux gives in KiB. It never falls again, so
// two scans in one process could not be told apart.
long peakKiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

constexpr int kTop = 50, kMid = 50, kLeaf = 20, kFiles = 20;   // 50,000 leaves, 1,000,000 files
// Change this name whenever the counts above or the layout change, or a tree kept from an earlier
// run is taken as current.
const char* const kMarker = "tree-complete-v1";

// Returns at once when the marker file is there. Otherwise everything under root is deleted and
// the tree is made afresh, with the marker written last, so a build that stopped halfway is
// started over on the next run.
bool buildTree(const QString& root)
{
    if (QFile::exists(root + QLatin1Char('/') + QLatin1String(kMarker)))
        return true;
    std::printf("building 1,000,000 files in %s ...\n", qPrintable(root));
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    QDir(root).removeRecursively();
    for (int t = 0; t < kTop; ++t) {
        for (int m = 0; m < kMid; ++m) {
            for (int l = 0; l < kLeaf; ++l) {
                const QString leaf = QStringLiteral("%1/top%2/mid%3/leaf%4").arg(root).arg(t).arg(m).arg(l);
                if (!QDir().mkpath(leaf))
                    return false;
                // The folder name is encoded once for its 20 files, and each file is made with a
                // bare open and close, which keeps a million creations cheap.
                const QByteArray base = QFile::encodeName(leaf);
                for (int f = 0; f < kFiles; ++f) {
                    const QByteArray path = base + "/file" + QByteArray::number(f) + ".dat";
                    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                    if (fd < 0)
                        return false;
                    ::close(fd);
                }
            }
        }
    }
    std::printf("tree built in %.0f s\n", timer.elapsed() / 1000.0);
    QFile marker(root + QLatin1Char('/') + QLatin1String(kMarker));
    // Opening for writing creates the empty marker; its existence is all that is checked later.
    return marker.open(QIODevice::WriteOnly);
}

// One scan in this process; prints its peak memory, time and folder count.
int scanOnce(const QString& root, bool totals)
{
    const long before = peakKiB();
    LargeFileScanner scanner;
    scanner.setCollectFolderTotals(totals);
    scanner.setScanPaths({root});
    // Every file of the tree is 0 bytes long, below this minimum.
    scanner.setMinSize(1);
    QEventLoop loop;
    // Connected before the scan starts, so its end cannot be missed.
    QObject::connect(&scanner, &LargeFileScanner::scanFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    scanner.startScan();
    loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    // Taken after the time is read but before the second peak, so fetching the tree counts towards
    // memory and not towards seconds.
    const FolderTree tree = scanner.folderTree();
    // memory() splits this line at its spaces and expects exactly four fields in this order: KiB
    // before, peak KiB, seconds, folders.
    std::printf("%ld %ld %.2f %d\n", before, peakKiB(), seconds, tree.size());
    return 0;
}

// Starts this same program once per setting, first without totals and then with them, because a
// peak belongs to a whole process and the first scan's would hide a lower second one.
int memory(const QString& root, const QString& self)
{
    if (!buildTree(root)) {
        std::fprintf(stderr, "cannot build the tree in %s\n", qPrintable(root));
        return 1;
    }
    for (const bool totals : {false, true}) {
        QProcess child;
        child.start(self, {QStringLiteral("--scan"), root, totals ? QStringLiteral("on") : QStringLiteral("off")});
        // -1 waits without a time limit, as a scan of a million files may outlast the default 30
        // seconds.
        child.waitForFinished(-1);
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        // A child that printed nothing still yields one empty field, so the count catches that
        // too.
        if (figures.size() != 4) {
            std::fprintf(stderr, "scan failed\n");
            return 1;
        }
        // KiB to MiB: a peak of 51200 prints as 50.0.
        std::printf("%-18s peak %6.1f MiB (%.1f MiB before the scan), %5s s, %s folders kept\n",
                    totals ? "with totals:" : "without totals:", figures.at(1).toDouble() / 1024, figures.at(0).toDouble() / 1024,
                    qPrintable(figures.at(2)), qPrintable(figures.at(3)));
    }
    return 0;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    // Must come before the application object, which picks its platform when constructed; a value
    // already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1, QStringLiteral("paint"));
    if (mode == QLatin1String("paint"))
        return paint(args.value(2, QStringLiteral("60")).toInt());
#ifndef Q_OS_WIN
    // Used by memory() for its child processes, hence absent from the usage text.
    if (mode == QLatin1String("--scan"))
        return scanOnce(args.value(2), args.value(3) == QLatin1String("on"));
    if (mode == QLatin1String("memory"))
        return memory(args.value(2, QDir::tempPath() + QStringLiteral("/quillmont-million")), app.applicationFilePath());
#endif
    std::fprintf(stderr, "usage: spacemap_ui_bench paint [frames] | memory [folder]\n");
    // An unknown mode ends with 2, a failed build or scan with 1. On Windows the memory mode is
    // not compiled in and ends here as well.
    return 2;
}
