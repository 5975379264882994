/*
 * Measures the opaque shape of a cursor bitmap and sorts it into a cursor class.
 * analyzeRemoteCursorImage crops the image to the bounding box of pixels whose alpha is above the
 * threshold. It then derives fill, mirror and half-turn symmetry, the correlation of column with
 * row, the hotspot's place inside the box, the fill of a central window, row-width ratios and how
 * often the upper half narrows. classifyRemoteCursorShape reads only those metrics and tests the
 * classes in a fixed order, returning the first that matches, so an earlier rule wins over a later
 * one. Metrics that are not valid give RCS_UNKNOWN.
 */
#include "streaming/input/input.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Bigger bitmaps are never classified; they are shown as they are.
constexpr int kMaxAnalysedSide = 128;
// A pixel counts as part of the shape above this alpha.
constexpr int kOpaqueAlpha = 32;

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

bool inRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

// The vector is taken by value, so sorting leaves the caller's rowWidths in row order. The caller
// always passes boxHeight >= 1 entries, so the vector is never empty. Example: {4,1,3,2} sorts to
// {1,2,3,4}, giving (2+3)/2 = 2.5.
double medianOf(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    const size_t count = values.size();
    if (count % 2 == 1) {
        return values[count / 2];
    }
    return (values[count / 2 - 1] + values[count / 2]) / 2.0;
}

}  // namespace

RemoteCursorMetrics analyzeRemoteCursorImage(int width, int height, int hotspotX, int hotspotY,
                                             const QByteArray& image)
{
    RemoteCursorMetrics metrics;
    // Expects exactly four bytes per pixel with sides from 1 to 128. Anything else returns the
    // metrics untouched, without setting valid.
    if (width < 1 || width > kMaxAnalysedSide || height < 1 || height > kMaxAnalysedSide ||
        image.size() != static_cast<qsizetype>(width) * height * 4) {
        return metrics;
    }

    const auto* pixels = reinterpret_cast<const unsigned char*>(image.constData());
    // Alpha is the fourth byte of each pixel.
    auto opaqueAt = [&](int x, int y) { return pixels[(y * width + x) * 4 + 3] > kOpaqueAlpha; };

    // Each minimum starts past the largest index, so the first opaque pixel replaces it. A maxX
    // still at -1 means no pixel was opaque.
    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (opaqueAt(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // A fully transparent image also returns without setting valid.
    if (maxX < 0) {
        return metrics;
    }

    const int boxWidth = maxX - minX + 1;
    const int boxHeight = maxY - minY + 1;
    const double cellCount = static_cast<double>(boxWidth) * boxHeight;
    // cell takes the row first, then the column, both relative to the box.
    auto cell = [&](int row, int column) { return opaqueAt(minX + column, minY + row); };

    metrics.boxWidth = boxWidth;
    metrics.boxHeight = boxHeight;

    int opaqueCells = 0;
    // Each cell is compared with its left-right mirror (agreeV), its top-bottom mirror (agreeH)
    // and its half-turn image (agreeRot). A perfectly symmetric shape scores 1.0. Example: a
    // single row "X.." against its mirror "..X" agrees only in the middle, giving 1/3.
    int agreeV = 0, agreeH = 0, agreeRot = 0;
    double sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
    std::vector<int> rowWidths(boxHeight, 0);
    for (int r = 0; r < boxHeight; r++) {
        for (int c = 0; c < boxWidth; c++) {
            const bool here = cell(r, c);
            agreeV += here == cell(r, boxWidth - 1 - c);
            agreeH += here == cell(boxHeight - 1 - r, c);
            agreeRot += here == cell(boxHeight - 1 - r, boxWidth - 1 - c);
            if (here) {
                opaqueCells++;
                rowWidths[r]++;
                sumX += c;
                sumY += r;
                sumXX += static_cast<double>(c) * c;
                sumYY += static_cast<double>(r) * r;
                sumXY += static_cast<double>(c) * r;
            }
        }
    }

    metrics.fill = opaqueCells / cellCount;
    // The hotspot is placed within the box and clamped to 0..1. Example: a box from x=2 to x=12
    // with the hotspot at 7 gives 5/10 = 0.5. A hotspot outside the box clamps to 0 or 1.
    metrics.hotX = boxWidth == 1 ? 0.0 : clamp01(double(hotspotX - minX) / (boxWidth - 1));
    metrics.hotY = boxHeight == 1 ? 0.0 : clamp01(double(hotspotY - minY) / (boxHeight - 1));
    metrics.symV = agreeV / cellCount;
    metrics.symH = agreeH / cellCount;
    metrics.symRot180 = agreeRot / cellCount;

    // Positive when the shape runs from top-left to bottom-right. A shape
    // that is a single row or column has no direction.
    const double n = opaqueCells;
    // n is at least 1 here. This is a Pearson correlation, and it is positive for top-left to
    // bottom-right because rows grow downward. With zero variance on either axis, corr keeps its
    // default.
    const double meanX = sumX / n;
    const double varianceX = sumXX / n - meanX * meanX;
    if (varianceX > 0) {
        const double meanY = sumY / n;
        const double varianceY = sumYY / n - meanY * meanY;
        if (varianceY > 0) {
            const double covariance = sumXY / n - meanX * meanY;
            metrics.corr = std::clamp(covariance / std::sqrt(varianceX * varianceY), -1.0, 1.0);
        }
    }

    // A ring or a spinner leaves its middle empty.
    const int windowRows = std::max(boxHeight / 4, 1);
    const int windowColumns = std::max(boxWidth / 4, 1);
    // The window is a quarter of the box on each side, offset by 3/8, so it sits in the middle.
    // Example: a box 16 rows high checks rows 6..9. A box 1 to 3 rows high checks just row 0.
    const int firstWindowRow = boxHeight * 3 / 8;
    const int firstWindowColumn = boxWidth * 3 / 8;
    int windowOpaque = 0;
    for (int r = firstWindowRow; r < firstWindowRow + windowRows; r++) {
        for (int c = firstWindowColumn; c < firstWindowColumn + windowColumns; c++) {
            windowOpaque += cell(r, c);
        }
    }
    metrics.centerFill = double(windowOpaque) / (windowRows * windowColumns);

    // The median is 0 only when more than half of the rows have no opaque cell. The top 15% of
    // rows, at least one, are compared with it. Example: 20 rows use rows 0..2, and a mean width
    // of 9 against a median of 3 gives 3.0.
    const double median = medianOf(rowWidths);
    const int topRows = std::max(boxHeight * 15 / 100, 1);
    if (median > 0) {
        double topSum = 0;
        for (int r = 0; r < topRows; r++) {
            topSum += rowWidths[r];
        }
        metrics.topRowsRatio = topSum / topRows / median;
    }

    const auto widest = std::max_element(rowWidths.begin(), rowWidths.end());
    // The first row of the box always holds an opaque pixel, so both it and the widest row are
    // nonzero. widestRowPosition takes the first widest row, with 0 at the top and 1 at the
    // bottom.
    metrics.firstRowRatio = double(rowWidths[0]) / *widest;
    metrics.widestRowPosition =
        boxHeight == 1 ? 0.0 : double(widest - rowWidths.begin()) / (boxHeight - 1);

    // An arrow widens steadily from its tip down to the middle.
    const int upperHalf = std::max(boxHeight / 2, 1);
    // Counts rows in the upper half that are narrower than the row above. Example: 10 rows make 4
    // comparisons, rows 0..4.
    for (int r = 0; r + 1 < upperHalf; r++) {
        metrics.violations += rowWidths[r + 1] < rowWidths[r];
    }

    metrics.valid = true;
    return metrics;
}

RemoteCursorShape classifyRemoteCursorShape(const RemoteCursorMetrics& m)
{
    if (!m.valid) {
        return RCS_UNKNOWN;
    }

    // aspect is height over width, and boxWidth is at least 1 whenever the metrics are valid.
    const double aspect = double(m.boxHeight) / m.boxWidth;
    const bool centered = inRange(m.hotX, 0.3, 0.7) && inRange(m.hotY, 0.3, 0.7);
    const bool square = inRange(aspect, 0.8, 1.25);

    // Text beam: tall, sparse, centred hotspot, left-right symmetric, with a first row and top
    // rows wider than the median row.
    if (aspect >= 1.5 && m.fill <= 0.6 && centered && m.symV >= 0.85 && m.firstRowRatio >= 0.9 &&
        m.topRowsRatio >= 1.5) {
        return RCS_IBEAM;
    }
    // Arrow: the hotspot is near the top-left, the shape is lopsided, it starts from a narrow tip
    // and it seldom narrows in its upper half.
    if (m.hotX <= 0.2 && m.hotY <= 0.2 && inRange(aspect, 1.15, 2.6) && m.symV <= 0.65 &&
        m.firstRowRatio <= 0.35 && m.violations <= 2) {
        return RCS_ARROW;
    }
    // The busy arrow has its hotspot on the left edge a little below the top, and it slopes the
    // other way (negative corr).
    if (m.hotX <= 0.15 && m.hotY > 0.2 && m.hotY <= 0.45 && inRange(aspect, 0.9, 1.6) &&
        inRange(m.fill, 0.25, 0.65) && m.symV <= 0.7 && m.corr <= -0.25) {
        return RCS_WAIT_ARROW;
    }
    // Hand: the hotspot is on the top edge toward the left or middle, and the widest row is in the
    // lower part.
    if (inRange(aspect, 0.85, 1.45) && m.hotY <= 0.2 && inRange(m.hotX, 0.15, 0.6) &&
        inRange(m.fill, 0.35, 0.8) && m.symV <= 0.9 && m.firstRowRatio <= 0.5 &&
        m.widestRowPosition >= 0.4 && m.violations <= 2) {
        return RCS_HAND;
    }
    // The remaining classes all have their hotspot in the middle.
    if (!centered) {
        return RCS_UNKNOWN;
    }
    // Spinner: square, symmetric all three ways, with an empty middle.
    if (square && m.symV >= 0.9 && m.symH >= 0.9 && m.symRot180 >= 0.9 &&
        inRange(m.fill, 0.4, 0.8) && m.centerFill <= 0.15) {
        return RCS_WAIT;
    }
    // A box at least 1.8 times as wide as it is high, symmetric both ways, is a horizontal resize.
    if (aspect <= 5.0 / 9.0 && m.symV >= 0.85 && m.symH >= 0.8) {
        return RCS_SIZE_WE;
    }
    if (aspect >= 1.8 && m.symH >= 0.85 && m.symV >= 0.8 && m.firstRowRatio <= 0.6) {
        return RCS_SIZE_NS;
    }
    // Diagonal size arrows: square, thin and the same after a half turn.
    if (!(square && m.fill <= 0.45 && m.symRot180 >= 0.85)) {
        return RCS_UNKNOWN;
    }
    // The sign of the correlation picks the diagonal; weaker correlations stay unknown.
    if (m.corr >= 0.7) {
        return RCS_SIZE_NWSE;
    }
    if (m.corr <= -0.7) {
        return RCS_SIZE_NESW;
    }
    return RCS_UNKNOWN;
}
