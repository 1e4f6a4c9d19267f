// SPDX-License-Identifier: MIT
// Noise, seeded random numbers and colour arithmetic for the photograph. All
// deterministic: the same seeds give the same picture on every run.
#pragma once

#include <cstdint>

namespace draw_images {

// A hash of a lattice point, in [0, 1].
double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Smooth value noise in [0, 1].
double noise(double x, double y, std::uint32_t seed);
// Fractal noise in [0, 1]; each octave roughly doubles the frequency.
double fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5);

// Deterministic random numbers for placing things (trees).
struct Rng {
    std::uint64_t state;
    std::uint64_t next();
    double uniform(double lo, double hi);
};

double clamp01(double v);
double smoothstep(double e0, double e1, double v);

struct Rgb {
    double r, g, b;
};
Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb a, double k);

}  // namespace draw_images
