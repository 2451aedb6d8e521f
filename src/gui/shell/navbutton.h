#pragma once

#include "gui/common/svgicon.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QSpacerItem;

// One entry of the navigation panel: a tinted icon and a text in a rounded
// row that paints its own selected and hovered backgrounds.
class NavButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)

public:
    NavButton(const QString& text, const QString& iconPath, QWidget* parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setContentCentered(bool centered);

    QString text() const;
    QPixmap iconPixmap() const;

    // The SVG rendered at 24 logical pixels for the given device pixel
    // ratio, every visible pixel recoloured to `tint`. Null when the file
    // is no valid SVG.
    static QPixmap renderIcon(const QString& iconPath, const QColor& tint, qreal devicePixelRatio);
    // The icon a button with this SVG shows, checked or not.
    static SvgIcon iconOf(const QString& iconPath, bool checked);

Q_SIGNALS:
    void clicked();
    void checkedChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateTextStyle();

    // The icon is painted into this room, and drawn only when first painted:
    // making the navigation waits for no icon.
    QSpacerItem* m_iconSpace = nullptr;
    QLabel* m_textLabel = nullptr;
    bool m_checked = false;
    bool m_hovered = false;
    bool m_pressed = false;
    QString m_iconPath;
    mutable QPixmap m_icons[2]; // unchecked, checked
    mutable bool m_drawn[2] = {false, false};
};
