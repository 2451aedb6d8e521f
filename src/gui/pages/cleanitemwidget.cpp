/*
 * Shows one item with check box, name, second line, risk badge and size, and passes toggles on as
 * checkStateChanged. The tick lives in the check box; the item copy supplies the full texts, which
 * are shortened again on each resize. Hovering sets a flag and asks for a repaint, and paintEvent
 * draws a background just while that flag is set.
 */
#include "gui/pages/cleanitemwidget.h"

#include "gui/common/palette.h"
#include "gui/common/riskbadge.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

CleanItemWidget::CleanItemWidget(const CleanItem& item, QWidget* parent, const QString& riskNote)
    : QWidget(parent)
    , m_item(item)
{
    setObjectName(QStringLiteral("cleanItemWidget"));
    setFixedHeight(48);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(12);

    m_checkBox = new QCheckBox(this);
    // Comes before the connect, so a row that starts ticked does not report a change.
    m_checkBox->setChecked(m_item.selected);
    // Signal to signal, so a change made through setChecked is reported like a click. Code that
    // sets many rows has to block the row's signals, as CategoryWidget does.
    connect(m_checkBox, &QCheckBox::toggled, this, &CleanItemWidget::checkStateChanged);
    layout->addWidget(m_checkBox);

    // The two text lines share a column with the layout's only stretch, so extra width goes to
    // them and the other columns keep their place.
    auto* column = new QWidget(this);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column->setMinimumWidth(100);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(2);

    m_nameLabel = new QLabel(m_item.name, column);
    m_nameLabel->setObjectName(QStringLiteral("itemName"));
    m_nameLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::Text)));
    m_nameLabel->setToolTip(m_item.name);
    m_nameLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    // The labels are elided to the row's width; their full text must not
    // widen the row.
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    columnLayout->addWidget(m_nameLabel);

    // Under the name, the reason it was found when the scan gave one (the
    // registry's "Path: ..."), else where it is; the tooltip has both.
    m_pathLabel = new QLabel(secondLine(), column);
    m_pathLabel->setObjectName(QStringLiteral("itemPath"));
    m_pathLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(QLatin1String(Palette::TertiaryText)));
    m_pathLabel->setToolTip(m_item.description.isEmpty() ? m_item.path : m_item.description + QLatin1Char('\n') + m_item.path);
    m_pathLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    columnLayout->addWidget(m_pathLabel);
    layout->addWidget(column, 1);

    m_riskBadge = RiskBadge::create(m_item.riskLevel, riskNote, this);
    if (m_riskBadge) {
        m_riskBadge->setObjectName(QStringLiteral("itemRisk"));
        layout->addWidget(m_riskBadge);
    }

    m_sizeLabel = new QLabel(formatSize(m_item.size), this);
    m_sizeLabel->setObjectName(QStringLiteral("itemSize"));
    m_sizeLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px; font-weight: 500;").arg(QLatin1String(Palette::SecondaryText)));
    m_sizeLabel->setFixedWidth(80);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_sizeLabel);
}

QString CleanItemWidget::secondLine() const
{
    // Used both when the row is built and on each resize, so the two agree on which text is shown.
    return m_item.description.isEmpty() ? m_item.path : m_item.description;
}

bool CleanItemWidget::isChecked() const
{
    return m_checkBox->isChecked();
}

void CleanItemWidget::setChecked(bool checked)
{
    // Emits checkStateChanged if the state really changes; setting the current state again is
    // silent.
    m_checkBox->setChecked(checked);
}

void CleanItemWidget::setShowSize(bool show)
{
    m_showSize = show;
    m_sizeLabel->setVisible(show);
}

void CleanItemWidget::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    // Schedules the repaint that makes the highlight appear; leaveEvent does the same to remove
    // it.
    update();
    QWidget::enterEvent(event);
}

void CleanItemWidget::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void CleanItemWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // Nothing is drawn without the mouse over the row, so the parent's background shows.
    if (!m_hovered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(path, QColor(QLatin1String(Palette::SubtleFill)));
}

void CleanItemWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The width left for text, never under 50: a row 600 wide gives 414, one 200 wide gives 50
    // instead of 14.
    const int available = qMax(50, width() - 186);
    // The style sheet's font sizes apply only once the labels are polished.
    m_nameLabel->ensurePolished();
    m_pathLabel->ensurePolished();
    // Shortened from the item's full text, not from what the label shows, so a row that grows
    // wider gets its letters back. Cutting in the middle keeps the end of a name or path readable.
    m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(m_item.name, Qt::ElideMiddle, available));
    m_pathLabel->setText(m_pathLabel->fontMetrics().elidedText(secondLine(), Qt::ElideMiddle, available));
}
