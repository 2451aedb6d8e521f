// Scan time of the browser cleaner on a synthetic Chromium profile whose
// "Service Worker/CacheStorage" holds 5,000 folders and 50,000 files (one
// folder in ten holds only hidden files, so it becomes a folder item),
// against `find <profile> -printf '%s'` over the same profile, runs
// interleaved. The shipped table's scan must stay within 1.3 times find's.
//
//   browserscan_bench [runs] [home]
//
// Everything lives in a temporary home that is removed at the end, or in
// home, which is kept (and reused) for running quillmont-cli on it.

#include "core/logger.h"
#include "cleaners/browser/browsercleaner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#ifndef Q_OS_WIN
namespace {

constexpr int kOrigins = 500;
constexpr int kCachesPerOrigin = 9;
constexpr int kFilesPerFolder = 10;

bool writeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(100, 'x')) == 100;
}

bool buildProfile(const QString& storage)
{
    for (int o = 0; o < kOrigins; ++o) {
        const QString origin = storage + QStringLiteral("/origin%1").arg(o, 4, 10, QLatin1Char('0'));
        for (int c = 0; c <= kCachesPerOrigin; ++c) {
            const QString dir = c == 0 ? origin : origin + QStringLiteral("/cache%1").arg(c);
            if (!QDir().mkpath(dir))
                return false;
            const bool hiddenOnly = c == kCachesPerOrigin;
            for (int f = 0; f < kFilesPerFolder; ++f) {
                const QString name = hiddenOnly ? QStringLiteral(".entry%1").arg(f) : QStringLiteral("entry%1").arg(f);
                if (!writeFile(dir + QLatin1Char('/') + name))
                    return false;
            }
        }
    }
    return true;
}

double scanMs(BrowserCleaner& cleaner, int* items)
{
    QEventLoop loop;
    QObject::connect(&cleaner, &CleanEngine::scanFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    cleaner.startScan();
    loop.exec();
    *items = cleaner.result().totalCount();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void report(const char* label, QList<double> times, int items)
{
    std::sort(times.begin(), times.end());
    std::printf("%-34s items %6d   min %8.1f ms   median %8.1f ms\n", label, items, times.first(),
                times.at(times.size() / 2));
}

// find stats every entry for its size, as the scan must.
double findMs(const QString& root, int* lines)
{
    QProcess find;
    QElapsedTimer timer;
    timer.start();
    find.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("find \"$0\" -printf '%s\\n' | wc -l"), root});
    find.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    *lines = find.readAllStandardOutput().trimmed().toInt();
    return ms;
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    std::printf("browserscan_bench: runs where the home can be pointed at a temporary folder, not on Windows\n");
    return 0;
#else
    QTemporaryDir temporary;
    const QString homePath = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : temporary.path();
    if (homePath.isEmpty() || !QDir().mkpath(homePath))
        return 1;
    qputenv("HOME", QFile::encodeName(homePath));
    qputenv("XDG_DATA_HOME", QFile::encodeName(homePath + QStringLiteral("/.local/share")));
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // The engine logs every profile and rule to the console; keep the figures readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const QString profile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Google/Chrome/User Data/Default");
    QElapsedTimer build;
    build.start();
    const QString storage = profile + QStringLiteral("/Service Worker/CacheStorage");
    if (!QFileInfo(storage).isDir() && !buildProfile(storage)) {
        std::fprintf(stderr, "cannot build the fixture\n");
        return 1;
    }
    std::printf("fixture: %d folders, %d files (%d hidden) built in %.0f ms\n",
                kOrigins * (kCachesPerOrigin + 1), kOrigins * (kCachesPerOrigin + 1) * kFilesPerFolder,
                kOrigins * kFilesPerFolder, build.nsecsElapsed() / 1e6);

    // The file-system floor: one walk over the same tree, no records made.
    {
        QList<double> times;
        int entries = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            entries = 0;
            QDirIterator it(profile + QStringLiteral("/Service Worker/CacheStorage"),
                            QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                entries += it.fileInfo().size() >= 0 ? 1 : 0;
            }
            times << timer.nsecsElapsed() / 1e6;
        }
        report("walk only (QDirIterator)", times, entries);
    }

    const QString oneRule = homePath + QStringLiteral("/service_worker.json");
    QFile rules(oneRule);
    if (!rules.open(QIODevice::WriteOnly)
        || rules.write(R"({"rules": [{"id": "service_worker", "name": "Service Workers",
            "subPath": "Service Worker/CacheStorage", "patterns": ["*"]}]})") < 0)
        return 1;
    rules.close();

    BrowserCleaner single;
    single.loadRules(oneRule);
    BrowserCleaner shipped;
    shipped.loadRules(QStringLiteral(":/rules/browser_rules.json"));
    QList<double> singleTimes, shippedTimes, findTimes;
    int singleItems = 0, shippedItems = 0, findLines = 0;
    findMs(profile, &findLines); // warms the cache for all
    for (int i = 0; i < runs; ++i) {
        findTimes << findMs(profile, &findLines);
        singleTimes << scanMs(single, &singleItems);
        shippedTimes << scanMs(shipped, &shippedItems);
    }
    report("find -printf %s (whole profile)", findTimes, findLines);
    report("service_worker rule only", singleTimes, singleItems);
    report("shipped table (23 rules)", shippedTimes, shippedItems);
    const double ratio = median(shippedTimes) / median(findTimes);
    std::printf("shipped table / find              %.2f (limit 1.30)\n", ratio);

    // For contrast: the folder test done by comparing every folder with every
    // item, as a plain list would.
    BrowserCleaner cleaner;
    cleaner.loadRules(oneRule);
    int items = 0;
    scanMs(cleaner, &items);
    const QList<CleanItem>& found = cleaner.result().categories.first().items;
    QStringList folders;
    for (const CleanItem& item : found)
        folders << item.path.left(item.path.lastIndexOf(QLatin1Char('/')));
    folders.removeDuplicates();
    QElapsedTimer naive;
    naive.start();
    int covered = 0;
    for (const QString& folder : std::as_const(folders)) {
        const QString prefix = folder + QLatin1Char('/');
        for (const CleanItem& item : found) {
            if (item.path.startsWith(prefix)) {
                ++covered;
                break;
            }
        }
    }
    std::printf("%-34s folders %d, covered %d: %.1f ms\n", "list comparison (not used)", int(folders.size()),
                covered, naive.nsecsElapsed() / 1e6);
    return ratio <= 1.3 ? 0 : 2;
#endif
}
