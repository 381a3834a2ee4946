#pragma once
// The one seedable random source of the game.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine::Random {

void Seed(std::uint32_t seed);
int Range(int minInclusive, int maxExclusive);         // min when the range is empty
float Range(float minInclusive, float maxInclusive);
float Value();                                          // [0, 1]
glm::vec3 InsideUnitSphere();                           // uniform in the ball of radius 1

} // namespace engine::Random
