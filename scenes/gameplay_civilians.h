#pragma once
// The people of the complex, under the stage registry's civilians' root (off
// until the registry or the task list switches it on): the city's points in
// the open ground east of the lobby, four civilians to talk to (each an item
// on the ray's layer with its agent, its animator and a trigger round it) and
// the schedule that sends them home at night. A scene without the registry's
// root is logged and gets none.

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/scene.h"

namespace Corvane {
class CivilianController;
}

// Where they walk: clear of the walls, the lobby and the road round the complex.
inline constexpr glm::vec3 kCivilianTargetPoints[] = {{14, 0, -14}, {20, 0, 2}, {26, 0, -12},
                                                      {34, 0, 6},   {18, 0, 14}, {40, 0, -6}};

void BuildGameplayCivilians(engine::Scene& scene);

// One more civilian like the scene's civilian `index` (counted round the four),
// under the civilians' root and on the schedule's list, for crowds larger than
// the scene's own; nullptr when the scene has no civilians' root.
Corvane::CivilianController* AddGameplayCivilian(engine::Scene& scene, std::size_t index);
