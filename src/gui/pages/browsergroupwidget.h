#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class BrowserSubItem;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One browser's card on the browser page: a header with the check mark,
// icon, name, count and total size, unfolding into one line per category.
class BrowserGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BrowserGroupWidget(const QString& displayName, QWidget* parent = nullptr);

    void addSubItem(BrowserSubItem* item);
    void setExpanded(bool expanded);
    void updateExpandIcon();
    void updateCheckState();
    void updateSummary();
    // Ticks or unticks every line and its category; emits nothing.
    void setAllChecked(bool checked);

    bool isExpanded() const { return m_expanded; }
    QString displayName() const { return m_displayName; }
    const QList<BrowserSubItem*>& subItems() const { return m_subItems; }
    QCheckBox* checkBox() const { return m_checkBox; }

    // The browser's own icon when its program is found, else our artwork;
    // null when the name matches no browser family.
    static QPixmap browserIcon(const QString& name, int size);
    // The browser's program file, from the registry or the usual install
    // folders; empty when not found.
    static QString findBrowserExecutable(const QString& name);

Q_SIGNALS:
    void checkStateChanged(bool checked);
    void subItemCheckChanged();

public Q_SLOTS:
    void onHeaderClicked();
    void onCheckBoxToggled(bool checked);
    void onSubItemCheckChanged();
    void onExpandClicked();

private:
    QString m_displayName;
    bool m_expanded = false;
    QWidget* m_header = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_countBadge = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QPushButton* m_expandButton = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    QList<BrowserSubItem*> m_subItems;
    // What the box showed before the user's click.
    int m_shownState = 0;
};
