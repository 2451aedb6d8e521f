/*
 * Draws one clickable row of a navigation panel and turns mouse input into a signal. Three flags
 * hold its state: checked, hovered and pressed. Changing the checked flag restyles the two child
 * labels, while the mouse handlers only set flags and request a repaint, and paintEvent picks the
 * background from them. A click does not check the row by itself: it only emits clicked(), so the
 * listener has to call setChecked().
 */
#include "gui/shell/navbutton.h"

#include "gui/common/palette.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>


namespace {
const QColor kSelected(QLatin1String(Palette::Primary));
}

NavButton::NavButton(const QString& text, const QString& iconPath, QWidget* parent)
    : QWidget(parent)
    , m_iconPath(iconPath)
{
    setFixedHeight(48);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->setSpacing(12);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(24, 24);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_iconLabel);

    m_textLabel = new QLabel(text, this);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_textLabel, 1);

    updateIcon();
    updateTextStyle();
    update();
}

QString NavButton::text() const
{
    return m_textLabel->text();
}

QPixmap NavButton::iconPixmap() const
{
    return m_iconLabel->pixmap();
}

void NavButton::setChecked(bool checked)
{
    // Returning on an unchanged value keeps checkedChanged to real changes, so a listener that
    // calls back with the same value cannot start a loop.
    if (checked == m_checked)
        return;
    // Stored before the two updates below, because both read m_checked to pick their colour.
    m_checked = checked;
    updateTextStyle();
    updateIcon();
    update();
    Q_EMIT checkedChanged(checked);
}

void NavButton::setContentCentered(bool centered)
{
    if (!centered)
        return;
    if (auto* box = qobject_cast<QHBoxLayout*>(layout()))
        box->setAlignment(Qt::AlignCenter);
}

QPixmap NavButton::renderIcon(const QString& iconPath, const QColor& tint, qreal devicePixelRatio)
{
    QSvgRenderer renderer(iconPath);
    if (!renderer.isValid())
        return QPixmap();

    // The side is in device pixels: at a ratio of 1.5 it is qRound(24 * 1.5) = 36.
    const int side = qRound(24 * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the loop below edits the pixels directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }

    // The image is not premultiplied, so only the colour channels change.
    const QRgb colour = tint.rgb();
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Keeping the alpha preserves smooth edges: a half-covered pixel with alpha 128 takes
            // the tint's colour and stays at 128.
            const int alpha = qAlpha(line[x]);
            if (alpha > 0)
                line[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha);
        }
    }

    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, a 36-pixel pixmap at 1.5 is shown as 24 logical pixels and fits the
    // label.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

void NavButton::updateIcon()
{
    // Without a usable file the icon label is left as it was.
    if (m_iconPath.isEmpty() || !QFileInfo::exists(m_iconPath))
        return;
    const QColor tint = m_checked ? kSelected : QColor(QLatin1String(Palette::InverseText));
    m_iconLabel->setPixmap(renderIcon(m_iconPath, tint, qApp->devicePixelRatio()));
}

void NavButton::updateTextStyle()
{
    if (m_checked)
        m_textLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1; background: transparent; border: none;")
                                       .arg(kSelected.name().toUpper()));
    else
        m_textLabel->setStyleSheet(
            QStringLiteral("font-size: 14px; font-weight: 500; color: %1; background: transparent; border: none;")
                .arg(QLatin1String(Palette::NavText)));
}

void NavButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
}

void NavButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only after a left press on this row; the rest is passed on to the parent.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    // Qt sends the release here even when the pointer has left the row, so dragging off before
    // letting go cancels the click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    update();
}

void NavButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void NavButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void NavButton::paintEvent(QPaintEvent*)
{
    // An idle row paints nothing and shows what lies behind it; when checked and hovered at once,
    // the checked colour wins.
    if (!m_checked && !m_hovered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QLatin1String(m_checked ? Palette::Card : Palette::NavHover)));
    painter.drawRoundedRect(rect(), 12, 12);
}
