#include "engine/cleanallsequence.h"

#include "cleaners/registry/registrycleaner.h"
#include "core/logger.h"

#include <QDateTime>

CleanAllSequence::CleanAllSequence(const Engines& engines, QObject* parent)
    : QObject(parent)
    , m_registry(engines.registry)
{
    // The slot number is the index into m_watch, so the order of the slots is also the order of
    // cleaning.
    m_watch[Junk].engine = engines.junk;
    m_watch[Browser].engine = engines.browser;
    m_watch[Registry].engine = engines.registry;
    for (int slot = 0; slot < int(m_watch.size()); ++slot) {
        CleanEngine* engine = m_watch[slot].engine;
        if (!engine)
            continue;
        // The slot is captured by value, because the loop variable is gone when the signal
        // arrives. Naming this object as context brings signals emitted on a worker over to its
        // own thread.
        connect(engine, &CleanEngine::stateChanged, this,
                [this, slot](CleanEngine::State state) { onStateChanged(slot, state); });
        // Connected before any part's own handler, so it runs first: when finished() goes out,
        // remaining() already counts the last clean.
        connect(engine, &CleanEngine::cleanFinished, this, [this, slot](qint64 freed, int cleaned) {
            m_watch[slot].freed += freed;
            m_watch[slot].cleaned += cleaned;
        });
    }
}

void CleanAllSequence::onStateChanged(int slot, CleanEngine::State state)
{
    Watch& watch = m_watch[slot];
    switch (state) {
    case CleanEngine::Scanning:
        // A new scan replaces the result, so what earlier cleans took from the old one no longer
        // counts. The scan counter lets a run notice that its part was rescanned.
        watch.scanning = true;
        watch.holdsScan = false;
        watch.scanComplete = false;
        watch.freed = 0;
        watch.cleaned = 0;
        ++watch.scans;
        break;
    // Marks the next Finished as the end of a clean and not of a scan.
    case CleanEngine::Cleaning: watch.scanning = false; break;
    case CleanEngine::Finished:
        // Finished ends scans and cleans alike. After a scan the result may be cleaned; after a
        // clean it no longer holds its scan, but scanComplete stays set so remaining() can still
        // subtract from it.
        watch.holdsScan = watch.scanning;
        if (watch.scanning)
            watch.scanComplete = true;
        watch.scanning = false;
        break;
    case CleanEngine::Cancelled:
        // A cancelled scan left a partial result, a cancelled clean a
        // partly deleted one, whose clean still reports what went.
        watch.holdsScan = false;
        if (watch.scanning)
            watch.scanComplete = false;
        watch.scanning = false;
        break;
    case CleanEngine::Error:
        // Only a clean that deleted nothing ends so; the result stands.
        watch.scanning = false;
        break;
    case CleanEngine::Idle: break;
    }
}

bool CleanAllSequence::holdsScan(const CleanEngine* engine) const
{
    // The null test keeps a null argument from matching the slot of an absent engine.
    for (const Watch& watch : m_watch)
        if (watch.engine && watch.engine == engine)
            return watch.holdsScan;
    return false;
}

CleanAllSequence::Remaining CleanAllSequence::remaining(const CleanEngine* engine) const
{
    for (const Watch& watch : m_watch) {
        if (!watch.engine || watch.engine != engine || !watch.scanComplete)
            continue;
        const ScanResult& result = engine->result();
        return {qMax<qint64>(0, result.totalSize() - watch.freed), qMax(0, result.totalCount() - watch.cleaned), true};
    }
    return {};
}

bool CleanAllSequence::anyBusy() const
{
    for (const Watch& watch : m_watch)
        if (watch.engine && watch.engine->isBusy())
            return true;
    return false;
}

CleanAllSequence::Plan CleanAllSequence::plan() const
{
    Plan plan;
    for (int slot = 0; slot < int(m_watch.size()); ++slot) {
        const Watch& watch = m_watch[slot];
        if (!watch.engine || !watch.holdsScan)
            continue;
        const ScanResult& result = watch.engine->result();
        const int selected = result.selectedCount();
        if (selected == 0)
            continue;
        Part part;
        part.slot = Slot(slot);
        part.selected = selected;
        // startNext() compares this with the current count to find out whether the engine was
        // scanned again after the plan was made.
        part.scansAtStart = watch.scans;
        plan.parts.append(part);
        plan.items += selected;
        if (slot != Registry)
            plan.fileBytes += result.selectedSize();
    }
    return plan;
}

bool CleanAllSequence::start(const Plan& plan, const RegistryBackup::Destination& backup)
{
    if (m_running || plan.isEmpty())
        return false;
    m_summary = Summary();
    m_summary.parts = plan.parts;
    // plan() adds parts in slot order, so the registry can only come last. The path is settled
    // once here, with the time of the start.
    if (plan.parts.last().slot == Registry)
        m_summary.backupPath = backup.resolve(QDateTime::currentDateTime());
    Logger::instance()->info(QStringLiteral("Clean All of %1 items started").arg(plan.items));
    m_total = plan.items;
    // startNext() increments before it reads, so this makes it begin at part 0.
    m_current = -1;
    m_done = 0;
    // Must be set before startNext(): if every part is skipped, finish() clears it and emits
    // finished() before start() returns.
    m_running = true;
    startNext();
    return true;
}

void CleanAllSequence::startNext()
{
    while (++m_current < m_summary.parts.size()) {
        Part& part = m_summary.parts[m_current];
        const Watch& watch = m_watch[part.slot];
        // Scanned again while waiting its turn: the new result was never
        // shown for ticking.
        if (watch.scans != part.scansAtStart || !watch.holdsScan || watch.engine->isBusy()) {
            part.skipped = true;
            // Counts the skipped items as done, so the overall percentage can still reach 100.
            m_done += part.selected;
            if (part.slot == Registry)
                m_summary.backupPath.clear();
            Logger::instance()->warning(QStringLiteral("Clean All skipped an engine that was rescanned or busy: %1")
                                            .arg(QString::fromLatin1(watch.engine->metaObject()->className())));
            continue;
        }
        CleanEngine* engine = watch.engine;
        const Slot slot = part.slot;
        // These connections last for one part only, so a clean started elsewhere outside a run is
        // not counted in the summary.
        m_partConnections = {
            connect(engine, &CleanEngine::cleanProgress, this,
                    [this, slot](int current, int, qint64) { Q_EMIT progress(overallPercent(current), slot); }),
            connect(engine, &CleanEngine::cleanFinished, this, &CleanAllSequence::onPartFinished),
            connect(engine, &CleanEngine::errorOccurred, this, &CleanAllSequence::onPartError),
        };
        // Right before the clean: the registry page sets its own choice there.
        if (slot == Registry)
            m_registry->setBackupPath(m_summary.backupPath);
        // Announces the new slot before its engine has handled any item.
        Q_EMIT progress(overallPercent(0), slot);
        engine->startClean();
        // The loop goes on only through endPart(), once this engine has reported.
        return;
    }
    finish();
}

int CleanAllSequence::overallPercent(int currentInPart) const
{
    // Avoids a division by zero.
    if (m_total <= 0)
        return 100;
    // The product is formed in 64 bits so that large counts don't overflow. With 200 items in
    // total, 50 done in earlier parts and item 25 of this one, 75 * 100 / 200 gives 37, rounded
    // down.
    return int(qBound(qint64(0), qint64(m_done + currentInPart) * 100 / m_total, qint64(100)));
}

void CleanAllSequence::onPartFinished(qint64 freed, int cleaned)
{
    Part& part = m_summary.parts[m_current];
    part.freed = freed;
    part.cleaned = cleaned;
    // Copied now, because the engine empties its list when its next scan or clean starts.
    part.failures = engine(part.slot)->failures();
    part.failed = int(part.failures.size());
    m_summary.freed += part.freed;
    m_summary.cleaned += part.cleaned;
    m_summary.failed += part.failed;
    endPart();
}

void CleanAllSequence::onPartError(const QString& error)
{
    Part& part = m_summary.parts[m_current];
    part.error = error;
    if (part.slot == Registry)
        m_summary.backupPath.clear();
    // An error ends only this part; the run moves on to the next engine.
    endPart();
}

void CleanAllSequence::endPart()
{
    // Cut before the next part starts, so a later signal from this engine can't close a part that
    // is not its own.
    for (const QMetaObject::Connection& connection : std::as_const(m_partConnections))
        disconnect(connection);
    m_partConnections.clear();
    // Adds the full planned count, whatever number the engine's progress had reached.
    m_done += m_summary.parts.at(m_current).selected;
    startNext();
}

void CleanAllSequence::finish()
{
    // Cleared before the signal, so a handler of finished() may start another run.
    m_running = false;
    Logger::instance()->info(QStringLiteral("Clean All finished. Cleaned %1 items, %2. Failed: %3 items")
                                 .arg(m_summary.cleaned)
                                 .arg(formatSizeEnglish(m_summary.freed))
                                 .arg(m_summary.failed));
    Q_EMIT finished();
}
