/*
 * Lets the user pick drives and a minimum size, has a LargeFileScanner search them, and shows the
 * files found as checkable cards, a map and one bar per file type. The setup and results screens
 * share a stacked widget: onStartScan passes the choices to the scanner, whose signals open, feed
 * and close the progress dialog, and showResults fills the model and switches screens. The list,
 * the map and the bars are all fed from the model's rows. The number and size of the selected
 * files are running totals kept beside the model's check marks, so code that drops rows has to
 * correct them itself. Menu slots learn which file they act on from a property of the action that
 * called them.
 */
#include "gui/largefiles/largefilepage.h"

#include "gui/common/settingkeys.h"
#include "gui/common/dialogfit.h"

#include "gui/common/filemanager.h"
#include "core/platform.h"
#include "gui/largefiles/scanprogressdialog.h"
#include "gui/common/palette.h"
#include "gui/common/svgicon.h"
#include "gui/common/textelide.h"

#include "engine/scanresult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include <utility>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString colour(const char* paletteColour)
{
    return QLatin1String(paletteColour);
}

// A value of -1 in bytes marks the entry that asks for a number instead of holding one.
struct SizeChoice
{
    const char* text;
    qint64 bytes;
};

// The texts are only marked for translation here and go through tr() when the combo box is filled,
// since a static table is built before a translator can be in place. Sizes count 1048576 bytes to
// the megabyte, so 100 MB is 104857600.
const SizeChoice kSizeChoices[] = {
    {QT_TRANSLATE_NOOP("LargeFilePage", "50 MB"), 52428800},
    {QT_TRANSLATE_NOOP("LargeFilePage", "100 MB"), 104857600},
    {QT_TRANSLATE_NOOP("LargeFilePage", "200 MB"), 209715200},
    {QT_TRANSLATE_NOOP("LargeFilePage", "500 MB"), 524288000},
    {QT_TRANSLATE_NOOP("LargeFilePage", "1 GB"), 1073741824},
    {QT_TRANSLATE_NOOP("LargeFilePage", "Custom..."), -1},
};

// Row 1 of the table is 100 MB, the same size as kDefaultMinSize below. Moving rows or changing
// one of the two means changing the other.
constexpr int kDefaultSizeIndex = 1;
constexpr qint64 kDefaultMinSize = 104857600;

// The drive letter with its colon on Windows. Elsewhere volumes have no
// letter: the last folder of the mount point stands in, short enough for
// the card's top row (the whole path is the tooltip).
QString driveLabel(const QString& rootPath)
{
#ifdef Q_OS_WIN
    // "C:/" gives "C:".
    return rootPath.left(2);
#else
    // "/media/usb" gives "usb". The root "/" has no last part, so its first two characters, here
    // just "/", are used.
    const QString last = QFileInfo(rootPath).fileName();
    return last.isEmpty() ? rootPath.left(2) : elideMiddle(last, 6, 4, 0);
#endif
}

} // namespace

LargeFilePage::LargeFilePage(QWidget* parent)
    : QWidget(parent)
{
    // Parented to the page, so the scanner lives as long as the slots it calls.
    m_scanner = new LargeFileScanner(this);
    connect(m_scanner, &LargeFileScanner::scanStarted, this, &LargeFilePage::onScanStarted);
    connect(m_scanner, &LargeFileScanner::scanProgress, this, &LargeFilePage::onScanProgress);
    connect(m_scanner, &LargeFileScanner::scanFinished, this, &LargeFilePage::onScanFinished);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stackedWidget = new QStackedWidget(this);
    layout->addWidget(m_stackedWidget);

    // Both builders make their screen without a parent. The addWidget calls below hand the screens
    // to the stack, which owns them from then on.
    buildSetupScreen();
    buildResultsScreen();
    m_stackedWidget->addWidget(m_setupPage);
    m_stackedWidget->addWidget(m_resultPage);
    m_stackedWidget->setCurrentWidget(m_setupPage);
}

QString LargeFilePage::shortenedDriveName(const QString& name)
{
    return elideMiddle(name, 10, 8, 0);
}

// The bounds belong to the lower step: 70 is still Primary, 71 to 90 are Warning, and 91 upwards
// is Danger.
QString LargeFilePage::usageColour(int percent)
{
    if (percent <= 70)
        return colour(Palette::Primary);
    if (percent <= 90)
        return colour(Palette::Warning);
    return colour(Palette::Danger);
}

void LargeFilePage::buildSetupScreen()
{
    m_setupPage = new QWidget;
    auto* layout = new QVBoxLayout(m_setupPage);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);

    auto* title = new QLabel(tr("Find Large Files"), m_setupPage);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700; color: %1;").arg(colour(Palette::Text)));
    auto* subtitle = new QLabel(tr("Scan and clean files that take up a lot of disk space"), m_setupPage);
    subtitle->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(colour(Palette::SecondaryText)));
    auto* heading = new QLabel(tr("Select Scan Location"), m_setupPage);
    heading->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600; color: %1;").arg(colour(Palette::Text)));
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(10);
    layout->addWidget(heading);

    // Set before addDriveCards runs, because createDriveCard takes m_drivesWidget as the parent of
    // each card and not the panel passed along.
    m_drivesWidget = new QWidget(m_setupPage);
    m_drivesWidget->setObjectName(QStringLiteral("drivesPanel"));
    addDriveCards(m_drivesWidget);
    layout->addWidget(m_drivesWidget);

    layout->addSpacing(10);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(12);
    auto* sizeLabel = new QLabel(tr("Minimum File Size:"), m_setupPage);
    sizeLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(colour(Palette::SecondaryText)));
    m_sizeCombo = new QComboBox(m_setupPage);
    m_sizeCombo->setFixedHeight(36);
    m_sizeCombo->setStyleSheet(
        QStringLiteral("QComboBox {  background-color: %1;  border: 1px solid %2;  border-radius: 8px;"
                       "  padding: 0 12px;  font-size: 13px;}QComboBox:hover { border-color: %3; }"
                       "QComboBox::drop-down { border: none; width: 24px; }")
            .arg(colour(Palette::Card), colour(Palette::Border), colour(Palette::Primary)));
    for (const SizeChoice& choice : kSizeChoices)
        m_sizeCombo->addItem(tr(choice.text), QVariant::fromValue<qint64>(choice.bytes));
    // Chosen before the connect below, so filling and presetting the box does not run
    // onSizeComboChanged.
    m_sizeCombo->setCurrentIndex(kDefaultSizeIndex);
    // As wide as its longest choice in the chosen language.
    m_sizeCombo->ensurePolished();
    // The style sheet's font and padding count in the size hint once the widget is polished, hence
    // the call before this one. 140 is the least width.
    m_sizeCombo->setFixedWidth(qMax(140, m_sizeCombo->sizeHint().width()));
    connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, &LargeFilePage::onSizeComboChanged);
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(m_sizeCombo);
    sizeRow->addStretch();
    layout->addLayout(sizeRow);

    layout->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    m_startBtn = new QPushButton(tr("Start Scan"), m_setupPage);
    setSvgButtonIcon(m_startBtn, {QStringLiteral(":/icons/search.svg"), QColor(QLatin1String(Palette::InverseText)), 18});
    // At least the designed size; wider where the language's label needs it.
    m_startBtn->setMinimumWidth(140);
    m_startBtn->setFixedHeight(48);
    m_startBtn->setCursor(Qt::PointingHandCursor);
    m_startBtn->setStyleSheet(
        QStringLiteral(
            "QPushButton {  background-color: %1;  color: %2;  border: none;  border-radius: 12px;"
            "  padding: 0 16px;  font-size: 16px;  font-weight: 600;}QPushButton:hover { background-color: %3; }")
            .arg(colour(Palette::Primary), colour(Palette::InverseText), colour(Palette::PrimaryDark)));
    connect(m_startBtn, &QPushButton::clicked, this, &LargeFilePage::onStartScan);
    bottom->addWidget(m_startBtn);
    layout->addLayout(bottom);
}

// Runs while the setup screen is built, so the cards show the volumes and their free space as they
// were at that moment.
void LargeFilePage::addDriveCards(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    int placed = 0;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        // Drives without a medium are not ready, and some system mounts report a total of 0 bytes.
        // Neither has anything to scan, and a total of 0 gives no usage to show.
        if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() == 0)
            continue;
        const QString root = volume.rootPath();
        const QString name = volume.displayName().isEmpty() ? tr("Local Disk") : volume.displayName();
        // A root shorter than two characters, such as "/", is taken as fixed without asking the
        // platform.
        const bool removable = root.size() >= 2 && Platform::isRemovableDrive(root);
        // Four cards to a row: the sixth card, with placed at 5, lands in row 1, column 1. The
        // counter moves on for cards and not for volumes, so a skipped volume leaves no hole.
        grid->addWidget(createDriveCard(root, name, volume.bytesTotal(), volume.bytesFree(), removable), placed / 4, placed % 4);
        ++placed;
    }
    // Column 4 holds no card. It takes the spare width, which keeps the cards together on the left
    // instead of spread over the panel.
    grid->setColumnStretch(4, 1);
}

// Besides building the card, this registers its check box under the root path in
// m_driveCheckboxes, which is where onStartScan reads the choice.
QWidget* LargeFilePage::createDriveCard(const QString& rootPath, const QString& displayName, qint64 bytesTotal, qint64 bytesFree, bool removable)
{
    auto* card = new QWidget(m_drivesWidget);
    // The name does two jobs: the style sheet's selectors bind to it, and eventFilter recognises a
    // card by it. Renaming it in one place breaks the others.
    card->setObjectName(QStringLiteral("driveCard"));
    card->setCursor(Qt::PointingHandCursor);
    card->setAttribute(Qt::WA_StyledBackground);
    // The border is tied to the card's name because a style without a selector would be inherited
    // by the labels, the check box and the bar inside.
    card->setStyleSheet(
        QStringLiteral("QWidget#driveCard {  background-color: %1;  border: 2px solid %2;  border-radius: 12px;}"
                       "QWidget#driveCard QLabel {  border: none;  background: transparent;}"
                       "QWidget#driveCard QCheckBox {  border: none;  background: transparent;}"
                       "QWidget#driveCard QProgressBar {  border: none;}")
            .arg(colour(Palette::Card), colour(Palette::Border)));
    // Makes the whole card a click target, not just its small check box.
    card->installEventFilter(this);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* checkBox = new QCheckBox(card);
    m_driveCheckboxes.insert(rootPath, checkBox);
    // Lets eventFilter get from the card to its check box without knowing the drive's path. It is
    // stored as a QObject pointer, a type QVariant knows without registration, and cast back
    // there.
    card->setProperty("checkBox", QVariant::fromValue<QObject*>(checkBox));
    auto* symbol = new QLabel(removable ? QStringLiteral("\U0001F50C") : QStringLiteral("\U0001F4BE"), card);
    symbol->setStyleSheet(QStringLiteral("font-size: 16px;"));
    auto* letter = new QLabel(driveLabel(rootPath), card);
    letter->setObjectName(QStringLiteral("driveLetter"));
    letter->setToolTip(rootPath);
    letter->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;").arg(colour(Palette::Text)));
    top->addWidget(checkBox);
    top->addWidget(symbol);
    top->addWidget(letter);
    top->addStretch();
    layout->addLayout(top);

    QString shownName = shortenedDriveName(displayName);
    QString tip = displayName;
    // The marks are added after the name was shortened, so a long name cannot push them out. The
    // tooltip keeps the full name.
    if (removable) {
        shownName += tr(" 📱");
        tip += tr(" (Removable)");
    }
    auto* name = new QLabel(shownName, card);
    name->setObjectName(QStringLiteral("driveName"));
    name->setToolTip(tip);
    name->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(colour(Palette::SecondaryText)));
    layout->addWidget(name);

    const qint64 used = bytesTotal - bytesFree;
    auto* sizes = new QLabel(QStringLiteral("%1/%2").arg(formatSize(used), formatSize(bytesTotal)), card);
    sizes->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(colour(Palette::TertiaryText)));
    layout->addWidget(sizes);

    // Multiplying before dividing keeps the fraction: 3 of 4 GB used gives 300 / 4 = 75, while 3 /
    // 4 in whole numbers would be 0. The result is cut, not rounded, and a total of 0 counts as 0
    // percent.
    const int percent = bytesTotal > 0 ? int(used * 100 / bytesTotal) : 0;
    auto* bar = new QProgressBar(card);
    bar->setRange(0, 100);
    bar->setValue(percent);
    bar->setFixedHeight(4);
    bar->setTextVisible(false);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background-color: %1; border: none; border-radius: 2px; }"
                                      "QProgressBar::chunk { background-color: %2; border-radius: 2px; }")
                           .arg(colour(Palette::Track), usageColour(percent)));
    layout->addWidget(bar);
    // Large drives and wide fonts make the figures longer than the card.
    fixSizeToContents(card, QSize(140, 110));
    return card;
}

// The labels and the bar leave mouse events to their parent, so a release over them arrives here
// as the card's own. The check box handles its own left clicks, which therefore do not toggle it a
// second time here.
bool LargeFilePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("driveCard")) {
        if (auto* checkBox = qobject_cast<QCheckBox*>(watched->property("checkBox").value<QObject*>()))
            checkBox->toggle();
        // The release ends here and does not travel on to the widgets behind the card.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LargeFilePage::buildResultsScreen()
{
    m_resultPage = new QWidget;
    auto* layout = new QVBoxLayout(m_resultPage);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_resultTitle = new QLabel(tr("Scan Results"), m_resultPage);
    m_resultTitle->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700; color: %1;").arg(colour(Palette::Text)));
    m_resultSummary = new QLabel(tr("Found 0 large files, total 0 B"), m_resultPage);
    m_resultSummary->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(colour(Palette::SecondaryText)));
    titles->addWidget(m_resultTitle);
    titles->addWidget(m_resultSummary);
    header->addLayout(titles);
    header->addStretch();
    const QString toggleStyle =
        QStringLiteral(
            "QPushButton {  background-color: %1;  color: %2;  border: none;  padding: 6px 16px;  font-size: 13px;}"
            "QPushButton:checked {  background-color: %3;  color: %4;}")
            .arg(colour(Palette::LightFill), colour(Palette::Text), colour(Palette::Primary),
                 colour(Palette::InverseText));
    m_listBtn = new QPushButton(tr("List"), m_resultPage);
    m_listBtn->setObjectName(QStringLiteral("listViewButton"));
    m_mapBtn = new QPushButton(tr("Map"), m_resultPage);
    m_mapBtn->setObjectName(QStringLiteral("mapViewButton"));
    for (QPushButton* toggle : {m_listBtn, m_mapBtn}) {
        toggle->setCheckable(true);
        // Buttons with this flag under the same parent form one group: checking one unchecks the
        // other, and a click cannot uncheck the one that is on. Another such button placed
        // directly on m_resultPage would join the group.
        toggle->setAutoExclusive(true);
        toggle->setCursor(Qt::PointingHandCursor);
        toggle->setStyleSheet(toggleStyle);
        header->addWidget(toggle);
    }
    header->setSpacing(0);
    m_listBtn->setChecked(true);
    // One connection serves both buttons. Checking List unchecks Map, which then emits
    // toggled(false).
    connect(m_mapBtn, &QPushButton::toggled, this, &LargeFilePage::showMap);
    layout->addLayout(header);

    // The breakdown by type: a bar per type found, which narrows the list.
    m_breakdown = new QWidget(m_resultPage);
    m_breakdown->setObjectName(QStringLiteral("typeBreakdown"));
    auto* bars = new QGridLayout(m_breakdown);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(8);
    for (const QString& type : FileTypes::all()) {
        auto* bar = new TypeBar(type, m_breakdown);
        m_typeBars.insert(type, bar);
        // A bar switched on becomes the filter. A bar switched off clears the filter only if it
        // was the current one, so an "off" from another bar cannot undo a newer choice. The type
        // is captured by value because the loop variable is gone by the time of a click.
        connect(bar, &TypeBar::toggled, this, [this, type](bool on) {
            if (on)
                setTypeFilter(type);
            else if (m_typeFilter == type)
                setTypeFilter(QString());
        });
    }
    layout->addWidget(m_breakdown);

    // Thousands of files are usual here, so the cards are painted by a
    // delegate instead of being widgets of their own.
    m_fileModel = new FileCardModel(this);
    // Keeps the running totals in step with marks set by hand. Rows that are removed do not come
    // through here.
    connect(m_fileModel, &FileCardModel::checkToggled, this, &LargeFilePage::onFileCheckChanged);
    m_resultView = new FileCardView(m_resultPage);
    m_resultView->setObjectName(QStringLiteral("resultsView"));
    m_resultView->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    m_resultView->setModel(m_fileModel);
    connect(m_resultView, &QWidget::customContextMenuRequested, this, &LargeFilePage::showFileContextMenu);
    m_mapPanel = new SpaceMapPanel(m_resultPage);
    connect(m_mapPanel->map(), &SpaceMap::contextMenuRequested, this, &LargeFilePage::onMapContextMenu);
    m_viewStack = new QStackedWidget(m_resultPage);
    m_viewStack->addWidget(m_resultView);
    m_viewStack->addWidget(m_mapPanel);
    layout->addWidget(m_viewStack, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    m_backBtn = new QPushButton(tr("Back"), m_resultPage);
    setSvgButtonIcon(m_backBtn, {QStringLiteral(":/icons/chevron-left.svg"), QColor(QLatin1String(Palette::Text)), 16});
    m_backBtn->setMinimumWidth(80);
    m_backBtn->setFixedHeight(40);
    m_backBtn->setCursor(Qt::PointingHandCursor);
    m_backBtn->setStyleSheet(
        QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;  border-radius: 10px;"
                       "  padding: 0 16px;  font-size: 14px;}QPushButton:hover { background-color: %3; }")
            .arg(colour(Palette::LightFill), colour(Palette::Text), colour(Palette::LightFillHover)));
    connect(m_backBtn, &QPushButton::clicked, this, &LargeFilePage::onBackClicked);
    m_selectedInfo = new QLabel(tr("Selected: 0 files (0 B)"), m_resultPage);
    m_selectedInfo->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(colour(Palette::SecondaryText)));
    m_deleteBtn = new QPushButton(tr("Delete Selected"), m_resultPage);
    setSvgButtonIcon(m_deleteBtn, {QStringLiteral(":/icons/trash.svg"), QColor(QLatin1String(Palette::DangerText)), 16});
    m_deleteBtn->setFixedHeight(40);
    m_deleteBtn->setCursor(Qt::PointingHandCursor);
    // Nothing is checked yet. updateSelectedInfo switches the button from here on.
    m_deleteBtn->setEnabled(false);
    m_deleteBtn->setStyleSheet(
        QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;  border-radius: 10px;"
                       "  padding: 0 16px;  font-size: 14px;  font-weight: 500;}QPushButton:hover { background-color: %3; }"
                       "QPushButton:disabled { background-color: %4; color: %5; }")
            .arg(colour(Palette::DangerFill), colour(Palette::DangerText), colour(Palette::DangerHover),
                 colour(Palette::LightFill), colour(Palette::TertiaryText)));
    m_deleteBtn->setMinimumWidth(120);
    connect(m_deleteBtn, &QPushButton::clicked, this, &LargeFilePage::onDeleteSelected);
    bottom->addWidget(m_backBtn);
    bottom->addStretch();
    bottom->addWidget(m_selectedInfo);
    bottom->addWidget(m_deleteBtn);
    layout->addLayout(bottom);
}

// Lets fixed sizes pass untouched, since onStartScan reads them from the box itself, and asks for
// a number when the entry chosen still holds -1.
void LargeFilePage::onSizeComboChanged(int index)
{
    if (m_sizeCombo->itemData(index).toLongLong() != -1)
        return;
    bool accepted = false;
    // Starts at 100 and accepts 1 to 10240 in steps of 10.
    const int megabytes = QInputDialog::getInt(this, tr("Custom File Size"), tr("Enter minimum file size (MB):"), 100, 1, 10240, 10, &accepted);
    // Without the block, putting the index back below would call this slot again from within
    // itself.
    m_sizeCombo->blockSignals(true);
    if (accepted) {
        // Widened before multiplying: as an int, the product would overflow from 2048 MB on. 250
        // MB gives 262144000 bytes.
        m_customMinSize = qint64(megabytes) * 1048576;
        m_sizeCombo->setItemText(index, tr("%1 MB").arg(megabytes));
        // The entry now carries a real size in place of -1, so choosing it later uses that size
        // without asking again.
        m_sizeCombo->setItemData(index, QVariant::fromValue<qint64>(m_customMinSize));
    } else {
        // Cancelling returns to 100 MB, so the entry without a size does not stay selected.
        m_sizeCombo->setCurrentIndex(kDefaultSizeIndex);
    }
    m_sizeCombo->blockSignals(false);
}

void LargeFilePage::onStartScan()
{
    QStringList paths;
    // The keys are the root paths, so they can go to the scanner as they are.
    for (auto it = m_driveCheckboxes.cbegin(); it != m_driveCheckboxes.cend(); ++it) {
        if (it.value()->isChecked())
            paths.append(it.key());
    }
    if (paths.isEmpty()) {
        QMessageBox::warning(this, tr("Tip"), tr("Please select at least one drive to scan."), QMessageBox::Ok);
        return;
    }
    qint64 minimum = m_sizeCombo->currentData().toLongLong();
    // Catches an entry that still holds -1, and a box without a current entry, whose data reads as
    // 0.
    if (minimum < 1)
        minimum = kDefaultMinSize;
    // The scanner gets its paths and limit before startScan, which takes no arguments of its own.
    m_scanner->setScanPaths(paths);
    m_scanner->setMinSize(minimum);
    m_scanner->startScan();
}

void LargeFilePage::onScanStarted()
{
    // A dialog left from an earlier scan goes first, so two never stand side by side.
    delete m_progressDialog;
    m_progressDialog = new ScanProgressDialog(this);
    connect(m_progressDialog, &ScanProgressDialog::cancelRequested, this, &LargeFilePage::onCancelScan);
    // Shown with show() and not exec(), so the slot returns at once and the scanner's further
    // signals can reach the page.
    m_progressDialog->show();
}

// The percentage goes unused: the dialog is given the path, the count and the size found so far.
void LargeFilePage::onScanProgress(int, const QString& currentPath, int foundCount, qint64 totalSize)
{
    if (m_progressDialog)
        m_progressDialog->updateProgress(currentPath, foundCount, totalSize);
}

// Only passes the request on. The dialog stays open here, as closing it is left to onScanFinished.
void LargeFilePage::onCancelScan()
{
    m_scanner->cancel();
}

void LargeFilePage::onScanFinished(int totalFound, qint64 totalSize)
{
    // The dialog goes before any message box, which would otherwise open with it still on screen.
    if (m_progressDialog) {
        m_progressDialog->close();
        delete m_progressDialog;
    }
    // With nothing to list, the page stays on the setup screen, ready for another choice.
    if (totalFound == 0) {
        QMessageBox::information(this, tr("Scan Completed"), tr("No large files found that match the criteria."), QMessageBox::Ok);
        return;
    }
    showResults(m_scanner->results(), totalFound, totalSize);
}

// Takes the list by value, so it can be sorted here without disturbing the scanner's own order.
void LargeFilePage::showResults(QList<LargeFileInfo> files, int totalFound, qint64 totalSize)
{
    m_resultSummary->setText(tr("Found %n large file(s), total %1", "", totalFound).arg(formatSize(totalSize)));
    // Has to come before setFiles, because it empties the model as well as the totals.
    clearResults();
    // Largest first. The stable sort leaves files of equal size in the order the scanner gave
    // them.
    std::stable_sort(files.begin(), files.end(), [](const LargeFileInfo& a, const LargeFileInfo& b) { return a.size > b.size; });
    m_fileModel->setFiles(files);
    // Drops the filter of the previous results before refreshSpaceViews, which would otherwise
    // apply it to the new rows if they contain that type.
    setTypeFilter(QString());
    refreshSpaceViews();
    m_resultView->scrollToTop();
    m_stackedWidget->setCurrentWidget(m_resultPage);
}

QString LargeFilePage::shortenedFolder(const QString& folder)
{
    return elideMiddle(folder, 50, 25, 22);
}

// Checking a 300 MB file adds 1 and 300 MB, and unchecking it takes the same off again. That
// balances as long as both signals carry the size stored in the row.
void LargeFilePage::onFileCheckChanged(bool checked, qint64 size)
{
    m_selectedCount += checked ? 1 : -1;
    m_selectedSize += checked ? size : -size;
    updateSelectedInfo();
}

void LargeFilePage::updateSelectedInfo()
{
    m_selectedInfo->setText(tr("Selected: %n file(s) (%1)", "", m_selectedCount).arg(formatSize(m_selectedSize)));
    // This is the one place that ties the button to the count, so whatever changes the totals has
    // to end with this call.
    m_deleteBtn->setEnabled(m_selectedCount >= 1);
}

void LargeFilePage::clearResults()
{
    m_fileModel->clear();
    // Emptying the model does not report each lost mark through checkToggled, so the totals are
    // reset by hand.
    m_selectedCount = 0;
    m_selectedSize = 0;
    updateSelectedInfo();
}

void LargeFilePage::onBackClicked()
{
    clearResults();
    m_stackedWidget->setCurrentWidget(m_setupPage);
}

// The heading's figures are added up afresh from the scanner's results instead of being lowered
// file by file. Callers remove their rows first, since the refresh at the end reads the model.
void LargeFilePage::updateSummary()
{
    const QList<LargeFileInfo> remaining = m_scanner->results();
    qint64 total = 0;
    for (const LargeFileInfo& info : remaining)
        total += info.size;
    m_resultSummary->setText(tr("Found %n large file(s), total %1", "", int(remaining.size())).arg(formatSize(total)));
    refreshSpaceViews();
}

void LargeFilePage::refreshSpaceViews()
{
    QList<LargeFileInfo> files;
    files.reserve(m_fileModel->rowCount());
    for (int row = 0; row < m_fileModel->rowCount(); ++row)
        files.append(m_fileModel->file(row));
    m_mapPanel->map()->setContents(m_scanner->folderTree(), files);

    QHash<QString, std::pair<int, qint64>> byType;
    qint64 largest = 0;
    for (const LargeFileInfo& file : std::as_const(files)) {
        // A type without a bar of its own is summed under "other".
        auto& sums = byType[m_typeBars.contains(file.fileType) ? file.fileType : QStringLiteral("other")];
        sums.first += 1;
        sums.second += file.size;
        // Each type's sum only grows as files are added, so the highest running sum is also the
        // highest final one. With 3 GB of one type and 1 GB of another, both bars are given 3 GB
        // as the full length.
        largest = qMax(largest, sums.second);
    }
    for (auto it = m_typeBars.cbegin(); it != m_typeBars.cend(); ++it) {
        // A type without files yields a count and size of 0, and its bar is hidden instead of
        // shown empty.
        const auto sums = byType.value(it.key());
        it.value()->setFigures(sums.first, sums.second, largest);
        it.value()->setVisible(sums.first > 0);
    }
    // Must follow the loop above, because typeBars picks the bars by whether they are hidden.
    placeTypeBars();
    // If the last file of the filtered type is gone, the filter goes with it, or the list would
    // look empty. Otherwise the same filter is set again, because hiding works by row number and
    // the rows have changed.
    if (!m_typeFilter.isEmpty() && !byType.contains(m_typeFilter))
        setTypeFilter(QString());
    else
        setTypeFilter(m_typeFilter);
}

void LargeFilePage::placeTypeBars()
{
    // Up to three bars share a row: six in one row leave too little room for
    // a type's name and figures in most languages.
    constexpr int kBarsPerRow = 3;
    // The cast holds because buildResultsScreen gives m_breakdown a grid layout. Another kind of
    // layout there would break it.
    auto* grid = static_cast<QGridLayout*>(m_breakdown->layout());
    const QList<TypeBar*> shown = typeBars();
    // Taking a bar out of the layout neither deletes nor hides it. All come out first, since a bar
    // may land in another cell or in none.
    for (TypeBar* bar : m_typeBars)
        grid->removeWidget(bar);
    // Both divisions round up, which evens out the rows. Four bars need (4 + 2) / 3 = 2 rows and
    // then (4 + 1) / 2 = 2 columns, so they stand two and two and not three and one. Five bars
    // give 2 rows of up to 3.
    const int rows = (int(shown.size()) + kBarsPerRow - 1) / kBarsPerRow;
    const int columns = rows > 0 ? (int(shown.size()) + rows - 1) / rows : 0;
    for (int i = 0; i < shown.size(); ++i)
        grid->addWidget(shown.at(i), i / qMax(1, columns), i % qMax(1, columns));
    // Columns no longer in use lose their stretch, or going from three columns to two would leave
    // an empty third one taking its share of the width.
    for (int column = 0; column < kBarsPerRow; ++column)
        grid->setColumnStretch(column, column < columns ? 1 : 0);
}

bool LargeFilePage::isMapShown() const
{
    return m_viewStack->currentWidget() == m_mapPanel;
}

// Serves both as the slot of the Map button and as a direct call. Called directly, it may change
// the button, whose signal calls it once more. That inner call finds the button already right and
// stops.
void LargeFilePage::showMap(bool map)
{
    m_viewStack->setCurrentWidget(map ? static_cast<QWidget*>(m_mapPanel) : m_resultView);
    if (m_mapBtn->isChecked() != map)
        (map ? m_mapBtn : m_listBtn)->setChecked(true);
}

// Goes by the order of FileTypes::all(), so the bars keep a steady order whatever the order inside
// m_typeBars.
QList<TypeBar*> LargeFilePage::typeBars() const
{
    QList<TypeBar*> bars;
    for (const QString& type : FileTypes::all()) {
        // Asks isHidden and not isVisible: the bars are first placed while the results screen is
        // still off screen, when isVisible would be false for all of them.
        if (!m_typeBars.value(type)->isHidden())
            bars.append(m_typeBars.value(type));
    }
    return bars;
}

// An empty type means no filter: no bar stays checked and no row stays hidden.
void LargeFilePage::setTypeFilter(const QString& type)
{
    m_typeFilter = type;
    for (auto it = m_typeBars.cbegin(); it != m_typeBars.cend(); ++it) {
        // Without the blocker, each change of a bar would run its toggled handler and come back
        // into this method.
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(it.key() == type);
    }
    // Hiding concerns the view alone. A hidden row stays in the model with its mark, so it still
    // counts in the selection and is part of "Delete Selected".
    for (int row = 0; row < m_fileModel->rowCount(); ++row)
        m_resultView->setRowHidden(row, !type.isEmpty() && m_fileModel->file(row).fileType != type);
    // Narrowing is about the list, so the list is what the user sees.
    if (!type.isEmpty())
        showMap(false);
}

void LargeFilePage::onMapContextMenu(const QString& path, bool isFile, const QPoint& globalPos)
{
    if (path.isEmpty())
        return;
    QMenu* menu = nullptr;
    // Files get the full menu with deletion. A folder is offered opening only.
    if (isFile) {
        menu = createFileContextMenu(path);
    } else {
        menu = createMenu();
        QAction* open = menu->addAction(tr("📂 Open location"));
        open->setProperty("filePath", path);
        connect(open, &QAction::triggered, this, &LargeFilePage::openFileLocation);
    }
    // exec returns once the chosen action's slot has run, so the action that slot reads its path
    // from still exists. The menu is released after that.
    menu->exec(globalPos);
    menu->deleteLater();
}

// No is the default button, so pressing Enter or closing the box deletes nothing.
bool LargeFilePage::askDeleteRefused(int count)
{
    return QMessageBox::question(this, tr("Recycle Bin"),
                                 tr("%n file(s) cannot go to the Recycle Bin. Delete them permanently?", "", count),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void LargeFilePage::onDeleteSelected()
{
    if (m_selectedCount == 0)
        return;
    // Read once, so the question and the deletion go by the same setting even if it changes while
    // the box is open.
    const bool toTrash = SettingKeys::isOn(SettingKeys::TrashLargeFiles);
    const QString question = toTrash
        ? tr("Move the %n selected file(s) to the Recycle Bin?\n\nTotal: %1", "", m_selectedCount).arg(formatSize(m_selectedSize))
        : tr("Are you sure you want to delete the %n selected file(s)?\n\nTotal: %1\n\nThis action cannot be undone!", "",
             m_selectedCount)
              .arg(formatSize(m_selectedSize));
    const auto answer =
        QMessageBox::question(this, tr("Confirm Delete"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    int trashed = 0;
    int deleted = 0;
    int failed = 0;
    QStringList gone;
    QStringList refused;
    // Handles one file and tells whether it is gone. A refused path is set aside for the question
    // below, and other failures are just counted. The status starts as Failed, so a path is set
    // aside only if the scanner reports Refused.
    const auto dispose = [&](const QString& path, SafeDelete::Disposal disposal) {
        SafeDelete::Status status = SafeDelete::Status::Failed;
        if (!m_scanner->deleteFile(path, disposal, &status)) {
            if (status == SafeDelete::Status::Refused)
                refused.append(path);
            else
                ++failed;
            return false;
        }
        // The row is still there because rows are removed together after the loops. Its size is
        // needed here: a removed row sends no checkToggled, so the totals are lowered by hand.
        const int row = m_fileModel->rowOf(path);
        --m_selectedCount;
        m_selectedSize -= m_fileModel->file(row).size;
        gone.append(path);
        return true;
    };
    const QStringList paths = m_fileModel->checkedPaths();
    for (const QString& path : paths) {
        if (dispose(path, toTrash ? SafeDelete::Disposal::Trash : SafeDelete::Disposal::Delete))
            ++(toTrash ? trashed : deleted);
    }
    // Asked once for all of this delete, never file by file.
    if (!refused.isEmpty()) {
        // The paths are moved to a list of their own because dispose can append to refused while
        // the loop below runs.
        const QStringList left = std::exchange(refused, {});
        if (askDeleteRefused(left.size())) {
            for (const QString& path : left)
                deleted += dispose(path, SafeDelete::Disposal::Delete) ? 1 : 0;
        } else {
            // Files the user chose to keep are reported as not deleted. Of 5 files with 3 moved
            // and 2 refused, answering No gives 3 moved and 2 failed.
            failed += left.size();
        }
    }
    // The rows go before updateSummary, which rebuilds the map and the bars from the rows left.
    m_fileModel->removeFiles(gone);
    updateSelectedInfo();
    updateSummary();

    QStringList parts;
    if (toTrash)
        parts << tr("Moved %n file(s) to the Recycle Bin.", "", trashed);
    // In Recycle Bin mode this sentence appears only if some files were deleted for good. In
    // permanent mode it always appears, even with a count of 0.
    if (deleted > 0 || !toTrash)
        parts << tr("Deleted %n file(s) permanently.", "", deleted);
    QString message = parts.join(QLatin1Char(' '));
    if (failed > 0)
        message += QLatin1Char(' ') + tr("%n file(s) could not be deleted.", "", failed);

    QMessageBox::information(this, tr("Delete Completed"), message, QMessageBox::Ok);

    // Files that could not be deleted keep their rows, and the results stay open for them. With no
    // rows left, the page returns to the setup screen.
    if (m_fileModel->rowCount() == 0) {
        clearResults();
        m_stackedWidget->setCurrentWidget(m_setupPage);
    }
}

// The page is the parent, but callers release the menu after use. Otherwise each right click would
// leave one behind until the page itself goes.
QMenu* LargeFilePage::createMenu()
{
    auto* menu = new QMenu(this);
    menu->setStyleSheet(
        QStringLiteral("QMenu {  background-color: %1;  border: 1px solid %2;  border-radius: 8px;  padding: 4px;}"
                       "QMenu::item {  padding: 8px 20px;  border-radius: 4px;}"
                       "QMenu::item:selected {  background-color: %3;}")
            .arg(colour(Palette::Card), colour(Palette::Border), colour(Palette::LightFill)));
    return menu;
}

QMenu* LargeFilePage::createFileContextMenu(const QString& filePath)
{
    QMenu* menu = createMenu();
    QAction* open = menu->addAction(tr("📂 Open file location"));
    // The slot takes no path of its own, so the action carries it along as a property, which the
    // slot reads under the same name.
    open->setProperty("filePath", filePath);
    connect(open, &QAction::triggered, this, &LargeFilePage::openFileLocation);
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("🗑️ Delete this file"));
    remove->setProperty("filePath", filePath);
    connect(remove, &QAction::triggered, this, &LargeFilePage::deleteSingleFile);
    return menu;
}

void LargeFilePage::showFileContextMenu(const QPoint& pos)
{
    const QModelIndex index = m_resultView->cardAt(pos);
    // In the gaps between cards the index is invalid, its data is empty, and no menu opens.
    const QString path = index.data(FileCardModel::FilePathRole).toString();
    if (path.isEmpty())
        return;
    QMenu* menu = createFileContextMenu(path);
    // For a scroll area, Qt gives the position of a context menu in viewport coordinates, so it is
    // mapped from the viewport and not from the view.
    menu->exec(m_resultView->viewport()->mapToGlobal(pos));
    menu->deleteLater();
}

// Works only as the slot of a menu action. Called directly, there is no sender, the path stays
// empty and nothing happens.
void LargeFilePage::openFileLocation()
{
    const auto* action = qobject_cast<QAction*>(sender());
    const QString path = action ? action->property("filePath").toString() : QString();
    if (!path.isEmpty())
        FileManager::showInFolder(path);
}

// Deletes the one file its menu was opened on, whether checked or not, and leaves the marks of the
// other files alone.
void LargeFilePage::deleteSingleFile()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString path = action->property("filePath").toString();
    if (path.isEmpty())
        return;

    const QFileInfo file(path);
    // Read from disk for the question only. The totals further down use the size stored in the
    // row, the one added when the file was checked, so they still balance if the file has changed
    // since the scan.
    const qint64 size = file.size();
    const bool toTrash = SettingKeys::isOn(SettingKeys::TrashLargeFiles);
    const QString question = toTrash
        ? tr("Move this file to the Recycle Bin?\n\n%1\nSize: %2").arg(file.fileName(), formatSize(size))
        : tr("Are you sure you want to delete this file?\n\n%1\nSize: %2\n\nThis action cannot be undone!")
              .arg(file.fileName(), formatSize(size));
    const auto answer =
        QMessageBox::question(this, tr("Confirm Delete"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    SafeDelete::Status status = SafeDelete::Status::Failed;
    bool done = m_scanner->deleteFile(path, toTrash ? SafeDelete::Disposal::Trash : SafeDelete::Disposal::Delete, &status);
    // Only a refusal leads to the offer to delete for good. Other failures go straight to the
    // warning, and declining the offer ends without a message, as the file was kept by choice.
    if (!done && status == SafeDelete::Status::Refused) {
        if (!askDeleteRefused(1))
            return;
        done = m_scanner->deleteFile(path, SafeDelete::Disposal::Delete);
    }
    if (!done) {
        QMessageBox::warning(this, tr("Delete Failed"), tr("Unable to delete this file. It may be in use by another program."), QMessageBox::Ok);
        return;
    }

    const int row = m_fileModel->rowOf(path);
    // Done before removeFile, which takes the mark and the stored size away with the row. An
    // unchecked file was never part of the totals, and rowOf gives -1 for a path without a row.
    if (row >= 0 && m_fileModel->isChecked(row)) {
        --m_selectedCount;
        m_selectedSize -= m_fileModel->file(row).size;
        updateSelectedInfo();
    }
    m_fileModel->removeFile(path);
    updateSummary();
    // With the last row gone there is nothing left to show, so the page goes back to the setup
    // screen.
    if (m_fileModel->rowCount() == 0) {
        QMessageBox::information(this, tr("Info"), tr("All files have been deleted"), QMessageBox::Ok);
        clearResults();
        m_stackedWidget->setCurrentWidget(m_setupPage);
    }
}
