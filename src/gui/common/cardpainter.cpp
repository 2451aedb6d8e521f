/*
 * Paints a card and its shadow straight onto a widget, the bordered form adding an outline over
 * the shadowed one.
 */
#include "gui/common/cardpainter.h"

#include "gui/common/palette.h"

#include <QPainter>
#include <QWidget>

void paintShadowedCard(QWidget* widget, int radius)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::shadow(30));
    // In a widget 100 wide the shadow spans 4 to 96 and the card 0 to 92, which leaves a strip of
    // 4 showing.
    painter.drawRoundedRect(widget->rect().adjusted(4, 4, -4, -4), radius, radius);
    painter.setBrush(QColor(QLatin1String(Palette::Card)));
    painter.drawRoundedRect(widget->rect().adjusted(0, 0, -8, -8), radius, radius);
}

void paintBorderedCard(QWidget* widget, int radius)
{
    // Its painter is gone on return, so only one is active on the widget at a time.
    paintShadowedCard(widget, radius);
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QLatin1String(Palette::Border)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(widget->rect().adjusted(0, 0, -8, -8), radius, radius);
}
