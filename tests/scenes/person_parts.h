#pragma once
// Reading a person's posed parts in tests: which part is which, and the
// angles and places a pose gives them.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"

namespace people_test {

// Where the person's parts come in its model, none of these hidden by a pose.
inline constexpr std::size_t kLeftLeg = 0;
inline constexpr std::size_t kRightLeg = 2;
inline constexpr std::size_t kChest = 5;

inline std::vector<engine::PosedPart> Posed(const engine::GameObject& object) {
    std::vector<engine::PosedPart> parts;
    if (const auto* filter = object.GetComponent<engine::MeshFilter>()) engine::PoseModel(*filter, parts);
    return parts;
}

// Degrees the part leans forwards (+) or back from hanging straight.
inline float LegAngle(const std::vector<engine::PosedPart>& parts, std::size_t index) {
    if (index >= parts.size()) return NAN;
    const glm::vec3 along = glm::vec3(parts[index].local[1]);
    return glm::degrees(std::atan2(-along.z, along.y));
}

// The middle of the highest part: the hair or the cap.
inline glm::vec3 HeadTop(const std::vector<engine::PosedPart>& parts) {
    glm::vec3 top(0, -1e9f, 0);
    for (const auto& part : parts)
        if (part.local[3].y > top.y) top = glm::vec3(part.local[3]);
    return top;
}

} // namespace people_test
