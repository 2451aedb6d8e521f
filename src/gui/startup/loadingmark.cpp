#include "gui/startup/loadingmark.h"

#include <QPainter>

namespace {
constexpr int kSide = 40;
constexpr qreal kRing = 13;
} // namespace

LoadingMark::LoadingMark(const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setFixedSize(kSide, kSide);
}

void LoadingMark::setFrame(int frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void LoadingMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(kSide / 2.0 - kRing, kSide / 2.0 - kRing, 2 * kRing, 2 * kRing);
    painter.setPen(QPen(m_colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (m_frame < 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    constexpr int half = 180 * 16;
    switch (m_frame % FrameCount) {
    case 0: painter.drawPie(ring, 90 * 16, half); break;
    case 1: painter.drawPie(ring, -90 * 16, half); break;
    case 2: painter.drawPie(ring, 180 * 16, half); break;
    default: painter.drawEllipse(ring); break;
    }
}
