/*
 * Holds the whole text apart from the copy QLabel shows, and cuts that copy anew when the text,
 * the width, the font or the style changes. The size hints take their widths from the whole and
 * kept texts, so a shortened copy never lowers what the label reports.
 */
#include "gui/common/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent)
    : QLabel(parent)
    , m_fullText(text)
    , m_mode(mode)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Markup inside a name shows literally this way, and eliding cannot cut a tag in half.
    setTextFormat(Qt::PlainText);
    updateShownText();
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    updateShownText();
}

void ElidedLabel::setKeptText(const QString& text)
{
    m_keptText = text;
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const int kept = m_keptText.isEmpty() ? 0
                                          : fontMetrics().horizontalAdvance(m_keptText) + contentsMargins().left()
                                                + contentsMargins().right();
    return QSize(kept, QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(m_fullText), QLabel::sizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateShownText();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A style sheet may change the font after construction.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateShownText();
}

void ElidedLabel::updateShownText()
{
    const QString shown = fontMetrics().elidedText(m_fullText, m_mode, contentsRect().width());
    // setText() can cause a new layout and with it another resize; skipping an unchanged text ends
    // that round.
    if (shown != text())
        setText(shown);
}
