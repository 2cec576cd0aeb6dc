// Background patterns from periodic noise: every pattern repeats exactly every
// 32 logical pixels, and its mean colour is pulled onto the table's value.
#include "patterns.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gen_util.h"

namespace {

constexpr double Size = 32.0;
constexpr double Tau = 6.283185307179586;

struct TColourF {
    double R, G, B;
};

TColourF Mix(TColourF a, TColourF b, double t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TColourF Scale(TColourF c, double k)
{
    return {c.R * k, c.G * k, c.B * k};
}

// Per-device-pixel speckle, the same at every repeat of the pattern.
double Speckle(int px, int py, int scale, std::uint32_t seed)
{
    const int side = int(Size) * scale;
    return LatticeHash(px % side, py % side, seed);
}

TColourF Baize(double x, double y, int px, int py, int scale)
{
    const double cloud = PeriodicFractal(x, y, Size, 4, 2, 11);
    const double grain = Speckle(px, py, scale, 12);
    const TColourF base = Mix({6, 84, 72}, {16, 116, 99}, cloud);
    return Scale(base, 0.8 + 0.4 * grain);
}

TColourF Leather(double x, double y, int px, int py, int scale)
{
    const double mottle = PeriodicFractal(x, y, Size, 4, 3, 21);
    const double grain = Speckle(px, py, scale, 22);
    const double t = std::clamp((mottle - 0.5) * 1.5 + 0.5, 0.0, 1.0);
    return Scale(Mix({86, 42, 27}, {142, 84, 56}, t), 0.92 + 0.16 * grain);
}

TColourF Water(double x, double y, int px, int py, int scale)
{
    const double warp = PeriodicFractal(x, y, Size, 2, 3, 31);
    const double wave = std::sin(Tau * (3.0 * y / Size + 1.1 * warp));
    const double streak = std::pow(std::max(0.0, wave), 4.0);
    const double shade = PeriodicFractal(x, y, Size, 4, 2, 32);
    const TColourF water = Mix({96, 126, 182}, {120, 146, 196}, shade);
    return Mix(Mix(water, {222, 234, 250}, streak * 0.7), water, 0.1 * Speckle(px, py, scale, 33));
}

// Wood with its grain running along `along` and rings changing across it.
TColourF Wood(double across, double along, int px, int py, int scale, TColourF light, TColourF dark,
              std::uint32_t seed)
{
    const double warp = PeriodicFractal(across, along, Size, 1, 3, seed);
    const double ring = 0.5 + 0.5 * std::sin(Tau * (5.0 * across / Size + 1.3 * warp));
    const double fibre = PeriodicNoise(across / Size * 32.0, along / Size * 2.0, 32, 2, seed + 1);
    const double t = std::clamp(std::pow(ring, 3.0) * 0.75 + fibre * 0.35, 0.0, 1.0);
    return Scale(Mix(light, dark, t), 0.97 + 0.06 * Speckle(px, py, scale, seed + 2));
}

TColourF Granite(double x, double y, int px, int py, int scale)
{
    const double cloud = PeriodicFractal(x, y, Size, 8, 2, 51);
    const double grain = Speckle(px, py, scale, 52);
    const double fleck = Speckle(px, py, scale, 53);
    double level = 60.0 + 30.0 * cloud + 26.0 * (grain - 0.5);
    if (fleck > 0.93) {
        level += 45.0;
    } else if (fleck < 0.06) {
        level -= 30.0;
    }
    return {level + 2.0, level, level - 1.0};
}

TColourF PatternPixel(int index, int px, int py, int scale)
{
    const double x = (px + 0.5) / scale;
    const double y = (py + 0.5) / scale;
    switch (index) {
    case 0:
        return Baize(x, y, px, py, scale);
    case 1:
        return Leather(x, y, px, py, scale);
    case 2:
        return Water(x, y, px, py, scale);
    case 3:
        return Wood(x, y, px, py, scale, {255, 196, 96}, {214, 134, 40}, 41);
    case 4:
        return Wood(y, x, py, px, scale, {206, 184, 150}, {150, 118, 80}, 45);
    default:
        return Granite(x, y, px, py, scale);
    }
}

constexpr std::array<TColourF, 6> MeanColours{
    {{11, 101, 86}, {114, 62, 41}, {117, 143, 193}, {252, 183, 79}, {190, 165, 130}, {78, 78, 78}}};

// Fills pattern `index` and shifts it until its rounded mean meets the table.
void DrawPattern(QImage& strip, int index, int scale)
{
    const int side = int(Size) * scale;
    std::vector<TColourF> pixels(std::size_t(side * side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels[std::size_t(y * side + x)] = PatternPixel(index, x, y, scale);
        }
    }
    TColourF shift{0, 0, 0};
    for (int pass = 0; pass < 8; ++pass) {
        TColourF sum{0, 0, 0};
        for (const TColourF& p : pixels) {
            sum.R += std::clamp(std::round(p.R + shift.R), 0.0, 255.0);
            sum.G += std::clamp(std::round(p.G + shift.G), 0.0, 255.0);
            sum.B += std::clamp(std::round(p.B + shift.B), 0.0, 255.0);
        }
        const double n = double(pixels.size());
        shift.R += MeanColours[index].R - sum.R / n;
        shift.G += MeanColours[index].G - sum.G / n;
        shift.B += MeanColours[index].B - sum.B / n;
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const TColourF p = pixels[std::size_t(y * side + x)];
            strip.setPixel(index * side + x, y,
                           qRgb(int(std::clamp(std::round(p.R + shift.R), 0.0, 255.0)),
                                int(std::clamp(std::round(p.G + shift.G), 0.0, 255.0)),
                                int(std::clamp(std::round(p.B + shift.B), 0.0, 255.0))));
        }
    }
}

} // namespace

QImage DrawPatternStrip(int scale)
{
    QImage strip(6 * int(Size) * scale, int(Size) * scale, QImage::Format_RGB888);
    for (int i = 0; i < 6; ++i) {
        DrawPattern(strip, i, scale);
    }
    return strip;
}
