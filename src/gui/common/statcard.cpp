/*
 * Builds and paints a card that shows one figure with its caption beside an icon. The constructor
 * creates the labels once, and the setters and getters work straight on those labels, so no second
 * copy of the texts is kept. The background is painted by a static helper that works on whatever
 * widget it is given.
 */
#include "gui/common/statcard.h"

#include "gui/common/palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

StatCard::StatCard(const QString& title, const QString& iconPath, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statCard"));
    setMinimumHeight(80);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);

    m_iconContainer = new QWidget(this);
    m_iconContainer->setObjectName(QStringLiteral("statIconContainer"));
    m_iconContainer->setFixedSize(44, 44);
    // Without this the frame's style-sheet background would not be drawn.
    m_iconContainer->setAttribute(Qt::WA_StyledBackground, true);
    auto* iconLayout = new QVBoxLayout(m_iconContainer);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->setAlignment(Qt::AlignCenter);

    m_iconLabel = new QLabel(m_iconContainer);
    m_iconLabel->setObjectName(QStringLiteral("statIcon"));
    m_iconLabel->setFixedSize(24, 24);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // Pictures of another size are stretched to the 24 by 24 label instead of being cropped.
    m_iconLabel->setScaledContents(true);
    if (!iconPath.isEmpty())
        m_iconLabel->setPixmap(QPixmap(iconPath));
    iconLayout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_iconContainer);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The dashes stand in until setValue is first called.
    m_valueLabel = new QLabel(QStringLiteral("--"), this);
    m_valueLabel->setObjectName(QStringLiteral("statValue"));
    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setObjectName(QStringLiteral("statTitle"));
    column->addWidget(m_valueLabel);
    column->addWidget(m_titleLabel);
    layout->addLayout(column, 1);
}

void StatCard::setValue(const QString& value)
{
    m_valueLabel->setText(value);
}

void StatCard::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

QSize StatCard::minimumSizeHint() const
{
    // Takes the larger number in each direction: a layout width of 150 becomes 180, one of 210
    // stays, and the 0 leaves the height alone.
    return QWidget::minimumSizeHint().expandedTo(QSize(180, 0));
}

QString StatCard::value() const
{
    return m_valueLabel->text();
}

QString StatCard::title() const
{
    return m_titleLabel->text();
}

void StatCard::paintCard(QWidget* widget)
{
    // The painter is opened on the given widget, so call this only from that widget's paint event.
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(widget->rect(), 12, 12);
    painter.fillPath(card, QColor(QLatin1String(Palette::Card)));
    painter.setPen(QPen(QColor(QLatin1String(Palette::Border)), 1));
    painter.setBrush(Qt::NoBrush);
    // One pixel less in width and height keeps the right and bottom lines of the outline inside
    // the widget.
    painter.drawRoundedRect(widget->rect().adjusted(0, 0, -1, -1), 12, 12);
}

void StatCard::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    paintCard(this);
}
