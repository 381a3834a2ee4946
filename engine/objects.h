#pragma once
// Object functions of the current engine, for game code.

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

// Takes effect at the end of the frame (or after `delay` scaled seconds); the
// target stays readable until then. Destroying twice is harmless.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
void DontDestroyOnLoad(GameObject& object);
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
// The first active object of that name, in the active scene then the persistent one.
GameObject* FindActiveObject(std::string_view name);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}

} // namespace engine
