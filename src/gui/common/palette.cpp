/*
 * Turns risk levels into colours and fills the colour names in the style sheet from one table, so
 * that the sheet and the painting code share the same constants.
 */
#include "gui/common/palette.h"

#include "engine/scanresult.h"

#include <QFile>

#include <utility>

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

QString styleSheet()
{
    QFile file(QStringLiteral(":/styles/style.qss"));
    // A sheet that cannot be opened gives an empty text, with no error reported.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    // The colours the program's style sheet names.
    static const std::pair<const char*, const char*> named[] = {
        {"Border", Border},
        {"Card", Card},
        {"CheckBorder", CheckBorder},
        {"GroupTitle", GroupTitle},
        {"InverseText", InverseText},
        {"LightFill", LightFill},
        {"PageBackground", PageBackground},
        {"Primary", Primary},
        {"PrimaryDark", PrimaryDark},
        {"SecondaryText", SecondaryText},
        {"StatIconFill", StatIconFill},
        {"TertiaryText", TertiaryText},
        {"Text", Text},
        {"TooltipFill", TooltipFill},
        {"Track", Track},
    };
    // The @ on both sides keeps a short name from matching inside a longer one: @Primary@ leaves
    // @PrimaryDark@ alone, which becomes #059669 in its own turn. No value contains an @, so the
    // table's order does not matter.
    for (const auto& [name, colour] : named)
        sheet.replace(QLatin1Char('@') + QLatin1String(name) + QLatin1Char('@'), QLatin1String(colour));
    return sheet;
}

} // namespace Palette
