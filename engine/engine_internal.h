#pragma once
// Shared by the engine's own .cpp files; not part of the engine's interface.

#include <vector>

#include "engine/game_object.h"

namespace engine::detail {

// Frame times are sums of float steps and end a few nanoseconds short of a
// float delay added once (five 0.02 s frames stop short of 0.1 s): a due time
// this close counts as reached.
constexpr double kDueSlack = 1e-5;

// The object and its descendants, parents first.
inline void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}

} // namespace engine::detail
