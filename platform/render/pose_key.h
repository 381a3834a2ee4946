#pragma once
// What an object's drawn parts depend on besides the view: its renderer's
// look, its place, its filter's shape and pose, and the detail chosen for it
// and for its shadow. Two frames with equal keys pose the same parts, so the
// last frame's serve again.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/model.h"

namespace engine {
class GameObject;
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace platform {

struct PoseKey {
    // A renderer with more materials than this is posed every frame.
    static constexpr std::size_t kMaterials = 4;
    struct MaterialStamp {
        const void* material = nullptr;
        std::uint64_t changes = 0;
        bool operator==(const MaterialStamp&) const = default;
    };

    const engine::MeshRenderer* renderer = nullptr;
    glm::mat4 world{1.0f};
    bool outlined = false;
    glm::vec4 outlineColor{0};
    std::array<MaterialStamp, kMaterials> materials{};
    std::size_t materialCount = 0;
    bool filtered = false;
    engine::PrimitiveType primitive = engine::PrimitiveType::Box;
    glm::vec3 size{0};
    glm::vec3 center{0};
    int materialSlot = 0;
    engine::ModelPose pose;
    engine::ModelDetail seen = engine::ModelDetail::Full;
    engine::ModelDetail cast = engine::ModelDetail::Full;
    std::uint64_t library = 0; // the model library's revision

    bool operator==(const PoseKey&) const = default;
};

// The key of `renderer` on `object` now; `filter` may be null. The filter's
// model name is compared apart (see PosedObject), to keep this plain data.
PoseKey KeyOf(const engine::MeshRenderer& renderer, const glm::mat4& world, const engine::MeshFilter* filter,
              engine::ModelDetail seen, engine::ModelDetail cast);
// Whether parts posed under `key` may serve again.
inline bool Keepable(const PoseKey& key) { return key.materialCount <= PoseKey::kMaterials; }

} // namespace platform
