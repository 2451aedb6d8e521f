#include "engine/cleanengine.h"

#include <QThread>

namespace {
// Queued connections need the types registered by name.
const int s_scanResultType = qRegisterMetaType<ScanResult>("ScanResult");
const int s_stateType = qRegisterMetaType<CleanEngine::State>("CleanEngine::State");
}

CleanEngine::CleanEngine(QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(s_scanResultType);
    Q_UNUSED(s_stateType);
}

CleanEngine::~CleanEngine()
{
    stopWorker();
}

bool CleanEngine::isBusy() const
{
    const State current = state();
    return current == Scanning || current == Cleaning;
}

void CleanEngine::loadRules(const QString& path)
{
    Q_UNUSED(path);
}

void CleanEngine::setState(State state)
{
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
    m_cancelled = true;
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

void CleanEngine::startWorker(bool scan)
{
    if (scan) {
        m_worker = QThread::create([this] {
            doScan();
            if (m_cancelled)
                return;
            m_result.settleSelection();
            QMetaObject::invokeMethod(this, [this] {
                if (state() != Scanning)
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
    m_result.categories.clear();
    setState(Scanning);
    startWorker(true);
}

void CleanEngine::startClean()
{
    joinWorker();
    m_cancelled = false;
    setState(Cleaning);
    startWorker(false);
}

void CleanEngine::cancel()
{
    m_cancelled = true;
    setState(Cancelled);
}

bool CleanEngine::cleanSelectedItems(const std::function<bool(const CleanItem&)>& remove, CleanTotals* totals)
{
    const int total = m_result.selectedCount();
    int current = 0;
    for (const CleanCategory& category : std::as_const(m_result.categories)) {
        if (!category.selected)
            continue;
        for (const CleanItem& item : category.items) {
            if (isCancelled()) {
                setState(Cancelled);
                Q_EMIT cleanFinished(totals->freed, totals->cleaned);
                return false;
            }
            if (!item.selected)
                continue;
            Q_EMIT cleanProgress(++current, total, totals->freed);
            if (remove(item)) {
                totals->freed += item.size;
                ++totals->cleaned;
            } else {
                ++totals->failed;
            }
        }
    }
    setState(Finished);
    Q_EMIT cleanFinished(totals->freed, totals->cleaned);
    return true;
}
