#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QWidget>

#include <array>

class CleanAllRunner;
class DashboardPage;
class NavButton;
class QMenu;
class QStackedWidget;
class SettingsDialog;
class TitleBar;

// The program's one top-level window: frameless, with the navigation panel,
// the title bar over the page stack, and the tray icon. Only the dashboard is
// made with the window; the other pages, the tray icon and the window's icon
// come after the first frame, a page or the tray earlier when asked for.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    enum PageId { DashboardPageId = 0, JunkPageId, BrowserPageId, RegistryPageId, StartupPageId, LargeFilePageId, PageCount };

    explicit MainWindow(QWidget* parent = nullptr);

    // Starts drawing the icons of the first screen on a thread, for the
    // window's first paint.
    static void drawIconsAhead();

    // Shows the page with that id (0..5) and highlights its button; other
    // ids change nothing.
    void switchToPage(int pageId);
    int currentPage() const;
    // The page with that id (0..5), made now if it does not exist yet; null
    // for other ids.
    QWidget* page(int pageId);
    bool hasPage(int pageId) const;
    DashboardPage* dashboardPage() const;
    CleanAllRunner* cleanAllRunner() const { return m_cleanAll; }

    TitleBar* titleBar() const { return m_titleBar; }
    QList<NavButton*> navButtons() const { return m_navButtons; }
    // Made when first asked for, if the first frame has not made it yet.
    QSystemTrayIcon* trayIcon();
    QMenu* trayMenu() const { return m_trayMenu; }
    SettingsDialog* settingsDialog() const { return m_settingsDialog; }
    bool isFirstFrameShown() const { return m_firstFrameShown; }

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

Q_SIGNALS:
    // Once, after the first frame is on screen (or a while after the window
    // was shown without one): the time for what the first frame did not need.
    void firstFrameShown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    QWidget* buildNavigation();
    QWidget* makePage(int pageId);
    // Pages the engines talk to must exist before the dashboard sets them to work.
    void makeAllPages();
    void makeNextPageLater();
    void onFirstFrame();
    void createTrayMenu();
    void createTray();
    void loadStyleSheet();
    void restoreWindow();
    bool inDragArea(const QPoint& pos) const;
    void checkDashboardScanComplete();

    TitleBar* m_titleBar = nullptr;
    QWidget* m_container = nullptr;
    QWidget* m_navWidget = nullptr;
    QList<NavButton*> m_navButtons;
    // Until a page is made, an empty widget holds its place in the stack.
    QStackedWidget* m_pageStack = nullptr;
    std::array<QWidget*, PageCount> m_pages{};
    // The container's drop shadow, made once from its corners.
    QImage m_shadow;
    bool m_firstFrameShown = false;
    bool m_painted = false;
    SettingsDialog* m_settingsDialog = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QString m_trayToolTip;
    // Closed without going to the tray, and not shown since.
    bool m_closed = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    // Why engines of the running dashboard scan failed, said once at its end.
    QStringList m_dashboardScanErrors;
    int m_junkPercent = 0;
    int m_browserPercent = 0;
    int m_registryPercent = 0;
    CleanAllRunner* m_cleanAll = nullptr;
};
