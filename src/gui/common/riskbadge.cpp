/*
 * Turns a numeric risk level into a small coloured label. The creator stops at low risk and
 * otherwise combines the wording with one palette colour, used solid for the text and again as a
 * faint fill.
 */
#include "gui/common/riskbadge.h"

#include "engine/scanresult.h"
#include "gui/common/palette.h"
#include "gui/common/tint.h"

#include <QLabel>

QString RiskBadge::text(int level)
{
    switch (level) {
    case RiskLevel::Medium:
        return tr("Caution");
    case RiskLevel::High:
        return tr("High risk");
    default:
        return QString();
    }
}

QLabel* RiskBadge::create(int level, const QString& description, QWidget* parent)
{
    // The caller must cope with a null pointer here.
    if (level <= RiskLevel::Low)
        return nullptr;
    const QString colour = Palette::riskColor(level);
    auto* badge = new QLabel(text(level), parent);
    badge->setToolTip(description);
    badge->setStyleSheet(QStringLiteral("color: %1; background-color: %2; padding: 2px 8px; border-radius: 4px; font-size: 11px;")
                             .arg(colour, tinted(colour, 0x20)));
    return badge;
}
