/*
 * Draws SVGs in a single colour, either on demand or ahead of time on a second thread, and puts
 * off the drawing of button icons until they are needed. The thread produces QImages, which may be
 * made outside the GUI thread; tintedSvg() collects them there and turns them into pixmaps.
 */
#include "gui/common/svgicon.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <future>

namespace {

QImage drawTinted(const QString& path, QRgb tint, int side, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();

    const int pixels = qRound(side * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the SVG does not cover them all.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read and rewritten below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    }

    // The image is not premultiplied, so only the colour channels change.
    for (int y = 0; y < pixels; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels; ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha > 0)
                line[x] = qRgba(qRed(tint), qGreen(tint), qBlue(tint), alpha);
        }
    }
    return image;
}

// Drawing ahead and fetching must build the same key, or the image is drawn again. The tint goes
// in as a number: #10B981 with full alpha gives 4279286145.
QString keyOf(const QString& path, QRgb tint, int side, qreal devicePixelRatio)
{
    return QStringLiteral("%1|%2|%3|%4").arg(path).arg(tint).arg(side).arg(devicePixelRatio);
}

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The explicit 1.0 keeps the inner icon from scaling the requested size by the
        // application's ratio.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    // Asked when the button is measured: answering from the icon would make it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // A copy taken before the first drawing carries the function along and makes its own icon
    // later.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon& icon()
    {
        // Clearing the function marks the icon as made, so it runs once per engine, and frees what
        // it captured.
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

using Drawn = QHash<QString, QImage>;

// Only the GUI thread touches these; the drawing thread hands its images
// over through the future.
std::future<Drawn> s_ahead;
Drawn s_drawn;

} // namespace

void drawSvgIconsAhead(const QList<SvgIcon>& icons)
{
    const qreal ratio = qApp->devicePixelRatio();
    // The list and the ratio are captured by value because the thread outlives this call.
    // Assigning over a run not yet collected waits for it and drops its images.
    s_ahead = std::async(std::launch::async, [icons, ratio] {
        Drawn drawn;
        for (const SvgIcon& icon : icons) {
            const QRgb tint = icon.tint.rgb();
            drawn.insert(keyOf(icon.path, tint, icon.side, ratio), drawTinted(icon.path, tint, icon.side, ratio));
        }
        return drawn;
    });
}

QPixmap tintedSvg(const QString& path, const QColor& tint, int side, qreal devicePixelRatio)
{
    // get() waits for the whole batch, even when the icon asked for is not in it, and leaves the
    // future invalid, so the merge happens once per batch.
    if (s_ahead.valid())
        s_drawn.insert(s_ahead.get());
    const QRgb rgb = tint.rgb();
    // take() removes the image, so each drawn-ahead icon serves one request; a later request for
    // the same key draws it anew.
    QImage image = s_drawn.take(keyOf(path, rgb, side, devicePixelRatio));
    if (image.isNull())
        image = drawTinted(path, rgb, side, devicePixelRatio);
    if (image.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(image);
    // A side of 16 at ratio 1.5 has 24 pixels; the ratio makes it count as 16 logical pixels
    // again.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

void drawCentred(QPainter& painter, const QPixmap& pixmap, const QRectF& area)
{
    // The logical size is used, as the area is logical too: a 16 wide pixmap in a 40 wide area
    // starts at 12.
    QRectF place(QPointF(), pixmap.deviceIndependentSize());
    place.moveCenter(area.center());
    painter.drawPixmap(place.topLeft(), pixmap);
}

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon expandArrow(bool expanded)
{
    return QIcon(expanded ? QStringLiteral(":/icons/chevron-up.svg") : QStringLiteral(":/icons/chevron-down.svg"));
}

QIcon setSvgButtonIcon(QAbstractButton* button, const SvgIcon& icon)
{
    constexpr int gap = 6;
    // A side of 16 gives a 22 by 16 icon, drawn at its left edge so that the 6 spare pixels lie
    // towards the label.
    const QSize size(icon.side + gap, icon.side);
    const QIcon spaced = deferredIcon([icon, size] {
        const qreal ratio = qApp->devicePixelRatio();
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        // The temporary painter ends with this statement, before the pixmap goes into the icon.
        QPainter(&pixmap).drawPixmap(0, 0, tintedSvg(icon, ratio));
        return QIcon(pixmap);
    });
    button->setIcon(spaced);
    button->setIconSize(size);
    return spaced;
}

SvgIconView::SvgIconView(const SvgIcon& icon, const QSize& size, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
{
    setFixedSize(size);
}

void SvgIconView::setIcon(const SvgIcon& icon)
{
    m_icon = icon;
    m_pixmap = QPixmap();
    update();
}

QPixmap SvgIconView::pixmap()
{
    const qreal ratio = qApp->devicePixelRatio();
    // Redrawn after setIcon() has cleared it, or when the application's ratio has changed since
    // the last drawing.
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != ratio)
        m_pixmap = tintedSvg(m_icon, ratio);
    return m_pixmap;
}

void SvgIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCentred(painter, pixmap(), rect());
}
