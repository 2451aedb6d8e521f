#pragma once

#include "engine/cleanengine.h"

#include <QDialog>
#include <QStringList>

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
    // A line of what a clean could not remove: the entry and why, with no
    // button, since the entry may be gone or no file at all.
    DetailItemWidget(const CleanEngine::Failure& failure, QWidget* parent);

    QString path() const { return m_path; }
    QString secondColumnText() const;

public Q_SLOTS:
    void onOpenLocation();

private:
    QString m_path;
    QString m_secondColumn;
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
    // Lists what the last clean could not remove, with the reasons.
    ItemDetailDialog(const QList<CleanEngine::Failure>& failures, QWidget* parent);
    ~ItemDetailDialog() override;

    // An engine's reason in the user's language: the known phrase is
    // translated, the system's own text after it kept.
    static QString reasonText(const QString& reason);

    int loadedCount() const { return m_loadedCount; }
    QScrollArea* scrollArea() const { return m_scrollArea; }

public Q_SLOTS:
    void onScrollChanged(int value);
    void loadMoreItems();

private:
    void setupUi(const QString& title, const QString& info, const QString& secondColumn, bool withAction);
    void fillWhileShort();
    int totalCount() const;

    CleanCategory* m_category = nullptr;
    QList<CleanEngine::Failure> m_failures;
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
