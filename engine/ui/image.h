#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"

namespace engine {

// An image with an optional sprite; a filled image shows `fillAmount` of itself.
class Image final : public Graphic {
public:
    SpriteRef sprite;
    float fillAmount() const { return fillAmount_; }
    // A ratio of zero by zero (NaN) shows nothing rather than poisoning the fill.
    void SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
