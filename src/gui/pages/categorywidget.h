#pragma once

#include <QCheckBox>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

struct CleanCategory;
class CleanItemWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One category of a scan result as a card: a header with the check mark,
// icon, name, count and selected size, unfolding into item rows that are made
// ten at a time. Works on the engine's own record; ticks are written into it.
class CategoryWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BatchSize = 10;

    explicit CategoryWidget(CleanCategory* category, QWidget* parent = nullptr);

    void setShowSize(bool show);
    void updateSummary();
    void updateLoadMoreButton();

    bool isExpanded() const { return m_expanded; }
    int loadedCount() const { return m_loadedCount; }
    CleanCategory* category() const { return m_category; }

    // Resource path of the icon for a category id; a browser prefix is ignored.
    static QString iconForCategory(const QString& id);

Q_SIGNALS:
    void checkStateChanged();
    void expandedChanged(bool expanded);

public Q_SLOTS:
    void onHeaderClicked();
    void onCheckBoxToggled(bool checked);
    void onItemCheckChanged();
    void onLoadMoreClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CleanCategory* m_category;
    int m_loadedCount = 0;
    bool m_showSize = true;
    QWidget* m_header = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_riskBadge = nullptr;
    QLabel* m_countBadge = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QPushButton* m_expandButton = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    QList<CleanItemWidget*> m_itemRows;
    QPushButton* m_loadMoreButton = nullptr;
    bool m_expanded = false;
    // What the box showed before the user's click: a click on a fully
    // ticked box selects nothing, any other click selects everything.
    Qt::CheckState m_shownState = Qt::Unchecked;
};
