#pragma once

#include "largefiles/largefilescanner.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPixmap>
#include <QStyledItemDelegate>

// The files of a finished scan with their check marks, one row per file.
class FileCardModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { FilePathRole = Qt::UserRole + 1, FileSizeRole, FolderRole, FileTypeRole, SizeTextRole };

    explicit FileCardModel(QObject* parent = nullptr);

    // Replaces the rows, none checked. A path listed twice (found through
    // two scan paths) is one file and gets one row.
    void setFiles(const QList<LargeFileInfo>& files);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const LargeFileInfo& file(int row) const { return m_rows.at(row).info; }
    bool isChecked(int row) const { return m_rows.at(row).checked; }
    // -1 when the path has no row.
    int rowOf(const QString& filePath) const;
    bool setChecked(const QString& filePath, bool checked);
    // In ascending path order.
    QStringList checkedPaths() const;
    void removeFile(const QString& filePath);
    void removeFiles(const QStringList& filePaths);

Q_SIGNALS:
    // A row's mark changed through setData or setChecked.
    void checkToggled(bool checked, qint64 size);

private:
    struct Row
    {
        LargeFileInfo info;
        QString sizeText;
        bool checked = false;
    };
    void reindex();

    QList<Row> m_rows;
    QHash<QString, int> m_rowByPath;
};

// Paints a file as a card: soft shadow, white rounded box, check box, type
// symbol, name, folder and size badge. The shadow is drawn from one cached
// pixmap, so a card costs a few fills and texts to paint.
class FileCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int CardHeight = 70;
    static constexpr int Gap = 8;

    struct Geometry
    {
        QRect card;
        QRect checkBox;   // the 18 x 18 indicator
        QRect checkHit;   // where a click toggles, as a check box widget would take it
        QRect tile;
        QRect name;
        QRect folder;
        QRect badge;
    };

    explicit FileCardDelegate(QObject* parent = nullptr);

    static Geometry geometry(const QRect& itemRect, const QString& sizeText, const QFont& base);
    static QString symbolFor(const QString& fileType);
    static bool isLargeBadge(qint64 size) { return size > 1073741824; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    const QPixmap& shadow(qreal devicePixelRatio) const;
    const QPixmap& checkMark(qreal devicePixelRatio) const;

    mutable QPixmap m_shadow;
    mutable QPixmap m_checkMark;
};

// The list of file cards: hover follows the mouse, the cursor is a pointing
// hand, and the menu key or right click asks for the card's context menu.
class FileCardView : public QListView
{
    Q_OBJECT

public:
    explicit FileCardView(QWidget* parent = nullptr);

    // The card at a point of the viewport; invalid in the gaps.
    QModelIndex cardAt(const QPoint& pos) const;
    // Where the card's check box and the rest of it are, in the viewport.
    FileCardDelegate::Geometry cardGeometry(const QModelIndex& index) const;
    bool isCheckBoxHovered(const QModelIndex& index) const { return m_overCheckBox && index == m_hovered; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPersistentModelIndex m_hovered;
    bool m_overCheckBox = false;
};
