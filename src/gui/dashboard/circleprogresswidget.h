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
    void setDisplayValue(double value);
    void setUnit(const QString& unit);
    void setLabel(const QString& label);

    int value() const { return m_value; }
    double displayValue() const { return m_displayValue; }
    QString unit() const { return m_unit; }
    QString label() const { return m_label; }

    // The number as drawn: one decimal, always a point.
    QString displayText() const;
    // The arc's span in degrees; negative runs clockwise from twelve o'clock.
    int spanDegrees() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 75;
    double m_displayValue = 0.0;
    QString m_unit;
    QString m_label;
};
