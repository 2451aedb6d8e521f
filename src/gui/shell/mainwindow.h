#pragma once

#include <QList>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QWidget>

class CleanAllRunner;
class DashboardPage;
class NavButton;
class QMenu;
class QStackedWidget;
class SettingsDialog;
class TitleBar;

// The program's one top-level window: frameless, with the navigation panel,
// the title bar over the page stack, and the tray icon.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    enum PageId { DashboardPageId = 0, JunkPageId, BrowserPageId, RegistryPageId, StartupPageId, LargeFilePageId, PageCount };

    explicit MainWindow(QWidget* parent = nullptr);

    // Shows the page with that id (0..5) and highlights its button; other
    // ids change nothing.
    void switchToPage(int pageId);
    int currentPage() const;
    QWidget* page(int pageId) const;
    DashboardPage* dashboardPage() const;
    CleanAllRunner* cleanAllRunner() const { return m_cleanAll; }

    TitleBar* titleBar() const { return m_titleBar; }
    QList<NavButton*> navButtons() const { return m_navButtons; }
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    QMenu* trayMenu() const { return m_trayMenu; }
    SettingsDialog* settingsDialog() const { return m_settingsDialog; }

    // Whether a close hides the window to the tray instead of ending the
    // program. Hiding needs a tray the user can bring the window back from.
    static bool closesToTray(bool minimizeToTray, bool trayIconVisible, bool systemTrayAvailable);

public Q_SLOTS:
    void onNavButtonClicked(int index);
    void onMinimizeClicked();
    void onMaximizeClicked();
    void onCloseClicked();
    void onSettingsClicked();
    void onAboutClicked();
    void onHelpClicked();
    void onSupportClicked();
    void onDashboardScanRequested();
    void onDashboardNavigate(int pageId);
    void onDashboardCleanRequested();
    void onTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void onTrayShowWindow();
    void onTrayExit();
    void onLanguageChanged(const QString& language);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    QWidget* buildNavigation();
    void createPages();
    void createTray();
    void loadStyleSheet();
    void restoreWindow();
    bool inDragArea(const QPoint& pos) const;
    void checkDashboardScanComplete();

    QWidget* m_startupPage = nullptr;
    QWidget* m_largeFilePage = nullptr;
    TitleBar* m_titleBar = nullptr;
    QWidget* m_navWidget = nullptr;
    QList<NavButton*> m_navButtons;
    QStackedWidget* m_pageStack = nullptr;
    QWidget* m_dashboardPage = nullptr;
    QWidget* m_junkPage = nullptr;
    QWidget* m_browserPage = nullptr;
    QWidget* m_registryPage = nullptr;
    SettingsDialog* m_settingsDialog = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    // Why engines of the running dashboard scan failed, said once at its end.
    QStringList m_dashboardScanErrors;
    int m_junkPercent = 0;
    int m_browserPercent = 0;
    int m_registryPercent = 0;
    CleanAllRunner* m_cleanAll = nullptr;
};
