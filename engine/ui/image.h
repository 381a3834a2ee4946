#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"

namespace engine {

// How an image shows part of itself: Horizontal grows from the left (origin 0)
// or the right (1), Vertical from the bottom (0) or the top (1), Radial360
// sweeps clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// An image with an optional sprite; it shows `fillAmount` of itself, filled by
// `fillMethod` from `fillOrigin`.
class Image final : public Graphic {
public:
    SpriteRef sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount() const { return fillAmount_; }
    // A ratio of zero by zero (NaN) shows nothing rather than poisoning the fill.
    void SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
