/*
 * Shows a list of files as cards that can be ticked, with a model for the rows and ticks, a
 * delegate that draws one card and a view that tracks the mouse. The model keeps the rows beside a
 * map from path to row number, so both have to change together. One static geometry function
 * places the parts of a card, and painting, clicks, tooltips and hover all go through it, so what
 * is drawn and what reacts stay in the same place. A tick travels from the delegate's editorEvent
 * into the model's setData, which signals the repaint and the change of size. The view remembers
 * which card and check box the mouse is over, and the delegate asks it while painting.
 */
#include "gui/largefiles/filecardlist.h"

#include "gui/largefiles/largefilepage.h"
#include "gui/common/palette.h"
#include "gui/common/textelide.h"

#include "engine/scanresult.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QToolTip>

namespace {

QColor paletteColour(const char* name)
{
    return QColor(QLatin1String(name));
}

QFont sized(const QFont& base, int pixels, QFont::Weight weight)
{
    // Works on a copy, so family and other traits of the widget's font carry over and only size
    // and weight differ. Sizes are in pixels because the card's layout is in pixels too.
    QFont font(base);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QFont nameFont(const QFont& base) { return sized(base, 14, QFont::DemiBold); }
QFont folderFont(const QFont& base) { return sized(base, 11, QFont::Normal); }
QFont badgeFont(const QFont& base) { return sized(base, 12, QFont::DemiBold); }
QFont symbolFont(const QFont& base) { return sized(base, 16, QFont::Normal); }

// Card padding and the widths of its columns.
constexpr int kPadX = 16;
constexpr int kPadY = 10;
constexpr int kSpacing = 12;
constexpr int kCheckColumn = 26;   // indicator and the check box's own spacing
constexpr int kIndicator = 18;
constexpr int kTile = 36;
constexpr int kRadius = 12;
// Room around the card for the blurred shadow in the cached pixmap.
constexpr int kShadowMargin = 12;
// Width of card at each end that is taken from the shadow pixmap unstretched: 36 px, three times
// the corner radius, so the curve stays out of the stretched middle.
constexpr int kShadowSample = 3 * kRadius;

} // namespace

// ---- FileCardModel ----

FileCardModel::FileCardModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// Replaces all rows, and each new row starts unticked. A path that occurs twice keeps its first
// entry, because the map can hold only one row number per path.
void FileCardModel::setFiles(const QList<LargeFileInfo>& files)
{
    beginResetModel();
    m_rows.clear();
    m_rowByPath.clear();
    m_rows.reserve(files.size());
    for (const LargeFileInfo& info : files) {
        if (m_rowByPath.contains(info.filePath))
            continue;
        // Read before the append, the size is the number the new row is about to get.
        m_rowByPath.insert(info.filePath, int(m_rows.size()));
        // The size text is formatted once here, since painting and each hit test ask for it again
        // and again.
        m_rows.append(Row{info, formatSize(info.size), false});
    }
    endResetModel();
}

void FileCardModel::clear()
{
    setFiles({});
}

int FileCardModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has children only under the invalid root index; a row itself reports none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FileCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.info.fileName;
    case Qt::CheckStateRole:
        return row.checked ? Qt::Checked : Qt::Unchecked;
    case FilePathRole:
        return row.info.filePath;
    case FileSizeRole:
        return row.info.size;
    case FolderRole:
        return row.info.folderPath;
    case FileTypeRole:
        return row.info.fileType;
    case SizeTextRole:
        return row.sizeText;
    default:
        return QVariant();
    }
}

// Handles the tick only. Setting the state a row already has succeeds without a signal, so a total
// summed up from checkToggled does not count a file twice. A partially checked value counts as
// unticked.
bool FileCardModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_rows.size())
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    Row& row = m_rows[index.row()];
    if (row.checked == checked)
        return true;
    row.checked = checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT checkToggled(checked, row.info.size);
    return true;
}

Qt::ItemFlags FileCardModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Not selectable or editable: ticking is the one thing a row offers.
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

int FileCardModel::rowOf(const QString& filePath) const
{
    return m_rowByPath.value(filePath, -1);
}

// Goes through setData so that the signals fire as for a click. Returns false for an unknown path,
// and true when the tick was already as asked.
bool FileCardModel::setChecked(const QString& filePath, bool checked)
{
    const int row = rowOf(filePath);
    return row >= 0 && setData(index(row), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

QStringList FileCardModel::checkedPaths() const
{
    QStringList paths;
    for (const Row& row : m_rows) {
        if (row.checked)
            paths.append(row.info.filePath);
    }
    // Sorted by path, so the result does not depend on the order of the rows.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Unknown paths are ignored. Only the row signals are sent: a ticked file that goes away does not
// emit checkToggled.
void FileCardModel::removeFile(const QString& filePath)
{
    const int row = rowOf(filePath);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // Rows below the removed one have moved up by one, so their numbers in the map are out of
    // date.
    reindex();
}

void FileCardModel::removeFiles(const QStringList& filePaths)
{
    if (filePaths.isEmpty())
        return;
    // A set keeps the test per row cheap however many paths are passed in; paths that are not in
    // the list simply never match.
    const QSet<QString> gone(filePaths.cbegin(), filePaths.cend());
    // One pass, whole runs of rows at a time, from the end so rows above
    // keep their numbers.
    int row = int(m_rows.size()) - 1;
    while (row >= 0) {
        if (!gone.contains(m_rows.at(row).info.filePath)) {
            --row;
            continue;
        }
        // Widen the run upwards as far as rows are also to go. With rows 0 to 5 and 1, 2 and 4 to
        // remove, the first run is 4 to 4, then row 3 stays, then the run is 1 to 2 and two rows
        // go in one step.
        int first = row;
        while (first > 0 && gone.contains(m_rows.at(first - 1).info.filePath))
            --first;
        beginRemoveRows(QModelIndex(), first, row);
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }
    // Done once after the loop, which itself looks only at m_rows and does not need the map.
    reindex();
}

void FileCardModel::reindex()
{
    m_rowByPath.clear();
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowByPath.insert(m_rows.at(i).info.filePath, i);
}

// ---- FileCardDelegate ----

FileCardDelegate::FileCardDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString FileCardDelegate::symbolFor(const QString& fileType)
{
    if (fileType == QLatin1String("video"))
        return QStringLiteral("\U0001F3AC");
    if (fileType == QLatin1String("audio"))
        return QStringLiteral("\U0001F3B5");
    if (fileType == QLatin1String("archive"))
        return QStringLiteral("\U0001F4E6");
    // The second code point is a variation selector that asks for the coloured emoji form of a
    // symbol that is otherwise shown as plain text.
    if (fileType == QLatin1String("image"))
        return QStringLiteral("\U0001F5BC\uFE0F");
    if (fileType == QLatin1String("document"))
        return QStringLiteral("\U0001F4C4");
    // Any other type, an empty one included, gets the folder symbol.
    return QStringLiteral("\U0001F4C1");
}

// Lays out from both sides: check box and tile from the left, badge from the right, and the text
// gets what is left. For an item 600 px wide at x 0 and a size text of 50 px, the tile starts at
// 54, the text at 102, the badge is 78 wide and starts at 506, and the text is 392 wide.
FileCardDelegate::Geometry FileCardDelegate::geometry(const QRect& itemRect, const QString& sizeText, const QFont& base)
{
    Geometry g;
    g.card = QRect(itemRect.left(), itemRect.top(), itemRect.width(), CardHeight);
    const QRect content = g.card.adjusted(kPadX, kPadY, -kPadX, -kPadY);

    // The clickable area is the whole column at full content height, larger than the 18 px box
    // drawn in it.
    g.checkHit = QRect(content.left(), content.top(), kCheckColumn, content.height());
    g.checkBox = QRect(content.left(), content.top() + (content.height() - kIndicator) / 2, kIndicator, kIndicator);
    const int tileX = content.left() + kCheckColumn + kSpacing;
    g.tile = QRect(tileX, content.top() + (content.height() - kTile) / 2, kTile, kTile);

    // As wide as a label with the badge's padding, centred in the row.
    const QFontMetrics badgeMetrics(badgeFont(base));
    const int badgeWidth = badgeMetrics.horizontalAdvance(sizeText) + 28;
    const int badgeHeight = badgeMetrics.height() + 8;
    // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1 here
    // and after the tile.
    g.badge = QRect(content.right() + 1 - badgeWidth, content.top() + (content.height() - badgeHeight) / 2, badgeWidth, badgeHeight);

    // Name and folder share the height left over, each text centred in its half.
    const int textX = g.tile.right() + 1 + kSpacing;
    // On a very narrow card the badge would run into the text; the width then stops at 0 instead
    // of going negative.
    const int textWidth = qMax(0, g.badge.left() - kSpacing - textX);
    const int nameHeight = QFontMetrics(nameFont(base)).height();
    const int folderHeight = QFontMetrics(folderFont(base)).height();
    // For example, 44 px of content with text heights 19 and 15 leaves 8 after the 2 px gap: the
    // name's box is 23 high and the folder's 19.
    const int extra = qMax(0, content.height() - nameHeight - folderHeight - 2);
    const int nameBox = nameHeight + extra / 2;
    g.name = QRect(textX, content.top(), textWidth, nameBox);
    g.folder = QRect(textX, content.top() + nameBox + 2, textWidth, content.height() - nameBox - 2);
    return g;
}

QSize FileCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The gap is part of the item but not of the card, which fills the item from the top, so the
    // space below belongs to the row above it.
    return QSize(qMax(0, option.rect.width()), CardHeight + Gap);
}

const QPixmap& FileCardDelegate::shadow(qreal devicePixelRatio) const
{
    // Rendered again only when the scale changes, such as when the window moves to another screen.
    if (!m_shadow.isNull() && qFuzzyCompare(m_shadow.devicePixelRatio(), devicePixelRatio))
        return m_shadow;

    // A card of the full height with the same drop shadow as the other
    // cards of the program, rendered once and stretched sideways.
    const int width = 2 * kShadowSample + 8;
    QGraphicsScene scene;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, CardHeight), kRadius, kRadius);
    auto* item = scene.addPath(path, Qt::NoPen, paletteColour(Palette::Card));
    // The item takes ownership of the effect and the scene that of the item, so both go when the
    // scene does.
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(8);
    effect->setColor(Palette::shadow(12));
    effect->setOffset(0, 2);
    item->setGraphicsEffect(effect);
    const QRectF area(-kShadowMargin, -kShadowMargin, width + 2 * kShadowMargin, CardHeight + 2 * kShadowMargin);
    scene.setSceneRect(area);

    // The image is made in device pixels and painted at that size; the ratio is set on the pixmap
    // only afterwards, otherwise the scale would apply twice.
    QImage image((area.size() * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), area.size() * devicePixelRatio), area);
    }
    m_shadow = QPixmap::fromImage(image);
    m_shadow.setDevicePixelRatio(devicePixelRatio);
    return m_shadow;
}

const QPixmap& FileCardDelegate::checkMark(qreal devicePixelRatio) const
{
    if (!m_checkMark.isNull() && qFuzzyCompare(m_checkMark.devicePixelRatio(), devicePixelRatio))
        return m_checkMark;
    // 14 px, the inside of the check box without its 2 px ring on each side, which is where paint
    // puts it.
    const int side = kIndicator - 4;
    QImage image(QSize(side, side) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/check.svg"));
    // If the icon cannot be loaded the pixmap stays transparent; it is cached all the same, and a
    // ticked box then shows as a plain filled square.
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    m_checkMark = QPixmap::fromImage(image);
    m_checkMark.setDevicePixelRatio(devicePixelRatio);
    return m_checkMark;
}

void FileCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString sizeText = index.data(FileCardModel::SizeTextRole).toString();
    const Geometry g = geometry(option.rect, sizeText, option.font);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const bool hovered = option.state & QStyle::State_MouseOver;
    // Null when another kind of widget paints with this delegate; the check box then has no hover
    // look.
    const auto* view = qobject_cast<const FileCardView*>(option.widget);

    painter->save();
    // The shadow reaches 12 px past the card on each side, and the clip keeps it from being
    // painted over the neighbouring cards.
    painter->setClipRect(option.rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    // Shadow: both ends as rendered, the middle stretched to the card's width.
    const QPixmap& shadowPixmap = shadow(dpr);
    const int sampleHeight = CardHeight + 2 * kShadowMargin;
    const int end = kShadowMargin + kShadowSample;
    const int sampleWidth = 2 * kShadowSample + 8 + 2 * kShadowMargin;
    const int top = g.card.top() - kShadowMargin;
    // Source rectangles count the pixmap's own pixels while targets are in logical ones, so only
    // the source is scaled: at a ratio of 2 the 8 px middle strip is read from x 96, 16 wide.
    auto source = [dpr](qreal x, qreal width, qreal height) { return QRectF(x * dpr, 0, width * dpr, height * dpr); };
    painter->drawPixmap(QRectF(g.card.left() - kShadowMargin, top, end, sampleHeight), shadowPixmap, source(0, end, sampleHeight));
    painter->drawPixmap(QRectF(g.card.right() + 1 - kShadowSample, top, end, sampleHeight), shadowPixmap,
                        source(sampleWidth - end, end, sampleHeight));
    // The 104 px sample splits into 48, 8 and 48. On a card 600 px wide at x 0 the ends cover -12
    // to 36 and 564 to 612, and the strip is stretched over the 528 px between them.
    painter->drawPixmap(QRectF(g.card.left() + kShadowSample, top, g.card.width() - 2 * kShadowSample, sampleHeight), shadowPixmap,
                        source(end, 8, sampleHeight));

    // The card with its 1-pixel border, green while hovered.
    painter->setPen(QPen(paletteColour(hovered ? Palette::Primary : Palette::Border), 1));
    painter->setBrush(paletteColour(Palette::Card));
    // A 1 px pen is centred on its path, so half a pixel of inset puts the border on whole pixels
    // inside the card instead of smearing it over two.
    painter->drawRoundedRect(QRectF(g.card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    // Check box, as the style sheet draws the indicator.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const bool boxHovered = view && view->isCheckBoxHovered(index);
    painter->setPen(Qt::NoPen);
    painter->setBrush(paletteColour(checked || boxHovered ? Palette::Primary : Palette::CheckBorder));
    painter->drawRoundedRect(g.checkBox, 4, 4);
    painter->setBrush(paletteColour(checked ? Palette::Primary : Palette::Card));
    // The smaller square on top leaves a 2 px ring of the first colour visible; when ticked both
    // have the same colour and look like one.
    painter->drawRoundedRect(QRectF(g.checkBox).adjusted(2, 2, -2, -2), 2, 2);
    if (checked)
        painter->drawPixmap(g.checkBox.adjusted(2, 2, -2, -2), checkMark(dpr));

    // Type symbol on its tile.
    painter->setBrush(paletteColour(Palette::LightFill));
    painter->drawRoundedRect(g.tile, 8, 8);
    painter->setPen(paletteColour(Palette::Text));
    painter->setFont(symbolFont(option.font));
    painter->drawText(g.tile, Qt::AlignCenter, symbolFor(index.data(FileCardModel::FileTypeRole).toString()));

    // Name and folder.
    const QFont name = nameFont(option.font);
    painter->setFont(name);
    painter->drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(name).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, g.name.width()));
    const QFont folder = folderFont(option.font);
    painter->setFont(folder);
    painter->setPen(paletteColour(Palette::TertiaryText));
    painter->drawText(g.folder, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(folder).elidedText(LargeFilePage::shortenedFolder(index.data(FileCardModel::FolderRole).toString()),
                                                      Qt::ElideRight, g.folder.width()));

    // Size badge, red above 1 GB.
    const bool large = isLargeBadge(index.data(FileCardModel::FileSizeRole).toLongLong());
    painter->setPen(Qt::NoPen);
    painter->setBrush(paletteColour(large ? Palette::DangerFill : Palette::LightFill));
    painter->drawRoundedRect(g.badge, 6, 6);
    painter->setPen(paletteColour(large ? Palette::DangerText : Palette::Text));
    painter->setFont(badgeFont(option.font));
    painter->drawText(g.badge, Qt::AlignCenter, sizeText);

    painter->restore();
}

// Only the left button within the check column counts; elsewhere false leaves the event to the
// view. Press and double click are consumed but change nothing, as the toggle waits for the
// release. A double click has two releases, so it ticks and unticks again.
bool FileCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto toggle = [&] {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const Geometry g = geometry(option.rect, index.data(FileCardModel::SizeTextRole).toString(), option.font);
        if (mouse->button() != Qt::LeftButton || !g.checkHit.contains(mouse->position().toPoint()))
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            toggle();
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        toggle();
        return true;
    }
    default:
        return false;
    }
}

// Shows the full folder path, since the card has it shortened and cut to fit. The tip is tied to
// the folder's rectangle and disappears once the mouse leaves it.
bool FileCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const Geometry g = geometry(option.rect, index.data(FileCardModel::SizeTextRole).toString(), option.font);
    if (g.folder.contains(event->pos()))
        QToolTip::showText(event->globalPos(), index.data(FileCardModel::FolderRole).toString(), view->viewport(), g.folder);
    else
        QToolTip::hideText();
    return true;
}

// ---- FileCardView ----

FileCardView::FileCardView(QWidget* parent)
    : QListView(parent)
{
    // Lets the view measure one item for all, which holds because sizeHint does not depend on the
    // row.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the check box
    // could not react to hovering.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A view does not take ownership of its delegate, so the parent is what deletes it.
    setItemDelegate(new FileCardDelegate(this));
    // Scrolling is per pixel, so one step is 20 px rather than 20 cards.
    verticalScrollBar()->setSingleStep(20);
}

// Unlike indexAt, gives an invalid index for the gap below a card.
QModelIndex FileCardView::cardAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !cardGeometry(index).card.contains(pos))
        return QModelIndex();
    return index;
}

FileCardDelegate::Geometry FileCardView::cardGeometry(const QModelIndex& index) const
{
    return FileCardDelegate::geometry(visualRect(index), index.data(FileCardModel::SizeTextRole).toString(), font());
}

void FileCardView::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first, as it handles the hover state the delegate reads for the card's
    // border.
    QListView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool overBox = index.isValid() && cardGeometry(index).checkHit.contains(event->position().toPoint());
    if (index == m_hovered && overBox == m_overCheckBox)
        return;
    // Both cards are repainted, the old one before m_hovered is overwritten, or its check box
    // would keep the hover colour.
    if (m_hovered.isValid())
        viewport()->update(visualRect(m_hovered));
    m_hovered = index;
    m_overCheckBox = overBox;
    if (index.isValid())
        viewport()->update(visualRect(index));
}

// No mouse move arrives once the pointer is outside, so the hover state has to be cleared here.
void FileCardView::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    if (m_hovered.isValid())
        viewport()->update(visualRect(m_hovered));
    m_hovered = QPersistentModelIndex();
    m_overCheckBox = false;
}
