#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>

// Makes a whole card header clickable, not only its arrow. The header's own
// check box and buttons take their clicks before they reach it.
class HeaderClicks : public QObject
{
public:
    HeaderClicks(QWidget* header, std::function<void()> onClick)
        : QObject(header)
        , m_header(header)
        , m_onClick(std::move(onClick))
    {
        header->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_header
            || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonRelease && m_header->rect().contains(mouse->position().toPoint()))
            m_onClick();
        return true;
    }

private:
    QWidget* m_header;
    std::function<void()> m_onClick;
};
