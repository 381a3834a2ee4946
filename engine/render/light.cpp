/*
 * Stores a light's intensity, turning NaN and negatives into 0.
 */
#include "engine/render/light.h"

#include <cmath>

namespace engine {

void Light::SetIntensity(float value) { intensity_ = std::isnan(value) || value < 0 ? 0.0f : value; }

} // namespace engine
