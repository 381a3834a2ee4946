/*
 * Turns each visible particle system into camera-facing quads, working out every live particle
 * afresh from the current time. AddParticleBillboards picks the systems to show; AddSystem finds
 * which particle numbers are alive, then places, fades and emits each one. The scatter comes from
 * a hash of the object's name and the particle number, so no state is stored. `now` has to be on
 * the same clock as the effect's play, end and clear times.
 */
#include "platform/render/particle_billboards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "platform/render/texture_cache.h"
#include "platform/render/world_quads.h"

namespace platform {

namespace {

// A particle fades out over the last part of its life.
constexpr float kFadeShare = 0.25f;
// Fast particles (rain) draw as streaks the length they fall in this long.
constexpr float kStreakSeconds = 0.03f;

// Spreads a change in any input bit over the whole word, without two inputs sharing a result. Zero
// maps to zero, which is why Unit adds a constant before mixing.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Advances `state` and returns a value from 0 up to but not including 1. Only the top 24 bits are
// used, as many as a float holds exactly, so rounding can't reach 1.
float Unit(std::uint32_t& state) {
    state = Mix(state + 0x9e3779b9U);
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

// Effects of different names scatter differently.
std::uint32_t Seed(const std::string& name) {
    std::uint32_t h = 2166136261U;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return h;
}

void AddSystem(const engine::ParticleSystem& effect, const ViewPoint& view, double now, unsigned texture,
               WorldQuads& quads) {
    if (effect.emissionRate <= 0 || effect.startLifetime <= 0) return;
    const double start = effect.playTime();
    const double emissionEnd = effect.EmissionEnd();
    if (emissionEnd <= start) return; // never played, or stopped as it started
    const double end = std::min(now, emissionEnd);
    const double rate = effect.emissionRate;
    const double earliest = std::max({start, now - effect.startLifetime, effect.clearTime()});
    if (end < earliest) return;
    // Particle n is born at start + n / rate. With start 5, rate 10, lifetime 2 and now 8.25, the
    // oldest birth is 6.25, so n runs from ceil(12.5) = 13 to floor(32.5) = 32: twenty particles.
    auto first = static_cast<std::int64_t>(std::ceil((earliest - start) * rate));
    const auto last = static_cast<std::int64_t>(std::floor((end - start) * rate));
    // Over the cap the oldest are dropped: with last = 9999, first becomes 5904.
    first = std::max(first, last - kMaxParticlesPerSystem + 1);

    const glm::mat4 toWorld = effect.transform().localToWorldMatrix();
    // Normalised so that the object's scale doesn't alter the speed; a negative speed makes the
    // particles fall.
    const glm::vec3 rise = glm::normalize(glm::vec3(toWorld[1])) * effect.startSpeed;
    const float half = effect.startSize * 0.5f;
    glm::vec3 right = view.right * half;
    glm::vec3 up = view.up * half;
    const float streak = std::abs(effect.startSpeed) * kStreakSeconds * 0.5f;
    if (streak > half) {
        // Along the motion as the camera sees it, as wide as the particle.
        const glm::vec3 facing = glm::normalize(view.ToViewer(glm::vec3(toWorld[3])));
        // Takes out the part of the motion towards the camera. Seen almost end-on nothing is left
        // to normalise, and the square billboard stays.
        const glm::vec3 along = rise - glm::dot(rise, facing) * facing;
        if (glm::length(along) > 1e-4f) {
            up = glm::normalize(along) * streak;
            right = glm::normalize(glm::cross(up, facing)) * half;
        }
    }
    const std::uint32_t seed = Seed(effect.gameObject().name);
    for (std::int64_t n = first; n <= last; ++n) {
        const double born = start + static_cast<double>(n) / rate;
        const auto age = static_cast<float>(now - born);
        // Rounding at either end of the range can let in a particle just unborn or just expired.
        if (age < 0 || age >= effect.startLifetime) continue;
        std::uint32_t state = seed ^ Mix(static_cast<std::uint32_t>(n));
        const glm::vec3 spot = (glm::vec3(Unit(state), Unit(state), Unit(state)) - 0.5f) * effect.shapeSize;
        // The transform is the present one, so moving the effect carries along particles already
        // out.
        const glm::vec3 at = glm::vec3(toWorld * glm::vec4(spot, 1)) + rise * age;
        glm::vec4 color = effect.startColor;
        const float left = 1 - age / effect.startLifetime;
        // With lifetime 2 and age 1.75, `left` is 0.125 and the alpha is halved.
        if (left < kFadeShare) color.a *= left / kFadeShare;
        quads.Quad({at - right - up, at + right - up, at + right + up, at - right + up}, color, texture);
    }
}

} // namespace

void AddParticleBillboards(engine::Scene& scene, const ViewPoint& view, double now, TextureCache& textures,
                           WorldQuads& quads) {
    for (engine::GameObject* object : scene.ObjectsWith<engine::ParticleSystem>()) {
        if (!object->activeInHierarchy() || !view.Shows(object->layer)) continue;
        const auto* effect = object->GetComponent<engine::ParticleSystem>();
        if (!effect || !effect->IsEnabled()) continue;
        AddSystem(*effect, view, now, textures.dot(), quads);
    }
}

} // namespace platform
