#pragma once

#include "gui/pages/basepage.h"

class QPushButton;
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
    void onCleanFinished(qint64 totalCleaned, int itemsCleaned) override;
    // The restore centre over the backups folder and the default save folder.
    void openRestore();

protected:
    // Everything found, as the card's title says, not what is ticked.
    QString statCardValue() const override;

private:
    RegistryCleaner* m_registryCleaner = nullptr;
    QPushButton* m_restoreButton = nullptr;
    // Where this clean writes its backup; empty without one.
    QString m_backupPath;
};
