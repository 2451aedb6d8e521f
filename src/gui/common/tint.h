#pragma once

#include <QColor>
#include <QString>

// A palette colour at the given alpha, as a style-sheet colour text. Style
// sheets read nine-character colours as #AARRGGBB, so the alpha goes first.
inline QString tinted(const QString& colour, int alpha)
{
    QColor c(colour);
    c.setAlpha(alpha);
    return c.name(QColor::HexArgb);
}
