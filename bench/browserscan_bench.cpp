// Scan time of the browser cleaner on two synthetic Chromium profiles, each
// against `find <profile> -printf '%s\n'` over the same profile, runs
// interleaved, warm cache, medians:
//  - service worker: "Service Worker/CacheStorage" holds 5,000 folders and
//    50,000 files (one folder in ten holds only hidden files, so it becomes a
//    folder item);
//  - disk cache: "Cache/Cache_Data" holds 50,000 files in one folder, as
//    Chromium's disk cache keeps them: the network cache rule's folder, which
//    the cache rule's walk leaves to it.
// The shipped table's scan must stay within 1.3 times find's on each.
//
//   browserscan_bench [runs] [home]
//
// Everything lives in a temporary folder that is removed at the end, or in
// home, which is kept (and reused): one home per profile below it, for
// running quillmont-cli on them.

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
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#ifndef Q_OS_WIN
namespace {

bool writeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(100, 'x')) == 100;
}

bool buildServiceWorker(const QString& storage)
{
    constexpr int origins = 500;
    constexpr int cachesPerOrigin = 9;
    constexpr int filesPerFolder = 10;
    for (int o = 0; o < origins; ++o) {
        const QString origin = storage + QStringLiteral("/origin%1").arg(o, 4, 10, QLatin1Char('0'));
        for (int c = 0; c <= cachesPerOrigin; ++c) {
            const QString dir = c == 0 ? origin : origin + QStringLiteral("/cache%1").arg(c);
            if (!QDir().mkpath(dir))
                return false;
            const bool hiddenOnly = c == cachesPerOrigin;
            for (int f = 0; f < filesPerFolder; ++f) {
                const QString name = hiddenOnly ? QStringLiteral(".entry%1").arg(f) : QStringLiteral("entry%1").arg(f);
                if (!writeFile(dir + QLatin1Char('/') + name))
                    return false;
            }
        }
    }
    return true;
}

// Names as the disk cache gives them: a hash and a stream number.
bool buildDiskCache(const QString& data)
{
    if (!QDir().mkpath(data + QStringLiteral("/index-dir"))
        || !writeFile(data + QStringLiteral("/index-dir/the-real-index")))
        return false;
    quint64 hash = 0x9e3779b97f4a7c15ULL;
    for (int f = 0; f < 50000; ++f) {
        hash = hash * 6364136223846793005ULL + 1442695040888963407ULL;
        if (!writeFile(data + QStringLiteral("/%1_0").arg(hash, 16, 16, QLatin1Char('0'))))
            return false;
    }
    return true;
}

struct Shape
{
    const char* name;       // also the home's folder name
    const char* folder;     // below the profile, what the fixture fills
    const char* rule;       // the one rule timed on its own
    const char* ruleFolder; // that rule's sub-path
    std::function<bool(const QString&)> build;
};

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
    std::printf("  %-32s items %6d   min %8.1f ms   median %8.1f ms\n", label, items, times.first(),
                times.at(times.size() / 2));
}

// find stats every entry for its size, as the scan must; its lines are
// counted here rather than by another process.
double findMs(const QString& root, int* lines)
{
    QProcess find;
    QElapsedTimer timer;
    timer.start();
    find.start(QStringLiteral("find"), {root, QStringLiteral("-printf"), QStringLiteral("%s\\n")});
    find.waitForFinished(-1);
    const QByteArray out = find.readAllStandardOutput();
    const double ms = timer.nsecsElapsed() / 1e6;
    *lines = int(out.count('\n'));
    return ms;
}

// The folder test done by comparing every folder with every item, as a plain
// list would.
void listComparison(const BrowserCleaner& cleaner)
{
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
    std::printf("  %-32s folders %d, covered %d: %.1f ms\n", "list comparison (not used)", int(folders.size()), covered,
                naive.nsecsElapsed() / 1e6);
}

// Returns the shipped table's median over find's, or a negative number when
// the profile could not be made.
double runShape(const Shape& shape, const QString& homePath, int runs)
{
    if (!QDir().mkpath(homePath))
        return -1;
    // The engine finds the browsers from these when it is made.
    qputenv("HOME", QFile::encodeName(homePath));
    qputenv("XDG_DATA_HOME", QFile::encodeName(homePath + QStringLiteral("/.local/share")));
    const QString profile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                            + QStringLiteral("/Google/Chrome/User Data/Default");
    const QString filled = profile + QLatin1Char('/') + QLatin1String(shape.folder);
    std::printf("%s: %s\n", shape.name, qPrintable(filled));
    QElapsedTimer build;
    build.start();
    if (!QFileInfo(filled).isDir() && !shape.build(filled)) {
        std::fprintf(stderr, "cannot build the %s profile\n", shape.name);
        return -1;
    }
    std::printf("  profile ready in %.0f ms\n", build.nsecsElapsed() / 1e6);

    // The file-system floor: one walk over the same tree, no records made.
    {
        QList<double> times;
        int entries = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            entries = 0;
            QDirIterator it(filled, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                entries += it.fileInfo().size() >= 0 ? 1 : 0;
            }
            times << timer.nsecsElapsed() / 1e6;
        }
        report("walk only (QDirIterator)", times, entries);
    }

    const QString oneRule = homePath + QStringLiteral("/one_rule.json");
    QFile rules(oneRule);
    if (!rules.open(QIODevice::WriteOnly)
        || rules.write(QStringLiteral(R"({"rules": [{"id": "%1", "name": "%1", "subPath": "%2", "patterns": ["*"]}]})")
                           .arg(QLatin1String(shape.rule), QLatin1String(shape.ruleFolder))
                           .toUtf8())
               < 0)
        return -1;
    rules.close();

    auto single = std::make_unique<BrowserCleaner>();
    single->loadRules(oneRule);
    auto shipped = std::make_unique<BrowserCleaner>();
    shipped->loadRules(QStringLiteral(":/rules/browser_rules.json"));
    single->browsers(); // the detection has read the environment
    shipped->browsers();
    QList<double> singleTimes, shippedTimes, findTimes;
    int singleItems = 0, shippedItems = 0, findLines = 0;
    findMs(profile, &findLines); // warms the cache for all
    for (int i = 0; i < runs; ++i) {
        findTimes << findMs(profile, &findLines);
        singleTimes << scanMs(*single, &singleItems);
        shippedTimes << scanMs(*shipped, &shippedItems);
    }
    report("find -printf %s (whole profile)", findTimes, findLines);
    report(qPrintable(QStringLiteral("%1 rule only").arg(QLatin1String(shape.rule))), singleTimes, singleItems);
    report("shipped table (23 rules)", shippedTimes, shippedItems);
    const double ratio = median(shippedTimes) / median(findTimes);
    std::printf("  shipped table / find              %.2f (limit 1.30)\n", ratio);
    if (QLatin1String(shape.rule) == QLatin1String("service_worker"))
        listComparison(*single);
    return ratio;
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
    const QString base = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : temporary.path();
    if (base.isEmpty())
        return 1;
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // The engine logs every profile and rule to the console; keep the figures readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::printf("%d cores\n", QThread::idealThreadCount());

    const Shape shapes[] = {
        {"service-worker", "Service Worker/CacheStorage", "service_worker", "Service Worker/CacheStorage",
         buildServiceWorker},
        {"disk-cache", "Cache/Cache_Data", "network_cache", "Cache/Cache_Data", buildDiskCache},
    };
    bool within = true;
    for (const Shape& shape : shapes) {
        const double ratio = runShape(shape, base + QLatin1Char('/') + QLatin1String(shape.name), runs);
        if (ratio < 0)
            return 1;
        within = within && ratio <= 1.3;
    }
    return within ? 0 : 2;
#endif
}
