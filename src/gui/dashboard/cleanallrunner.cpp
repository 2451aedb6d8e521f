/*
 * Takes a clean of the selected items from its questions to its summary. start() passes its
 * checks, fixes how each file engine disposes of files and hands one plan to the CleanAllSequence,
 * whose progress and finished signals come back to onProgress() and onFinished(). Those two pass
 * percentages and figures on to the DashboardPage, which holds no engine results of its own. The
 * sequence stays the one source for figures, plan and summary, so the numbers on the page and in
 * the message boxes agree.
 */
#include "gui/dashboard/cleanallrunner.h"

#include "gui/common/settingkeys.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrybackup.h"
#include "cleaners/registry/registrycleaner.h"
#include "core/identity.h"
#include "gui/common/appservices.h"
#include "gui/pages/itemdetaildialog.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QSettings>

#include <utility>

namespace {

// Filled by position, so the order here has to match the fields junk, browser and registry of
// Engines.
CleanAllSequence::Engines appEngines()
{
    AppServices* app = AppServices::instance();
    return {app->junkCleaner(), app->browserCleaner(), app->registryCleaner()};
}

} // namespace

std::array<CleanEngine*, 3> dashboardEngines()
{
    const CleanAllSequence::Engines engines = appEngines();
    return {engines.junk, engines.browser, engines.registry};
}

// The runner belongs to dialogParent and the sequence to the runner. The page is held by a plain
// pointer, so it has to outlive the runner.
CleanAllRunner::CleanAllRunner(DashboardPage* page, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_page(page)
    , m_dialogParent(dialogParent)
    , m_sequence(new CleanAllSequence(appEngines(), this))
{
    connect(m_sequence, &CleanAllSequence::progress, this, &CleanAllRunner::onProgress);
    connect(m_sequence, &CleanAllSequence::finished, this, &CleanAllRunner::onFinished);
}

// Uses the same folder that start() hands to the sequence as backup.folder; the two have to stay
// the same for this path to be the right one.
QString CleanAllRunner::backupFilePath(const QDateTime& time)
{
    return RegistryBackup::defaultBackupPath(Identity::backupsDir(), time);
}

DashboardPage::Figures CleanAllRunner::figures() const
{
    const auto remaining = [this](CleanAllSequence::Slot slot) {
        return m_sequence->remaining(m_sequence->engine(slot));
    };
    DashboardPage::Figures figures;
    figures.junkSize = remaining(CleanAllSequence::Junk).bytes;
    figures.browserSize = remaining(CleanAllSequence::Browser).bytes;
    const CleanAllSequence::Remaining registry = remaining(CleanAllSequence::Registry);
    // A count of entries, not bytes. registryFound goes with it because the page shows a count of
    // 0 and a missing result differently.
    figures.registryCount = registry.items;
    figures.registryFound = registry.found;
    // What a clean started now would take from files; the page turns it into the share shown by
    // the gauge's ring.
    figures.selectedSize = m_sequence->plan().fileBytes;
    return figures;
}

void CleanAllRunner::start()
{
    // A second call during a run is dropped without a message, since the page already shows the
    // progress.
    if (m_sequence->isRunning())
        return;
    if (m_sequence->anyBusy()) {
        QMessageBox::information(m_dialogParent, tr("Notice"),
                                 tr("Please wait until the running scan or clean has finished."), QMessageBox::Ok);
        return;
    }
    // Taken once, before the question, and passed unchanged to the sequence below, so what runs is
    // what the user was asked about.
    const CleanAllSequence::Plan plan = m_sequence->plan();
    if (plan.isEmpty()) {
        QMessageBox::information(m_dialogParent, tr("Notice"), tr("No items selected"), QMessageBox::Ok);
        return;
    }
    // The file engines follow the pages' Recycle Bin switches.
    const bool junkToTrash = SettingKeys::isOn(SettingKeys::TrashJunk);
    const bool browserToTrash = SettingKeys::isOn(SettingKeys::TrashBrowser);
    if (SettingKeys::isOn(SettingKeys::ConfirmClean)) {
        QString question;
        // The warning that nothing can be undone appears only when neither engine uses the bin.
        // With junk to the bin and browser data deleted, the other text names each on its own
        // line.
        if (!junkToTrash && !browserToTrash) {
            // tr() fills %n from plan.items and picks the plural form; arg() then fills %1 with
            // the size.
            question = tr("Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?\n"
                          "This action cannot be undone!",
                          "", plan.items)
                           .arg(formatSize(plan.fileBytes));
        } else {
            question = tr("Clean %n selected item(s) (%1 of files and browser data)?", "", plan.items).arg(formatSize(plan.fileBytes))
                + QLatin1Char('\n') + disposalText(CleanAllSequence::Junk, junkToTrash) + QLatin1Char('\n')
                + disposalText(CleanAllSequence::Browser, browserToTrash);
        }
        const auto answer =
            QMessageBox::question(m_dialogParent, tr("Confirm Clean"), question, QMessageBox::Yes | QMessageBox::No);
        // Closing the box counts as No. Up to here no engine setting has been touched, so leaving
        // has nothing to undo.
        if (answer != QMessageBox::Yes)
            return;
    }

    // Set after the answer and before the start. showSummary() reads the disposal back from the
    // engines to word its lines. The registry engine is left out because it deals in entries, not
    // files.
    for (const auto& [slot, toTrash] : {std::pair{CleanAllSequence::Junk, junkToTrash}, std::pair{CleanAllSequence::Browser, browserToTrash}})
        if (CleanEngine* engine = m_sequence->engine(slot))
            engine->setDisposal(toTrash ? SafeDelete::Disposal::Trash : SafeDelete::Disposal::Delete);

    RegistryBackup::Destination backup;
    if (SettingKeys::isOn(SettingKeys::BackupRegistry))
        backup.folder = Identity::backupsDir();
    if (m_summary)
        m_summary->close();
    // Before the start: the first engine reports its progress at once.
    m_page->setCleaning(true);
    // A start that is turned down puts the page back to idle here; otherwise onFinished() does it.
    if (!m_sequence->start(plan, backup))
        m_page->setCleaning(false);
}

void CleanAllRunner::onProgress(int percent, CleanAllSequence::Slot slot)
{
    m_page->setCleanProgress(percent, phaseText(slot));
}

void CleanAllRunner::onFinished()
{
    // Idle look first, then the figures: setCleaning(false) leaves the gauge at the last cleaning
    // percentage, and setResults() replaces it. The signal goes out last, when the page is up to
    // date and the summary box is open.
    m_page->setCleaning(false);
    m_page->setResults(figures());
    showSummary();
    Q_EMIT finished();
}

void CleanAllRunner::showSummary()
{
    const CleanAllSequence::Summary& summary = m_sequence->summary();
    QStringList lines{tr("Cleaned %n item(s), freed %1", "", summary.cleaned).arg(formatSize(summary.freed))};
    if (summary.failed > 0)
        lines << tr("%n item(s) could not be removed.", "", summary.failed);
    int refused = 0;
    for (const CleanAllSequence::Part& part : summary.parts) {
        // The registry has its own lines further down, and a part that was skipped or ended in an
        // error gets no line about disposal.
        if (part.slot == CleanAllSequence::Registry || part.skipped || !part.error.isEmpty())
            continue;
        CleanEngine* engine = m_sequence->engine(part.slot);
        const bool toTrash = engine && engine->disposal() == SafeDelete::Disposal::Trash;
        lines << (toTrash ? tr("%1: %n moved to the Recycle Bin.", "", part.cleaned)
                          : tr("%1: %n deleted permanently.", "", part.cleaned))
                     .arg(engineName(part.slot));
        refused += engine ? int(engine->refusedItems().size()) : 0;
    }
    // No question here, inside an engine's signal: what the bin refused stays.
    if (refused > 0)
        lines << tr("%n file(s) the Recycle Bin did not take were left as they were.", "", refused);
    // Decides between the warning and the information icon; the loop below also sets it for a
    // skipped part or one with an error.
    bool problem = summary.failed > 0;
    QStringList skipped;
    for (const CleanAllSequence::Part& part : summary.parts) {
        if (part.skipped) {
            skipped << engineName(part.slot);
            problem = true;
        } else if (!part.error.isEmpty()) {
            lines << tr("The registry entries were not cleaned: %1").arg(part.error);
            problem = true;
        } else if (part.slot == CleanAllSequence::Registry && !summary.backupPath.isEmpty()) {
            lines << tr("Registry backup: %1").arg(QDir::toNativeSeparators(summary.backupPath));
        }
    }
    if (!skipped.isEmpty())
        lines << tr("Not cleaned because scanned again meanwhile: %1").arg(skipped.join(QStringLiteral(", ")));

    auto* box = new QMessageBox(problem ? QMessageBox::Warning : QMessageBox::Information, tr("Clean All"),
                                lines.join(QLatin1Char('\n')), QMessageBox::Ok, m_dialogParent);
    QStringList failures;
    // Single failures go into the box's expandable details, one path and reason per line, so a
    // long list does not swell the message itself.
    for (const CleanAllSequence::Part& part : summary.parts)
        for (const CleanEngine::Failure& failure : part.failures)
            failures << tr("%1: %2").arg(QDir::toNativeSeparators(failure.path), ItemDetailDialog::reasonText(failure.reason));
    if (!failures.isEmpty())
        box->setDetailedText(failures.join(QLatin1Char('\n')));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Lets the next start() close a summary still open. The box deletes itself on closing, and the
    // QPointer then turns null by itself.
    m_summary = box;
    // Not exec(): this runs inside an engine's signal.
    box->open();
}

QString CleanAllRunner::disposalText(CleanAllSequence::Slot slot, bool toTrash) const
{
    return (toTrash ? tr("%1: moved to the Recycle Bin") : tr("%1: deleted permanently")).arg(engineName(slot));
}

QString CleanAllRunner::phaseText(CleanAllSequence::Slot slot) const
{
    switch (slot) {
    case CleanAllSequence::Junk: return tr("Cleaning junk files...");
    case CleanAllSequence::Browser: return tr("Cleaning browser data...");
    default: return tr("Cleaning registry entries...");
    }
}

QString CleanAllRunner::engineName(CleanAllSequence::Slot slot) const
{
    switch (slot) {
    case CleanAllSequence::Junk: return tr("Junk Files");
    case CleanAllSequence::Browser: return tr("Browser Data");
    default: return tr("Registry Issues");
    }
}
