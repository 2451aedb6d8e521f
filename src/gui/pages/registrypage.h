#pragma once

#include "gui/pages/basepage.h"

class RegistryCleaner;

// The registry cleaner's page: counts instead of sizes, and the backup
// dialog in place of the clean question.
class RegistryPage : public BasePage
{
    Q_OBJECT

public:
    explicit RegistryPage(QWidget* parent = nullptr);

public Q_SLOTS:
    void startClean() override;

private:
    RegistryCleaner* m_registryCleaner = nullptr;
};
