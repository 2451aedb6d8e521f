#include "largefiles/treemap.h"

#include <algorithm>

namespace Treemap {

namespace {

// The worst aspect ratio in a row of the given total and extremes laid
// along a side of the given length (all in area units).
double worst(double rowSum, double rowMin, double rowMax, double side)
{
    const double side2 = side * side;
    const double sum2 = rowSum * rowSum;
    return std::max(side2 * rowMax / sum2, sum2 / (side2 * rowMin));
}

} // namespace

QList<QRectF> squarify(const QList<qint64>& weights, const QRectF& area)
{
    QList<QRectF> rects(weights.size(), QRectF(area.topLeft(), QSizeF(0, 0)));
    double total = 0;
    for (const qint64 w : weights)
        total += w > 0 ? double(w) : 0.0;
    if (total <= 0 || area.width() <= 0 || area.height() <= 0)
        return rects;

    const double scale = area.width() * area.height() / total;
    QRectF free = area;
    qsizetype i = 0;
    while (i < weights.size()) {
        if (weights.at(i) <= 0) {
            ++i;
            continue;
        }
        // Rows run along the shorter side of what is left.
        const bool horizontal = free.width() >= free.height();
        const double side = horizontal ? free.height() : free.width();
        qsizetype end = i;
        double rowSum = 0, rowMin = 0, rowMax = 0;
        while (end < weights.size()) {
            if (weights.at(end) <= 0) {
                ++end;
                continue;
            }
            const double a = double(weights.at(end)) * scale;
            const double sum = rowSum + a;
            const double mn = rowSum > 0 ? std::min(rowMin, a) : a;
            const double mx = std::max(rowMax, a);
            if (rowSum > 0 && worst(sum, mn, mx, side) > worst(rowSum, rowMin, rowMax, side))
                break;
            rowSum = sum;
            rowMin = mn;
            rowMax = mx;
            ++end;
        }
        // The last row takes exactly what is left, so rounding never
        // leaves a sliver or spills over.
        const bool last = end >= weights.size();
        const double thickness = last ? (horizontal ? free.width() : free.height()) : rowSum / side;
        double offset = 0;
        for (qsizetype k = i; k < end; ++k) {
            if (weights.at(k) <= 0)
                continue;
            const double length = double(weights.at(k)) * scale / thickness;
            if (horizontal)
                rects[k] = QRectF(free.left(), free.top() + offset, thickness, length);
            else
                rects[k] = QRectF(free.left() + offset, free.top(), length, thickness);
            offset += length;
        }
        if (horizontal)
            free.setLeft(std::min(free.right(), free.left() + thickness));
        else
            free.setTop(std::min(free.bottom(), free.top() + thickness));
        i = end;
    }
    return rects;
}

} // namespace Treemap
