#pragma once

#include "largefiles/largefilescanner.h"
#include "gui/largefiles/filecardlist.h"
#include "gui/largefiles/scanprogressdialog.h"
#include "gui/largefiles/spacemap.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;

// Finds large files on the chosen drives and deletes the chosen ones: a
// setup screen with drive cards and the size threshold, and a results
// screen with one card per file, largest first.
class LargeFilePage : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilePage(QWidget* parent = nullptr);

    // A drive name longer than 10 characters: its first 8 and "...".
    static QString shortenedDriveName(const QString& name);
    // The usage bar's colour for a drive that is percent full.
    static QString usageColour(int percent);
    // A folder longer than 50 characters: its first 25, "..." and its last 22.
    static QString shortenedFolder(const QString& folder);

    LargeFileScanner* scanner() const { return m_scanner; }
    ScanProgressDialog* progressDialog() const { return m_progressDialog; }
    QStackedWidget* screenStack() const { return m_stackedWidget; }
    QWidget* setupScreen() const { return m_setupPage; }
    QWidget* resultsScreen() const { return m_resultPage; }
    QComboBox* sizeCombo() const { return m_sizeCombo; }
    QPushButton* startButton() const { return m_startBtn; }
    QPushButton* deleteButton() const { return m_deleteBtn; }
    QPushButton* backButton() const { return m_backBtn; }
    QLabel* summaryLabel() const { return m_resultSummary; }
    QLabel* selectionLabel() const { return m_selectedInfo; }
    QMap<QString, QCheckBox*> driveCheckBoxes() const { return m_driveCheckboxes; }
    FileCardModel* fileModel() const { return m_fileModel; }
    FileCardView* resultsView() const { return m_resultView; }
    QPushButton* listButton() const { return m_listBtn; }
    QPushButton* mapButton() const { return m_mapBtn; }
    SpaceMapPanel* mapPanel() const { return m_mapPanel; }
    bool isMapShown() const;
    // The breakdown's bars, one per file type present among the results.
    QList<TypeBar*> typeBars() const;
    // The type the list is narrowed to; empty for all.
    QString typeFilter() const { return m_typeFilter; }
    void setTypeFilter(const QString& type);
    qint64 selectedSize() const { return m_selectedSize; }
    int selectedCount() const { return m_selectedCount; }

    // The context menu of the file: open its location, delete it.
    QMenu* createFileContextMenu(const QString& filePath);

    // Lists the files of a finished scan, largest first, on the results
    // screen; the end of every scan that found something.
    void showResults(QList<LargeFileInfo> files, int totalFound, qint64 totalSize);

public Q_SLOTS:
    void onStartScan();
    void onCancelScan();
    void onScanStarted();
    void onScanProgress(int percent, const QString& currentPath, int foundCount, qint64 totalSize);
    void onScanFinished(int totalFound, qint64 totalSize);
    void onBackClicked();
    void onDeleteSelected();
    void onFileCheckChanged(bool checked, qint64 size);
    void onSizeComboChanged(int index);
    void updateSelectedInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSetupScreen();
    void buildResultsScreen();
    void addDriveCards(QWidget* panel);
    QWidget* createDriveCard(const QString& rootPath, const QString& displayName, qint64 bytesTotal, qint64 bytesFree, bool removable);
    void clearResults();
    void showFileContextMenu(const QPoint& pos);
    void openFileLocation();
    void deleteSingleFile();
    // The one question of a delete whose files the Recycle Bin refused.
    bool askDeleteRefused(int count);
    void updateSummary();
    // The map and the breakdown follow the files the list holds.
    void refreshSpaceViews();
    // The shown type bars in rows of at most three.
    void placeTypeBars();
    void showMap(bool map);
    void onMapContextMenu(const QString& path, bool isFile, const QPoint& globalPos);
    QMenu* createMenu();

    LargeFileScanner* m_scanner = nullptr;
    QPointer<ScanProgressDialog> m_progressDialog;
    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* m_setupPage = nullptr;
    QWidget* m_drivesWidget = nullptr;
    QComboBox* m_sizeCombo = nullptr;
    QPushButton* m_startBtn = nullptr;
    QWidget* m_resultPage = nullptr;
    QLabel* m_resultTitle = nullptr;
    QLabel* m_resultSummary = nullptr;
    QPushButton* m_backBtn = nullptr;
    QLabel* m_selectedInfo = nullptr;
    QPushButton* m_deleteBtn = nullptr;
    FileCardModel* m_fileModel = nullptr;
    FileCardView* m_resultView = nullptr;
    QStackedWidget* m_viewStack = nullptr;
    QPushButton* m_listBtn = nullptr;
    QPushButton* m_mapBtn = nullptr;
    SpaceMapPanel* m_mapPanel = nullptr;
    QWidget* m_breakdown = nullptr;
    QHash<QString, TypeBar*> m_typeBars;
    QString m_typeFilter;
    QMap<QString, QCheckBox*> m_driveCheckboxes;
    qint64 m_selectedSize = 0;
    int m_selectedCount = 0;
    qint64 m_customMinSize = 0;
};
