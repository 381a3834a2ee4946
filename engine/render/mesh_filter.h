#pragma once
// The shape a mesh renderer draws: one of the built-in primitives at a size in
// the object's own units (the transform's scale applies on top), or the model
// its kind names (see model.h). Headless, the shape is all that is kept; a
// window draws it.

#include <string>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/render/model.h"
#include "engine/render/primitive_type.h"

namespace engine {

class MeshFilter final : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    glm::vec3 size = {1, 1, 1};
    glm::vec3 center = {0, 0, 0}; // the shape's middle, in the object's own units
    // Which of the renderer's material slots the shape is drawn with (a
    // primitive has one surface); a slot past the last reads as the first.
    int materialSlot = 0;
    // The model of the object's kind; empty for the primitive alone.
    std::string model;
    ModelPose pose;
};

} // namespace engine
