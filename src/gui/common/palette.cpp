/*
 * Turns the palette's colour texts into what callers need: a text chosen by risk level, or the
 * shadow colour at a given alpha.
 */
#include "gui/common/palette.h"

#include "engine/scanresult.h"

namespace Palette {

QString riskColor(int level)
{
    switch (level) {
    case RiskLevel::Low: return QLatin1String(Primary);
    case RiskLevel::Medium: return QLatin1String(Warning);
    case RiskLevel::High: return QLatin1String(Danger);
    default: return QLatin1String(TertiaryText);
    }
}

QColor shadow(int alpha)
{
    QColor colour = QColor(QLatin1String(Shadow));
    colour.setAlpha(alpha);
    return colour;
}

} // namespace Palette
