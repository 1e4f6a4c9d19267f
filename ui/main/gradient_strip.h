// SPDX-License-Identifier: MIT
// The 128-band gradient of the strip at the main window's left edge, painted
// through whatever surface the front end offers. Standard C++ only.
#pragma once

#include <cstdint>

#include "browse/colour.h"

namespace grinmark {

inline constexpr std::int32_t BAND_COUNT = 128;
inline constexpr std::int32_t STEP_DIVISOR = 256;

class StripSurface {
public:
    // The main window's client area, in twips.
    virtual float clientWidthTwips() const = 0;
    virtual float clientHeightTwips() const = 0;
    // A filled rectangle between two opposite corners, in twips from the
    // strip's top-left corner, clipped to the strip and kept in its image.
    virtual void fillRect(float x1, float y1, float x2, float y2, Colour colour) = 0;

protected:
    ~StripSurface() = default;
};

void PaintGradientStrip(StripSurface& surface);

// The colour of band i, 1 (top) to BAND_COUNT (bottom).
Colour GradientBandColour(int i);

}  // namespace grinmark
