#pragma once

#include "engine/cleanengine.h"

#include <QList>
#include <QMap>
#include <QSemaphore>

// An engine whose scan returns a prepared list of categories and whose clean
// only counts. Either can be held at a gate so a test sees it running.
class FakeEngine : public CleanEngine
{
public:
    ~FakeEngine() override
    {
        openGates();
        stopWorker();
    }

    // What the next scan finds.
    QList<CleanCategory> fixture;
    // When set, the scan and the clean wait for a release() before working.
    bool holdScan = false;
    bool holdClean = false;
    // When 0 or more, the scan waits for a release() after that many
    // categories, so a cancel leaves part of the fixture in the result.
    int holdScanAfter = -1;
    // When set, the clean reports this error instead of cleaning.
    QString failure;
    // When set, the scan reports this error after the categories it found.
    QString scanFailure;
    // Entries the clean cannot remove, with the reason it records.
    QMap<QString, QString> unremovable;
    // Flags as the clean saw them, one per item of selected categories.
    QList<bool> seenFlags;

    void release() { m_gate.release(); }
    void openGates() { m_gate.release(1000); }

protected:
    void doScan() override
    {
        if (holdScan)
            m_gate.acquire();
        const int total = fixture.size();
        for (int i = 0; i < total; ++i) {
            if (i == holdScanAfter)
                m_gate.acquire();
            if (isCancelled()) {
                setState(Cancelled);
                return;
            }
            result().categories.append(fixture.at(i));
            Q_EMIT scanProgress(i + 1, total, fixture.at(i).name);
        }
        if (!scanFailure.isEmpty()) {
            setState(Error);
            Q_EMIT errorOccurred(scanFailure);
            return;
        }
        result().scanTime = QDateTime::currentDateTime();
    }

    void doClean() override
    {
        if (holdClean)
            m_gate.acquire();
        if (!failure.isEmpty()) {
            setState(Error);
            Q_EMIT errorOccurred(failure);
            return;
        }
        const int total = result().selectedCount();
        int current = 0;
        int count = 0;
        qint64 freed = 0;
        seenFlags.clear();
        for (const CleanCategory& category : result().categories) {
            if (!category.selected)
                continue;
            for (const CleanItem& item : category.items) {
                if (isCancelled()) {
                    setState(Cancelled);
                    Q_EMIT cleanFinished(freed, count);
                    return;
                }
                seenFlags.append(item.selected);
                if (!item.selected)
                    continue;
                Q_EMIT cleanProgress(++current, total, freed);
                if (unremovable.contains(item.path)) {
                    addFailure(item.path, unremovable.value(item.path));
                    continue;
                }
                freed += item.size;
                ++count;
            }
        }
        setState(Finished);
        Q_EMIT cleanFinished(freed, count);
    }

private:
    QSemaphore m_gate;
};

// A category with n items of the given size, all selected.
inline CleanCategory makeCategory(const QString& id, const QString& name, int n, qint64 size = 1024)
{
    CleanCategory category(id, name);
    for (int i = 0; i < n; ++i)
        category.items.append(CleanItem(QStringLiteral("%1_%2.tmp").arg(id).arg(i),
                                        QStringLiteral("/fixture/%1/%1_%2.tmp").arg(id).arg(i), size));
    return category;
}
