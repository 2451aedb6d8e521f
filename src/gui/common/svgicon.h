#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QPainter;

struct SvgIcon
{
    QString path;
    QColor tint;
    int side;
};

// The SVG at `path` drawn `side` logical pixels square for the given device
// pixel ratio, every visible pixel recoloured to `tint` at its own coverage.
// Null when the file is no valid SVG.
QPixmap tintedSvg(const QString& path, const QColor& tint, int side, qreal devicePixelRatio);
inline QPixmap tintedSvg(const SvgIcon& icon, qreal devicePixelRatio)
{
    return tintedSvg(icon.path, icon.tint, icon.side, devicePixelRatio);
}

// Draws the pixmap at its own size in the middle of `area`.
void drawCentred(QPainter& painter, const QPixmap& pixmap, const QRectF& area);

// Starts drawing these icons, at the application's device pixel ratio, on a
// thread of their own; tintedSvg() then takes each from there, waiting for
// the thread if it has not finished, instead of drawing it again. For the
// icons of the first screen, which would otherwise hold up the window.
void drawSvgIconsAhead(const QList<SvgIcon>& icons);

// An icon that `make` gives when the icon is first drawn or measured, so that
// whoever sets it waits for no drawing. `make` must not give a null icon.
QIcon deferredIcon(std::function<QIcon()> make);

// The arrow of a section that folds: down while folded, up while open.
QIcon expandArrow(bool expanded);

// A button's icon from a tinted SVG, with a gap to the label on its right, as
// the style leaves none; drawn when the button is first painted, so no emoji
// font is loaded for the symbol. Returns the icon, to be set again after the
// button has shown none.
QIcon setSvgButtonIcon(QAbstractButton* button, const SvgIcon& icon);

// A tinted SVG in the middle of a widget of a fixed size, drawn when first
// painted: making the widget waits for no drawing, and no emoji font is
// loaded for a symbol.
class SvgIconView : public QWidget
{
    Q_OBJECT

public:
    SvgIconView(const SvgIcon& icon, const QSize& size, QWidget* parent = nullptr);

    void setIcon(const SvgIcon& icon);
    const SvgIcon& icon() const { return m_icon; }

    // The icon as painted, drawn now if it has not been yet.
    QPixmap pixmap();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgIcon m_icon;
    QPixmap m_pixmap;
};
