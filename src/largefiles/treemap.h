#pragma once

#include <QList>
#include <QRectF>

// Squarified treemap layout: splits a rectangle into one rectangle per
// weight, each with an area proportional to its weight, laid in rows so
// that the rectangles stay close to squares.
namespace Treemap {

// Weights are expected largest first (the layout is squarest then); a
// weight of zero or less gets an empty rectangle at the area's corner.
QList<QRectF> squarify(const QList<qint64>& weights, const QRectF& area);

} // namespace Treemap
