// SPDX-License-Identifier: MIT
#include "link_palette.h"

#include <cmath>

namespace grinmark {
namespace {

// Chooses link shades by measured contrast. Channels are made linear and weighted into a
// luminance, two luminances give a ratio, and LinkColourOn tries ever lighter shades against that
// ratio.
double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Towards white by step/255 of the way: the hue stays, the shade lightens.
Colour Lighter(Colour c, int step)
{
    auto mix = [step](std::uint8_t v) {
        // Adding 127 rounds to the nearest value; step 0 returns v and step 255 gives exactly 255.
        return static_cast<std::uint8_t>(v + ((255 - v) * step + 127) / 255);
    };
    return {mix(c.red), mix(c.green), mix(c.blue)};
}

}  // namespace

double Luminance(Colour c)
{
    return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

double Contrast(Colour a, Colour b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

bool IsDarkPane(Colour pane)
{
    return Contrast(pane, Colour{255, 255, 255}) > Contrast(pane, Colour{0, 0, 0});
}

Colour LinkColourOn(Colour link, Colour pane)
{
    if (!IsDarkPane(pane))
        return link;
    // A match is certain by step 255: the pane's contrasts with white and black multiply to 21, so
    // on a dark pane white exceeds 4.58.
    for (int step = 0; step <= 255; ++step) {
        const Colour shade = Lighter(link, step);
        if (Contrast(shade, pane) >= READABLE_CONTRAST)
            return shade;
    }
    return Colour{255, 255, 255};
}

}  // namespace grinmark
