#pragma once
// Component lookups for the UI's resolve, which asks them of every rectangle
// each frame: a failed dynamic_cast walks the class tree comparing names, so
// a final type is found by its exact type and a layout group by its three.

#include <type_traits>
#include <typeinfo>

#include "engine/game_object.h"
#include "engine/ui/layout_group.h"

namespace engine::ui_lookup {

template <class T>
T* Exact(const GameObject& object) {
    static_assert(std::is_final_v<T>);
    for (const auto& component : object.components()) {
        Component& c = *component;
        if (typeid(c) == typeid(T)) return static_cast<T*>(&c);
    }
    return nullptr;
}

// The first layout group: one of the three kinds there are.
inline LayoutGroup* GroupOf(const GameObject& object) {
    for (const auto& component : object.components()) {
        Component& c = *component;
        const std::type_info& type = typeid(c);
        if (type == typeid(VerticalLayoutGroup) || type == typeid(HorizontalLayoutGroup) ||
            type == typeid(GridLayoutGroup))
            return static_cast<LayoutGroup*>(&c);
    }
    return nullptr;
}

} // namespace engine::ui_lookup
