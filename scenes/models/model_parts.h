#pragma once
// Shorthands for authoring models as data: a part painted by the object's
// material slot, one in its own colour and surface, and a part shown only
// over a range of a pose channel.

#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/model.h"

namespace model_parts {

using engine::PartDesign;
using engine::PoseChannel;
using engine::PrimitiveType;

// Takes the colour (and paint) of the renderer's material in `slot`.
inline PartDesign Slot(PrimitiveType shape, glm::vec3 size, glm::vec3 position, int slot = 0,
                          glm::vec3 rotation = {0, 0, 0}) {
    PartDesign part;
    part.shape = shape;
    part.size = size;
    part.position = position;
    part.rotation = rotation;
    part.materialSlot = slot;
    return part;
}

// Its own colour and surface texture, whatever the object's material says.
inline PartDesign Own(PrimitiveType shape, glm::vec3 size, glm::vec3 position, glm::vec4 color,
                         std::string_view surface = {}, glm::vec3 rotation = {0, 0, 0}) {
    PartDesign part = Slot(shape, size, position, -1, rotation);
    part.color = color;
    part.surface = std::string(surface);
    return part;
}

// Shown only while `channel` lies within [from, to].
inline PartDesign ShownWhile(PartDesign part, PoseChannel channel, float from, float to) {
    part.showChannel = channel;
    part.showFrom = from;
    part.showTo = to;
    return part;
}

} // namespace model_parts
