// Shared helpers of the asset generator.
#include "gen_util.h"

#include <cmath>
#include <stdexcept>

#include <QHash>

QImage ToExactIndexed8(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> table;
    QHash<QRgb, int> indexOf;
    QImage out(rgb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = in[x] | 0xff000000u;
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (table.size() == 256) {
                    throw std::runtime_error("picture has more than 256 colours");
                }
                found = indexOf.insert(colour, int(table.size()));
                table.append(colour);
            }
            line[x] = uchar(found.value());
        }
    }
    out.setColorTable(table);
    return out;
}

void SavePng(const QImage& image, const QString& path)
{
    QImage copy = image;
    copy.setDevicePixelRatio(1.0);
    if (!copy.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QImage Greyed(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int grey = 120 + qGray(c) * 110 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(c));
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

QImage NewCanvas(int width, int height, int scale)
{
    QImage canvas(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

double LatticeHash(int i, int j, std::uint32_t seed)
{
    std::uint32_t h =
        seed * 0x9e3779b9u ^ std::uint32_t(i) * 0x85ebca6bu ^ std::uint32_t(j) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return double(h & 0xffffffu) / double(0xffffffu);
}

namespace {

int Wrap(int i, int period)
{
    const int r = i % period;
    return r < 0 ? r + period : r;
}

double Smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double PeriodicNoise(double u, double v, int cells, std::uint32_t seed)
{
    return PeriodicNoise(u, v, cells, cells, seed);
}

double PeriodicNoise(double u, double v, int cellsU, int cellsV, std::uint32_t seed)
{
    const int i = int(std::floor(u));
    const int j = int(std::floor(v));
    const double fu = Smooth(u - i);
    const double fv = Smooth(v - j);
    const int i0 = Wrap(i, cellsU), i1 = Wrap(i + 1, cellsU);
    const int j0 = Wrap(j, cellsV), j1 = Wrap(j + 1, cellsV);
    const double a = LatticeHash(i0, j0, seed), b = LatticeHash(i1, j0, seed);
    const double c = LatticeHash(i0, j1, seed), d = LatticeHash(i1, j1, seed);
    return (a + (b - a) * fu) * (1.0 - fv) + (c + (d - c) * fu) * fv;
}

double PeriodicFractal(double x, double y, double size, int cells, int octaves, std::uint32_t seed)
{
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        const int n = cells << o;
        sum +=
            weight * PeriodicNoise(x / size * n, y / size * n, n, seed + std::uint32_t(o) * 7919u);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}
