/*
 * Shows one category of a browser group as a row and keeps the row and the record in step. The
 * tick is read from the borrowed CleanCategory once, while the row is built; from then on a toggle
 * is written back to the record, the size text is worked out again from it, and checkStateChanged
 * goes out. The details button opens a modal dialog on the same record, which therefore has to
 * outlive the row.
 */
#include "gui/pages/browsersubitem.h"

#include "gui/common/riskbadge.h"

#include "engine/scanresult.h"
#include "gui/common/palette.h"
#include "gui/pages/itemdetaildialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

BrowserSubItem::BrowserSubItem(CleanCategory* category, const QString& displayName, QWidget* parent)
    : QWidget(parent)
    , m_category(category)
{
    setMinimumHeight(44);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(48, 8, 24, 8);
    layout->setSpacing(12);

    m_checkBox = new QCheckBox(this);
    // Set before the connect below, so showing the initial tick neither writes to the record nor
    // emits checkStateChanged.
    m_checkBox->setChecked(m_category->selected);
    m_checkBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 13px; height: 13px; }"
                       "QCheckBox::indicator:unchecked { border: 2px solid %1; border-radius: 4px; background: %2; }"
                       "QCheckBox::indicator:checked { border: 2px solid %3; border-radius: 4px; background: %3; "
                       "image: url(:/icons/check-white.svg); }")
            .arg(QLatin1String(Palette::CheckBorder), QLatin1String(Palette::Card), QLatin1String(Palette::Primary)));
    connect(m_checkBox, &QCheckBox::toggled, this, &BrowserSubItem::onToggled);
    layout->addWidget(m_checkBox);

    m_nameLabel = new QLabel(displayName, this);
    m_nameLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::Text)));
    layout->addWidget(m_nameLabel, 1);

    // An empty category gets no count badge and m_countBadge stays null. The number is that of the
    // moment the row is built; updateSize does not refresh it.
    if (!m_category->items.isEmpty()) {
        m_countBadge = new QLabel(tr("%n item(s)", "", int(m_category->items.size())), this);

        m_countBadge->setStyleSheet(
            QStringLiteral("color: %1; font-size: 12px; background: %2; padding: 2px 8px; border-radius: 4px;")
                .arg(QLatin1String(Palette::TertiaryText), QLatin1String(Palette::LightFill)));
        layout->addWidget(m_countBadge);
    }

    m_riskBadge = RiskBadge::create(m_category->riskLevel, m_category->description, this);
    if (m_riskBadge) {
        m_riskBadge->setObjectName(QStringLiteral("categoryRisk"));
        layout->addWidget(m_riskBadge);
    }

    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 500;").arg(QLatin1String(Palette::Primary)));
    m_sizeLabel->setMinimumWidth(80);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_sizeLabel);

    m_detailsButton = new QPushButton(this);
    m_detailsButton->setObjectName(QStringLiteral("detailsBtn"));
    m_detailsButton->setIcon(QIcon(QStringLiteral(":/icons/chevron-right.svg")));
    m_detailsButton->setIconSize(QSize(16, 16));
    m_detailsButton->setFixedSize(24, 24);
    m_detailsButton->setCursor(Qt::PointingHandCursor);
    m_detailsButton->setToolTip(tr("View Details"));
    m_detailsButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_detailsButton, &QPushButton::clicked, this, &BrowserSubItem::openDetails);
    layout->addWidget(m_detailsButton);
    updateSize();
}

void BrowserSubItem::updateSize()
{
    // An unticked category shows a size of zero without asking selectedSize.
    m_sizeLabel->setText(formatSize(m_category->selected ? m_category->selectedSize() : 0));
}

void BrowserSubItem::onToggled(bool checked)
{
    // The record comes first: updateSize reads it, and receivers of the signal must find the new
    // state there.
    m_category->setSelected(checked);
    updateSize();
    Q_EMIT checkStateChanged(checked);
}

void BrowserSubItem::openDetails()
{
    // exec runs its own event loop until the dialog closes, and the dialog reads the category
    // during that time.
    ItemDetailDialog dialog(m_category, window());
    dialog.exec();
}
