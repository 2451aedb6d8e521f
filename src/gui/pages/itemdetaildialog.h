#pragma once

#include <QDialog>

struct CleanCategory;
struct CleanItem;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// One line of the item list: name, size and a button that shows the entry
// in the file manager.
class DetailItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetailItemWidget(const CleanItem& item, QWidget* parent = nullptr);

    QString path() const { return m_path; }

public Q_SLOTS:
    void onOpenLocation();

private:
    QString m_path;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QPushButton* m_openButton = nullptr;
};

// Lists every item of one category, creating the lines in batches so that
// even a very large category opens at once. Only reads the category.
class ItemDetailDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int BatchSize = 50;

    explicit ItemDetailDialog(CleanCategory* category, QWidget* parent = nullptr);

    int loadedCount() const { return m_loadedCount; }
    QScrollArea* scrollArea() const { return m_scrollArea; }

public Q_SLOTS:
    void onScrollChanged(int value);
    void loadMoreItems();

private:
    void fillWhileShort();

    CleanCategory* m_category;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_listContainer = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QHBoxLayout* m_columnLayout = nullptr;
    int m_columnRightMargin = 16;
    int m_loadedCount = 0;
    int m_batchSize = BatchSize;
    bool m_loading = false;
};
