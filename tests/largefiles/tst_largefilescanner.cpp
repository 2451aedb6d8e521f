/*
 * Runs LargeFileScanner over small folder trees written to disk and compares its results, totals,
 * signals and deletions with what was put there. A test usually gets an empty folder from
 * fixture(), fills it with makeFile() and passes it to scan(), which starts the scan and waits for
 * scanFinished before reading the results. Tests that must act in the middle of a scan use
 * FirstFindHold instead, which blocks the worker thread on a semaphore until the test releases it.
 * Paths and minimum size have to be set before startScan(), and the event loop must run for the
 * end of a scan to arrive.
 */
#include "core/logger.h"
#include "largefiles/largefilescanner.h"
#include "support/fsfixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Small enough that the fixtures are written quickly. A file of exactly this size counts as large,
// so the tests create most of their files with it.
constexpr qint64 minSize = 1000;
// Upper limit for signal waits and semaphore waits alike. A wait ends as soon as its event comes,
// so a passing test does not spend this time.
constexpr int waitMs = 30000;

// A fresh folder for the running test (and data row).
QString fixture()
{
    // The row tag keeps the rows of one test apart: row "plain folder" of excludedLocations gets
    // the folder "excludedLocations-plain_folder".
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('-')
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString path = TestSandbox::current()->path(name);
    // Files left by an earlier run would turn up in the scan and break the exact comparisons.
    QDir(path).removeRecursively();
    TestSandbox::makeDir(path);
    return path;
}

// The content is built in memory and its length is cast to int, so size must fit an int. Tests
// pass paths such as "/sub/big.mkv" without creating "sub" first and rely on writeFile() to do it.
bool makeFile(const QString& path, qint64 size)
{
    return TestSandbox::writeFile(path, QByteArray(int(size), 'x'));
}

// Sorting makes comparisons independent of the order in which files were found. Duplicates stay in
// the list, which deleteKeepsResultsInStep needs.
QStringList sortedPaths(const QList<LargeFileInfo>& results)
{
    QStringList paths;
    for (const LargeFileInfo& info : results)
        paths << info.filePath;
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Runs one scan to its end and returns what it found.
QList<LargeFileInfo> scan(LargeFileScanner& scanner, const QStringList& paths)
{
    // The spy is connected before startScan(), so the signal cannot slip by unseen. A timeout only
    // prints a warning; the results so far are still returned and it is left to the caller's
    // comparison to fail.
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    scanner.setScanPaths(paths);
    scanner.setMinSize(minSize);
    scanner.startScan();
    if (!finished.wait(waitMs))
        qWarning("scan did not finish");
    return scanner.results();
}

// For tests that need only the list: the scanner is gone on return, so totalSize() or deleteFile()
// call for the other overload.
QList<LargeFileInfo> scan(const QStringList& paths)
{
    LargeFileScanner scanner;
    return scan(scanner, paths);
}

// Holds the worker inside its first fileFound until go is released, so that
// the scan is surely running meanwhile.
struct FirstFindHold
{
    // Released by the worker when it arrives at the hold, acquired by the test thread in start().
    QSemaphore reached;
    // Released by the test once the worker may go on.
    QSemaphore go;
    // Atomic because the handler runs in whichever thread emits. exchange() lets exactly one call
    // see true, so later finds pass without stopping.
    std::atomic<bool> armed{true};
    LargeFileScanner& scanner;

    explicit FirstFindHold(LargeFileScanner& s)
        : scanner(s)
    {
        // The direct connection runs the lambda in the emitting thread, which is what blocks the
        // worker; a queued one would run in the test thread and hold nothing. The connection lasts
        // as long as the scanner while the lambda uses this object, so no fileFound may be emitted
        // after the hold is destroyed.
        QObject::connect(
            &scanner, &LargeFileScanner::fileFound, &scanner,
            [this](const LargeFileInfo&) {
                if (armed.exchange(false)) {
                    reached.release();
                    // Limited in time, so that a test which never releases go delays the worker by
                    // 30 seconds at most instead of hanging it.
                    go.tryAcquire(1, waitMs);
                }
            },
            Qt::DirectConnection);
    }

    // Starts a scan and returns once the worker is held.
    bool start(const QStringList& paths)
    {
        // The paths must hold at least one file of minSize or more. Without a find the handler is
        // not called, and start() returns false after waitMs.
        scanner.setScanPaths(paths);
        scanner.setMinSize(minSize);
        scanner.startScan();
        return reached.tryAcquire(1, waitMs);
    }
};

} // namespace

// The class has no fields: each test works with its own local scanner and folder, and the slots
// ending in _data supply the rows for the slot of the same name.
class TestLargeFileScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thresholdAndRecord();
    void fileTypes_data();
    void fileTypes();
    void excludedLocations_data();
    void excludedLocations();
    void excludedPathText();
    void hiddenSkipped();
    void linksNeitherEnteredNorSizedByTarget();
    void progressEveryHundredthFile();
    void startScanWhileScanningIsIgnored();
    void cancelThenScanAgain();
    void deleteKeepsResultsInStep();
    void emptyPathList();
    void deleteRefusedWhenFolderSwapped_data();
    void deleteRefusedWhenFolderSwapped();
};

void TestLargeFileScanner::thresholdAndRecord()
{
    const QString root = fixture();
    // The limit is inclusive: 1000 bytes are listed, 999 are not. With the 1005 bytes of big.mkv
    // the total is 2005, which is 2 * minSize + 5.
    QVERIFY(makeFile(root + "/exact.bin", minSize));
    QVERIFY(makeFile(root + "/short.bin", minSize - 1));
    QVERIFY(makeFile(root + "/sub/big.mkv", minSize + 5));
    QVERIFY(makeFile(root + "/tiny", 1));

    // A lookup by name succeeds only for a registered type, and it is made here before this test
    // has created a scanner.
    QVERIFY(QMetaType::fromName("LargeFileInfo").isValid());
    LargeFileScanner scanner;
    QList<LargeFileInfo> delivered;
    // Queued, as the page receives it: the record must survive the trip.
    connect(
        &scanner, &LargeFileScanner::fileFound, this, [&](const LargeFileInfo& info) { delivered << info; },
        Qt::QueuedConnection);
    // A spy of its own, since the one inside scan() is gone when that returns and the signal's
    // arguments are checked below.
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    const QList<LargeFileInfo> results = scan(scanner, {root});

    QCOMPARE(sortedPaths(results), QStringList({root + "/exact.bin", root + "/sub/big.mkv"}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
    QCOMPARE(finished.at(0).at(1).toLongLong(), 2 * minSize + 5);
    QCOMPARE(scanner.totalSize(), 2 * minSize + 5);

    // Queued calls arrive only while the event loop runs, so the count is polled rather than read
    // once.
    QTRY_COMPARE(delivered.size(), 2);
    for (const LargeFileInfo& info : delivered) {
        const QFileInfo fi(info.filePath);
        QCOMPARE(info.fileName, fi.fileName());
        QCOMPARE(info.folderPath, fi.absolutePath());
        QCOMPARE(info.size, fi.size());
        QCOMPARE(info.lastModified, fi.lastModified());
        QVERIFY(info.target.isValid());
    }
    QVERIFY(!scanner.isScanning());
}

// The rows fix that upper and lower case are treated alike, that "archive.tar.gz" is an archive,
// and that a missing, empty or unknown suffix gives "other".
void TestLargeFileScanner::fileTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("upper-case video") << "clip.MP4"
                                      << "video";
    QTest::newRow("double suffix") << "archive.tar.gz"
                                   << "archive";
    QTest::newRow("no suffix") << "README"
                               << "other";
#ifndef Q_OS_WIN
    // Windows drops a trailing dot from names.
    QTest::newRow("trailing dot") << "name."
                                  << "other";
#endif
    QTest::newRow("audio") << "song.Flac"
                           << "audio";
    QTest::newRow("image") << "photo.jpeg"
                           << "image";
    QTest::newRow("document") << "slides.pptx"
                              << "document";
    QTest::newRow("unknown") << "data.bin"
                             << "other";
}

void TestLargeFileScanner::fileTypes()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    const QString root = fixture();
    QVERIFY(makeFile(root + '/' + name, minSize));
    const QList<LargeFileInfo> results = scan({root});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).fileName, name);
    QCOMPARE(results.at(0).fileType, type);
}

void TestLargeFileScanner::excludedLocations_data()
{
    // A row with listed = false expects the file to be left out of the results. "windows/winsxs"
    // is listed, so the exclusion depends on exact case.
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("listed");
    QTest::newRow("WinSxS") << "Windows/WinSxS/amd64/big.dll" << false;
    QTest::newRow("Installer") << "Windows/Installer/big.msi" << false;
    QTest::newRow("recycle bin") << "$Recycle.Bin/S-1-5-21/big.bin" << false;
    QTest::newRow("volume information") << "System Volume Information/big.bin" << false;
    QTest::newRow("other case") << "windows/winsxs/big.dll" << true;
    QTest::newRow("plain folder") << "Windows/System32/big.dll" << true;
#ifndef Q_OS_WIN
    // A backslash inside a name: the other separator form in one path.
    QTest::newRow("backslash form") << "Windows\\Installer/big.msi" << false;
#endif
}

void TestLargeFileScanner::excludedLocations()
{
    QFETCH(QString, relative);
    QFETCH(bool, listed);
    const QString root = fixture();
    QVERIFY(makeFile(root + '/' + relative, minSize));
    QVERIFY(makeFile(root + "/keep.bin", minSize));
    // keep.bin is expected in every row, so a scan that finds nothing at all cannot pass for a
    // working exclusion.
    QStringList expected{root + "/keep.bin"};
    if (listed)
        expected << root + '/' + relative;
    // The order depends on the row: "Windows/System32/big.dll" sorts before "keep.bin", but
    // "windows/winsxs/big.dll" after it, because capitals compare lower.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(sortedPaths(scan({root})), expected);
}

// Checks the static function on text alone; no such files need to exist, and both separators must
// give the same answer.
void TestLargeFileScanner::excludedPathText()
{
    QVERIFY(LargeFileScanner::isExcludedPath(QStringLiteral("C:\\Windows\\WinSxS\\x86\\a.dll")));
    QVERIFY(LargeFileScanner::isExcludedPath(QStringLiteral("C:/Windows/WinSxS/x86/a.dll")));
    QVERIFY(LargeFileScanner::isExcludedPath(QStringLiteral("D:\\$Recycle.Bin\\a")));
    QVERIFY(!LargeFileScanner::isExcludedPath(QStringLiteral("C:/Windows/System32/a.dll")));
}

void TestLargeFileScanner::hiddenSkipped()
{
    // Hidden by a leading dot on Unix, by the attribute on Windows.
#ifdef Q_OS_WIN
    const QString dot;
#else
    const QString dot = QStringLiteral(".");
#endif
    const QString root = fixture();
    // Three cases: a hidden file, a hidden folder whose content has an ordinary name, and a hidden
    // file inside a visible folder.
    const QStringList hidden{root + '/' + dot + "hidden.bin", root + '/' + dot + "cache",
                             root + "/visible/" + dot + "also-hidden.bin"};
    QVERIFY(makeFile(hidden[0], minSize));
    QVERIFY(makeFile(hidden[1] + "/big.bin", minSize));
    QVERIFY(makeFile(hidden[2], minSize));
    QVERIFY(makeFile(root + "/visible/big.bin", minSize));
    QString why;
    // Hiding comes after the files are written, as setHidden() works on existing paths.
    for (const QString& path : hidden) {
        if (!setHidden(path, &why))
            QSKIP(qPrintable(why));
    }
    QCOMPARE(sortedPaths(scan({root})), QStringList{root + "/visible/big.bin"});
}

void TestLargeFileScanner::linksNeitherEnteredNorSizedByTarget()
{
    const QString base = fixture();
    const QString root = base + "/root";
    QVERIFY(makeFile(root + "/real/big.bin", minSize));
    // One byte over the limit, so a link sized by its target would be listed and fail the
    // comparison.
    QVERIFY(makeFile(base + "/outside/far.bin", minSize + 1));
    QString why;
    if (!makeFolderLink(base + "/outside", root + "/out", &why))
        QSKIP(qPrintable(why));
    // Only the first folder link may skip the test; once that one worked, a later failure is a
    // real one. The links sibling and loop would list big.bin a second time or send the walk round
    // in circles if they were entered.
    QVERIFY2(makeFolderLink(root + "/real", root + "/sibling", &why), qPrintable(why));
    QVERIFY2(makeFolderLink(root, root + "/real/loop", &why), qPrintable(why));
    if (!makeFileLink(base + "/outside/far.bin", root + "/filelink", &why))
        QSKIP(qPrintable(why));
    // The target exists while the link is made and is removed afterwards, which leaves a link to
    // nowhere.
    TestSandbox::makeDir(base + "/gone");
    QVERIFY2(makeFolderLink(base + "/gone", root + "/dangling", &why), qPrintable(why));
    QVERIFY(QDir(base + "/gone").removeRecursively());

    // One scanner does both scans, so the second comparison also shows that earlier results are
    // dropped.
    LargeFileScanner scanner;
    // A link below the root is never entered, and a link to a file is as
    // large as the link itself: deleting it frees nothing of its target.
    QCOMPARE(sortedPaths(scan(scanner, {root})), QStringList{root + "/real/big.bin"});
    // A root that is itself a link is walked.
    QCOMPARE(sortedPaths(scan(scanner, {root + "/out"})), QStringList{root + "/out/far.bin"});
}

void TestLargeFileScanner::progressEveryHundredthFile()
{
    const QString root = fixture();
    // 300 files in two folders: one count across both, whoever reads them.
    for (int i = 0; i < 150; ++i) {
        QVERIFY(makeFile(QStringLiteral("%1/a/f%2").arg(root).arg(i), 1));
        QVERIFY(makeFile(QStringLiteral("%1/b/f%2").arg(root).arg(i), 1));
    }
    LargeFileScanner scanner;
    QSignalSpy progress(&scanner, &LargeFileScanner::scanProgress);
    scan(scanner, {root});
    // 300 files with one signal per hundred make 3. A separate count for each folder would give
    // one signal per 150 files, 2 in all.
    QCOMPARE(progress.count(), 3);
    for (const QList<QVariant>& args : std::as_const(progress)) {
        QCOMPARE(args.at(0).toInt(), 0);
        QVERIFY(args.at(1).toString() == root + "/a" || args.at(1).toString() == root + "/b");
        QCOMPARE(args.at(2).toInt(), 0);
        QCOMPARE(args.at(3).toLongLong(), qint64(0));
    }
}

void TestLargeFileScanner::startScanWhileScanningIsIgnored()
{
    const QString root = fixture();
    for (int i = 0; i < 3; ++i)
        QVERIFY(makeFile(QStringLiteral("%1/f%2.bin").arg(root).arg(i), minSize));

    LargeFileScanner scanner;
    FirstFindHold hold(scanner);
    QSignalSpy started(&scanner, &LargeFileScanner::scanStarted);
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    QVERIFY(hold.start({root}));
    QVERIFY(scanner.isScanning());

    // New paths given during a scan must not reach the running one: it still finds its 3 files
    // below, although the list is now empty.
    scanner.setScanPaths({});
    scanner.startScan();
    QCOMPARE(started.count(), 1);
    QVERIFY(scanner.isScanning());

    hold.go.release();
    QVERIFY(finished.wait(waitMs));
    QCOMPARE(finished.at(0).at(0).toInt(), 3);
    QCOMPARE(scanner.results().size(), 3);
}

void TestLargeFileScanner::cancelThenScanAgain()
{
    // One folder, so only one thread ever reads it.
    const QString root = fixture();
    for (int i = 0; i < 10; ++i)
        QVERIFY(makeFile(QStringLiteral("%1/f%2.bin").arg(root).arg(i), minSize));

    LargeFileScanner scanner;
    FirstFindHold hold(scanner);
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    QVERIFY(hold.start({root}));

    // Let the worker go only once cancel() is waiting for it.
    std::thread releaser([&] {
        // Gives cancel() time to make its request. Were the worker released earlier, it could
        // record further files and the single result expected below would not hold.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        hold.go.release();
    });
    // Blocks this thread until the worker has stopped, which is why another thread has to release
    // the hold.
    scanner.cancel();
    // Comes before any check: a failed QVERIFY returns from the function, and destroying a
    // std::thread that was not joined ends the program.
    releaser.join();
    QVERIFY(!scanner.isScanning());
    QCOMPARE(scanner.results().size(), 1);

    // The end of the cancelled worker is still queued when the next scan
    // starts; it must neither end that scan nor report anything.
    scanner.startScan();
    QVERIFY(finished.wait(waitMs));
    // Leaves time for a second scanFinished to show up before the count is compared with 1.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 10);
    QCOMPARE(finished.at(0).at(1).toLongLong(), 10 * minSize);
    QCOMPARE(scanner.results().size(), 10);
}

void TestLargeFileScanner::deleteKeepsResultsInStep()
{
    const QString root = fixture();
    const QString twice = root + "/twice.bin";
    QVERIFY(makeFile(twice, minSize));
    QVERIFY(makeFile(root + "/other.bin", minSize + 10));
    const QString stranger = TestSandbox::current()->path("stranger.bin");
    QVERIFY(makeFile(stranger, 5));

    LargeFileScanner scanner;
    // The same root is given twice, so both files are listed twice: 2 * 1000 + 2 * 1010 = 4020
    // bytes, or 4 * minSize + 20.
    QCOMPARE(scan(scanner, {root, root}).size(), 4);
    QCOMPARE(scanner.totalSize(), 4 * minSize + 20);

    QVERIFY(scanner.deleteFile(twice));
    QVERIFY(!QFile::exists(twice));
    // One deletion takes out one entry. The second entry for twice.bin stays although the file is
    // gone, and the total falls by 1000 to 3020.
    QCOMPARE(sortedPaths(scanner.results()), QStringList({root + "/other.bin", root + "/other.bin", twice}));
    QCOMPARE(scanner.totalSize(), 3 * minSize + 20);

    // Gone already: a failure, and nothing else changes.
    QVERIFY(!scanner.deleteFile(twice));
    QCOMPARE(scanner.results().size(), 3);
    QCOMPARE(scanner.totalSize(), 3 * minSize + 20);

    // Not a result: deleted all the same, the results untouched.
    QVERIFY(scanner.deleteFile(stranger));
    QVERIFY(!QFile::exists(stranger));
    QCOMPARE(scanner.results().size(), 3);
}

void TestLargeFileScanner::emptyPathList()
{
    const QString logs = fixture();
    // Set up before the scan so that its log lines go to this test's folder, where they are read
    // back below.
    Logger::instance()->init(logs);
    LargeFileScanner scanner;
    // 104857600 is 100 * 1024 * 1024, which the log line below shows as 100 MB.
    QCOMPARE(scanner.minSize(), qint64(104857600));
    QSignalSpy finished(&scanner, &LargeFileScanner::scanFinished);
    // With no paths set the scan still starts and ends normally, reporting zero files and zero
    // bytes.
    scanner.startScan();
    QVERIFY(finished.wait(waitMs));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(finished.at(0).at(1).toLongLong(), qint64(0));

    QFile log(Logger::instance()->filePath());
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY(text.contains("[INFO] Starting large file scan, min size: 100 MB\n"));
    QVERIFY(text.contains("[INFO] Scan completed. Found 0 files, total size: 0 B\n"));
    QVERIFY(!text.contains("Scanning drive"));
}

void TestLargeFileScanner::deleteRefusedWhenFolderSwapped_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("link") << true;
    QTest::newRow("other folder") << false;
}

void TestLargeFileScanner::deleteRefusedWhenFolderSwapped()
{
    QFETCH(bool, asLink);
    const QString root = fixture();
    const QString folder = root + "/downloads";
    QVERIFY(makeFile(folder + "/big.iso", minSize));
    LargeFileScanner scanner;
    QCOMPARE(scan(scanner, {root}).size(), 1);

    // Between scan and deletion the folder is moved away and something else
    // with a file of the same name put in its place.
    QVERIFY(QDir().rename(folder, root + "/moved"));
    const QString decoy = root + "/decoy";
    QVERIFY(makeFile(decoy + "/big.iso", 1));
    QString why;
    if (asLink) {
        if (!makeFolderLink(decoy, folder, &why))
            QSKIP(qPrintable(why));
    } else
        QVERIFY(QDir().rename(decoy, folder));

    // The path names an existing file in both rows, so its existence is not enough for
    // deleteFile() to go ahead; the folder must still be the one that was scanned. After the
    // refusal both files, the entry and the total are unchanged.
    QVERIFY(!scanner.deleteFile(folder + "/big.iso"));
    QVERIFY(QFile::exists(folder + "/big.iso"));
    QVERIFY(QFile::exists(root + "/moved/big.iso"));
    QCOMPARE(scanner.results().size(), 1);
    QCOMPARE(scanner.totalSize(), minSize);
}

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
QUILLMONT_TEST_MAIN(TestLargeFileScanner)
#include "tst_largefilescanner.moc"
