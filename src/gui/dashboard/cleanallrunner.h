#pragma once

#include "engine/cleanallsequence.h"
#include "gui/dashboard/dashboardpage.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QDateTime;

class QWidget;

// The engines the dashboard works with, in the order junk, browser,
// registry; null where one is absent.
std::array<CleanEngine*, 3> dashboardEngines();

// The dashboard's "Clean All": the questions before the shared clean-all
// sequence, one progress display on the dashboard while it runs and one
// summary at the end. The registry entries are first backed up into the
// backups folder when the settings ask for it.
class CleanAllRunner : public QObject
{
    Q_OBJECT

public:
    // The engines must exist already: from now on their states are watched
    // to know whose result still holds what its last scan found.
    CleanAllRunner(DashboardPage* page, QWidget* dialogParent);

    bool isRunning() const { return m_sequence->isRunning(); }
    bool holdsScan(const CleanEngine* engine) const { return m_sequence->holdsScan(engine); }
    // The dashboard's figures from the engines' results as they stand now.
    DashboardPage::Figures figures() const;

    // The backup file of the last run, empty when it wrote none.
    QString backupPath() const { return m_sequence->summary().backupPath; }
    // The summary of the last run while it is open.
    QMessageBox* summaryBox() const { return m_summary; }

    // The file a run started at that time backs up to.
    static QString backupFilePath(const QDateTime& time);

public Q_SLOTS:
    void start();

Q_SIGNALS:
    void finished();

private:
    void onProgress(int percent, CleanAllSequence::Slot slot);
    void onFinished();
    void showSummary();
    QString disposalText(CleanAllSequence::Slot slot, bool toTrash) const;
    QString phaseText(CleanAllSequence::Slot slot) const;
    QString engineName(CleanAllSequence::Slot slot) const;

    DashboardPage* m_page;
    QPointer<QWidget> m_dialogParent;
    CleanAllSequence* m_sequence;
    QPointer<QMessageBox> m_summary;
};
