#include "gui/pages/registrypage.h"

#include "gui/common/appservices.h"
#include "gui/common/settingkeys.h"
#include "gui/registry/registrybackupdialog.h"
#include "cleaners/registry/registrycleaner.h"
#include "gui/common/statcard.h"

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
}

void RegistryPage::startClean()
{
    if (!m_registryCleaner || !cleanAllowed())
        return;
    const int count = m_registryCleaner->result().selectedCount();
    if (count == 0) {
        QMessageBox::information(this, tr("提示"), tr("没有选中任何项目"), QMessageBox::Ok);
        return;
    }
    // The backup dialog is this page's confirmation.
    RegistryBackupDialog dialog(count, this, SettingKeys::isOn(SettingKeys::BackupRegistry));
    // The dialog's event loop may have let a scan start meanwhile.
    if (dialog.exec() != QDialog::Accepted || m_registryCleaner->isBusy())
        return;
    m_registryCleaner->setBackupPath(dialog.backupPath());
    beginClean(false);
}
