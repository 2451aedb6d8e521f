#include "gui/registry/registrybackupdialog.h"

#include "cleaners/registry/registrybackup.h"
#include "gui/common/cardpainter.h"
#include "gui/common/dialogfit.h"
#include "gui/common/palette.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

RegistryBackupDialog::RegistryBackupDialog(int itemCount, QWidget* parent, bool backup)
    : FramelessDialog(parent)
    , m_itemCount(itemCount)
{
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    // At 16 the rows need more than the fixed height holds and the path row
    // gets squeezed; at 10 everything fits.
    layout->setSpacing(10);

    auto* title = new QLabel(tr("Clean Registry"), this);
    title->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 600;").arg(QLatin1String(Palette::Text)));
    layout->addWidget(title);

    auto* message = new QLabel(tr("About to clean <b>%n</b> invalid registry entries", "", m_itemCount)
, this);
    message->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(message);
    layout->addSpacing(8);

    m_backupCheck = new QCheckBox(tr("Backup registry before cleaning (Recommended)"), this);
    m_backupCheck->setChecked(backup);
    m_backupCheck->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::Text)));
    connect(m_backupCheck, &QCheckBox::toggled, this, &RegistryBackupDialog::onBackupCheckChanged);
    layout->addWidget(m_backupCheck);

    auto* pathRow = new QWidget(this);
    auto* pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    pathLayout->setSpacing(8);
    auto* saveTo = new QLabel(tr("Save to:"), pathRow);
    saveTo->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    pathLayout->addWidget(saveTo);

    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_pathEdit = new QLineEdit(RegistryBackup::defaultBackupPath(desktop, QDateTime::currentDateTime()), pathRow);
    m_pathEdit->setStyleSheet(QStringLiteral("QLineEdit {  background-color: %1;  border: 1px solid %2;  border-radius: 6px;"
                                             "  padding: 8px 12px;  font-size: 12px;  color: %3;}"
                                             "QLineEdit:focus {  border-color: %4;}")
                                  .arg(QLatin1String(Palette::Card), QLatin1String(Palette::Border),
                                       QLatin1String(Palette::Text), QLatin1String(Palette::Primary)));
    // Long labels beside it would squeeze it to a few letters of the name;
    // the dialog grows instead.
    m_pathEdit->setMinimumWidth(240);
    pathLayout->addWidget(m_pathEdit, 1);

    m_browseButton = new QPushButton(tr("Browse..."), pathRow);
    m_browseButton->setMinimumSize(70, 34);
    m_browseButton->setCursor(Qt::PointingHandCursor);
    m_browseButton->setStyleSheet(QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;"
                                                 "  border-radius: 6px;  font-size: 13px;  padding: 0 10px;}"
                                                 "QPushButton:hover {  background-color: %3;}")
                                      .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::Text),
                                           QLatin1String(Palette::LightFillHover)));
    keepTextWidth(m_browseButton, 70);
    connect(m_browseButton, &QPushButton::clicked, this, &RegistryBackupDialog::onBrowseClicked);
    pathLayout->addWidget(m_browseButton);
    layout->addWidget(pathRow);

    auto* hint = new QLabel(tr("⚠️ Backup file can be used to restore accidentally deleted registry entries"), this);
    hint->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(QLatin1String(Palette::TertiaryText)));
    // Wide fonts would cut the sentence off at the card's edge.
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelButton->setMinimumSize(90, 38);
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;"
                                                 "  border-radius: 8px;  font-size: 14px;  padding: 0 16px;}"
                                                 "QPushButton:hover {  background-color: %3;}")
                                      .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::Text),
                                           QLatin1String(Palette::LightFillHover)));
    keepTextWidth(m_cancelButton, 90);
    connect(m_cancelButton, &QPushButton::clicked, this, &RegistryBackupDialog::onCancelClicked);
    buttons->addWidget(m_cancelButton);

    m_startButton = new QPushButton(tr("Start Cleaning"), this);
    m_startButton->setObjectName(QStringLiteral("startBtn"));
    m_startButton->setMinimumSize(100, 38);
    m_startButton->setCursor(Qt::PointingHandCursor);
    m_startButton->setStyleSheet(QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;"
                                                "  border-radius: 8px;  font-size: 14px;  font-weight: 500;  padding: 0 16px;}"
                                                "QPushButton:hover {  background-color: %3;}")
                                     .arg(QLatin1String(Palette::Danger), QLatin1String(Palette::InverseText),
                                          QLatin1String(Palette::DangerDark)));
    keepTextWidth(m_startButton, 100);
    connect(m_startButton, &QPushButton::clicked, this, &RegistryBackupDialog::onCleanClicked);
    buttons->addWidget(m_startButton);
    layout->addLayout(buttons);
    onBackupCheckChanged(backup);
    // Longer languages widen the buttons and the backup line; the card grows.
    fixSizeToContents(this, QSize(450, 280));
}

// The test ignores case, so "a.REG" stays as it is, while "a" becomes "a.reg" and "a.txt" becomes
// "a.txt.reg": another ending is kept, not replaced. An empty path would turn into ".reg", so both
// callers rule that out first.
QString RegistryBackupDialog::withRegSuffix(const QString& path)
{
    if (path.endsWith(QLatin1String(".reg"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".reg");
}

// An unticked box wins over the path, which stays in the disabled field. Spaces are trimmed before
// the suffix test, or "a.reg " would become "a.reg .reg". A field of spaces alone counts as empty,
// and so as no backup.
QString RegistryBackupDialog::backupPath() const
{
    if (!m_backupCheck->isChecked())
        return QString();
    const QString path = m_pathEdit->text().trimmed();
    return path.isEmpty() ? QString() : withRegSuffix(path);
}

// Opens the save dialog at the path now in the field. Cancelling returns an empty string, and the
// field then keeps its text.
void RegistryBackupDialog::onBrowseClicked()
{
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Select backup location"), m_pathEdit->text(),
                                                        tr("Registry files (*.reg)"));
    if (!chosen.isEmpty())
        m_pathEdit->setText(withRegSuffix(chosen));
}

// Accepts with an empty path field too, since that is a valid answer meaning no backup; the caller
// learns it from backupPath().
void RegistryBackupDialog::onCleanClicked()
{
    accept();
}

void RegistryBackupDialog::onCancelClicked()
{
    reject();
}

// Only enables or disables the controls; the typed path is kept, so ticking the box again brings
// it back into use.
void RegistryBackupDialog::onBackupCheckChanged(bool checked)
{
    m_pathEdit->setEnabled(checked);
    m_browseButton->setEnabled(checked);
}

void RegistryBackupDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    paintBorderedCard(this, 16);
}
