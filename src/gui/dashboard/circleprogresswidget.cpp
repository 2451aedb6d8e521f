/*
 * Paints a ring gauge from a few stored values. Each setter stores its value and asks for a
 * repaint, and paintEvent draws everything anew from those members. The arc and the number in the
 * middle are set separately, so a caller can show a size in the text while the ring shows a share.
 */
#include "gui/dashboard/circleprogresswidget.h"

#include "gui/common/palette.h"

#include <QConicalGradient>
#include <QLocale>
#include <QPainter>
#include <QPen>

namespace {
constexpr int kRingWidth = 10;
constexpr int kInset = 10;
}

CircleProgressWidget::CircleProgressWidget(QWidget* parent)
    : QWidget(parent)
{
}

void CircleProgressWidget::setValue(int value)
{
    m_value = value;
    update();
}

void CircleProgressWidget::setDisplayValue(double value)
{
    m_displayText = QLocale().toString(value, 'f', 1);
    update();
}

void CircleProgressWidget::setDisplayText(const QString& text)
{
    m_displayText = text;
    update();
}

void CircleProgressWidget::setUnit(const QString& unit)
{
    m_unit = unit;
    update();
}

void CircleProgressWidget::setLabel(const QString& label)
{
    m_label = label;
    update();
}

int CircleProgressWidget::spanDegrees() const
{
    // Whole-number arithmetic drops fractions: 25 gives -90 and 33 gives -118. The value is not
    // limited here, so callers keep it from 0 to 100.
    return -((m_value * 360) / 100);
}

void CircleProgressWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The pen is centred on the ring's edge, so half of its 10 pixels lies outside; the inset
    // leaves room for that.
    const int side = qMin(width(), height()) - 2 * kInset;
    const QRectF ring(kInset, kInset, side, side);

    painter.setPen(QPen(QColor(QLatin1String(Palette::Track)), kRingWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);

    if (m_value > 0) {
        // The gradient starts at twelve o'clock and has the same colour at both ends, so no seam
        // shows there.
        QConicalGradient gradient(ring.center(), 90);
        gradient.setColorAt(0, QColor(QLatin1String(Palette::Primary)));
        gradient.setColorAt(0.5, QColor(QLatin1String(Palette::PrimaryDark)));
        gradient.setColorAt(1, QColor(QLatin1String(Palette::Primary)));
        painter.setPen(QPen(QBrush(gradient), kRingWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, hence the factor 16.
        painter.drawArc(ring, 90 * 16, spanDegrees() * 16);
    }

    // The top is a fraction of the ring's height: in a 180 pixel widget the ring is 160 high, so
    // 0.25 starts the line at 10 + 40 = 50.
    const auto drawLine = [&](const QString& text, const QColor& colour, int pixelSize, int weight,
                              double top, int lineHeight) {
        QFont font = this->font();
        font.setPixelSize(pixelSize);
        font.setWeight(QFont::Weight(weight));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRectF(ring.left(), ring.top() + top * ring.height(), ring.width(), lineHeight),
                         Qt::AlignCenter, text);
    };
    const QColor green(QLatin1String(Palette::Primary));
    drawLine(displayText(), green, 38, 700, 0.25, 45);
    drawLine(m_unit, green, 22, 700, 0.52, 30);
    drawLine(m_label, QColor(QLatin1String(Palette::TertiaryText)), 12, 400, 0.68, 20);
}
