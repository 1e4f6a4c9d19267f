// SPDX-License-Identifier: MIT
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace draw_images {
namespace {

// Builds smooth, repeatable noise from integer hashes. fbm sums calls to noise, which blends the
// four lattice values around a point, and none of these keeps state. Rng does: each draw advances
// its state, so the order of draws decides the results.
std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= std::uint32_t(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= std::uint32_t(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    return h ^ (h >> 16);
}

}  // namespace

double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return double(hash3(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

double noise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    // Floor, unlike truncation, keeps cells whole below zero: x = -0.25 falls in cell -1 with tx
    // 0.75.
    const auto ix = std::int32_t(fx), iy = std::int32_t(fy);
    double tx = x - fx, ty = y - fy;
    // The fade has zero slope at 0 and 1, so neighbouring cells join without a crease.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, int octaves, std::uint32_t seed, double gain)
{
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        amp *= gain;
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 9.7;
    }
    // Dividing by the summed weights keeps the range: three octaves at gain 0.5 weigh 1.75.
    // octaves must be at least 1.
    return sum / norm;
}

std::uint64_t Rng::next()
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi)
{
    // The top 53 bits fit a double exactly, so the factor stays below 1.
    return lo + (hi - lo) * double(next() >> 11) * 0x1.0p-53;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double e0, double e1, double v)
{
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

}  // namespace draw_images
