// SPDX-License-Identifier: MIT
#include "gradient_strip.h"

#include <cmath>
#include <initializer_list>

namespace grinmark {
namespace {

// A general three-channel gradient; the strip runs it from near black to blue.
struct Channel {
    float value = 1.0f;  // running value, single precision on purpose
    float step = 0.0f;
    std::int32_t sign = -1;
};

struct Gradient {
    Channel red, green, blue;
    Gradient()
    {
        red.step = static_cast<float>(0.0 / STEP_DIVISOR);
        green.step = static_cast<float>(0.0 / STEP_DIVISOR);
        blue.step = static_cast<float>(-255.0 / STEP_DIVISOR);
    }
    void advance()
    {
        for (Channel* c : {&red, &green, &blue})
            c->value = static_cast<float>(c->value + static_cast<float>(c->sign) * c->step);
    }
};

std::uint8_t ChannelValue(float a)
{
    // |1 - 2a|, halfway cases to the even integer (the default rounding mode).
    return static_cast<std::uint8_t>(std::nearbyint(std::fabs(1.0f - 2.0f * a)));
}

Colour ColourOf(const Gradient& g)
{
    return {ChannelValue(g.red.value), ChannelValue(g.green.value), ChannelValue(g.blue.value)};
}

}  // namespace

void PaintGradientStrip(StripSurface& surface)
{
    Gradient g;
    for (std::int16_t i = 1; i <= BAND_COUNT; ++i) {
        const Colour colour = ColourOf(g);
        const float height = surface.clientHeightTwips();
        const float width = surface.clientWidthTwips();
        const float heightAgain = surface.clientHeightTwips();
        const float top = static_cast<float>((i - 1) * height / BAND_COUNT);
        const float bottom = static_cast<float>(i * heightAgain / BAND_COUNT);
        surface.fillRect(0.0f, top, width, bottom, colour);
        g.advance();
    }
}

Colour GradientBandColour(int i)
{
    Gradient g;
    for (int band = 1; band < i; ++band)
        g.advance();
    return ColourOf(g);
}

}  // namespace grinmark
