#include "engine/cleanengine.h"
#include "support/testmain.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

// An engine whose work is given by the test.
class TestEngine : public CleanEngine
{
public:
    // Called on the worker thread without a lock, so set it before starting the engine. Left
    // empty, the scan does nothing.
    std::function<void(TestEngine&)> scanWork;
    std::function<void(TestEngine&)> cleanWork;

    // Stops the worker while the two callbacks still exist; by the time the base destructor runs
    // they are destroyed.
    ~TestEngine() override { stopWorker(); }

    using CleanEngine::isCancelled;
    using CleanEngine::setState;

    // Each item is 10 bytes and starts out ticked, which the selected count in
    // cleanKeepsTheScannedResult relies on.
    void addCategory(const QString& id, int items)
    {
        CleanCategory category(id, id);
        for (int i = 0; i < items; ++i)
            category.items.append(CleanItem(QStringLiteral("f%1").arg(i), QStringLiteral("/%1/f%2").arg(id).arg(i), 10));
        result().categories.append(category);
    }

    // Blocks the worker until the engine is cancelled.
    void waitForCancel()
    {
        // There is no timeout: the worker leaves this loop only when the engine is cancelled or
        // destroyed.
        while (!isCancelled())
            QThread::msleep(1);
    }

protected:
    void doScan() override
    {
        if (scanWork)
            scanWork(*this);
    }
    void doClean() override
    {
        if (cleanWork)
            cleanWork(*this);
    }
};

QList<CleanEngine::State> states(const QSignalSpy& spy)
{
    QList<CleanEngine::State> list;
    // Takes the first signal argument, so it suits only spies on stateChanged.
    for (const QList<QVariant>& args : spy)
        list.append(args.at(0).value<CleanEngine::State>());
    return list;
}

} // namespace

class TestCleanEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateEnumPrintsByName();
    void cancelWhenIdle();
    void scanFinishesOnGuiThreadWithFinalResult();
    void newScanStartsWithEmptyResult();
    void cancelDuringScan();
    void cancelAfterWorkBeforeCompletionEmitsNothing();
    void earlierCompletionDoesNotEndLaterScan();
    void startScanWhileCleaningCancelsAndAwaitsClean();
    void cleanKeepsTheScannedResult();
    void destructionStopsRunningWorker();
};

void TestCleanEngine::stateEnumPrintsByName()
{
    // Looking a type up by name works only if it is registered under exactly that name, and spies
    // need registered types to store signal arguments.
    QCOMPARE(QMetaType::fromName("CleanEngine::State").id(), qMetaTypeId<CleanEngine::State>());
    QCOMPARE(QMetaType::fromName("ScanResult").id(), qMetaTypeId<ScanResult>());
    QCOMPARE(QMetaEnum::fromType<CleanEngine::State>().valueToKey(CleanEngine::Cancelled), "Cancelled");
}

void TestCleanEngine::cancelWhenIdle()
{
    TestEngine engine;
    QSignalSpy changes(&engine, &CleanEngine::stateChanged);
    QCOMPARE(engine.state(), CleanEngine::Idle);
    engine.cancel();
    QCOMPARE(engine.state(), CleanEngine::Cancelled);
    // The second cancel changes nothing, so only one state change may be recorded.
    engine.cancel();
    QCOMPARE(states(changes), QList<CleanEngine::State>{CleanEngine::Cancelled});
}

void TestCleanEngine::scanFinishesOnGuiThreadWithFinalResult()
{
    TestEngine engine;
    QThread* workerThread = nullptr;
    engine.scanWork = [&](TestEngine& e) {
        workerThread = QThread::currentThread();
        e.addCategory(QStringLiteral("a"), 2);
        Q_EMIT e.scanProgress(1, 1, QStringLiteral("rule"));
        // Added after the progress signal, so only a result read at the very end shows two
        // categories and 2 + 3 = 5 items.
        e.addCategory(QStringLiteral("b"), 3);
    };
    QThread* finishedOn = nullptr;
    int categoriesSeen = -1;
    // Records the thread on which the slot runs, to prove that completion arrives on the test's
    // thread.
    connect(&engine, &CleanEngine::scanFinished, this, [&](const ScanResult& result) {
        finishedOn = QThread::currentThread();
        categoriesSeen = int(result.categories.size());
    });
    QSignalSpy changes(&engine, &CleanEngine::stateChanged);
    int progress = 0; // emitted on the worker, counted on this thread
    // Queued, so the plain int is touched by this thread alone. The call is posted before the
    // scan's completion and has therefore run by the time the wait below ends.
    connect(&engine, &CleanEngine::scanProgress, this, [&] { ++progress; }, Qt::QueuedConnection);
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);

    engine.startScan();
    // The state changes before startScan() returns, without the event loop.
    QCOMPARE(engine.state(), CleanEngine::Scanning);
    QVERIFY(finished.wait(5000));

    QVERIFY(workerThread && workerThread != QThread::currentThread());
    QCOMPARE(finishedOn, QThread::currentThread());
    QCOMPARE(categoriesSeen, 2);
    QCOMPARE(finished.first().at(0).value<ScanResult>().totalCount(), 5);
    QCOMPARE(progress, 1);
    QCOMPARE(states(changes), (QList<CleanEngine::State>{CleanEngine::Scanning, CleanEngine::Finished}));
    QCOMPARE(engine.state(), CleanEngine::Finished);
}

void TestCleanEngine::newScanStartsWithEmptyResult()
{
    TestEngine engine;
    int seenAtStart = -1;
    engine.scanWork = [&](TestEngine& e) {
        // Written again by the second scan, so the 0 checked below shows that the first scan's
        // category was cleared before the work began.
        seenAtStart = int(e.result().categories.size());
        e.addCategory(QStringLiteral("a"), 1);
    };
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);
    engine.startScan();
    QVERIFY(finished.wait(5000));
    const QDateTime firstTime = engine.result().scanTime;
    engine.startScan();
    QVERIFY(finished.wait(5000));
    QCOMPARE(seenAtStart, 0);
    QCOMPARE(engine.result().categories.size(), 1);
    QCOMPARE(engine.result().scanTime, firstTime); // only the engines' own scans set it
}

void TestCleanEngine::cancelDuringScan()
{
    TestEngine engine;
    QSemaphore started;
    std::atomic<bool> sawCancel{false};
    // Needs no lock: the second worker starts only after the first has been joined.
    int round = 0;
    engine.scanWork = [&](TestEngine& e) {
        if (++round == 2) {
            e.addCategory(QStringLiteral("fresh"), 2);
            return;
        }
        e.addCategory(QStringLiteral("partial"), 1);
        started.release();
        e.waitForCancel();
        sawCancel = true;
        // The state is already Cancelled at this point. Setting it again emits nothing, which is
        // why the list at the end holds it once per cancel.
        e.setState(CleanEngine::Cancelled);
    };
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);
    QSignalSpy changes(&engine, &CleanEngine::stateChanged);

    engine.startScan();
    // Makes sure the scan has begun and stored a partial result before it is cancelled.
    QVERIFY(started.tryAcquire(1, 5000));
    engine.cancel();
    QCOMPARE(engine.state(), CleanEngine::Cancelled);

    // A later start joins the cancelled worker first and begins afresh.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 0);
    engine.startScan();
    // Checked straight after startScan(): the flag can be relied on here only because that call
    // waited for the first worker to end.
    QVERIFY(sawCancel);
    QCOMPARE(engine.state(), CleanEngine::Scanning);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    // The partial category is gone and only the second round's result is left.
    QCOMPARE(engine.result().categories.size(), 1);
    QCOMPARE(engine.result().categories.first().id, QStringLiteral("fresh"));
    QCOMPARE(states(changes), (QList<CleanEngine::State>{CleanEngine::Scanning, CleanEngine::Cancelled,
                                                         CleanEngine::Scanning, CleanEngine::Finished}));
}

void TestCleanEngine::cancelAfterWorkBeforeCompletionEmitsNothing()
{
    TestEngine engine;
    QSemaphore done;
    engine.scanWork = [&](TestEngine&) { done.release(); };
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);
    engine.startScan();
    QVERIFY(done.tryAcquire(1, 5000));
    QThread::msleep(20); // let the worker post its completion
    engine.cancel();      // before the GUI thread runs it
    // Runs the event loop, so the posted completion gets its chance to arrive and must be ignored.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(engine.state(), CleanEngine::Cancelled);
}

// A scan restarted after the worker of the one before had posted its end,
// but before the GUI thread ran it: that end is not the new scan's, whose
// worker still writes the result.
void TestCleanEngine::earlierCompletionDoesNotEndLaterScan()
{
    TestEngine engine;
    QSemaphore done;
    QSemaphore release;
    // A failed check must not leave the second worker waiting for ever.
    const auto letGo = qScopeGuard([&] { release.release(); });
    std::atomic<bool> second{false};
    engine.scanWork = [&](TestEngine& self) {
        if (second) {
            release.acquire();
            self.addCategory(QStringLiteral("second"), 2);
        }
        done.release();
    };
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);
    engine.startScan();
    QVERIFY(done.tryAcquire(1, 5000));
    QThread::msleep(20); // let the worker post its completion
    second = true;
    engine.startScan();   // before the GUI thread runs it
    QTest::qWait(50);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(engine.state(), CleanEngine::Scanning);

    release.release();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(engine.state(), CleanEngine::Finished);
    QCOMPARE(engine.result().categories.size(), 1);
    QCOMPARE(engine.result().categories.first().id, QStringLiteral("second"));
}

void TestCleanEngine::startScanWhileCleaningCancelsAndAwaitsClean()
{
    TestEngine engine;
    QStringList order;
    // Two successive workers append to the list through `note`, which takes this lock for each
    // entry.
    QMutex orderLock;
    auto note = [&](const QString& what) { QMutexLocker l(&orderLock); order << what; };
    QSemaphore cleaning;
    engine.cleanWork = [&](TestEngine& e) {
        note(QStringLiteral("clean started"));
        cleaning.release();
        e.waitForCancel();
        QThread::msleep(30); // a slow last step: the scan must still wait for it
        note(QStringLiteral("clean stopped"));
        e.setState(CleanEngine::Cancelled);
        Q_EMIT e.cleanFinished(0, 0);
    };
    engine.scanWork = [&](TestEngine& e) {
        note(QStringLiteral("scan started"));
        // The cancel request that stopped the clean must have been reset, or the new scan would
        // give up at once.
        QVERIFY(!e.isCancelled());
    };
    QSignalSpy finished(&engine, &CleanEngine::scanFinished);

    engine.startClean();
    QCOMPARE(engine.state(), CleanEngine::Cleaning);
    // Waits until the clean is really running, so that the scan below has something to cancel and
    // wait for.
    QVERIFY(cleaning.tryAcquire(1, 5000));
    engine.startScan();
    QVERIFY(finished.wait(5000));
    QCOMPARE(order, (QStringList{QStringLiteral("clean started"), QStringLiteral("clean stopped"),
                                 QStringLiteral("scan started")}));
    QCOMPARE(engine.state(), CleanEngine::Finished);
}

void TestCleanEngine::cleanKeepsTheScannedResult()
{
    TestEngine engine;
    engine.scanWork = [](TestEngine& e) {
        e.addCategory(QStringLiteral("a"), 3);
        e.addCategory(QStringLiteral("b"), 2);
    };
    QSignalSpy scanned(&engine, &CleanEngine::scanFinished);
    engine.startScan();
    QVERIFY(scanned.wait(5000));

    // Leaves 3 - 1 = 2 items ticked in the first category and none counted in the second, because
    // its own tick is off.
    engine.result().categories[0].items[1].selected = false;
    engine.result().categories[1].selected = false;

    QList<int> seen;
    engine.cleanWork = [&](TestEngine& e) {
        // The clean sees both categories and the 2 ticked items, so starting it has neither
        // emptied the result nor reset the ticks.
        seen << int(e.result().categories.size()) << e.result().selectedCount();
        e.setState(CleanEngine::Finished);
        Q_EMIT e.cleanFinished(20, 2);
    };
    QList<qint64> cleaned; // emitted on the worker, collected on this thread
    connect(&engine, &CleanEngine::cleanFinished, this, [&](qint64 bytes, int) { cleaned << bytes; },
            Qt::QueuedConnection);
    engine.startClean();
    // Keeps the event loop running until the queued call has delivered the value. The worker has
    // filled `seen` before that, so it can be read afterwards.
    QTRY_COMPARE(cleaned, QList<qint64>{20});
    QCOMPARE(seen, (QList<int>{2, 2}));
    QCOMPARE(engine.state(), CleanEngine::Finished);
}

void TestCleanEngine::destructionStopsRunningWorker()
{
    // Declared outside the inner block, as is the semaphore, because the worker uses both until
    // the engine's destructor has stopped it.
    std::atomic<bool> stopped{false};
    QSemaphore started;
    {
        TestEngine engine;
        engine.scanWork = [&](TestEngine& e) {
            started.release();
            e.waitForCancel();
            stopped = true;
        };
        engine.startScan();
        // Without this the engine could be destroyed before its work had begun, and `stopped`
        // would stay false.
        QVERIFY(started.tryAcquire(1, 5000));
    }
    // Nothing called cancel(), so the destructor must have both cancelled the work and waited for
    // it to end.
    QVERIFY(stopped);
}

QUILLMONT_TEST_MAIN(TestCleanEngine)
#include "tst_cleanengine.moc"
