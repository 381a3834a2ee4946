/*
 * Reaches the other side's object through collider, which must be set.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

} // namespace engine
