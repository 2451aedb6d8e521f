/*
 * Declares a base page bound to one cleaner, overriding just the trash setting key.
 */
#pragma once

#include "gui/pages/basepage.h"

class JunkCleaner;

// The junk file cleaner's page.
class JunkPage : public BasePage
{
    Q_OBJECT

public:
    explicit JunkPage(QWidget* parent = nullptr);

protected:
    QString trashSettingKey() const override;

private:
    JunkCleaner* m_junkCleaner = nullptr;
};
