#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// Moves a frameless window while the left button is held on its background.
// The window forwards its press, move and release events here.
class FramelessDrag
{
public:
    bool press(QWidget* window, QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_offset = event->globalPosition().toPoint() - window->frameGeometry().topLeft();
        event->accept();
        return true;
    }

    bool move(QWidget* window, QMouseEvent* event)
    {
        if (!m_dragging || !(event->buttons() & Qt::LeftButton))
            return false;
        window->move(event->globalPosition().toPoint() - m_offset);
        event->accept();
        return true;
    }

    bool release(QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        m_dragging = false;
        return true;
    }

    bool dragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};
