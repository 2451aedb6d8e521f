/*
 * Draws folder sizes as a nested treemap, with a panel for moving through the folders, bars for
 * file types and an accessibility tree. SpaceMap keeps a folder tree and a file list, and relayout
 * turns the folder in view into a flat list of cells that painting, hit testing, tooltips and
 * keyboard moves all read. Changing the contents, the folder or the widget's size rebuilds the
 * cells, so a cell index holds just until the next layout. Selection and accessibility work on the
 * top cells, those directly in the view. SpaceMapPanel listens to currentFolderChanged to keep its
 * breadcrumb and Up button in step with the map.
 */
#include "gui/largefiles/spacemap.h"

#include "gui/common/palette.h"
#include "gui/largefiles/largefilepage.h"
#include "largefiles/treemap.h"

#include "engine/scanresult.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHeader = 18;          // folder name strip
// A folder box needs both minimums to get a name strip. At 60 by 44 pixels, the strip of 18 and
// the margins of 2 leave 56 by 24 for the content.
constexpr int kMinHeaderWidth = 60;
constexpr int kMinHeaderHeight = 44;
constexpr int kMinNested = 6;        // a folder box smaller than this shows no content
constexpr int kMinFileLabelWidth = 56;
constexpr int kMinFileLabelHeight = 22;
// Upper bound that layoutFolder checks before each cell it adds, so that a huge tree cannot grow
// the cell list, and with it every repaint and hit test, without end.
constexpr int kMaxCells = 200000;

QFont labelFont(const QFont& base)
{
    QFont font(base);
    font.setPixelSize(11);
    return font;
}

QFont headerFont(const QFont& base)
{
    QFont font(base);
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

namespace FileTypes {

// These strings are the keys that name, colour, the legend and the paint event's colour table
// share. Their order here is the order of the legend.
QStringList all()
{
    return {QStringLiteral("video"), QStringLiteral("audio"), QStringLiteral("image"),
            QStringLiteral("archive"), QStringLiteral("document"), QStringLiteral("other")};
}

QString name(const QString& type)
{
    if (type == QLatin1String("video"))
        return SpaceMap::tr("Video");
    if (type == QLatin1String("audio"))
        return SpaceMap::tr("Audio");
    if (type == QLatin1String("image"))
        return SpaceMap::tr("Image");
    if (type == QLatin1String("archive"))
        return SpaceMap::tr("Archive");
    if (type == QLatin1String("document"))
        return SpaceMap::tr("Document");
    // Any type not matched above gets the name of "other", and colour falls back in the same way,
    // so the two stay in step for unknown types.
    return SpaceMap::tr("Other");
}

QColor colour(const QString& type)
{
    if (type == QLatin1String("video"))
        return QColor(QLatin1String(Palette::TypeVideo));
    if (type == QLatin1String("audio"))
        return QColor(QLatin1String(Palette::TypeAudio));
    if (type == QLatin1String("image"))
        return QColor(QLatin1String(Palette::TypeImage));
    if (type == QLatin1String("archive"))
        return QColor(QLatin1String(Palette::TypeArchive));
    if (type == QLatin1String("document"))
        return QColor(QLatin1String(Palette::TypeDocument));
    return QColor(QLatin1String(Palette::TypeOther));
}

} // namespace FileTypes

// ---- accessibility: one child per top cell ----

namespace {

// Presents one top cell to assistive tools. It stores the position in topCells rather than a cell
// index and looks the cell up on each call. A cell is no QObject, so object() is null and validity
// rests on the map still existing and the position still being in range.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(SpaceMap* map, int top) : m_map(map), m_top(top) {}

    bool isValid() const override { return m_map && m_top < m_map->topCells().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_map ? m_map->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override { return {}; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_map); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return QString();
        const int cell = m_map->topCells().at(m_top);
        // The name is the first line of describe, the path with its type or file count. The
        // description is the whole text, with size and share too.
        return t == QAccessible::Name ? m_map->describe(cell).section(QLatin1Char('\n'), 0, 0) : m_map->describe(cell);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_map->cells().at(m_map->topCells().at(m_top)).rect;
        // Cell boxes are in widget coordinates, while assistive tools expect screen coordinates,
        // so the corner is mapped and the size kept.
        return QRect(m_map->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::NoRole;
        return m_map->cells().at(m_map->topCells().at(m_top)).kind == SpaceMap::FolderCell ? QAccessible::TreeItem
                                                                                          : QAccessible::ListItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (isValid() && m_map->selectedCell() == m_map->topCells().at(m_top)) {
            s.selected = true;
            s.focused = m_map->hasFocus();
        }
        return s;
    }

private:
    QPointer<SpaceMap> m_map;
    int m_top;
};

// Accessible parent of the top cells. Child i stands for entry i of topCells, and its interface is
// made on first request, then kept in m_children by id. The ids belong to one layout: relayout
// calls dropChildren before it rebuilds the cells.
class SpaceMapAccessible : public QAccessibleWidget
{
public:
    explicit SpaceMapAccessible(SpaceMap* map) : QAccessibleWidget(map, QAccessible::Tree) {}
    ~SpaceMapAccessible() override { dropChildren(); }

    SpaceMap* map() const { return static_cast<SpaceMap*>(widget()); }
    int childCount() const override { return int(map()->topCells().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the list with 0, meaning not made yet, up to the wanted index. Asking for child 3
        // first gives four entries, of which the last then gets a real id.
        while (m_children.size() <= index)
            m_children.append(0);
        if (!m_children.at(index))
            m_children[index] = QAccessible::registerAccessibleInterface(new CellAccessible(map(), index));
        return QAccessible::accessibleInterface(m_children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < m_children.size(); ++i) {
            if (m_children.at(i) && QAccessible::accessibleInterface(m_children.at(i)) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int top = int(map()->topCells().indexOf(map()->selectedCell()));
        return top >= 0 ? child(top) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int cell = map()->cellAt(map()->mapFromGlobal(QPoint(x, y)));
        int top = cell;
        // The hit is the innermost cell, but children exist for top cells, so this climbs the
        // parents to the one that has none. Outside all cells the index stays -1 and the result is
        // null.
        while (top >= 0 && map()->cells().at(top).parent >= 0)
            top = map()->cells().at(top).parent;
        const int index = int(map()->topCells().indexOf(top));
        return index >= 0 ? child(index) : nullptr;
    }
    void dropChildren()
    {
        for (const QAccessible::Id id : std::as_const(m_children)) {
            // Registered interfaces are owned by QAccessible, so they are deleted by id there and
            // not with delete.
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
        m_children.clear();
    }

private:
    mutable QList<QAccessible::Id> m_children;
};

QAccessibleInterface* spaceMapFactory(const QString& className, QObject* object)
{
    // Qt asks a factory about many classes; null passes the question on. relayout casts the map's
    // interface to SpaceMapAccessible, which relies on this match by class name.
    if (className == QLatin1String("SpaceMap") && object && object->isWidgetType())
        return new SpaceMapAccessible(static_cast<SpaceMap*>(object));
    return nullptr;
}

} // namespace

// ---- SpaceMap ----

SpaceMap::SpaceMap(QWidget* parent)
    : QWidget(parent)
{
    // The static local runs the lambda once per process, however many maps are created, so the
    // factory is not installed again for each.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(spaceMapFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("spaceMap"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAccessibleName(tr("Space map"));
    // Promises Qt that paintEvent covers every pixel it is asked for, which is why that method
    // starts by filling the dirty rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpaceMap::setContents(const FolderTree& tree, const QList<LargeFileInfo>& files)
{
    // Folder numbers belong to one tree, so the current folder is remembered by path, before
    // m_tree is replaced, and looked up again in the new one. If it is gone, a tree with a single
    // root opens at that root, and one with several shows them side by side.
    const QString keep = m_current >= 0 ? m_tree.path(m_current) : QString();
    m_tree = tree;
    m_files = files;
    m_filesByFolder.clear();
    for (int i = 0; i < m_files.size(); ++i) {
        const int folder = m_tree.find(m_files.at(i).folderPath);
        // Groups the files by folder number, as positions in m_files. A file whose folder the tree
        // does not know gets no box of its own.
        if (folder >= 0)
            m_filesByFolder[folder].append(i);
    }
    m_current = keep.isEmpty() ? -1 : m_tree.find(keep);
    if (m_current < 0 && m_tree.roots().size() == 1)
        m_current = m_tree.roots().first();
    m_selected = -1;
    relayout();
    Q_EMIT currentFolderChanged();
}

bool SpaceMap::canGoUp() const
{
    if (m_current < 0)
        return false;
    // A root can be left just when there are several: the level above is then the view of all
    // roots, with m_current at -1. With one root that view would add nothing.
    return m_tree.node(m_current).parent >= 0 || m_tree.roots().size() > 1;
}

void SpaceMap::drillInto(int folder)
{
    if (folder < 0 || folder >= m_tree.size() || folder == m_current)
        return;
    m_current = folder;
    m_selected = -1;
    relayout();
    Q_EMIT currentFolderChanged();
}

void SpaceMap::goUp()
{
    if (!canGoUp())
        return;
    // Remembered because relayout clears the selection and m_current moves to the parent. The loop
    // then finds the box of this folder in the new layout; if it was too small to be placed, the
    // selection stays as relayout left it.
    const int from = m_current;
    m_current = m_tree.node(m_current).parent;
    relayout();
    // The folder just left stays selected, so that Enter goes back in.
    for (const int top : std::as_const(m_top)) {
        if (m_cells.at(top).kind == FolderCell && m_cells.at(top).folder == from)
            m_selected = top;
    }
    Q_EMIT currentFolderChanged();
    notifySelection();
}

qint64 SpaceMap::viewBytes() const
{
    if (m_current >= 0)
        return m_tree.node(m_current).bytes;
    qint64 total = 0;
    for (const int root : m_tree.roots())
        total += m_tree.node(root).bytes;
    return total;
}

// Appends a cell and records it as a top cell when it has no parent. Parents must be added before
// their children: cellAt and paintEvent depend on that order.
void SpaceMap::addCell(Cell cell, int parentCell)
{
    cell.parent = parentCell;
    m_cells.append(cell);
    if (parentCell < 0)
        m_top.append(int(m_cells.size()) - 1);
}

// Rebuilds all cells for the current folder and widget size. Old indices mean nothing afterwards,
// so the accessible children go first and the selection is reset. With focus, the first top cell
// is selected, so the keyboard has a starting point. No accessibility event is sent from here;
// callers that need one send it themselves.
void SpaceMap::relayout()
{
    if (auto* accessible = static_cast<SpaceMapAccessible*>(QAccessible::queryAccessibleInterface(this)))
        accessible->dropChildren();
    m_cells.clear();
    m_top.clear();
    m_selected = -1;
    if (m_tree.isEmpty() || width() <= 0 || height() <= 0) {
        update();
        return;
    }
    const QRect area = rect().adjusted(1, 1, -1, -1);
    if (m_current >= 0) {
        layoutFolder(m_current, area, -1);
    } else {
        QList<qint64> weights;
        QList<int> order = m_tree.roots();
        // Largest first, the same order layoutFolder gives its items. The sorted copy leaves the
        // tree's own root order alone, and order.at(i) must keep matching weights and rects by
        // position.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return m_tree.node(a).bytes > m_tree.node(b).bytes; });
        for (const int root : std::as_const(order))
            weights.append(m_tree.node(root).bytes);
        const QList<QRectF> rects = Treemap::squarify(weights, area);
        for (int i = 0; i < order.size(); ++i) {
            const QRect box = rects.at(i).toRect();
            if (box.width() < 2 || box.height() < 2)
                continue;
            Cell cell;
            cell.rect = box;
            cell.folder = order.at(i);
            cell.bytes = m_tree.node(order.at(i)).bytes;
            cell.files = m_tree.node(order.at(i)).files;
            addCell(cell, -1);
            // Taken before the call below, which appends the root's content and so moves the end
            // of the list.
            const int index = int(m_cells.size()) - 1;
            layoutFolder(order.at(i), box, index);
        }
    }
    if (!m_top.isEmpty() && hasFocus())
        m_selected = m_top.first();
    update();
}

// Lays the content of folder into area. With parentCell >= 0 the area is
// that cell's box, which gets a header strip when it has room.
void SpaceMap::layoutFolder(int folder, const QRect& box, int parentCell)
{
    QRect area = box;
    if (parentCell >= 0) {
        // This reference must not outlive the block: addCell appends to m_cells further down,
        // which can move the elements.
        Cell& self = m_cells[parentCell];
        if (box.width() >= kMinHeaderWidth && box.height() >= kMinHeaderHeight) {
            const QFontMetrics metrics(headerFont(font()));
            self.labelRect = QRect(box.left() + 4, box.top() + 1, box.width() - 8, kHeader - 2);
            self.label = metrics.elidedText(QStringLiteral("%1  %2").arg(m_tree.node(folder).name, formatSize(self.bytes)),
                                            Qt::ElideMiddle, self.labelRect.width());
            // Leaves room for the strip and a margin of 2. A box of 200 by 100 pixels leaves 196
            // by 80 for the content. Without a strip the margin is 2 on all four sides.
            area = box.adjusted(2, kHeader, -2, -2);
        } else {
            area = box.adjusted(2, 2, -2, -2);
        }
        if (area.width() < kMinNested || area.height() < kMinNested)
            return;
    }

    struct Item
    {
        Kind kind;
        int index;   // tree node or file
        qint64 bytes;
        qint64 files;
    };
    const FolderTree::Node& node = m_tree.node(folder);
    QList<Item> items;
    for (const int child : node.children) {
        // Folders without bytes are left out, as they would have no area.
        if (m_tree.node(child).bytes > 0)
            items.append(Item{FolderCell, child, m_tree.node(child).bytes, m_tree.node(child).files});
    }
    // Starts from all files directly in the folder and takes off the listed ones; what remains
    // becomes a single box. With 12 files of 900 MB in all, of which files of 500 and 300 MB are
    // listed, that box stands for 10 files and 100 MB. If nothing remains, in bytes or in count,
    // there is no such box.
    qint64 rest = node.ownBytes;
    qint64 restFiles = node.ownFiles;
    for (const int file : m_filesByFolder.value(folder)) {
        items.append(Item{FileCell, file, m_files.at(file).size, 1});
        rest -= m_files.at(file).size;
        restFiles -= 1;
    }
    if (rest > 0 && restFiles > 0)
        items.append(Item{SmallerCell, -1, rest, restFiles});
    // Being stable, the sort keeps equal sizes in the order they were added: folders, then files,
    // then the rest box.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.bytes > b.bytes; });

    QList<qint64> weights;
    weights.reserve(items.size());
    for (const Item& item : std::as_const(items))
        weights.append(item.bytes);
    const QList<QRectF> rects = Treemap::squarify(weights, area);
    const QFontMetrics metrics(labelFont(font()));
    const int holder = parentCell;
    const bool top = parentCell < 0;
    for (int i = 0; i < items.size(); ++i) {
        if (m_cells.size() >= kMaxCells)
            return;
        // Rounding the edges, not the sizes, keeps neighbours flush.
        const QRectF& r = rects.at(i);
        // QRect's second corner is inclusive, hence the -1. A box from 10.4 to 30.8 covers pixels
        // 10 to 30, and its neighbour starting at 30.8 begins at 31.
        const QRect cellBox(QPoint(qRound(r.left()), qRound(r.top())), QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
        // A box under two pixels either way is skipped with everything in it. Its space shows the
        // background of what lies around it.
        if (cellBox.width() < 2 || cellBox.height() < 2)
            continue;
        const Item& item = items.at(i);
        Cell cell;
        cell.rect = cellBox;
        cell.kind = item.kind;
        cell.bytes = item.bytes;
        cell.files = item.files;
        // A folder cell names itself; a file or rest cell names the folder that holds it. cellPath
        // uses this to give the folder's path for a rest cell.
        cell.folder = item.kind == FolderCell ? item.index : folder;
        cell.file = item.kind == FileCell ? item.index : -1;
        if (item.kind != FolderCell && cellBox.width() >= kMinFileLabelWidth && cellBox.height() >= kMinFileLabelHeight) {
            cell.labelRect = cellBox.adjusted(4, 2, -4, -2);
            const QString name = item.kind == FileCell ? m_files.at(item.index).fileName : tr("%n smaller file(s)", "", item.files);
            cell.label = metrics.elidedText(name, Qt::ElideMiddle, cell.labelRect.width());
        }
        addCell(cell, top ? -1 : holder);
        // Goes into the subfolder at once, with the cell just added as parent. The list is thus
        // depth first: a folder, its whole content, then its next sibling.
        if (item.kind == FolderCell)
            layoutFolder(item.index, cellBox, int(m_cells.size()) - 1);
    }
}

int SpaceMap::topCellOf(int cell) const
{
    while (cell >= 0 && m_cells.at(cell).parent >= 0)
        cell = m_cells.at(cell).parent;
    return cell;
}

// Finds the innermost cell at pos by searching backwards: content comes after its folder in the
// list, so it is met first. With folder, file inside it, second folder, a point on the file
// matches index 1 before the enclosing folder at 0. A gap returns -1.
int SpaceMap::cellAt(const QPoint& pos) const
{
    for (qsizetype i = m_cells.size() - 1; i >= 0; --i) {
        if (m_cells.at(i).rect.contains(pos))
            return int(i);
    }
    return -1;
}

QString SpaceMap::folderName(int folder) const
{
    return folder >= 0 ? m_tree.node(folder).name : tr("All scanned locations");
}

QString SpaceMap::cellPath(int cell) const
{
    if (cell < 0 || cell >= m_cells.size())
        return QString();
    const Cell& c = m_cells.at(cell);
    return c.kind == FileCell ? m_files.at(c.file).filePath : m_tree.path(c.folder);
}

// Two lines of text for tooltips and accessibility; CellAccessible takes its name from the first,
// so the line break matters. The share is of the whole view, not of the enclosing folder: 250 MB
// in a view of 1000 MB reads 25.0, even deep inside a subfolder. An empty view gives 0.0 and
// avoids a division by zero.
QString SpaceMap::describe(int cell) const
{
    if (cell < 0 || cell >= m_cells.size())
        return QString();
    const Cell& c = m_cells.at(cell);
    const qint64 total = viewBytes();
    const QString share = QLocale().toString(total > 0 ? 100.0 * double(c.bytes) / double(total) : 0.0, 'f', 1);
    QString head;
    switch (c.kind) {
    case FileCell:
        head = tr("%1 (%2)").arg(m_files.at(c.file).filePath, FileTypes::name(m_files.at(c.file).fileType));
        break;
    case SmallerCell:
        head = tr("%n smaller file(s) in %1", "", c.files).arg(m_tree.path(c.folder));
        break;
    case FolderCell:
        head = tr("%1 (%n file(s))", "", c.files).arg(m_tree.path(c.folder));
        break;
    }
    // The four values go in with one call, so a path that itself contains something like %2 is not
    // replaced a second time.
    return tr("%1\n%2, %3% of %4").arg(head, formatSize(c.bytes), share, folderName(m_current));
}

// Accepts any cell but selects the top cell around it. Choosing the one already selected does
// nothing, so no repaint or accessibility event is repeated.
void SpaceMap::selectCell(int cell)
{
    const int top = topCellOf(cell);
    if (top == m_selected)
        return;
    m_selected = top;
    update();
    notifySelection();
}

void SpaceMap::notifySelection()
{
    // Accessible children are numbered by position in m_top, so the cell index is translated
    // first. Without a selection the lookup gives -1 and nothing is sent.
    const int index = int(m_top.indexOf(m_selected));
    if (index < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// Moves to the best top cell in the direction (dx, dy), comparing centres. Cells not ahead are
// ignored, and sideways distance counts double. Moving right from (100, 100), a centre at (160,
// 100) scores 60 and one at (120, 140) scores 20 + 2 * 40 = 100, so the first wins although the
// second is nearer along the axis. With nothing ahead the selection stays.
void SpaceMap::moveSelection(int dx, int dy)
{
    if (m_top.isEmpty())
        return;
    if (m_selected < 0) {
        selectCell(m_top.first());
        return;
    }
    const QPoint from = m_cells.at(m_selected).rect.center();
    int best = -1;
    qint64 bestScore = 0;
    for (const int top : std::as_const(m_top)) {
        if (top == m_selected)
            continue;
        const QPoint d = m_cells.at(top).rect.center() - from;
        const int along = d.x() * dx + d.y() * dy;
        if (along <= 0)
            continue;
        const int across = qAbs(d.x() * dy) + qAbs(d.y() * dx);
        const qint64 score = qint64(along) + 2 * qint64(across);
        if (best < 0 || score < bestScore) {
            best = top;
            bestScore = score;
        }
    }
    if (best >= 0)
        selectCell(best);
}

bool SpaceMap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        // Passing the cell's box makes Qt hide the tip once the cursor leaves it, so the next cell
        // gets its own text.
        if (cell >= 0)
            QToolTip::showText(help->globalPos(), describe(cell), this, m_cells.at(cell).rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void SpaceMap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int selectedFolder = m_selected >= 0 ? m_cells.at(m_selected).folder : -1;
    relayout();
    for (const int top : std::as_const(m_top)) {
        if (selectedFolder >= 0 && m_cells.at(top).folder == selectedFolder)
            m_selected = top;
    }
}

void SpaceMap::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, QColor(QLatin1String(Palette::Card)));
    if (m_cells.isEmpty()) {
        painter.setPen(QColor(QLatin1String(Palette::SecondaryText)));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         m_tree.isEmpty() ? tr("Folder sizes are not known for these results.") : tr("This folder holds no files."));
        return;
    }
    const QColor folderFill(QLatin1String(Palette::MapFolder));
    const QColor headerFill(QLatin1String(Palette::MapFolderHeader));
    const QColor smaller(QLatin1String(Palette::TypeSmaller));
    QHash<QString, QColor> typeColours;
    for (const QString& type : FileTypes::all())
        typeColours.insert(type, FileTypes::colour(type));

    const QFont header = headerFont(font());
    const QFont label = labelFont(font());
    const QColor headerText(QLatin1String(Palette::Text));
    const QColor lightText(QLatin1String(Palette::InverseText));
    const QColor darkText(QLatin1String(Palette::Text));
    // Painted in list order, so each folder's fill lies under its content. File and rest boxes
    // stop one pixel short on the right and bottom, and the fill beneath shows there as a
    // separating line.
    for (const Cell& cell : std::as_const(m_cells)) {
        if (!cell.rect.intersects(dirty))
            continue;
        switch (cell.kind) {
        case FolderCell:
            painter.fillRect(cell.rect, folderFill);
            if (!cell.label.isEmpty())
                painter.fillRect(QRect(cell.rect.left(), cell.rect.top(), cell.rect.width(), kHeader), headerFill);
            break;
        case FileCell:
            painter.fillRect(cell.rect.adjusted(0, 0, -1, -1), typeColours.value(m_files.at(cell.file).fileType));
            break;
        case SmallerCell:
            painter.fillRect(cell.rect.adjusted(0, 0, -1, -1), smaller);
            break;
        }
        if (cell.label.isEmpty())
            continue;
        if (cell.kind == FolderCell) {
            painter.setPen(headerText);
            painter.setFont(header);
        } else {
            painter.setFont(label);
            painter.setPen(cell.kind == SmallerCell ? darkText : lightText);
        }
        painter.drawText(cell.labelRect, Qt::AlignLeft | Qt::AlignTop, cell.label);
    }
    // Drawn last so no cell covers it, and just with focus, as it marks where the keys act. The
    // inset keeps the pen of 2 inside the box.
    if (m_selected >= 0 && hasFocus()) {
        painter.setPen(QPen(QColor(QLatin1String(Palette::Text)), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_cells.at(m_selected).rect.adjusted(1, 1, -1, -1));
    }
}

void SpaceMap::mousePressEvent(QMouseEvent* event)
{
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0 || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A click on anything inside a folder box opens that top folder, so the view goes down one
    // level per click, even if the cursor was on a deeply nested file. Files directly in the view
    // are selected instead.
    const int top = topCellOf(cell);
    if (m_cells.at(top).kind == FolderCell)
        drillInto(m_cells.at(top).folder);
    else
        selectCell(top);
}

void SpaceMap::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        if (event->modifiers() & Qt::AltModifier)
            goUp();
        else
            moveSelection(-1, 0);
        return;
    case Qt::Key_Right:
        moveSelection(1, 0);
        return;
    case Qt::Key_Up:
        moveSelection(0, -1);
        return;
    case Qt::Key_Down:
        moveSelection(0, 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selected >= 0 && m_cells.at(m_selected).kind == FolderCell)
            drillInto(m_cells.at(m_selected).folder);
        // Covers Enter with nothing selected yet. After drillInto with focus, relayout has already
        // chosen the first cell and this does nothing; on a selected file Enter has no effect.
        if (!m_top.isEmpty() && m_selected < 0)
            selectCell(m_top.first());
        return;
    case Qt::Key_Backspace:
        goUp();
        return;
    case Qt::Key_Menu:
        if (m_selected >= 0) {
            const Cell& c = m_cells.at(m_selected);
            Q_EMIT contextMenuRequested(cellPath(m_selected), c.kind == FileCell, mapToGlobal(c.rect.center()));
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SpaceMap::contextMenuEvent(QContextMenuEvent* event)
{
    int cell = event->reason() == QContextMenuEvent::Keyboard ? m_selected : cellAt(event->pos());
    if (cell < 0)
        return;
    // A right click on a smaller-files box or a folder's header acts on that
    // folder; on a file, on the file.
    const Cell& c = m_cells.at(cell);
    // The highlight goes to the surrounding top cell, while the menu is for the innermost cell
    // under the cursor. selectCell does not lay out again, so c stays valid for the signal.
    if (event->reason() != QContextMenuEvent::Keyboard)
        selectCell(cell);
    Q_EMIT contextMenuRequested(cellPath(cell), c.kind == FileCell, event->globalPos());
}

void SpaceMap::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_selected < 0 && !m_top.isEmpty())
        m_selected = m_top.first();
    update();
    notifySelection();
}

void SpaceMap::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// ---- TypeBar ----

TypeBar::TypeBar(const QString& type, QWidget* parent)
    : QAbstractButton(parent), m_type(type)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("typeBar_") + type);
    setText(FileTypes::name(type));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

void TypeBar::setFigures(int count, qint64 bytes, qint64 largest)
{
    m_count = count;
    m_bytes = bytes;
    m_largest = largest;
    const QString figures = figuresText();
    setAccessibleName(QStringLiteral("%1: %2").arg(text(), figures));
    setToolTip(figures);
    // The width in sizeHint depends on the figures' text, so the layout has to be told as well as
    // the painter.
    updateGeometry();
    update();
}

QString TypeBar::figuresText() const
{
    return SpaceMap::tr("%n file(s), %1", "", m_count).arg(formatSize(m_bytes));
}

QFont TypeBar::nameFont() const
{
    QFont bold(font());
    bold.setPixelSize(12);
    bold.setWeight(QFont::DemiBold);
    return bold;
}

QFont TypeBar::figuresFont() const
{
    QFont small(font());
    small.setPixelSize(11);
    return small;
}

// The paint event's insets: 1 for the frame, 10 inside it on each side.
constexpr int kTypeBarInset = 2 * (1 + 10);

// As wide as the longer of the name and the figures plus the insets, so that at this width neither
// is elided: a text of 80 pixels gives 80 + 22 = 102.
QSize TypeBar::sizeHint() const
{
    const int widest = qMax(QFontMetrics(nameFont()).horizontalAdvance(text()),
                            QFontMetrics(figuresFont()).horizontalAdvance(figuresText()));
    return {widest + kTypeBarInset, 52};
}

void TypeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = rect().adjusted(1, 1, -1, -1);
    const QColor colour = FileTypes::colour(m_type);
    if (isChecked() || hasFocus() || underMouse()) {
        painter.setPen(isChecked() ? QPen(colour, 2) : QPen(QColor(QLatin1String(Palette::Border)), 1));
        painter.setBrush(QColor(QLatin1String(isChecked() ? Palette::LightFill : Palette::Card)));
        painter.drawRoundedRect(box, 8, 8);
    }
    const QRect inner = box.adjusted(10, 5, -10, -5);
    const QFont bold = nameFont();
    painter.setFont(bold);
    painter.setPen(QColor(QLatin1String(Palette::Text)));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QFontMetrics(bold).elidedText(text(), Qt::ElideRight, inner.width()));
    const QFont small = figuresFont();
    painter.setFont(small);
    painter.setPen(QColor(QLatin1String(Palette::SecondaryText)));
    const QRect figures(inner.left(), inner.top() + QFontMetrics(bold).height(), inner.width(), QFontMetrics(small).height());
    painter.drawText(figures, Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(small).elidedText(figuresText(), Qt::ElideRight, inner.width()));
    const QRect track(inner.left(), inner.bottom() - 6, inner.width(), 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QLatin1String(Palette::LightFill)));
    painter.drawRoundedRect(track, 3, 3);
    if (m_largest > 0 && m_bytes > 0) {
        // Scaled against m_largest, so a bar with that many bytes fills the track. On a track of
        // 100 pixels, a quarter of the largest gives 25; a hundredth would give 1 and is raised to
        // 8 to stay visible.
        const int length = qMax(8, int(double(track.width()) * double(m_bytes) / double(m_largest)));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRect(track.left(), track.top(), length, track.height()), 3, 3);
    }
}

// ---- SpaceMapPanel ----

SpaceMapPanel::SpaceMapPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    m_up = new QPushButton(tr("↑ Up"), this);
    m_up->setObjectName(QStringLiteral("mapUpButton"));
    m_up->setCursor(Qt::PointingHandCursor);
    m_up->setStyleSheet(QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;  border-radius: 8px;"
                                       "  padding: 4px 12px;  font-size: 13px;}QPushButton:disabled { color: %3; }")
                            .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::Text), QLatin1String(Palette::TertiaryText)));
    m_breadcrumb = new QLabel(this);
    m_breadcrumb->setObjectName(QStringLiteral("mapBreadcrumb"));
    m_breadcrumb->setTextFormat(Qt::RichText);
    m_breadcrumb->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(QLatin1String(Palette::Text)));
    top->addWidget(m_up);
    top->addWidget(m_breadcrumb, 1);
    layout->addLayout(top);

    m_map = new SpaceMap(this);
    layout->addWidget(m_map, 1);

    QString legend;
    // An entry never breaks inside; the legend takes a second line between
    // entries where the language's names do not fit on one.
    auto swatch = [](const QColor& colour, const QString& name) {
        return QStringLiteral("<span style=\"color:%1; font-size:15px;\">&#9632;</span>&nbsp;%2&nbsp;&nbsp;&nbsp; ")
            .arg(colour.name(), name.toHtmlEscaped().replace(QLatin1Char(' '), QLatin1String("&nbsp;")));
    };
    for (const QString& type : FileTypes::all())
        legend += swatch(FileTypes::colour(type), FileTypes::name(type));
    legend += swatch(QColor(QLatin1String(Palette::TypeSmaller)), tr("Smaller files"));
    legend += swatch(QColor(QLatin1String(Palette::MapFolderHeader)), tr("Folder"));
    m_legend = new QLabel(legend, this);
    m_legend->setObjectName(QStringLiteral("mapLegend"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setWordWrap(true);
    m_legend->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(m_legend);

    connect(m_up, &QPushButton::clicked, m_map, &SpaceMap::goUp);
    connect(m_map, &SpaceMap::currentFolderChanged, this, &SpaceMapPanel::updateBreadcrumb);
    connect(m_breadcrumb, &QLabel::linkActivated, this, [this](const QString& link) {
        // Links are "#" and a folder number, as updateBreadcrumb writes them, so mid(1) drops the
        // sign. "#-1" stands for the view of all roots; drillInto refuses negative numbers, so
        // that view is reached by going up until it is no longer possible.
        const int folder = link.mid(1).toInt();
        if (folder < 0) {
            while (m_map->canGoUp())
                m_map->goUp();
        } else {
            m_map->drillInto(folder);
        }
    });
    // The first text has to be set by hand, since no signal has come from the map yet.
    updateBreadcrumb();
}

// Walks from the current folder up to its root, prepending each, so the path reads from the root
// down. With several roots, -1 goes in front for the view of all of them. For folder 7 in root 3
// of a tree with two roots, the chain is -1, 3, 7: two links and the last name in bold, as it is
// where the user already is.
void SpaceMapPanel::updateBreadcrumb()
{
    const FolderTree& tree = m_map->tree();
    QList<int> chain;
    for (int at = m_map->currentFolder(); at >= 0; at = tree.node(at).parent)
        chain.prepend(at);
    if (tree.roots().size() > 1)
        chain.prepend(-1);
    QStringList parts;
    for (int i = 0; i < chain.size(); ++i) {
        const QString name = m_map->folderName(chain.at(i)).toHtmlEscaped();
        if (i + 1 == chain.size())
            parts.append(QStringLiteral("<b>%1</b>").arg(name));
        else
            parts.append(QStringLiteral("<a href=\"#%1\" style=\"color:%2; text-decoration:none;\">%3</a>")
                             .arg(chain.at(i))
                             .arg(QLatin1String(Palette::PrimaryDark), name));
    }
    m_breadcrumb->setText(parts.join(QStringLiteral(" &rsaquo; ")));
    m_up->setEnabled(m_map->canGoUp());
}
