#pragma once

#include "cleaners/registry/registrybackup.h"
#include "engine/cleanengine.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>

class RegistryCleaner;

// "Clean All": cleans what the last scans of the junk, browser and registry
// engines found and left ticked, one engine after another in that order, with
// one overall progress and one set of totals. The registry entries are first
// backed up when asked. Shared by the dashboard and the command line; it asks
// nothing of the user, the callers do.
class CleanAllSequence : public QObject
{
    Q_OBJECT

public:
    enum Slot { Junk = 0, Browser = 1, Registry = 2 };
    Q_ENUM(Slot)

    // Null where an engine is absent.
    struct Engines
    {
        CleanEngine* junk = nullptr;
        CleanEngine* browser = nullptr;
        RegistryCleaner* registry = nullptr;
    };

    // One engine's part of a run.
    struct Part
    {
        Slot slot = Junk;
        int selected = 0;
        int scansAtStart = 0;
        // Scanned again or busy when its turn came: what was confirmed is gone.
        bool skipped = false;
        // The engine refused to clean (the registry one when its backup fails).
        QString error;
        qint64 freed = 0;
        int cleaned = 0;
        int failed = 0;
        QList<CleanEngine::Failure> failures; // what failed, and why
    };

    // What a start would clean now: the engines whose results still hold
    // their scan and have items selected.
    struct Plan
    {
        QList<Part> parts;
        int items = 0;
        qint64 fileBytes = 0; // junk and browser; registry entries have no size

        bool isEmpty() const { return parts.isEmpty(); }
    };

    struct Summary
    {
        QList<Part> parts;
        qint64 freed = 0;
        int cleaned = 0;
        int failed = 0;
        // Empty when no backup was written.
        QString backupPath;
    };

    // The engines must exist already and outlive the sequence: from now on
    // their states are watched to know whose result still holds its scan.
    explicit CleanAllSequence(const Engines& engines, QObject* parent = nullptr);

    CleanEngine* engine(Slot slot) const { return m_watch[slot].engine; }
    // False once a clean has run on the result since its scan: it then still
    // lists entries that are gone.
    bool holdsScan(const CleanEngine* engine) const;
    bool anyBusy() const;
    bool isRunning() const { return m_running; }

    // What an engine's last finished scan found less what cleans removed
    // since: the entries still there. Zeros, and not found, for an absent
    // engine and for a scan that was cancelled or ended in an error.
    struct Remaining
    {
        qint64 bytes = 0;
        int items = 0;
        bool found = false; // a finished scan stands behind the figures
    };
    Remaining remaining(const CleanEngine* engine) const;

    Plan plan() const;
    // Cleans what the plan lists, the registry entries after their backup
    // to the destination; false, doing nothing, when the plan is empty or a
    // run is going on. Ends with finished().
    bool start(const Plan& plan, const RegistryBackup::Destination& backup);
    // Of the last run; complete once finished() was emitted.
    const Summary& summary() const { return m_summary; }

Q_SIGNALS:
    // The overall percentage and the engine at work.
    void progress(int percent, CleanAllSequence::Slot slot);
    void finished();

private:
    struct Watch
    {
        CleanEngine* engine = nullptr;
        bool scanning = false;
        bool holdsScan = false;
        int scans = 0;
        // The result is a whole scan, cleaned or not.
        bool scanComplete = false;
        // Reported by the cleans since that scan, cancelled ones included.
        qint64 freed = 0;
        int cleaned = 0;
    };

    void onStateChanged(int slot, CleanEngine::State state);
    void startNext();
    void onPartFinished(qint64 freed, int cleaned);
    void onPartError(const QString& error);
    void endPart();
    void finish();
    int overallPercent(int currentInPart) const;

    RegistryCleaner* m_registry = nullptr;
    std::array<Watch, 3> m_watch;
    Summary m_summary;
    int m_current = -1;
    int m_total = 0;
    int m_done = 0;
    bool m_running = false;
    QList<QMetaObject::Connection> m_partConnections;
};
