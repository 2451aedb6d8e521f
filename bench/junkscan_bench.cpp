// Scan speed of the junk cleaner on a synthetic tree of 200,000 files in
// 2,000 folders (40 folders of 50 sub-folders, 100 files each; one file in
// fifty is hidden), next to `find <dir> -type f -not -path '*/.*' | wc -l`
// on the same tree in the same run.
//
//   junkscan_bench [runs]
//
// The tree lives in a temporary folder that is removed at the end.

#include "cleaners/junk/junkcleaner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/resource.h>

namespace {

// Only the sub-folders hold files: 40 * 50 * 100 = 200,000.
constexpr int kTop = 40;
constexpr int kSub = 50;
constexpr int kFilesPerFolder = 100;

bool buildTree(const QString& root)
{
    const QByteArray data(64, 'j');
    for (int t = 0; t < kTop; ++t) {
        for (int s = 0; s < kSub; ++s) {
            const QString dir = root + QStringLiteral("/top%1/sub%2").arg(t).arg(s);
            if (!QDir().mkpath(dir))
                return false;
            for (int f = 0; f < kFilesPerFolder; ++f) {
                // f runs from 0 to 99, so 49 and 99 get hidden names: 2 files per folder, 4,000 in
                // the whole tree. That leaves 196,000 visible files for the scan and find to agree
                // on.
                const QString name = f % 50 == 49 ? QStringLiteral(".hidden%1.tmp").arg(f) : QStringLiteral("file%1.tmp").arg(f);
                QFile file(dir + QLatin1Char('/') + name);
                if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
                    return false;
            }
        }
    }
    return true;
}

// The highest resident memory of the process so far. The value never falls, so it cannot show the
// cost of a single run, only how far the peak has risen since an earlier call.
long peakKiB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double scanMs(JunkCleaner& cleaner, int* items)
{
    // The loop is connected before the scan starts, so the signal cannot be missed. scanFinished
    // has to arrive while exec is running, because a quit before exec has no effect. The
    // connection ends with the local loop, so repeated runs do not pile up connections.
    QEventLoop loop;
    QObject::connect(&cleaner, &CleanEngine::scanFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    cleaner.startScan();
    loop.exec();
    *items = cleaner.result().totalCount();
    return timer.nsecsElapsed() / 1e6;
}

double findMs(const QString& root, int* count)
{
    QProcess find;
    QElapsedTimer timer;
    timer.start();
    // The argument after the script becomes $0, so the path reaches find quoted and is never
    // parsed as shell text. The -path test looks at the whole path: if a parent of the temporary
    // folder were hidden, the count would be 0.
    find.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("find \"$0\" -type f -not -path '*/.*' | wc -l"), root});
    // -1 waits without a time limit. The measured time includes starting the shell and wc.
    find.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    *count = find.readAllStandardOutput().trimmed().toInt();
    return ms;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    std::printf("junkscan_bench compares with find(1) and runs on Unix only\n");
    return 0;
#else
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/junkscan-bench-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QString root = dir.path() + QStringLiteral("/tree");
    QElapsedTimer build;
    build.start();
    if (!buildTree(root)) {
        std::fprintf(stderr, "cannot build the tree under %s\n", qPrintable(root));
        return 1;
    }
    std::printf("tree: %d folders, %d files (%d hidden), built in %.1f s\n", kTop * kSub + kTop,
                kTop * kSub * kFilesPerFolder, kTop * kSub * kFilesPerFolder / 50, build.nsecsElapsed() / 1e9);

    const QJsonObject rule{{"id", "bench"}, {"name", "Bench"}, {"paths", QJsonArray{root}},
                           {"patterns", QJsonArray{"*"}}, {"recursive", true}};
    // The rules file lies beside the tree, not in it, so neither the scan nor find counts it.
    const QString rules = dir.path() + QStringLiteral("/rules.json");
    QFile rulesFile(rules);
    if (!rulesFile.open(QIODevice::WriteOnly)
        || rulesFile.write(QJsonDocument(QJsonObject{{"rules", QJsonArray{rule}}}).toJson()) < 0)
        return 1;
    rulesFile.close();

    // Taken after the tree is built and before the cleaner exists, so that a later rise of the
    // peak comes from the scans and not from the setup.
    const long baseline = peakKiB();
    JunkCleaner cleaner;
    cleaner.loadRules(rules);

    int found = 0;
    int items = 0;
    findMs(root, &found); // warms the cache for both
    QList<double> scans, finds;
    for (int i = 0; i < runs; ++i) {
        finds.append(findMs(root, &found));
        scans.append(scanMs(cleaner, &items));
    }
    const double scan = median(scans);
    const double findTime = median(finds);
    // Times are in milliseconds, hence the factor 1000: 196,000 items in 400 ms are 490,000
    // files/s.
    std::printf("engine scan   items %6d   median %8.1f ms   %9.0f files/s\n", items, scan, items / scan * 1000);
    std::printf("find | wc -l  count %6d   median %8.1f ms   %9.0f files/s\n", found, findTime, found / findTime * 1000);
    std::printf("scan / find   %.2f (limit 3.00)\n", scan / findTime);
    std::printf("peak memory   %ld KiB (%ld KiB before the first scan)\n", peakKiB(), baseline);
    // Speed alone is not enough: the scan must also find exactly as many files as find, which
    // leaves out the hidden ones. Otherwise the exit code is 2.
    return items == found && scan <= 3 * findTime ? 0 : 2;
#endif
}
