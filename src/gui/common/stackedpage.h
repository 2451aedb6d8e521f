#pragma once

#include <QLayout>
#include <QStackedWidget>

// Adds a page to a stack without measuring its content yet. The first page
// of a stack is shown as it joins, and showing a widget activates its layout,
// which measures every text: before the window first appears that waits for
// the fonts, still loading on their thread. The window's own show measures
// everything once, after the work that needs no fonts.
// A stack already on screen measures at once, as it must.
inline int addPageUnmeasured(QStackedWidget* stack, QWidget* page)
{
    QLayout* layout = page->layout();
    const bool enabled = layout && layout->isEnabled() && !stack->isVisible();
    if (enabled)
        layout->setEnabled(false);
    const int index = stack->addWidget(page);
    if (enabled)
        layout->setEnabled(true);
    return index;
}
