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

    // An entry the last clean could not remove, with the reason in a few
    // English words ("not found", "changed since the scan", the system's
    // error text). Read only while no operation runs.
    struct Failure
    {
        QString path;
        QString reason;
    };
    const QList<Failure>& failures() const { return m_failures; }
    // Where the next clean sends the files: deleted, or to the Recycle Bin.
    // Set while no operation runs.
    void setDisposal(SafeDelete::Disposal disposal) { m_disposal = disposal; }
    SafeDelete::Disposal disposal() const { return m_disposal; }
    // The last clean's items the Recycle Bin would not take; left as they
    // were. Read while no operation runs.
    const QList<CleanItem>& refusedItems() const { return m_refused; }
    // Deletes those permanently, after the same checks, on the calling
    // thread; returns how many went and adds their sizes to *freed.
    int deleteRefused(qint64* freed);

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

    // What removing one entry came to.
    struct Removal
    {
        enum Status { Removed, NotFound, Failed };
        Status status = Failed;
        QString reason; // Failed: why

        static Removal removed() { return {Removed, QString()}; }
        static Removal notFound() { return {NotFound, QString()}; }
        static Removal failed(const QString& reason) { return {Failed, reason}; }
        static Removal from(const SafeDelete::Outcome& outcome);
    };

    // The clean loop every engine shares: calls remove once for each entry
    // that a selected item of a selected category names, in result order,
    // with cleanProgress before it and the cancel poll before every item of
    // a selected category. An entry listed again (another category, a second
    // finding) is neither removed nor counted twice; one gone because a
    // folder or key holding it was removed earlier in this clean is no
    // failure. Every failure lands in failures(). Sets the final state and
    // emits cleanFinished; false when it was cancelled. settle, when given,
    // runs after the last removal and before the final state (an engine
    // whose removals take effect only when saved saves there).
    bool cleanSelectedItems(const std::function<Removal(const CleanItem&)>& remove, CleanTotals* totals,
                            const std::function<void(CleanTotals*)>& settle = {});
    // Records a failure outside the loop (an entry refused before it).
    void addFailure(const QString& path, const QString& reason);
    void clearFailures() { m_failures.clear(); }
    // One item deleted or moved to the bin as disposal() says (a folder
    // item as a tree); one the bin refuses is kept for deleteRefused().
    SafeDelete::Outcome disposeItem(const CleanItem& item);

    // Cancels and joins the current worker. Subclasses call this from their
    // own destructor so that doScan()/doClean() never run on a half-destroyed
    // object.
    void stopWorker();

private:
    void joinWorker();
    void startWorker(bool scan, QList<CleanCategory> previous = {});

    std::atomic<State> m_state{Idle};
    SafeDelete::Disposal m_disposal = SafeDelete::Disposal::Delete;
    QList<CleanItem> m_refused;
    ScanResult m_result;
    std::atomic<bool> m_cancelled{false};
    QThread* m_worker = nullptr;
    // Which scan the posted completion belongs to (GUI thread only): one
    // posted by an earlier scan must not end a later one.
    quint64 m_scanRun = 0;
    QList<Failure> m_failures;
};

Q_DECLARE_METATYPE(CleanEngine::State)
