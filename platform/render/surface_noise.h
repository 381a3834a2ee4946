#pragma once
// Noise that wraps: every function here repeats after `period` lattice cells
// in x and in y, so a texture sampled over one period tiles without a seam.
// Pure functions of their arguments and a seed: the same surface every run.

#include <cstdint>

#include <glm/glm.hpp>

namespace platform::noise {

// A well-mixed 32-bit hash of a lattice point and a seed.
std::uint32_t Hash(int x, int y, std::uint32_t seed);
// Hash as a float in [0, 1).
float Random(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1]; p in lattice units. A period may differ per
// axis, for noise stretched one way (wood grain, brushed metal).
float Value(glm::vec2 p, glm::ivec2 period, std::uint32_t seed);
// Octaves of value noise, each twice the frequency and half the weight of the
// last, normalised into [0, 1].
float Fractal(glm::vec2 p, glm::ivec2 period, int octaves, std::uint32_t seed);

// The nearest and second-nearest of one jittered point per cell (cellular noise).
struct Cells {
    float nearest = 0;  // distance, in cells
    float second = 0;
    glm::ivec2 cell{0}; // the nearest point's cell, wrapped into the period
};
Cells Cellular(glm::vec2 p, glm::ivec2 period, std::uint32_t seed, float jitter = 0.8f);

} // namespace platform::noise
