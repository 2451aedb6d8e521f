#pragma once

#include <QColor>
#include <QWidget>

// The loading panel's mark: a ring whose filling turns, a frame at a time.
// Drawn, so that no symbol font is loaded for it.
class LoadingMark : public QWidget
{
public:
    // Frames, in turn: the left half filled, the right half, the lower half, all.
    static constexpr int FrameCount = 4;

    LoadingMark(const QColor& colour, QWidget* parent = nullptr);

    // -1 shows the ring alone.
    void setFrame(int frame);
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_frame = 0;
};
