/*
 * Draws one row of the navigation panel and reports clicks on it. The text is a child label, but
 * the background and icon are painted by hand, the icon into room the layout keeps free with a
 * spacer. Hover events and setChecked set flags and ask for a repaint, and paintEvent picks the
 * background and icon from them. A click does not check the row by itself: it only emits a signal,
 * and the state changes when someone calls setChecked.
 */
#include "gui/shell/navbutton.h"

#include "gui/common/palette.h"
#include "gui/common/svgicon.h"
#include "gui/common/textlook.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>


namespace {
const QColor kSelected(QLatin1String(Palette::Primary));
constexpr int kIconSide = 24;
constexpr int kIconGap = 12;
}

NavButton::NavButton(const QString& text, const QString& iconPath, QWidget* parent)
    : QWidget(parent)
    , m_iconPath(iconPath)
{
    setFixedHeight(48);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->setSpacing(kIconGap);

    // A spacer takes no spacing after it, so it holds the gap itself.
    m_iconSpace = new QSpacerItem(kIconSide + kIconGap, kIconSide, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addSpacerItem(m_iconSpace);

    m_textLabel = new QLabel(text, this);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_textLabel, 1);

    updateTextStyle();
}

QString NavButton::text() const
{
    return m_textLabel->text();
}

QPixmap NavButton::iconPixmap() const
{
    // Each state's icon is drawn once; switching pages only swaps them.
    const int state = m_checked ? 1 : 0;
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap& icon = m_icons[state];
    // The drawn flag is set before the file is looked up, so a missing or invalid SVG is tried
    // once per state and not at each repaint. A null result stays null, while a drawn icon is made
    // again when the ratio changes: going from 1.0 to 1.5, its 24 logical pixels need 36 real
    // ones.
    if (!m_drawn[state] || (!icon.isNull() && icon.devicePixelRatio() != ratio)) {
        m_drawn[state] = true;
        if (!m_iconPath.isEmpty() && QFileInfo::exists(m_iconPath))
            icon = tintedSvg(iconOf(m_iconPath, m_checked), ratio);
    }
    return icon;
}

// Setting the state it already has returns early, so checkedChanged is emitted only for a real
// change.
void NavButton::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    updateTextStyle();
    update();
    Q_EMIT checkedChanged(checked);
}

// Works one way only: false leaves the layout as it is.
void NavButton::setContentCentered(bool centered)
{
    if (!centered)
        return;
    if (auto* box = qobject_cast<QHBoxLayout*>(layout()))
        box->setAlignment(Qt::AlignCenter);
}

SvgIcon NavButton::iconOf(const QString& iconPath, bool checked)
{
    return {iconPath, checked ? kSelected : QColor(QLatin1String(Palette::InverseText)), kIconSide};
}

QPixmap NavButton::renderIcon(const QString& iconPath, const QColor& tint, qreal devicePixelRatio)
{
    return tintedSvg(iconPath, tint, kIconSide, devicePixelRatio);
}

void NavButton::updateTextStyle()
{
    setTextLook(m_textLabel, 14, m_checked ? QFont::DemiBold : QFont::Medium,
                m_checked ? kSelected : QColor(QLatin1String(Palette::NavText)));
}

void NavButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
}

void NavButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs both halves: the left press must have begun on this row and the release must
    // fall inside it, so dragging off before letting go cancels it.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    update();
}

void NavButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void NavButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void NavButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Checked wins over hovered, so the selected row keeps its background under the mouse.
    if (m_checked || m_hovered) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QLatin1String(m_checked ? Palette::Card : Palette::NavHover)));
        painter.drawRoundedRect(rect(), 12, 12);
    }
    const QPixmap icon = iconPixmap();
    if (icon.isNull())
        return;
    const QRect space = m_iconSpace->geometry();
    drawCentred(painter, icon, QRectF(space.x(), space.y(), kIconSide, space.height()));
}
