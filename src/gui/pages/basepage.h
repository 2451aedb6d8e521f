#pragma once

#include "engine/cleanengine.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CategoryWidget;
class ProgressDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class StatCard;

// The page the cleaning engines share: header with a figure card, the list of
// what the last scan found, and a bar with the selection summary and the scan
// and clean buttons. Rows point into the engine's own result.
class BasePage : public QWidget
{
    Q_OBJECT

public:
    explicit BasePage(QWidget* parent = nullptr);
    ~BasePage() override;

    virtual void setEngine(CleanEngine* engine);
    CleanEngine* engine() const { return m_engine; }

    void updateSelectionInfo();
    void setShowSize(bool show);
    bool showSize() const { return m_showSize; }

    bool isCleanRunning() const { return m_cleanRunning; }
    // The rows on screen are the records of the last finished scan; only
    // then may a clean run.
    bool showsFinishedScan() const { return m_showsFinishedScan; }

    // For the window and the tests.
    StatCard* statCard() const { return m_statCard; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* subtitleLabel() const { return m_subtitleLabel; }
    QLabel* selectionLabel() const { return m_selectionLabel; }
    QPushButton* scanButton() const { return m_scanButton; }
    QPushButton* cleanButton() const { return m_cleanButton; }
    QWidget* emptyStateWidget() const { return m_emptyState; }
    QLabel* emptyStateHint() const { return m_emptyHint; }
    QWidget* contentWidget() const { return m_contentWidget; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    const QList<CategoryWidget*>& rows() const { return m_rows; }
    ProgressDialog* progressDialog() const { return m_progressDialog; }

Q_SIGNALS:
    void scanFinished();
    void cleanFinished();

public Q_SLOTS:
    virtual void startScan();
    virtual void startClean();
    virtual void cancelOperation();
    virtual void onScanProgress(int current, int total, const QString& currentPath);
    virtual void onScanFinished(const ScanResult& result);
    virtual void onCleanProgress(int current, int total, qint64 cleanedSize);
    virtual void onCleanFinished(qint64 totalCleaned, int itemsCleaned);
    virtual void onEngineError(const QString& error);

protected:
    virtual void setupUi();
    virtual QWidget* createHeader();
    virtual QWidget* createContent();
    virtual QWidget* createBottomBar();
    virtual void displayResults();
    virtual void clearResults();

    // Shared by the clean flows: replaces the dialog and starts the engine.
    void beginClean(bool closePrevious);
    void discardProgressDialog();
    void enableButtonsAfterOperation();
    // No engine work running and the rows are what the engine would clean.
    bool cleanAllowed() const;
    // Names of the ticked categories of high risk, for the confirmation.
    QStringList tickedHighRiskCategories() const;

    // The setting that sends this page's cleans to the Recycle Bin; empty
    // for a page whose cleans never do.
    virtual QString trashSettingKey() const { return QString(); }
    bool cleansToTrash() const;
    // What the last clean could not remove, less what the user chose to keep.
    QList<CleanEngine::Failure> reportedFailures() const;
    // "N items could not be removed" after the last clean, empty when all went.
    QString failureLine() const;
    // Puts the list of what could not be removed behind a button of the dialog.
    void offerFailureDetails(ProgressDialog* dialog) const;

    // The stat card's figure: what is ticked, as size or count.
    virtual QString statCardValue() const;

    // The operation's dialog speaks of this page: it goes away with it.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QVBoxLayout* pageLayout() const { return m_pageLayout; }

private Q_SLOTS:
    void onEngineStateChanged(CleanEngine::State state);

private:
    void setContentLocked(bool locked);
    // The empty list tells why a scan found nothing, or how to start one.
    void showEmptyState(const QString& error = QString());

    CleanEngine* m_engine = nullptr;
    bool m_showSize = true;
    bool m_cleanRunning = false;
    bool m_showsFinishedScan = false;
    bool m_dialogHiddenWithPage = false;
    QVBoxLayout* m_pageLayout = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_subtitleLabel = nullptr;
    StatCard* m_statCard = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_contentWidget = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    QList<CategoryWidget*> m_rows;
    QWidget* m_emptyState = nullptr;
    QLabel* m_emptyHint = nullptr;
    QWidget* m_bottomBar = nullptr;
    QPushButton* m_scanButton = nullptr;
    QPushButton* m_cleanButton = nullptr;
    QLabel* m_selectionLabel = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
};
