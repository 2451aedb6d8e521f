#include "support/testmain.h"

#include "core/registry.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Set by the probe's destructor at the end of a thread: the canary as that
// thread left it, and that the destructor ran at all.
std::atomic<int> s_canarySeen{-1};
QSemaphore s_probeDestroyed;

thread_local int t_canary = 0;

// Registered first, so destroyed last: it runs only when every thread_local
// destructor before it came through.
struct EndProbe
{
    ~EndProbe()
    {
        s_canarySeen = t_canary;
        s_probeDestroyed.release();
    }
};
thread_local EndProbe t_probe;

// What a worker of ours leaves behind: the probe, the canary, Qt's
// per-thread regular expression stack and the registry's last error.
void useThreadLocals()
{
    (void)&t_probe;
    t_canary = 1;
    static const QRegularExpression pattern(QStringLiteral("^a+b$"));
    (void)pattern.match(QStringLiteral("aaaab")).hasMatch();
    Registry::setLastError(QStringLiteral("from a worker"));
}

using ThreadRunner = std::function<void(const std::function<void()>&)>;

} // namespace

Q_DECLARE_METATYPE(ThreadRunner)

class TestThreadExit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void destructorsSeeTheThreadsObjects_data();
    void destructorsSeeTheThreadsObjects();
};

void TestThreadExit::destructorsSeeTheThreadsObjects_data()
{
    QTest::addColumn<ThreadRunner>("runOnThread");
    QTest::newRow("QThread") << ThreadRunner([](const std::function<void()>& work) {
        std::unique_ptr<QThread> thread(QThread::create(work));
        thread->start();
        QVERIFY(thread->wait(10000));
    });
    QTest::newRow("std::thread") << ThreadRunner([](const std::function<void()>& work) { std::thread(work).join(); });
    QTest::newRow("QThreadPool") << ThreadRunner([](const std::function<void()>& work) {
        QThreadPool pool;
        pool.start(work);
        QVERIFY(pool.waitForDone(10000));
    });
}

// A thread's thread_local objects are destroyed before their storage goes:
// a destructor that reads another thread_local of its thread finds it as the
// thread left it. The Windows runtime freed them first unless told otherwise
// (ThreadExit), and a destructor that then faulted left the process hanging
// at exit.
void TestThreadExit::destructorsSeeTheThreadsObjects()
{
    QFETCH(ThreadRunner, runOnThread);
    s_canarySeen = -1;
    runOnThread(useThreadLocals);
    // The destructors run as the thread ends, which a wait may not include.
    QVERIFY2(s_probeDestroyed.tryAcquire(1, 10000), "the thread's end stopped before its last destructor");
    QCOMPARE(s_canarySeen.load(), 1);
}

QUILLMONT_TEST_MAIN(TestThreadExit)
#include "tst_threadexit.moc"
