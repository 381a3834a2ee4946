#pragma once
// The shape a mesh renderer draws: one of the built-in primitives at a size in
// the object's own units (the transform's scale applies on top). Headless, the
// shape is all that is kept; a window draws it.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

// Box: size is the full extent along x, y, z. Sphere: the largest side is the
// diameter. Capsule and cylinder stand along y: x and z give the diameter, y
// the full height. Plane: flat in x and z, facing up. Quad: flat in x and y,
// facing -z (towards a camera looking along +z).
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshFilter final : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    glm::vec3 size = {1, 1, 1};
    glm::vec3 center = {0, 0, 0}; // the shape's middle, in the object's own units
    // Which of the renderer's material slots the shape is drawn with (a
    // primitive has one surface); a slot past the last reads as the first.
    int materialSlot = 0;
};

} // namespace engine
