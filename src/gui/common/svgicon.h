#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// The SVG at `path` drawn `side` logical pixels square for the given device
// pixel ratio, every visible pixel recoloured to `tint` at its own coverage.
// Null when the file is no valid SVG.
QPixmap tintedSvg(const QString& path, const QColor& tint, int side, qreal devicePixelRatio);
