#pragma once

#include "engine/scanresult.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// A scan-and-clean engine. Each operation runs on a worker thread created for
// it; the result is shared with the GUI without a lock, so the GUI reads and
// marks it only while no operation runs.
class CleanEngine : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Scanning = 1, Cleaning = 2, Finished = 3, Cancelled = 4, Error = 5 };
    Q_ENUM(State)

    explicit CleanEngine(QObject* parent = nullptr);
    ~CleanEngine() override;

    State state() const { return m_state.load(); }
    // Scanning or cleaning: the result must not be read or marked meanwhile.
    bool isBusy() const;
    ScanResult& result() { return m_result; }
    const ScanResult& result() const { return m_result; }

    virtual void loadRules(const QString& path);

public Q_SLOTS:
    virtual void startScan();
    virtual void startClean();
    virtual void cancel();

Q_SIGNALS:
    void stateChanged(CleanEngine::State state);
    void scanProgress(int current, int total, const QString& currentPath);
    void scanFinished(const ScanResult& result);
    void cleanProgress(int current, int total, qint64 cleanedSize);
    void cleanFinished(qint64 totalCleaned, int itemsCleaned);
    void errorOccurred(const QString& error);

protected:
    virtual void doScan() = 0;
    virtual void doClean() = 0;

    // Emits stateChanged only when the state really changes; callable from
    // the worker and the GUI thread alike.
    void setState(State state);
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    struct CleanTotals
    {
        int cleaned = 0;
        int failed = 0;
        qint64 freed = 0; // recorded sizes of the entries removed
    };

    // The clean loop every engine shares: calls remove for each selected item
    // of each selected category in result order, with cleanProgress before
    // it and the cancel poll before every item of a selected category. Sets
    // the final state and emits cleanFinished; false when it was cancelled.
    bool cleanSelectedItems(const std::function<bool(const CleanItem&)>& remove, CleanTotals* totals);

    // Cancels and joins the current worker. Subclasses call this from their
    // own destructor so that doScan()/doClean() never run on a half-destroyed
    // object.
    void stopWorker();

private:
    void joinWorker();
    void startWorker(bool scan);

    std::atomic<State> m_state{Idle};
    ScanResult m_result;
    std::atomic<bool> m_cancelled{false};
    QThread* m_worker = nullptr;
};

Q_DECLARE_METATYPE(CleanEngine::State)
