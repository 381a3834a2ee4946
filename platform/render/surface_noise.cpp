/*
 * Builds noise from one integer hash. Random turns the hash of a lattice point into a float, Value
 * blends the four corners around a place, Fractal sums Value at rising frequencies, and Cellular
 * measures to the two closest of the points scattered one to a cell. Lattice coordinates are
 * wrapped before they are hashed, which makes opposite edges match.
 */
#include "platform/render/surface_noise.h"

#include <cmath>

namespace platform::noise {

namespace {

// The C++ remainder takes the sign of the dividend, so -1 % 8 is -1 and has to be lifted to 7;
// Cellular asks for cell -1 at the left edge. The period must not be 0.
int Wrap(int value, int period) {
    const int r = value % period;
    return r < 0 ? r + period : r;
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

} // namespace

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 13)) * 0x165667B1u;
    return h ^ (h >> 16);
}

// Keeps the top 24 bits, which a float holds exactly: the largest result is 16777215 / 16777216,
// so it never rounds up to 1.
float Random(int x, int y, std::uint32_t seed) { return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f; }

float Value(glm::vec2 p, glm::ivec2 period, std::uint32_t seed) {
    const glm::vec2 floor = glm::floor(p);
    const int x0 = Wrap(static_cast<int>(floor.x), period.x);
    const int y0 = Wrap(static_cast<int>(floor.y), period.y);
    const int x1 = Wrap(x0 + 1, period.x);
    const int y1 = Wrap(y0 + 1, period.y);
    const float tx = Smooth(p.x - floor.x);
    const float ty = Smooth(p.y - floor.y);
    const float bottom = glm::mix(Random(x0, y0, seed), Random(x1, y0, seed), tx);
    const float top = glm::mix(Random(x0, y1, seed), Random(x1, y1, seed), tx);
    return glm::mix(bottom, top, ty);
}

float Fractal(glm::vec2 p, glm::ivec2 period, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Value(p, period, seed + static_cast<std::uint32_t>(octave) * 101u);
        total += weight;
        p *= 2.0f;
        // Grows along with p, so each octave still closes at the same edge of the texture.
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

Cells Cellular(glm::vec2 p, glm::ivec2 period, std::uint32_t seed, float jitter) {
    const glm::ivec2 base(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    Cells cells;
    cells.nearest = cells.second = 1e9f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const glm::ivec2 cell = base + glm::ivec2(dx, dy);
            const glm::ivec2 wrapped(Wrap(cell.x, period.x), Wrap(cell.y, period.y));
            const glm::vec2 offset(Random(wrapped.x, wrapped.y, seed), Random(wrapped.x, wrapped.y, seed ^ 0x5bd1e995u));
            // Placed by the unwrapped cell but jittered by the wrapped one: a neighbour over the
            // seam lies at its true distance and is the same point the far edge sees.
            const glm::vec2 point = glm::vec2(cell) + 0.5f + (offset - 0.5f) * jitter;
            const float distance = glm::length(point - p);
            if (distance < cells.nearest) {
                cells.second = cells.nearest;
                cells.nearest = distance;
                cells.cell = wrapped;
            } else if (distance < cells.second) {
                cells.second = distance;
            }
        }
    return cells;
}

} // namespace platform::noise
