/*
 * Scales the turn by frame time: at speed 5, a 0.02 s frame turns 0.1 degrees per chosen axis.
 */
#include "game/world/rotation.h"

#include "engine/time.h"
#include "engine/transform.h"

void Rotation::Update() {
    const float degrees = speed * engine::Time::deltaTime();
    // Three separate turns, in this order.
    if (x) transform().Rotate({degrees, 0, 0});
    if (y) transform().Rotate({0, degrees, 0});
    if (z) transform().Rotate({0, 0, degrees});
}
