#include "engine/cleanengine.h"

#include "core/logger.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {
// Queued connections need the types registered by name.
const int s_scanResultType = qRegisterMetaType<ScanResult>("ScanResult");
const int s_stateType = qRegisterMetaType<CleanEngine::State>("CleanEngine::State");
}

CleanEngine::CleanEngine(QObject* parent)
    : QObject(parent)
{
    // The registration happens in the constants' initialisers; naming them here only marks them as
    // used.
    Q_UNUSED(s_scanResultType);
    Q_UNUSED(s_stateType);
}

CleanEngine::~CleanEngine()
{
    stopWorker();
}

bool CleanEngine::isBusy() const
{
    // Read once, so both comparisons see the same value even if the worker changes the state in
    // between.
    const State current = state();
    return current == Scanning || current == Cleaning;
}

void CleanEngine::loadRules(const QString& path)
{
    Q_UNUSED(path);
}

void CleanEngine::setState(State state)
{
    // The exchange returns the old state in one atomic step, so when two threads set the same
    // state only one of them emits.
    if (m_state.exchange(state) != state)
        Q_EMIT stateChanged(state);
}

void CleanEngine::stopWorker()
{
    m_cancelled = true;
    joinWorker();
}

void CleanEngine::joinWorker()
{
    if (!m_worker)
        return;
    // Raised before the wait, so a running operation stops at its next poll and does not hold the
    // caller until its natural end.
    m_cancelled = true;
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

void CleanEngine::startWorker(bool scan, QList<CleanCategory> previous)
{
    if (scan) {
        const quint64 run = ++m_scanRun;
        m_worker = QThread::create([this, run, previous = std::move(previous)]() mutable {
            previous.clear();
            doScan();
            if (m_cancelled)
                return;
            m_result.settleSelection();
            QMetaObject::invokeMethod(this, [this, run] {
                if (run != m_scanRun || state() != Scanning)
                    return;
                setState(Finished);
                Q_EMIT scanFinished(m_result);
            }, Qt::QueuedConnection);
        });
    } else {
        m_worker = QThread::create([this] { doClean(); });
    }
    m_worker->start();
}

void CleanEngine::startScan()
{
    joinWorker();
    m_cancelled = false;
    m_failures.clear();
    // A result of hundreds of thousands of items takes tens of milliseconds
    // to free: the worker frees it, not the GUI thread.
    QList<CleanCategory> previous = std::exchange(m_result.categories, {});
    setState(Scanning);
    startWorker(true, std::move(previous));
}

void CleanEngine::startClean()
{
    // Unlike a scan, a clean keeps the categories, since they list what is to be removed.
    joinWorker();
    m_cancelled = false;
    m_failures.clear();
    // Set before the worker starts; afterwards it could overwrite the final state of a very short
    // clean.
    setState(Cleaning);
    startWorker(false);
}

void CleanEngine::cancel()
{
    // Does not wait for the worker; the next start or the destructor joins it.
    m_cancelled = true;
    setState(Cancelled);
}

CleanEngine::Removal CleanEngine::Removal::from(const SafeDelete::Outcome& outcome)
{
    switch (outcome.status) {
    case SafeDelete::Status::Removed: return removed();
    case SafeDelete::Status::NotFound: return notFound();
    case SafeDelete::Status::Changed: return failed(QStringLiteral("changed since the scan"));
    case SafeDelete::Status::Refused: return failed(QStringLiteral("the Recycle Bin did not take it"));
    case SafeDelete::Status::Failed: break;
    }
    // The system's own text is preferred, with a general phrase when it gave none.
    return failed(outcome.error.isEmpty() ? QStringLiteral("could not be removed") : outcome.error);
}

void CleanEngine::addFailure(const QString& path, const QString& reason)
{
    m_failures.append({path, reason});
}

SafeDelete::Outcome CleanEngine::disposeItem(const CleanItem& item)
{
    const SafeDelete::Outcome outcome = SafeDelete::dispose(item.target, item.isDirectory, m_disposal);
    // The item is kept for deleteRefused(), while the outcome still goes back to the caller as
    // refused.
    if (outcome.status == SafeDelete::Status::Refused)
        m_refused.append(item);
    return outcome;
}

int CleanEngine::deleteRefused(qint64* freed)
{
    int deleted = 0;
    QSet<QString> gone;
    for (const CleanItem& item : std::as_const(m_refused)) {
        const SafeDelete::Outcome outcome = item.isDirectory ? SafeDelete::removeTree(item.target)
                                                             : SafeDelete::removeFile(item.target);
        if (outcome.ok()) {
            ++deleted;
            *freed += item.size;
            // Collected by path, because that is how the failure entries below are matched.
            gone.insert(item.path);
        } else {
            Logger::instance()->warning(QStringLiteral("Failed to delete: %1").arg(item.path));
        }
    }
    // Items that failed again are dropped here too, so a second call finds nothing to do; their
    // failure entries stay.
    m_refused.clear();
    // Deleted after all: no longer a failure of this clean.
    m_failures.erase(std::remove_if(m_failures.begin(), m_failures.end(),
                                    [&](const Failure& failure) { return gone.contains(failure.path); }),
                     m_failures.end());
    return deleted;
}

bool CleanEngine::cleanSelectedItems(const std::function<Removal(const CleanItem&)>& remove, CleanTotals* totals,
                                     const std::function<void(CleanTotals*)>& settle)
{
    m_refused.clear();
    const int total = m_result.selectedCount();
    int current = 0;
    QSet<QString> handled;
    QSet<QString> removed;
    const auto finish = [&](State state) {
        if (settle)
            settle(totals);
        setState(state);
        Q_EMIT cleanFinished(totals->freed, totals->cleaned);
        return state == Finished;
    };
    for (const CleanCategory& category : std::as_const(m_result.categories)) {
        if (!category.selected)
            continue;
        for (const CleanItem& item : category.items) {
            if (isCancelled())
                return finish(Cancelled);
            if (!item.selected)
                continue;
            const QString identity = item.identity();
            if (handled.contains(identity))
                continue;
            handled.insert(identity);
            Q_EMIT cleanProgress(++current, total, totals->freed);
            const Removal outcome = remove(item);
            if (outcome.status == Removal::Removed) {
                removed.insert(identity);
                totals->freed += item.size;
                ++totals->cleaned;
                continue;
            }
            if (outcome.status == Removal::NotFound) {
                const QStringList holders = item.holderIdentities();
                if (std::any_of(holders.begin(), holders.end(), [&](const QString& h) { return removed.contains(h); }))
                    continue;
            }
            ++totals->failed;
            if (outcome.status == Removal::NotFound) {
                Logger::instance()->warning(QStringLiteral("Not found: %1").arg(item.entryPath()));
                addFailure(item.entryPath(), QStringLiteral("not found"));
            } else {
                addFailure(item.entryPath(), outcome.reason);
            }
        }
    }
    return finish(Finished);
}
