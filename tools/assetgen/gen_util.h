// Helpers every picture of the asset generator shares: exact palettes,
// saving, greyed copies and periodic noise for seamless textures.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QString>

// An 8-bit indexed copy whose colour table holds exactly the colours of the
// picture; throws when it has more than 256.
QImage ToExactIndexed8(const QImage& image);

// Writes a PNG; throws naming the file when it cannot.
void SavePng(const QImage& image, const QString& path);

// The disabled look: luminance squeezed into light greys, alpha kept.
QImage Greyed(const QImage& image);

// A transparent ARGB picture of the given logical size at the given scale,
// with devicePixelRatio set so that painters draw in logical units.
QImage NewCanvas(int width, int height, int scale);

// Deterministic hash of lattice point (i, j) and a seed to 0..1.
double LatticeHash(int i, int j, std::uint32_t seed);

// Smooth value noise in 0..1 that repeats every `cells` lattice cells; u and v
// are in cell units, so the noise tiles seamlessly over [0, cells).
double PeriodicNoise(double u, double v, int cells, std::uint32_t seed);
// The same with different periods across (u) and down (v).
double PeriodicNoise(double u, double v, int cellsU, int cellsV, std::uint32_t seed);

// Sum of octaves of PeriodicNoise over a square of side `size` logical units,
// starting at `cells` lattice cells across it, normalised to 0..1.
double PeriodicFractal(double x, double y, double size, int cells, int octaves, std::uint32_t seed);
