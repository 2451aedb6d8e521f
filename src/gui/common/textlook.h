#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

// A text's size, weight and colour set on its widget itself: a style sheet of
// its own per label would be matched and polished for each, before the
// window first appears too.
inline void setTextLook(QWidget* widget, int pixels, QFont::Weight weight, const QColor& colour)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
