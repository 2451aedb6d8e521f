/*
 * Sets up the junk cleaning page by handing the application's junk cleaner to the base page and
 * putting its own texts there.
 */
#include "ui/pages/junkpage.h"

#include "app/application.h"
#include "cleaners/junk/junkcleaner.h"
#include "ui/dashboard/statcard.h"

#include <QLabel>

JunkPage::JunkPage(QWidget* parent)
    : BasePage(parent)
    , m_junkCleaner(Application::instance()->junkCleaner())
{
    setEngine(m_junkCleaner);
    titleLabel()->setText(tr("Junk Cleaner"));
    subtitleLabel()->setText(tr("Clean system temp files, cache and logs"));
    statCard()->setTitle(tr("Cleanable Space"));
}
