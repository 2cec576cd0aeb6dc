// The two-tone edge of the action icons.
#include "icon_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb EdgeDark = qRgb(32, 32, 32);
constexpr QRgb HaloLight = qRgb(250, 250, 250);
// The darkest light tool bar there is to stand out from (Fusion's).
constexpr QRgb LightBar = qRgb(239, 239, 239);
constexpr double Readable = 4.5;

// Relative luminance of an sRGB colour, as the accessibility guidelines define it.
double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

// Whether an opaque pixel already stands out from a light bar.
bool ReadsOnLight(QRgb colour)
{
    return (Luminance(LightBar) + 0.05) / (Luminance(colour) + 0.05) >= Readable;
}

// The steps from each pixel to the shape's outside, along rows and columns
// only, so that the halo keeps the corners of the square free.
std::vector<int> StepsToBoundary(const QImage& icon, bool inside)
{
    const int width = icon.width();
    const int height = icon.height();
    const auto inShape = [&](int x, int y) { return qAlpha(icon.pixel(x, y)) >= 128; };
    constexpr int Far = 1 << 20;
    std::vector<int> steps(std::size_t(width * height), Far);
    const auto at = [width](int x, int y) { return std::size_t(y * width + x); };
    // Two sweeps of the city-block distance to the nearest pixel on the other side.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (inShape(x, y) != inside) {
                steps[at(x, y)] = 0;
                continue;
            }
            int best = Far;
            if (x > 0)
                best = std::min(best, steps[at(x - 1, y)] + 1);
            if (y > 0)
                best = std::min(best, steps[at(x, y - 1)] + 1);
            steps[at(x, y)] = best;
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            int& here = steps[at(x, y)];
            if (x + 1 < width)
                here = std::min(here, steps[at(x + 1, y)] + 1);
            if (y + 1 < height)
                here = std::min(here, steps[at(x, y + 1)] + 1);
        }
    }
    return steps;
}

} // namespace

QImage Outlined(const QImage& icon, int scale)
{
    QImage out = icon.convertToFormat(QImage::Format_ARGB32);
    const std::vector<int> inward = StepsToBoundary(out, true);
    const std::vector<int> outward = StepsToBoundary(out, false);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const std::size_t i = std::size_t(y * out.width() + x);
            if (qAlpha(line[x]) >= 128 && inward[i] <= scale) {
                if (qAlpha(line[x]) < 255 || !ReadsOnLight(line[x])) {
                    line[x] = EdgeDark;
                }
            } else if (qAlpha(line[x]) < 128 && outward[i] <= scale) {
                line[x] = HaloLight;
            }
        }
    }
    out.setDevicePixelRatio(icon.devicePixelRatio());
    return out;
}
