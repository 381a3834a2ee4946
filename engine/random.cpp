#include "engine/random.h"

#include <random>

#include "engine/engine.h"

namespace engine::Random {

// The current engine's; without one (a tool, a test of the draws alone), the process's.
static std::mt19937& Source() {
    if (Engine* engine = Engine::CurrentOrNull()) return engine->random;
    static std::mt19937 source(Engine::kRandomSeed);
    return source;
}

void Seed(std::uint32_t seed) { Source().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Both ends reachable: draw on a closed grid of 2^24 steps.
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(Source());
    const float t = static_cast<float>(step) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Value() { return Range(0.0f, 1.0f); }

glm::vec3 InsideUnitSphere() {
    // Rejection from the enclosing cube: uniform, and about two draws on average.
    for (;;) {
        const glm::vec3 p = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

} // namespace engine::Random
