#include "gui/pages/basepage.h"

#include "gui/common/palette.h"
#include "gui/common/settingkeys.h"
#include "gui/common/statcard.h"
#include "gui/common/svgicon.h"
#include "gui/pages/categorywidget.h"
#include "gui/pages/progressdialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace {
// %1 is the background and %2 the text colour. The hover and disabled rules are appended as a
// separate string with its own %1 and %2, filled before the two are joined, so the numbers do not
// clash.
const char* const kButtonStyle =
    "QPushButton { background-color: %1; color: %2; border: none; border-radius: 10px; font-size: 14px; font-weight: 500; }";
}

BasePage::BasePage(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

BasePage::~BasePage()
{
    // The engine outlives the page; its signals must not reach a dying page.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
}

// The content gets the only stretch factor, so spare height goes to the list while the header and
// the bottom bar keep their own.
void BasePage::setupUi()
{
    m_pageLayout = new QVBoxLayout(this);
    m_pageLayout->setContentsMargins(24, 24, 24, 24);
    m_pageLayout->setSpacing(20);
    m_pageLayout->addWidget(createHeader());
    m_pageLayout->addWidget(createContent(), 1);
    m_pageLayout->addWidget(createBottomBar());
}

QWidget* BasePage::createHeader()
{
    m_header = new QWidget(this);
    auto* layout = new QHBoxLayout(m_header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    auto* texts = new QWidget(m_header);
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(4);
    m_titleLabel = new QLabel(tr("Cleanup Tool"), texts);
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 24px; font-weight: 600;").arg(QLatin1String(Palette::Text)));
    m_subtitleLabel = new QLabel(tr("Scan and clean up unnecessary files"), texts);
    m_subtitleLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px;").arg(QLatin1String(Palette::SecondaryText)));
    // A long translation takes a second line rather than the figure card's room.
    m_subtitleLabel->setWordWrap(true);
    textLayout->addWidget(m_titleLabel);
    textLayout->addWidget(m_subtitleLabel);
    layout->addWidget(texts, 1);

    m_statCard = new StatCard(tr("Cleanable"), QStringLiteral(":/icons/trash.svg"), m_header);
    m_statCard->setValue(QStringLiteral("--"));
    m_statCard->setMaximumWidth(240);
    layout->addWidget(m_statCard);
    return m_header;
}

QWidget* BasePage::createContent()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("contentScrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    m_contentWidget = new QWidget;
    m_contentWidget->setStyleSheet(QStringLiteral("background: transparent;"));
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setContentsMargins(0, 0, 16, 0);
    m_contentLayout->setSpacing(12);
    m_contentLayout->setAlignment(Qt::AlignTop);

    m_emptyState = new QWidget(m_contentWidget);
    auto* emptyLayout = new QVBoxLayout(m_emptyState);
    emptyLayout->setAlignment(Qt::AlignCenter);
    auto* glass = new SvgIconView({QStringLiteral(":/icons/search.svg"), QColor(QLatin1String(Palette::TertiaryText)), 48},
                                  QSize(64, 64), m_emptyState);
    m_emptyHint = new QLabel(m_emptyState);
    m_emptyHint->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(glass, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(m_emptyHint);
    showEmptyState();
    m_contentLayout->addWidget(m_emptyState);

    m_scrollArea->setWidget(m_contentWidget);
    return m_scrollArea;
}

QWidget* BasePage::createBottomBar()
{
    m_bottomBar = new QWidget(this);
    auto* layout = new QHBoxLayout(m_bottomBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_selectionLabel = new QLabel(tr("Selected: --"), m_bottomBar);
    m_selectionLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(m_selectionLabel);
    layout->addStretch();

    m_scanButton = new QPushButton(tr("Start Scanning"), m_bottomBar);
    m_scanButton->setObjectName(QStringLiteral("scanBtn"));
    m_scanButton->setFixedSize(120, 40);
    m_scanButton->setCursor(Qt::PointingHandCursor);
    m_scanButton->setStyleSheet(
        QLatin1String(kButtonStyle).arg(QLatin1String(Palette::Primary), QLatin1String(Palette::InverseText))
        + QStringLiteral("QPushButton:hover { background-color: %1; }"
                         "QPushButton:disabled { background-color: %2; }")
              .arg(QLatin1String(Palette::PrimaryDark), QLatin1String(Palette::Disabled)));
    connect(m_scanButton, &QPushButton::clicked, this, [this] { startScan(); });
    layout->addWidget(m_scanButton);

    m_cleanButton = new QPushButton(tr("Clean Now"), m_bottomBar);
    m_cleanButton->setObjectName(QStringLiteral("cleanBtn"));
    m_cleanButton->setFixedSize(120, 40);
    m_cleanButton->setCursor(Qt::PointingHandCursor);
    m_cleanButton->setStyleSheet(
        QLatin1String(kButtonStyle).arg(QLatin1String(Palette::Danger), QLatin1String(Palette::InverseText))
        + QStringLiteral("QPushButton:hover { background-color: %1; }"
                         "QPushButton:disabled { background-color: %2; }")
              .arg(QLatin1String(Palette::DangerDark), QLatin1String(Palette::Disabled)));
    // Off until a finished scan has something selected; enableButtonsAfterOperation() and
    // updateSelectionInfo() decide that.
    m_cleanButton->setEnabled(false);
    connect(m_cleanButton, &QPushButton::clicked, this, [this] { startClean(); });
    layout->addWidget(m_cleanButton);
    return m_bottomBar;
}

// Serves both as the idle hint and as the error display. An empty error restores the hint with its
// colour and single line, so a call without a message also wipes an earlier error.
void BasePage::showEmptyState(const QString& error)
{
    // Only an error, which can be long, wraps: the hint keeps one line.
    m_emptyHint->setWordWrap(!error.isEmpty());
    m_emptyHint->setText(error.isEmpty() ? tr("Click \"Start Scanning\" to find cleanable items") : error);
    m_emptyHint->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;")
                                   .arg(QLatin1String(error.isEmpty() ? Palette::TertiaryText : Palette::Danger)));
    m_emptyState->show();
}

// Accepts null, which leaves the page without an engine. The old connections go first, even when
// the same engine is set again; otherwise its signals would arrive twice and every slot would run
// twice.
void BasePage::setEngine(CleanEngine* engine)
{
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (!m_engine)
        return;
    connect(m_engine, &CleanEngine::scanProgress, this, &BasePage::onScanProgress);
    connect(m_engine, &CleanEngine::scanFinished, this, &BasePage::onScanFinished);
    connect(m_engine, &CleanEngine::cleanProgress, this, &BasePage::onCleanProgress);
    connect(m_engine, &CleanEngine::cleanFinished, this, &BasePage::onCleanFinished);
    connect(m_engine, &CleanEngine::errorOccurred, this, &BasePage::onEngineError);
    // A scan started elsewhere (the dashboard's combined scan) clears the
    // result the rows point into; the state change tells the page first.
    connect(m_engine, &CleanEngine::stateChanged, this, &BasePage::onEngineStateChanged);
}

// Names the categories the confirmation warns about. A ticked category with no selected item is
// left out, as nothing of it would be deleted. Needs an engine: startClean() calls it only after
// cleanAllowed() has checked for one.
QStringList BasePage::tickedHighRiskCategories() const
{
    QStringList names;
    for (const CleanCategory& category : m_engine->result().categories)
        if (category.selected && category.riskLevel >= RiskLevel::High && category.selectedCount() > 0)
            names << category.name;
    return names;
}

// An idle engine is not enough: the rows must also come from a finished scan. The flag drops in
// clearResults(), so an emptied list blocks cleaning even if the engine still holds a result.
bool BasePage::cleanAllowed() const
{
    return m_engine && !m_engine->isBusy() && m_showsFinishedScan;
}

void BasePage::discardProgressDialog()
{
    if (!m_progressDialog)
        return;
    m_progressDialog->close();
    // Deletion waits for the event loop, but the member is cleared at once, so slots running in
    // between already see no dialog.
    m_progressDialog->deleteLater();
    m_progressDialog = nullptr;
}

void BasePage::enableButtonsAfterOperation()
{
    // A cancelled clean keeps deleting until its next poll and then still
    // reports its end; until then nothing may start.
    if (m_cleanRunning)
        return;
    m_scanButton->setEnabled(true);
    // cleanAllowed() is false without an engine, so the result is read only when there is one.
    m_cleanButton->setEnabled(cleanAllowed() && m_engine->result().selectedCount() > 0);
}

// Keeps the flag and the widget state in step. Disabling the content widget disables the rows
// inside it, while the scroll area around it stays enabled, so a locked list can still be
// scrolled.
void BasePage::setContentLocked(bool locked)
{
    m_cleanRunning = locked;
    m_contentWidget->setEnabled(!locked);
}

// The rows are cleared before the engine starts, because a new scan replaces the records they
// point to. The dialog is created before the start too, so the first progress signal already finds
// it.
void BasePage::startScan()
{
    if (!m_engine || m_engine->isBusy())
        return;
    m_scanButton->setEnabled(false);
    m_cleanButton->setEnabled(false);
    discardProgressDialog();
    clearResults();
    showEmptyState();

    m_progressDialog = new ProgressDialog(ProgressDialog::Scan, this);
    connect(m_progressDialog, &ProgressDialog::cancelRequested, this, &BasePage::cancelOperation);
    m_progressDialog->show();
    m_engine->startScan();
}

// Checks in stages: a finished scan on an idle engine, at least one selected item, then the
// confirmation if that setting is on. With the setting off, the clean begins straight away.
void BasePage::startClean()
{
    if (!cleanAllowed())
        return;
    const int count = m_engine->result().selectedCount();
    if (count == 0) {
        QMessageBox::information(this, tr("Notice"), tr("No items selected"), QMessageBox::Ok);
        return;
    }
    if (SettingKeys::isOn(SettingKeys::ConfirmClean)) {
        QString question = cleansToTrash()
            ? tr("Move the %n selected item(s) to the Recycle Bin?", "", count)
            : tr("Are you sure you want to clean %n selected item(s)?\nThis action cannot be undone!", "", count);
        // Added to the question whether the items go to the bin or are deleted: two ticked high
        // risk categories A and B add the line "High risk: A, B" after a blank one.
        const QStringList risky = tickedHighRiskCategories();
        if (!risky.isEmpty())
            question += QStringLiteral("\n\n") + tr("High risk: %1").arg(risky.join(QStringLiteral(", ")));
        const auto answer = QMessageBox::question(this, tr("Confirm Clean"), question, QMessageBox::Yes | QMessageBox::No);
        // The question's event loop may have let a scan start meanwhile.
        if (answer != QMessageBox::Yes || m_engine->isBusy())
            return;
    }
    beginClean(true);
}

// With closePrevious false the earlier dialog is left as it is and the member simply moves on to
// the new one. The engine must be idle and hold a selection; the checks for that are in
// startClean(), not here.
void BasePage::beginClean(bool closePrevious)
{
    m_scanButton->setEnabled(false);
    m_cleanButton->setEnabled(false);
    if (closePrevious)
        discardProgressDialog();
    // The worker reads the flags while it deletes: no row may change them.
    setContentLocked(true);

    m_progressDialog = new ProgressDialog(ProgressDialog::Clean, this);
    connect(m_progressDialog, &ProgressDialog::cancelRequested, this, &BasePage::cancelOperation);
    m_progressDialog->show();
    // Set before the start, so the whole clean runs with the choice the setting gives at this
    // moment.
    m_engine->setDisposal(cleansToTrash() ? SafeDelete::Disposal::Trash : SafeDelete::Disposal::Delete);
    m_engine->startClean();
}

// After a cancelled scan the scan button comes back at once. After a cancelled clean
// m_cleanRunning is still set, so both buttons stay off until the engine reports the end. That end
// then finds no dialog, so onCleanFinished() skips the Recycle Bin question and the summary.
void BasePage::cancelOperation()
{
    if (m_engine)
        m_engine->cancel();
    if (m_progressDialog) {
        m_progressDialog->hide();
        m_progressDialog->close();
        delete m_progressDialog;
        m_progressDialog = nullptr;
    }
    enableButtonsAfterOperation();
}

void BasePage::onScanProgress(int current, int total, const QString& currentPath)
{
    // Progress that arrives after a cancel has no dialog left to show it and is dropped.
    if (!m_progressDialog)
        return;
    m_progressDialog->setProgress(current, total);
    m_progressDialog->setCurrentPath(currentPath);
}

void BasePage::onScanFinished(const ScanResult& result)
{
    // The rows need the engine's own records, which they point to and change, not this read-only
    // argument.
    Q_UNUSED(result);
    if (m_progressDialog) {
        m_progressDialog->hide();
        m_progressDialog->close();
        delete m_progressDialog;
        m_progressDialog = nullptr;
    }
    QCoreApplication::processEvents();
    // The event turn above may have started the next scan; its own end
    // builds the rows.
    if (!m_engine || m_engine->isBusy())
        return;
    displayResults();
    // Must follow displayResults(), which calls clearResults() and so resets the flag, and must
    // precede the two calls below, which enable the clean button only while it is set.
    m_showsFinishedScan = true;
    enableButtonsAfterOperation();
    updateSelectionInfo();
    Q_EMIT scanFinished();
}

void BasePage::displayResults()
{
    clearResults();
    if (!m_engine || m_engine->result().categories.isEmpty()) {
        showEmptyState();
        return;
    }
    m_emptyState->hide();
    // Taken by reference, since the row keeps the address: a copy would leave it pointing at a
    // dead loop variable, and its ticks would not reach the engine.
    for (CleanCategory& category : m_engine->result().categories) {
        // Made inside its final parent: reparenting styled widgets is costly.
        auto* row = new CategoryWidget(&category, m_contentWidget);
        row->setShowSize(m_showSize);
        connect(row, &CategoryWidget::checkStateChanged, this, &BasePage::updateSelectionInfo);
        m_rows.append(row);
        m_contentLayout->addWidget(row);
    }
    // Takes up the height left below the rows. It is a layout item without a widget, which
    // clearResults() removes as well.
    m_contentLayout->addStretch();
}

// Leaves the empty state as it is; callers that want it visible call showEmptyState() afterwards.
void BasePage::clearResults()
{
    // Deleted at once, not later: events already queued for a row must die
    // with it, since its record may be gone.
    m_showsFinishedScan = false;
    qDeleteAll(m_rows);
    m_rows.clear();
    // Deleting a row already takes it out of the layout, so this loop collects what is left. With
    // three rows there are five items: the empty state, the rows and the stretch. Two remain after
    // the rows are deleted, and the loop removes the stretch.
    while (m_contentLayout->count() > 1) {
        QLayoutItem* item = m_contentLayout->takeAt(m_contentLayout->count() - 1);
        delete item->widget();
        delete item;
    }
}

// Runs on every tick of a row and after a scan. The figures are read from the engine's result, not
// added up from the rows, so they match what a clean would take.
void BasePage::updateSelectionInfo()
{
    if (!m_engine)
        return;
    const qint64 size = m_engine->result().selectedSize();
    const int count = m_engine->result().selectedCount();
    m_statCard->setValue(statCardValue());
    if (m_showSize)
        m_selectionLabel->setText(tr("Selected: %n item(s), %1", "", count).arg(formatSize(size)));
    else
        m_selectionLabel->setText(tr("Selected: %n item(s)", "", count));
    m_cleanButton->setEnabled(count >= 1 && cleanAllowed());
}

void BasePage::onCleanProgress(int current, int total, qint64 cleanedSize)
{
    if (!m_progressDialog)
        return;
    m_progressDialog->setProgress(current, total);
    m_progressDialog->setCleanedSize(cleanedSize);
}

// A page without a setting key for the bin always deletes permanently. Both the wording of the
// confirmation and the disposal given to the engine come from here.
bool BasePage::cleansToTrash() const
{
    const QString key = trashSettingKey();
    return !key.isEmpty() && SettingKeys::isOn(key);
}

QList<CleanEngine::Failure> BasePage::reportedFailures() const
{
    if (!m_engine)
        return {};
    // Files the Recycle Bin refused and the user chose to keep are kept on
    // purpose; the question about them was the report.
    QSet<QString> kept;
    // Matched by path: if a, b and c failed and the bin refused b, only a and c are reported.
    for (const CleanItem& item : m_engine->refusedItems())
        kept.insert(item.path);
    QList<CleanEngine::Failure> failures;
    for (const CleanEngine::Failure& failure : m_engine->failures())
        if (!kept.contains(failure.path))
            failures << failure;
    return failures;
}

// Empty when nothing is left to report, so the caller can leave the line out.
QString BasePage::failureLine() const
{
    const int count = int(reportedFailures().size());
    return count > 0 ? tr("%n item(s) could not be removed.", "", count) : QString();
}

void BasePage::offerFailureDetails(ProgressDialog* dialog) const
{
    const QList<CleanEngine::Failure> failures = reportedFailures();
    if (dialog && !failures.isEmpty())
        dialog->addFailureDetailsButton(failures);
}

// Asks about refused files, writes the summary into the dialog, then returns the page to its
// unscanned look. The question runs an event loop in which the engine may become busy or the
// dialog may go, so both are checked again after it.
void BasePage::onCleanFinished(qint64 totalCleaned, int itemsCleaned)
{
    if (m_progressDialog) {
        const bool toTrash = m_engine && m_engine->disposal() == SafeDelete::Disposal::Trash;
        int deleted = 0;
        qint64 freed = 0;
        const int refused = m_engine ? int(m_engine->refusedItems().size()) : 0;
        // One question for the whole clean, never file by file.
        if (refused > 0
            && QMessageBox::question(this, tr("Recycle Bin"),
                                     tr("%n file(s) cannot go to the Recycle Bin. Delete them permanently?", "", refused),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes
            && m_engine && !m_engine->isBusy())
            deleted = m_engine->deleteRefused(&freed);
        // Files in the bin still take their room: only a deletion frees it.
        QString text;
        // With 10 items moved and 2 refused files then deleted, the text reads "Moved 10 item(s)"
        // with their size, and a second line gives the 2 deleted and the space they freed. A line
        // on failures follows if there are any.
        if (toTrash) {
            text = tr("Moved %n item(s) (%1) to the Recycle Bin.", "", itemsCleaned).arg(formatSize(totalCleaned));
            if (deleted > 0)
                text += QLatin1Char('\n') + tr("%n deleted permanently, freed %1.", "", deleted).arg(formatSize(freed));
        } else {
            text = tr("Cleaned %n item(s), freed %1", "", itemsCleaned).arg(formatSize(totalCleaned)) + QLatin1Char('\n')
                + tr("%n deleted permanently.", "", itemsCleaned);
        }
        const QString failed = failureLine();
        if (!failed.isEmpty())
            text += QLatin1Char('\n') + failed;
        if (m_progressDialog) {
            m_progressDialog->setFinished(true, text);
            offerFailureDetails(m_progressDialog);
        }
    }
    setContentLocked(false);
    // A scan may have started while the question was open; the button then stays off until that
    // scan ends.
    m_scanButton->setEnabled(!(m_engine && m_engine->isBusy()));
    // The result has been used up, so cleaning again takes a new scan.
    m_cleanButton->setEnabled(false);
    clearResults();
    showEmptyState();
    m_statCard->setValue(QStringLiteral("--"));
    m_selectionLabel->setText(tr("Selected: --"));
    Q_EMIT cleanFinished();
}

void BasePage::onEngineError(const QString& error)
{
    if (m_progressDialog)
        m_progressDialog->setFinished(false, error);
    // A failed scan leaves no rows; the list says why rather than look empty.
    if (!m_showsFinishedScan && m_rows.isEmpty())
        showEmptyState(error);
    // Unlocks first: enableButtonsAfterOperation() returns early while m_cleanRunning is set, and
    // the buttons would stay off. After a failed clean the rows are still there and can be used
    // again.
    setContentLocked(false);
    enableButtonsAfterOperation();
}

// Keeps the page in step with operations it did not start itself, as the engine can be driven from
// elsewhere too.
void BasePage::onEngineStateChanged(CleanEngine::State state)
{
    switch (state) {
    case CleanEngine::Scanning:
        // Also when the page started the scan itself: then nothing is left.
        clearResults();
        setContentLocked(false);
        showEmptyState();
        m_scanButton->setEnabled(false);
        m_cleanButton->setEnabled(false);
        break;
    case CleanEngine::Cleaning:
        // Locks the rows for a clean begun elsewhere as well; for the page's own clean this
        // repeats what beginClean() did.
        setContentLocked(true);
        m_scanButton->setEnabled(false);
        m_cleanButton->setEnabled(false);
        break;
    case CleanEngine::Cancelled:
        // The rows of a cancelled clean stay locked until its end arrives.
        enableButtonsAfterOperation();
        break;
    case CleanEngine::Error:
        setContentLocked(false);
        enableButtonsAfterOperation();
        break;
    case CleanEngine::Idle:
    // Nothing to do here: onScanFinished() and onCleanFinished() handle the end of an operation.
    case CleanEngine::Finished:
        break;
    }
}

QString BasePage::statCardValue() const
{
    if (!m_engine)
        return QStringLiteral("--");
    const ScanResult& result = m_engine->result();
    return m_showSize ? formatSize(result.selectedSize()) : tr("%n item(s)", "", result.selectedCount());

}

void BasePage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising the window. The page has
    // not been left then, so the dialog stays as it is.
    if (!m_progressDialog || event->spontaneous())
        return;
    // A result the user has seen or left behind closes; a running operation's
    // dialog comes back with the page, still able to cancel it.
    if (m_progressDialog->isFinished()) {
        discardProgressDialog();
    } else if (m_progressDialog->isVisible()) {
        m_progressDialog->hide();
        // Set only for a dialog that was visible, so showEvent() does not bring up one that was
        // hidden for another reason.
        m_dialogHiddenWithPage = true;
    }
}

void BasePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A clean that ended while the page was hidden kept its dialog, so its summary appears now. A
    // finished scan has deleted its dialog, and only the flag is reset.
    if (m_progressDialog && m_dialogHiddenWithPage)
        m_progressDialog->show();
    m_dialogHiddenWithPage = false;
}

// The choice is also kept for rows built later, which get it in displayResults(). The labels are
// refreshed at once, since they switch between size and count too.
void BasePage::setShowSize(bool show)
{
    m_showSize = show;
    for (CategoryWidget* row : std::as_const(m_rows))
        row->setShowSize(show);
    updateSelectionInfo();
}
