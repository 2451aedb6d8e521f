/*
 * Ties the base page to the shared junk cleaner from AppServices, sets the page's texts, and names
 * the setting key the base page reads through trashSettingKey().
 */
#include "gui/pages/junkpage.h"

#include "gui/common/settingkeys.h"

#include "gui/common/appservices.h"
#include "cleaners/junk/junkcleaner.h"
#include "gui/common/statcard.h"

#include <QLabel>

JunkPage::JunkPage(QWidget* parent)
    : BasePage(parent)
    , m_junkCleaner(AppServices::instance()->junkCleaner())
{
    setEngine(m_junkCleaner);
    titleLabel()->setText(tr("Junk Cleaner"));
    subtitleLabel()->setText(tr("Clean system temp files, cache and logs"));
    statCard()->setTitle(tr("Cleanable Space"));
}

QString JunkPage::trashSettingKey() const
{
    return SettingKeys::TrashJunk;
}
