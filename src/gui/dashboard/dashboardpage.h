#pragma once

#include "gui/common/svgicon.h"

#include <QIcon>
#include <QWidget>

class CircleProgressWidget;
class QLabel;
class QPushButton;
class QStackedWidget;

// The start page: a one-click full scan over the three cleaning engines and
// a summary of what they found. It holds no engine; the main window drives
// it through setScanning, setScanProgress and setResults.
class DashboardPage : public QWidget
{
    Q_OBJECT

public:
    // What the engines' results hold: the bytes and entries still there to
    // clean, and the bytes that "Clean All" would remove now (the ticked ones).
    struct Figures
    {
        qint64 junkSize = 0;
        qint64 browserSize = 0;
        int registryCount = 0;
        qint64 selectedSize = 0;
        // False when no finished registry scan stands behind registryCount
        // (the registry could not be read): the card then shows no figure.
        bool registryFound = true;
    };

    explicit DashboardPage(QWidget* parent = nullptr);

    void setScanning(bool scanning);
    void setScanProgress(int percent, const QString& currentPath);
    void setResults(const Figures& figures);

    // The gauge's arc in the results view: the percentage of the junk and
    // browser bytes found that is ticked, so what "Clean All" would free of
    // it. Registry entries have no size and stay out.
    static int selectedShare(const Figures& figures);
    // The icons the page shows before its first scan.
    static QList<SvgIcon> welcomeIcons();

    // The look while "Clean All" runs: buttons off, the gauge and the status
    // line show the progress.
    void setCleaning(bool cleaning);
    void setCleanProgress(int percent, const QString& text);

    // Whether the results view is the one on screen.
    bool showsResults() const;

    // For the window and the tests. The results view, with everything in
    // it, is made when first needed: the first frame shows the welcome view.
    QStackedWidget* viewStack() const { return m_viewStack; }
    QWidget* welcomeView() const { return m_welcomeView; }
    QWidget* resultsView() const { return results()->m_resultsView; }
    QPushButton* startButton() const { return m_startButton; }
    QWidget* progressBox() const { return m_progressBox; }
    QLabel* percentLabel() const { return m_percentLabel; }
    QLabel* pathLabel() const { return m_pathLabel; }
    QWidget* barFill() const { return m_barFill; }
    QLabel* statusLabel() const { return results()->m_statusLabel; }
    QWidget* statusDot() const { return results()->m_statusDot; }
    QPushButton* scanButton() const { return results()->m_scanButton; }
    QPushButton* cleanButton() const { return results()->m_cleanButton; }
    QWidget* junkCard() const { return results()->m_junkCard; }
    QWidget* browserCard() const { return results()->m_browserCard; }
    QWidget* registryCard() const { return results()->m_registryCard; }
    QLabel* junkValue() const { return results()->m_junkValue; }
    QLabel* browserValue() const { return results()->m_browserValue; }
    QLabel* registryValue() const { return results()->m_registryValue; }
    QWidget* junkBar() const { return results()->m_junkBar; }
    QWidget* browserBar() const { return results()->m_browserBar; }
    QWidget* registryBar() const { return results()->m_registryBar; }
    CircleProgressWidget* gauge() const { return results()->m_gauge; }

Q_SIGNALS:
    void scanRequested();
    void cleanRequested();
    void navigateToPage(int pageId);

public Q_SLOTS:
    void onScanClicked();
    void onCleanClicked();
    void onJunkCardClicked();
    void onBrowserCardClicked();
    void onRegistryCardClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createWelcomeView();
    // This page with its results view made.
    DashboardPage* results() const;
    QWidget* createResultsView();
    QWidget* createGaugeCard();
    QWidget* createTipBar();
    QWidget* createCategoryCard(const QString& icon, const QString& title, const char* iconBackground,
                                const char* barColour, QLabel** valueLabel, QWidget** barFill);
    void setBusyLook(const QString& status);
    void setIdleLook();
    void showGaugeProgress(int percent, const QString& label);
    void showGaugeTotal(qint64 bytes);
    // The progress box at least as high as its texts need at its width.
    void fitProgressBox();

    QStackedWidget* m_viewStack = nullptr;
    QWidget* m_welcomeView = nullptr;
    // Beside "Start Full Scan"; "Scanning..." stands alone.
    QIcon m_startIcon;
    QPushButton* m_startButton = nullptr;
    QWidget* m_progressBox = nullptr;
    QLabel* m_percentLabel = nullptr;
    QLabel* m_pathLabel = nullptr;
    QWidget* m_barFill = nullptr;
    QWidget* m_resultsView = nullptr;
    QLabel* m_statusLabel = nullptr;
    QWidget* m_statusDot = nullptr;
    QPushButton* m_scanButton = nullptr;
    QPushButton* m_cleanButton = nullptr;
    QWidget* m_junkCard = nullptr;
    QWidget* m_browserCard = nullptr;
    QWidget* m_registryCard = nullptr;
    QLabel* m_junkValue = nullptr;
    QLabel* m_browserValue = nullptr;
    QLabel* m_registryValue = nullptr;
    QWidget* m_junkBar = nullptr;
    QWidget* m_browserBar = nullptr;
    QWidget* m_registryBar = nullptr;
    CircleProgressWidget* m_gauge = nullptr;
};
