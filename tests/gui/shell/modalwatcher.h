/*
 * Polls every 10 ms for the active modal window, which works because the timer keeps firing inside
 * the nested loop of exec(). Each visible window found is recorded, then passed to the handler or,
 * without one, to answer(). The watcher has to exist before the action that opens the window.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the modal windows a test's action opens, so that exec() returns,
// and records what was shown. By default a message box gets its first
// button and any other dialog is rejected.
class ModalWatcher : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QPointer<QWidget> widget;
        QPointer<QWidget> parent;
    };
    using Handler = std::function<void(QWidget*)>;

    explicit ModalWatcher(Handler handler = {})
        : m_handler(std::move(handler))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::check);
        m_timer.start(10);
    }

    const QList<Seen>& seen() const { return m_seen; }

    static void answer(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
            else
                box->done(0);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

private:
    // A window still open at the next tick is recorded again, so a handler must close it to keep
    // one entry per window.
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Strings are copied because the window may be destroyed before the test reads them; the
        // QPointers then turn null.
        Seen seen{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), QString(), modal, modal->parentWidget()};
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen.text = box->text();
        m_seen.append(seen);
        if (m_handler)
            m_handler(modal);
        else
            answer(modal);
    }

    Handler m_handler;
    QTimer m_timer;
    QList<Seen> m_seen;
};
