#pragma once

#include "gui/pages/basepage.h"

#include <QList>
#include <QMap>

class BrowserCleaner;
class BrowserGroupWidget;
class QCheckBox;

// The browser cleaner's page: a row of browser check boxes for the next scan
// (added once the engine has found the browsers), and the scan's categories
// grouped into one card per browser.
class BrowserPage : public BasePage
{
    Q_OBJECT

public:
    explicit BrowserPage(QWidget* parent = nullptr);

    // The group a category belongs to, from its id.
    static QString browserKeyForCategory(const QString& id);
    // "google_chrome" as "Google Chrome".
    static QString browserDisplayName(const QString& key);

    const QMap<QString, BrowserGroupWidget*>& groups() const { return m_groups; }
    const QList<QCheckBox*>& browserCheckBoxes() const { return m_browserCheckBoxes; }

public Q_SLOTS:
    // First asks about every browser with ticked data whose program runs.
    void startClean() override;
    void onBrowserToggled(bool checked);
    void onGroupCheckChanged();

protected:
    void displayResults() override;
    void clearResults() override;
    QString trashSettingKey() const override;

private:
    enum class RunningChoice { CloseFirst, Skip, CleanAnyway };

    void createBrowserSelector();
    RunningChoice askAboutRunning(int type);
    void addBrowserBoxes();

    BrowserCleaner* m_browserCleaner = nullptr;
    QWidget* m_selectorRow = nullptr;
    QList<QCheckBox*> m_browserCheckBoxes;
    QMap<QString, BrowserGroupWidget*> m_groups;
};
