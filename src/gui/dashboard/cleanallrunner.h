#pragma once

#include "engine/cleanengine.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class DashboardPage;
class QDateTime;

class QWidget;

// The engines the dashboard works with, in the order junk, browser,
// registry; null where one is absent.
std::array<CleanEngine*, 3> dashboardEngines();

// The dashboard's "Clean All": cleans what the last scans of the three
// engines found and the user left ticked, one engine after another, with one
// progress display on the dashboard and one summary at the end. The registry
// entries are first backed up into the backups folder when the settings ask
// for it.
class CleanAllRunner : public QObject
{
    Q_OBJECT

public:
    // The engines must exist already: from now on their states are watched
    // to know whose result still holds what its last scan found.
    CleanAllRunner(DashboardPage* page, QWidget* dialogParent);

    bool isRunning() const { return m_running; }
    // False once a clean has run on the result since its scan: it then
    // still lists entries that are gone.
    bool holdsScan(const CleanEngine* engine) const;

    // The backup file of the last run, empty when it wrote none.
    QString backupPath() const { return m_backupPath; }
    // The summary of the last run while it is open.
    QMessageBox* summaryBox() const { return m_summary; }

    // "registry_backup_<yyyyMMdd_hhmmss>.reg" in the backups folder; a
    // number is added rather than replacing an earlier backup.
    static QString backupFilePath(const QDateTime& time);

public Q_SLOTS:
    void start();

Q_SIGNALS:
    void finished();

private:
    struct Watch
    {
        CleanEngine* engine = nullptr;
        bool scanning = false;
        bool holdsScan = false;
        int scans = 0;
    };
    struct Job
    {
        int slot = 0;
        int selected = 0;
        int scansAtStart = 0;
        bool skipped = false;
        QString error;
    };

    void onStateChanged(int slot, CleanEngine::State state);
    void startNext();
    void onProgress(int current);
    void onJobFinished(qint64 freed, int cleaned);
    void onJobError(const QString& error);
    void endJob();
    void finish();
    void showSummary();
    int overallPercent(int currentInJob) const;
    QString phaseText(int slot) const;
    QString engineName(int slot) const;

    DashboardPage* m_page;
    QPointer<QWidget> m_dialogParent;
    std::array<Watch, 3> m_watch;
    QList<Job> m_jobs;
    int m_current = -1;
    int m_total = 0;
    int m_done = 0;
    qint64 m_freed = 0;
    int m_cleaned = 0;
    int m_failed = 0;
    bool m_running = false;
    QString m_backupPath;
    QList<QMetaObject::Connection> m_jobConnections;
    QPointer<QMessageBox> m_summary;
};
