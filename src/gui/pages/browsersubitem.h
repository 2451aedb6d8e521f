#pragma once

#include <QWidget>

struct CleanCategory;
class QCheckBox;
class QLabel;
class QPushButton;

// One category of a browser group: check mark, name, count, size and a
// button that lists the category's items.
class BrowserSubItem : public QWidget
{
    Q_OBJECT

public:
    BrowserSubItem(CleanCategory* category, const QString& displayName, QWidget* parent = nullptr);

    CleanCategory* category() const { return m_category; }
    QCheckBox* checkBox() const { return m_checkBox; }
    QPushButton* detailsButton() const { return m_detailsButton; }
    QLabel* sizeLabel() const { return m_sizeLabel; }

    // Shows the size of what is ticked, after the category's flags changed.
    void updateSize();

Q_SIGNALS:
    void checkStateChanged(bool checked);

private:
    void onToggled(bool checked);
    void openDetails();

    CleanCategory* m_category;
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_riskBadge = nullptr;
    QLabel* m_countBadge = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QPushButton* m_detailsButton = nullptr;
};
