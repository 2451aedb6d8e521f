#pragma once

#include <QLayout>
#include <QWidget>

// A button (or any widget) that a layout may not squeeze below its text, nor
// below floor. Call once its text and style sheet are set.
inline void keepTextWidth(QWidget* widget, int floor)
{
    widget->ensurePolished();
    widget->setMinimumWidth(qMax(floor, widget->sizeHint().width()));
}

// Fixes a dialog, or any widget with a layout, at the size it was designed
// for, or larger where the language's texts or a wider font need more, so
// that no text is cut.
// Call once every child is in the layout; the style sheets, the window's
// too, are applied first so that the fonts measured are the ones shown.
inline void fixSizeToContents(QWidget* dialog, const QSize& designed)
{
    dialog->ensurePolished();
    QLayout* layout = dialog->layout();
    const QSize least = layout->minimumSize();
    const int width = qMax(designed.width(), least.width());
    int height = qMax(designed.height(), least.height());
    if (layout->hasHeightForWidth())
        height = qMax(height, layout->totalHeightForWidth(width));
    dialog->setFixedSize(width, height);
}
