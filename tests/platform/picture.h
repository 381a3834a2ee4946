#pragma once
// A screenshot read back for checking what is on it, and the UI's reference
// rectangles mapped onto it.

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

#include "platform/files/png_file.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Load(const std::filesystem::path& path) { return platform::ReadPng(path, width, height, rgba); }

    // 0..1, from the top-left.
    glm::vec3 At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // The share of the pixels in [x0, x1) x [y0, y1) that `test` accepts.
    template <class Test>
    double Share(int x0, int y0, int x1, int y1, Test test) const {
        int hits = 0;
        int total = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++total)
                if (test(At(x, y))) ++hits;
        return total ? static_cast<double>(hits) / total : 0;
    }
    glm::vec3 Mean(int x0, int y0, int x1, int y1) const {
        glm::vec3 sum(0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += At(x, y);
        return sum / static_cast<float>((x1 - x0) * (y1 - y0));
    }
    float Luminance(int x0, int y0, int x1, int y1) const {
        return glm::dot(Mean(x0, y0, x1, y1), glm::vec3(0.299f, 0.587f, 0.114f));
    }
    // A point of the 1920 x 1080 reference screen (y up) in this picture's pixels (y down).
    glm::ivec2 FromReference(glm::vec2 point) const {
        const float scale = static_cast<float>(width) / 1920.0f;
        return {static_cast<int>(point.x * scale), static_cast<int>((1080.0f - point.y) * scale)};
    }
};

// Same hue and brightness within `tolerance` on every channel.
inline bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 0.06f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(tolerance)));
}

// The same colour up to how brightly it is lit.
inline bool SameHue(glm::vec3 seen, glm::vec3 material, float tolerance = 0.05f) {
    const float s = seen.r + seen.g + seen.b;
    const float m = material.r + material.g + material.b;
    if (s <= 0 || m <= 0) return false;
    return Near(seen / s, material / m, tolerance);
}
