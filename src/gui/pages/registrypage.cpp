#include "gui/pages/registrypage.h"

#include "gui/common/appservices.h"
#include "gui/common/settingkeys.h"
#include "gui/registry/registrybackupdialog.h"
#include "gui/registry/restoredialog.h"
#include "core/identity.h"
#include "gui/common/palette.h"
#include "cleaners/registry/registrycleaner.h"
#include "gui/common/statcard.h"
#include "gui/common/textelide.h"
#include "gui/pages/progressdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QLabel>
#include <QMessageBox>

RegistryPage::RegistryPage(QWidget* parent)
    : BasePage(parent)
    , m_registryCleaner(AppServices::instance()->registryCleaner())
{
    setEngine(m_registryCleaner);
    titleLabel()->setText(tr("Registry Cleaner"));
    subtitleLabel()->setText(tr("Clean invalid registry entries"));
    statCard()->setTitle(tr("Issues Found"));
    setShowSize(false);

    // Beside the page's own buttons, so the way back sits next to the clean.
    m_restoreButton = new QPushButton(tr("Restore…"), scanButton()->parentWidget());
    m_restoreButton->setObjectName(QStringLiteral("restoreBtn"));
    m_restoreButton->setFixedHeight(40);
    m_restoreButton->setCursor(Qt::PointingHandCursor);
    m_restoreButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px;"
                       " font-size: 14px; padding: 0 18px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::Text), QLatin1String(Palette::LightFillHover)));
    // Goes before the scan button if the bar is a QHBoxLayout; with another layout the button
    // would stay a plain child without a place in it.
    if (auto* bar = qobject_cast<QHBoxLayout*>(scanButton()->parentWidget()->layout()))
        bar->insertWidget(bar->indexOf(scanButton()), m_restoreButton);
    connect(m_restoreButton, &QPushButton::clicked, this, &RegistryPage::openRestore);
}

void RegistryPage::openRestore()
{
    RestoreDialog dialog(Identity::backupsDir(),
                         {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)}, this);
    dialog.exec();
}

void RegistryPage::startClean()
{
    if (!m_registryCleaner || !cleanAllowed())
        return;
    const int count = m_registryCleaner->result().selectedCount();
    if (count == 0) {
        QMessageBox::information(this, tr("Notice"), tr("No items selected"), QMessageBox::Ok);
        return;
    }
    // The backup dialog is this page's confirmation.
    RegistryBackupDialog dialog(count, this, SettingKeys::isOn(SettingKeys::BackupRegistry));
    // The dialog's event loop may have let a scan start meanwhile.
    if (dialog.exec() != QDialog::Accepted || m_registryCleaner->isBusy())
        return;
    m_backupPath = dialog.backupPath();
    m_registryCleaner->setBackupPath(m_backupPath);
    beginClean(false);
}

QString RegistryPage::statCardValue() const
{
    // Translated in BasePage's context, so the plural text is looked up there rather than under
    // RegistryPage. Without a cleaner the count is 0.
    return BasePage::tr("%n item(s)", "", m_registryCleaner ? m_registryCleaner->result().totalCount() : 0);
}

void RegistryPage::onCleanFinished(qint64 totalCleaned, int itemsCleaned)
{
    // Set first: the base hands the dialog over in its finished look.
    ProgressDialog* dialog = progressDialog();
    BasePage::onCleanFinished(totalCleaned, itemsCleaned);
    // The base call may end or replace the progress dialog, so the pointer taken before it is used
    // only if the page still holds the same one.
    if (!dialog || dialog != progressDialog())
        return;
    QString text = tr("Cleaned %n registry entries.", "", itemsCleaned);

    // A chosen path alone proves nothing, so a file must also exist there before the text and the
    // folder button mention a backup.
    const bool backedUp = !m_backupPath.isEmpty() && QFileInfo::exists(m_backupPath);
    if (backedUp)
        text += QLatin1Char('\n') + tr("Backup: %1").arg(elideMiddle(QDir::toNativeSeparators(m_backupPath), 48, 20, 25));
    else
        text += QLatin1Char('\n') + tr("No backup was written.");
    const QString failed = failureLine();
    if (!failed.isEmpty())
        text += QLatin1Char('\n') + failed;
    dialog->setFinished(true, text);
    if (backedUp) {
        // The visible line is shortened in the middle, so the tooltip carries the whole path.
        dialog->setToolTip(QDir::toNativeSeparators(m_backupPath));
        dialog->addShowInFolderButton(tr("Open backup folder"), m_backupPath);
    }
    m_backupPath.clear();
}
