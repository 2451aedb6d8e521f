#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

// Hands the next modal window of type T that opens to `answer`, which must
// close it. Modal windows block their caller, so this polls from a timer.
template <typename T>
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(T*)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (T* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                m_seen = true;
                m_answer(window);
            }
        });
        m_timer.start();
    }

    bool seen() const { return m_seen; }

private:
    std::function<void(T*)> m_answer;
    QTimer m_timer;
    bool m_seen = false;
};

// Answers the next message box that opens, remembering its title and text.
// Boxes are modal and block the caller, so the answer is given from a timer.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer)
        : m_answer(answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }

    bool seen() const { return m_seen; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        m_timer.stop();
        m_seen = true;
        m_title = box->windowTitle();
        m_text = box->text();
        if (QAbstractButton* button = box->button(m_answer))
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    bool m_seen = false;
    QString m_title;
    QString m_text;
};

// Presses at `press`, moves by `delta` with the button held and releases.
inline void dragWindow(QWidget* window, Qt::MouseButton button, QPoint press, QPoint delta)
{
    QTest::mousePress(window, button, Qt::NoModifier, press);
    const QPointF to(press + delta);
    QMouseEvent move(QEvent::MouseMove, to, window->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QTest::mouseRelease(window, button, Qt::NoModifier, press + delta);
}

// Rows a page builds are shown and laid out a turn of the event loop later;
// until then a click lands on a widget of no size and is lost. Waits for
// every widget below top that is not hidden on purpose, then clicks.
inline void clickShown(QWidget* widget)
{
    QWidget* top = widget->window();
    const auto pending = [top] {
        const QList<QWidget*> all = top->findChildren<QWidget*>();
        return std::any_of(all.begin(), all.end(), [](const QWidget* w) {
            return w->testAttribute(Qt::WA_WState_Hidden) && !w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        });
    };
    QTRY_VERIFY(!pending());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::mouseClick(widget, Qt::LeftButton);
}
