/*
 * Paints a fixed-size window button entirely in paintEvent: a background fill while hovered, then
 * a one-pixel line glyph picked by m_type. setType repaints only when the type really changes, so
 * one button can swap glyphs, for example between Maximize and Restore.
 */
#include "gui/shell/winbutton.h"

#include "gui/common/palette.h"

#include <QPainter>

WinButton::WinButton(int type, QWidget* parent)
    : QPushButton(parent)
    , m_type(type)
{
    setFixedSize(46, 32);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint on mouse enter and leave, which the hover fill in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
}

void WinButton::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    update();
}

void WinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool hovered = underMouse();
    if (hovered)
        painter.fillRect(rect(),
                         QColor(QLatin1String(m_type == Close ? Palette::CloseHover : Palette::WindowButtonHover)));

    const QColor glyph(QLatin1String((m_type == Close && hovered) ? Palette::InverseText : Palette::SecondaryText));
    painter.setPen(QPen(glyph, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);

    const int cx = width() / 2;
    const int cy = height() / 2;
    switch (m_type) {
    case Minimize:
        painter.drawLine(cx - 5, cy, cx + 5, cy);
        break;
    case Maximize:
        painter.drawRect(cx - 5, cy - 5, 10, 10);
        break;
    case Restore:
        painter.drawRect(cx - 3, cy - 5, 8, 8);
        // Hides the part of the back square that lies behind the front one, so it has to come
        // between the two outlines.
        painter.fillRect(cx - 5, cy - 3, 8, 8, QColor(QLatin1String(Palette::Card)));
        painter.drawRect(cx - 5, cy - 3, 8, 8);
        break;
    case Close:
        painter.drawLine(cx - 4, cy - 4, cx + 4, cy + 4);
        painter.drawLine(cx + 4, cy - 4, cx - 4, cy + 4);
        break;
    case Menu:
        for (const int y : {cy - 4, cy, cy + 4})
            painter.drawLine(cx - 6, y, cx + 6, y);
        break;
    default:
        break;
    }
}
