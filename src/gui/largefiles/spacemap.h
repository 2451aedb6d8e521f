#pragma once

#include "largefiles/foldertree.h"
#include "largefiles/largefilescanner.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

// The file types of the results, in the order the legend and the breakdown
// show them, with their names and colours.
namespace FileTypes {

QStringList all();
QString name(const QString& type);
QColor colour(const QString& type);

} // namespace FileTypes

// A squarified map of the scanned folders: every folder is a box holding its
// sub-folders, the found files coloured by type, and one grey box for its
// smaller files. All of it is painted by this one widget.
class SpaceMap : public QWidget
{
    Q_OBJECT

public:
    enum Kind : quint8 { FolderCell, FileCell, SmallerCell };

    struct Cell
    {
        QRect rect;
        int parent = -1;   // the cell holding this one
        int folder = -1;   // tree node of a folder cell, the holding folder otherwise
        int file = -1;     // index into files() for a file cell
        qint64 bytes = 0;
        qint64 files = 0;
        Kind kind = FolderCell;
        QRect labelRect;   // empty where there is no room for a name
        QString label;     // already elided to fit
    };

    explicit SpaceMap(QWidget* parent = nullptr);

    // Shows a finished scan; the folder in view stays when it still exists.
    void setContents(const FolderTree& tree, const QList<LargeFileInfo>& files);
    const FolderTree& tree() const { return m_tree; }
    const QList<LargeFileInfo>& files() const { return m_files; }

    // The folder in view: a tree node, or -1 for all roots together.
    int currentFolder() const { return m_current; }
    bool canGoUp() const;
    void drillInto(int folder);
    void goUp();

    // The cells of the view, parents before their children; the top cells
    // are those directly inside the folder in view.
    const QList<Cell>& cells() const { return m_cells; }
    const QList<int>& topCells() const { return m_top; }
    int selectedCell() const { return m_selected; }
    void selectCell(int cell);
    int cellAt(const QPoint& pos) const;
    QString cellPath(int cell) const;
    // What the tooltip and the accessible name say about a cell.
    QString describe(int cell) const;
    QString folderName(int folder) const;

    QSize minimumSizeHint() const override { return {200, 150}; }

Q_SIGNALS:
    void currentFolderChanged();
    void contextMenuRequested(const QString& path, bool isFile, const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void relayout();
    void layoutFolder(int folder, const QRect& area, int parentCell);
    void addCell(Cell cell, int parentCell);
    int topCellOf(int cell) const;
    qint64 viewBytes() const;
    void moveSelection(int dx, int dy);
    void notifySelection();

    FolderTree m_tree;
    QList<LargeFileInfo> m_files;
    QHash<int, QList<int>> m_filesByFolder;   // tree node -> indexes into m_files
    int m_current = -1;
    QList<Cell> m_cells;
    QList<int> m_top;
    int m_selected = -1;
};

// One bar of the breakdown: a type's name, count and size, and a bar as long
// as its share of the largest type. Checked, it filters the list.
class TypeBar : public QAbstractButton
{
    Q_OBJECT

public:
    TypeBar(const QString& type, QWidget* parent = nullptr);

    QString type() const { return m_type; }
    void setFigures(int count, qint64 bytes, qint64 largest);
    int count() const { return m_count; }
    qint64 bytes() const { return m_bytes; }
    // Wide enough for the type's name and its figures.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString figuresText() const;
    QFont nameFont() const;
    QFont figuresFont() const;

    QString m_type;
    int m_count = 0;
    qint64 m_bytes = 0;
    qint64 m_largest = 0;
};

// The map with the path of the folder in view, a button to go up and the
// colour legend.
class SpaceMapPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SpaceMapPanel(QWidget* parent = nullptr);

    SpaceMap* map() const { return m_map; }
    QLabel* breadcrumb() const { return m_breadcrumb; }
    QPushButton* upButton() const { return m_up; }
    QLabel* legend() const { return m_legend; }

private:
    void updateBreadcrumb();

    SpaceMap* m_map = nullptr;
    QLabel* m_breadcrumb = nullptr;
    QPushButton* m_up = nullptr;
    QLabel* m_legend = nullptr;
};
