#include "gui/dashboard/cleanallrunner.h"

#include "gui/common/appservices.h"
#include "core/identity.h"
#include "core/logger.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "gui/dashboard/dashboardpage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace {
constexpr int kJunk = 0;
constexpr int kBrowser = 1;
constexpr int kRegistry = 2;

bool isBusy(const CleanEngine* engine)
{
    const CleanEngine::State state = engine->state();
    return state == CleanEngine::Scanning || state == CleanEngine::Cleaning;
}

bool settingOn(const char* key)
{
    QSettings* settings = AppServices::instance()->settings();
    return settings ? settings->value(QLatin1String(key), true).toBool() : true;
}
} // namespace

std::array<CleanEngine*, 3> dashboardEngines()
{
    AppServices* app = AppServices::instance();
    return {app->junkCleaner(), app->browserCleaner(), app->registryCleaner()};
}

CleanAllRunner::CleanAllRunner(DashboardPage* page, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_page(page)
    , m_dialogParent(dialogParent)
{
    const auto engines = dashboardEngines();
    for (int slot = 0; slot < int(engines.size()); ++slot) {
        m_watch[slot].engine = engines[slot];
        if (engines[slot])
            connect(engines[slot], &CleanEngine::stateChanged, this,
                    [this, slot](CleanEngine::State state) { onStateChanged(slot, state); });
    }
}

void CleanAllRunner::onStateChanged(int slot, CleanEngine::State state)
{
    Watch& watch = m_watch[slot];
    switch (state) {
    case CleanEngine::Scanning:
        watch.scanning = true;
        watch.holdsScan = false;
        ++watch.scans;
        break;
    case CleanEngine::Cleaning:
        watch.scanning = false;
        break;
    case CleanEngine::Finished:
        watch.holdsScan = watch.scanning;
        watch.scanning = false;
        break;
    case CleanEngine::Cancelled:
        // A cancelled scan left a partial result, a cancelled clean a
        // partly deleted one.
        watch.holdsScan = false;
        watch.scanning = false;
        break;
    case CleanEngine::Error:
        // Only a clean that deleted nothing ends so; the result stands.
        watch.scanning = false;
        break;
    case CleanEngine::Idle:
        break;
    }
}

bool CleanAllRunner::holdsScan(const CleanEngine* engine) const
{
    for (const Watch& watch : m_watch)
        if (watch.engine && watch.engine == engine)
            return watch.holdsScan;
    return false;
}

QString CleanAllRunner::backupFilePath(const QDateTime& time)
{
    const QString stem = Identity::backupsDir() + QStringLiteral("/registry_backup_")
                         + time.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString path = stem + QStringLiteral(".reg");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.reg").arg(n);
    return path;
}

void CleanAllRunner::start()
{
    if (m_running)
        return;
    for (const Watch& watch : m_watch) {
        if (watch.engine && isBusy(watch.engine)) {
            QMessageBox::information(m_dialogParent, tr("Notice"),
                                     tr("Please wait until the running scan or clean has finished."), QMessageBox::Ok);
            return;
        }
    }

    QList<Job> jobs;
    int total = 0;
    qint64 fileSize = 0;
    for (int slot = 0; slot < int(m_watch.size()); ++slot) {
        const Watch& watch = m_watch[slot];
        if (!watch.engine || !watch.holdsScan)
            continue;
        const int selected = watch.engine->result().selectedCount();
        if (selected == 0)
            continue;
        Job job;
        job.slot = slot;
        job.selected = selected;
        job.scansAtStart = watch.scans;
        jobs.append(job);
        total += selected;
        if (slot != kRegistry)
            fileSize += watch.engine->result().selectedSize();
    }
    if (jobs.isEmpty()) {
        QMessageBox::information(m_dialogParent, tr("Notice"), tr("No items selected"), QMessageBox::Ok);
        return;
    }
    if (settingOn("clean/confirmClean")) {
        const auto answer = QMessageBox::question(
            m_dialogParent, tr("Confirm Clean"),
            tr("Are you sure you want to clean %1 selected items (%2 of files and browser data)?\n"
               "This action cannot be undone!")
                .arg(total)
                .arg(formatSize(fileSize)),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }

    m_backupPath.clear();
    if (jobs.last().slot == kRegistry && settingOn("clean/backupRegistry")) {
        QDir().mkpath(Identity::backupsDir());
        m_backupPath = backupFilePath(QDateTime::currentDateTime());
    }

    Logger::instance()->info(QStringLiteral("Dashboard clean of %1 items started").arg(total));
    m_jobs = jobs;
    m_total = total;
    m_current = -1;
    m_done = 0;
    m_freed = 0;
    m_cleaned = 0;
    m_failed = 0;
    m_running = true;
    if (m_summary)
        m_summary->close();
    m_page->setCleaning(true);
    startNext();
}

void CleanAllRunner::startNext()
{
    while (++m_current < m_jobs.size()) {
        Job& job = m_jobs[m_current];
        const Watch& watch = m_watch[job.slot];
        // Scanned again while waiting its turn: what was confirmed is gone,
        // and the new result was never shown for ticking.
        if (watch.scans != job.scansAtStart || !watch.holdsScan || isBusy(watch.engine)) {
            job.skipped = true;
            m_done += job.selected;
            if (job.slot == kRegistry)
                m_backupPath.clear();
            Logger::instance()->warning(
                QStringLiteral("Dashboard clean skipped an engine that was rescanned or busy: %1")
                    .arg(QString::fromLatin1(watch.engine->metaObject()->className())));
            continue;
        }
        CleanEngine* engine = watch.engine;
        m_jobConnections = {
            connect(engine, &CleanEngine::cleanProgress, this,
                    [this](int current, int, qint64) { onProgress(current); }),
            connect(engine, &CleanEngine::cleanFinished, this, &CleanAllRunner::onJobFinished),
            connect(engine, &CleanEngine::errorOccurred, this, &CleanAllRunner::onJobError),
        };
        // Right before the clean: the registry page sets its own choice there.
        if (job.slot == kRegistry)
            qobject_cast<RegistryCleaner*>(engine)->setBackupPath(m_backupPath);
        m_page->setCleanProgress(overallPercent(0), phaseText(job.slot));
        engine->startClean();
        return;
    }
    finish();
}

int CleanAllRunner::overallPercent(int currentInJob) const
{
    if (m_total <= 0)
        return 100;
    return int(qBound(qint64(0), qint64(m_done + currentInJob) * 100 / m_total, qint64(100)));
}

void CleanAllRunner::onProgress(int current)
{
    if (m_current < 0 || m_current >= m_jobs.size())
        return;
    m_page->setCleanProgress(overallPercent(current), phaseText(m_jobs.at(m_current).slot));
}

void CleanAllRunner::onJobFinished(qint64 freed, int cleaned)
{
    const Job& job = m_jobs.at(m_current);
    m_freed += freed;
    m_cleaned += cleaned;
    m_failed += qMax(0, job.selected - cleaned);
    endJob();
}

void CleanAllRunner::onJobError(const QString& error)
{
    Job& job = m_jobs[m_current];
    job.error = error;
    if (job.slot == kRegistry)
        m_backupPath.clear();
    endJob();
}

void CleanAllRunner::endJob()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_jobConnections))
        disconnect(connection);
    m_jobConnections.clear();
    m_done += m_jobs.at(m_current).selected;
    startNext();
}

void CleanAllRunner::finish()
{
    m_running = false;
    m_page->setCleaning(false);
    // What is left to clean: a cleaned result still lists what it deleted.
    const auto figure = [this](int slot, bool count) -> qint64 {
        const Watch& watch = m_watch[slot];
        if (!watch.engine || !watch.holdsScan)
            return 0;
        return count ? watch.engine->result().totalCount() : watch.engine->result().totalSize();
    };
    m_page->setResults(figure(kJunk, false), figure(kBrowser, false), int(figure(kRegistry, true)));
    Logger::instance()->info(QStringLiteral("Dashboard clean finished. Cleaned %1 items, %2. Failed: %3 items")
                                 .arg(m_cleaned)
                                 .arg(formatSize(m_freed))
                                 .arg(m_failed));
    showSummary();
    Q_EMIT finished();
}

void CleanAllRunner::showSummary()
{
    QStringList lines{tr("Cleaned %1 items, freed %2").arg(m_cleaned).arg(formatSize(m_freed))};
    if (m_failed > 0)
        lines << tr("%1 items could not be removed.").arg(m_failed);
    bool problem = m_failed > 0;
    QStringList skipped;
    for (const Job& job : std::as_const(m_jobs)) {
        if (job.skipped) {
            skipped << engineName(job.slot);
            problem = true;
        } else if (!job.error.isEmpty()) {
            lines << tr("The registry entries were not cleaned: %1").arg(job.error);
            problem = true;
        } else if (job.slot == kRegistry && !m_backupPath.isEmpty()) {
            lines << tr("Registry backup: %1").arg(QDir::toNativeSeparators(m_backupPath));
        }
    }
    if (!skipped.isEmpty())
        lines << tr("Not cleaned because scanned again meanwhile: %1").arg(skipped.join(QStringLiteral(", ")));

    auto* box = new QMessageBox(problem ? QMessageBox::Warning : QMessageBox::Information, tr("Clean All"),
                                lines.join(QLatin1Char('\n')), QMessageBox::Ok, m_dialogParent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_summary = box;
    // Not exec(): this runs inside an engine's signal.
    box->open();
}

QString CleanAllRunner::phaseText(int slot) const
{
    switch (slot) {
    case kJunk:
        return tr("Cleaning junk files...");
    case kBrowser:
        return tr("Cleaning browser data...");
    default:
        return tr("Cleaning registry entries...");
    }
}

QString CleanAllRunner::engineName(int slot) const
{
    switch (slot) {
    case kJunk:
        return tr("Junk Files");
    case kBrowser:
        return tr("Browser Data");
    default:
        return tr("Registry Issues");
    }
}
