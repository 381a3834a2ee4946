#pragma once
// Clips what lies below it to its own rectangle, for drawing and for the
// pointer alike (a rectangular mask: a turned rectangle clips to its bounds).

#include "engine/component.h"

namespace engine {

class RectMask2D final : public Behaviour {};

} // namespace engine
