#include "gui/shell/winbutton.h"

#include <QPainter>

WinButton::WinButton(int type, QWidget* parent)
    : QPushButton(parent)
    , m_type(type)
{
    setFixedSize(46, 32);
    setCursor(Qt::PointingHandCursor);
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
        painter.fillRect(rect(), m_type == Close ? QColor(QStringLiteral("#E81123")) : QColor(0, 0, 0, 13));

    const QColor glyph = (m_type == Close && hovered) ? QColor(Qt::white) : QColor(QStringLiteral("#6B7280"));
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
        painter.fillRect(cx - 5, cy - 3, 8, 8, QColor(QStringLiteral("#FFFFFF")));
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
