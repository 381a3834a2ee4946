/*
 * Stores entries so that an entry's position is its build index; a name is found by scanning.
 */
#include "engine/scene_registry.h"

namespace engine {

void SceneRegistry::Add(std::string name, Builder builder) {
    const int index = static_cast<int>(entries_.size());
    entries_.push_back({std::move(name), index, std::move(builder)});
}

// The pointer lasts until the next Add, which may move the entries. Of duplicate names, the first
// added wins.
const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(buildIndex)];
}

} // namespace engine
