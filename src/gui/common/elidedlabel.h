#pragma once

#include <QLabel>

// A one-line label that shortens its text with "…" to the width it is
// given instead of asking for more, so that long names or command lines never
// push their neighbours out of a row. fullText() keeps the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }
    // The part of the text that must always show whole, such as the
    // program's own words beside a name read from elsewhere: the label never
    // asks for less than its width.
    void setKeptText(const QString& text);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShownText();

    QString m_fullText;
    QString m_keptText;
    Qt::TextElideMode m_mode;
};
