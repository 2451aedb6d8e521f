#pragma once

#include "startup/startupmanager.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class LoadingMark;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// Every start-at-log-on entry and every installed program without one, a
// card each, with a check box that switches it. Loaded on the first show, on
// a thread of its own behind the loading panel.
class StartupPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartupPage(QWidget* parent = nullptr);
    ~StartupPage() override;

    // The card's line for where the entry lives.
    static QString sourceText(StartupSource source);

    StartupManager* manager() const { return m_manager; }
    QList<StartupEntry> items() const { return m_items; }
    // Takes the list as the page's own and shows it; the end of every load.
    void showItems(const QList<StartupEntry>& items);
    QLabel* countLabel() const { return m_countLabel; }
    QLineEdit* searchField() const { return m_searchEdit; }
    QPushButton* refreshButton() const { return m_refreshButton; }
    QWidget* loadingPanel() const { return m_loadingWidget; }
    LoadingMark* loadingMark() const { return m_loadingMark; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    // Shown when a search matches nothing.
    QLabel* emptyLabel() const { return m_emptyLabel; }
    // The cards in list order.
    QList<QWidget*> cards() const;

Q_SIGNALS:
    // A list was shown (showItems): the end of every load.
    void itemsShown();

public Q_SLOTS:
    void onRefreshClicked();
    void onSearchChanged(const QString& text);
    void onItemToggled(bool checked);
    void onRemoveClicked();
    void refreshList();
    // Loads the list again behind the loading panel. Asked while a load runs,
    // that load is given up and a new one follows it.
    void doLoadApps();
    void updateLoadingAnimation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Loader;

    void showLoading(bool show);
    void startLoad();
    void finishLoad();
    QWidget* createCard(const StartupEntry& item, int index);
    void updateCard(QWidget* card, const StartupEntry& item);
    QPixmap loadAppIcon(const QString& exePath, int size);
    void updateCountLabel(int programs, int enabled);

    StartupManager* m_manager = nullptr;
    QWidget* m_listWidget = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QLabel* m_countLabel = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QList<StartupEntry> m_items;
    QLabel* m_emptyLabel = nullptr;
    bool m_loaded = false;
    Loader* m_loader = nullptr; // while a load runs
    bool m_reloadAsked = false; // during that load
    QWidget* m_loadingWidget = nullptr;
    QLabel* m_loadingTextLabel = nullptr;
    LoadingMark* m_loadingMark = nullptr;
    QTimer* m_animationTimer = nullptr;
};
