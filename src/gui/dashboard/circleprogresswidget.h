#pragma once

#include <QString>
#include <QWidget>

// The round gauge of the dashboard: a grey ring, a green arc for a value
// from 0 to 100 and, in the middle, a number, a unit and a caption.
class CircleProgressWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CircleProgressWidget(QWidget* parent = nullptr);

    void setValue(int value);
    // Shown with one decimal and the language's separator; setDisplayText shows
    // a number already worded.
    void setDisplayValue(double value);
    void setDisplayText(const QString& text);
    void setUnit(const QString& unit);
    void setLabel(const QString& label);

    int value() const { return m_value; }
    QString unit() const { return m_unit; }
    QString label() const { return m_label; }

    QString displayText() const { return m_displayText; }
    // The arc's span in degrees; negative runs clockwise from twelve o'clock.
    int spanDegrees() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
    QString m_displayText = QStringLiteral("0.0");
    QString m_unit;
    QString m_label;
};
