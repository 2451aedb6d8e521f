#pragma once

#include "startup/startupmanager.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// The installed programs, one card each, with a check box that switches the
// program's start at log-on. Loaded on the first show.
class StartupPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartupPage(QWidget* parent = nullptr);
    ~StartupPage() override;

    // The path as a card shows it: longer than 60 characters, the first 30,
    // "..." and the last 27.
    static QString shortenedPath(const QString& path);

    StartupManager* manager() const { return m_manager; }
    QList<InstalledApp> apps() const { return m_apps; }
    // Takes the list as the page's own and shows it; the end of every load.
    void showApps(const QList<InstalledApp>& apps);
    QLabel* countLabel() const { return m_countLabel; }
    QLineEdit* searchField() const { return m_searchEdit; }
    QPushButton* refreshButton() const { return m_refreshButton; }
    QWidget* loadingPanel() const { return m_loadingWidget; }
    QLabel* loadingIconLabel() const { return m_loadingIconLabel; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    // The cards in list order.
    QList<QWidget*> cards() const;

public Q_SLOTS:
    void onRefreshClicked();
    void onSearchChanged(const QString& text);
    void onItemToggled(bool checked);
    void refreshList();
    void doLoadApps();
    void updateLoadingAnimation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showLoading(bool show);
    QWidget* createAppCard(const InstalledApp& app);
    QPixmap loadAppIcon(const QString& exePath, int size);
    void updateCountLabel(int programs, int enabled);

    StartupManager* m_manager = nullptr;
    QWidget* m_listWidget = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QLabel* m_countLabel = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QList<InstalledApp> m_apps;
    bool m_loaded = false;
    QWidget* m_loadingWidget = nullptr;
    QLabel* m_loadingTextLabel = nullptr;
    QLabel* m_loadingIconLabel = nullptr;
    QTimer* m_animationTimer = nullptr;
    int m_frameIndex = 0;
};
