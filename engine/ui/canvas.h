#pragma once
// The root of a UI tree that must draw in an order of its own: canvases of a
// higher sorting order draw over (and take the pointer before) lower ones,
// whatever scene they are in; equal orders keep the scene order.

#include "engine/component.h"

namespace engine {

class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;
};

} // namespace engine
