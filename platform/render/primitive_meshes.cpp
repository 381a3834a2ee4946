#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>

namespace platform {

namespace {

// No normal: each face is flat, and the lit program takes a face's normal from its plane.
struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // A flat triangle given counter-clockwise as seen from outside.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({a, ua});
        vertices.push_back({b, ub});
        vertices.push_back({c, uc});
        for (std::uint32_t i : {0u, 1u, 2u}) indices.push_back(base + i);
    }
    // A flat face of four corners given counter-clockwise as seen from outside.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({a, {0, 0}});
        vertices.push_back({b, {1, 0}});
        vertices.push_back({c, {1, 1}});
        vertices.push_back({d, {0, 1}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
};

// Twelve sides keep a cylinder round at any size the game shows one; the
// sphere's bands are as tall as its sides are wide.
constexpr int kSegments = 12;
constexpr int kSphereRings = 8;
constexpr int kCapRings = 3;

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    m.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
    m.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});
    m.Quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});
    m.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
    m.Quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});
    m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
    return m;
}

// A surface of revolution about y through the profile's points (radius,
// height) from the bottom up, each band of facets flat. A point of radius 0
// closes the surface there with a fan of triangles.
void Revolve(MeshData& m, const std::vector<glm::vec2>& profile) {
    auto at = [](glm::vec2 p, int s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        return glm::vec3(p.x * std::cos(a), p.y, p.x * std::sin(a));
    };
    const float rows = static_cast<float>(profile.size() - 1);
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        const glm::vec2 low = profile[r];
        const glm::vec2 high = profile[r + 1];
        const float v0 = static_cast<float>(r) / rows;
        const float v1 = static_cast<float>(r + 1) / rows;
        for (int s = 0; s < kSegments; ++s) {
            const float u0 = static_cast<float>(s) / kSegments;
            const float u1 = static_cast<float>(s + 1) / kSegments;
            // Counter-clockwise from outside: the angle grows from +x to +z,
            // so outside runs (s, low) -> (s, high) -> (s + 1, high).
            const glm::vec3 a = at(low, s), b = at(low, s + 1), c = at(high, s + 1), d = at(high, s);
            if (high.x > 0) m.Triangle(a, d, c, {u0, v0}, {u0, v1}, {u1, v1});
            if (low.x > 0) m.Triangle(a, c, b, {u0, v0}, {u1, v1}, {u1, v0});
        }
    }
}

void Disc(MeshData& m, float y, bool up) {
    const glm::vec3 centre = {0, y, 0};
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSegments;
        const glm::vec3 p0 = {0.5f * std::cos(a0), y, 0.5f * std::sin(a0)};
        const glm::vec3 p1 = {0.5f * std::cos(a1), y, 0.5f * std::sin(a1)};
        const glm::vec2 uv0 = {0.5f + p0.x, 0.5f + p0.z}, uv1 = {0.5f + p1.x, 0.5f + p1.z};
        if (up) m.Triangle(centre, p1, p0, {0.5f, 0.5f}, uv1, uv0);
        else m.Triangle(centre, p0, p1, {0.5f, 0.5f}, uv0, uv1);
    }
}

// A half circle of `rings` bands from `from` to `to` radians of latitude,
// around a centre at `height`.
void Arc(std::vector<glm::vec2>& profile, float radius, float height, float from, float to, int rings) {
    for (int r = 0; r <= rings; ++r) {
        const float a = from + (to - from) * static_cast<float>(r) / rings;
        const float x = std::abs(std::cos(a)) < 1e-5f ? 0.0f : radius * std::cos(a);
        profile.push_back({x, height + radius * std::sin(a)});
    }
}

MeshData Sphere() {
    MeshData m;
    std::vector<glm::vec2> profile;
    Arc(profile, 0.5f, 0, -glm::half_pi<float>(), glm::half_pi<float>(), kSphereRings);
    Revolve(m, profile);
    return m;
}

// Height 1, diameter 1: two half-spheres of radius 0.25 would look thin, so
// the caps are flattened half-spheres a quarter of the height each.
MeshData Capsule() {
    MeshData m;
    constexpr float cap = 0.25f;
    std::vector<glm::vec2> profile;
    Arc(profile, 0.5f, 0, -glm::half_pi<float>(), 0, kCapRings);
    for (glm::vec2& p : profile) p.y = -0.5f + cap + p.y * (cap / 0.5f);
    std::vector<glm::vec2> top;
    Arc(top, 0.5f, 0, 0, glm::half_pi<float>(), kCapRings);
    for (glm::vec2& p : top) profile.push_back({p.x, 0.5f - cap + p.y * (cap / 0.5f)});
    Revolve(m, profile);
    return m;
}

MeshData Cylinder() {
    MeshData m;
    Revolve(m, {{0.5f, -0.5f}, {0.5f, 0.5f}});
    Disc(m, 0.5f, true);
    Disc(m, -0.5f, false);
    return m;
}

MeshData Plane() {
    MeshData m;
    m.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
    return m;
}

// Faces -z, the way a camera looking along +z sees its front; its texture
// reads left to right from there.
MeshData Quad() {
    MeshData m;
    m.Quad({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
    for (Vertex& v : m.vertices) v.uv.x = 1 - v.uv.x;
    return m;
}

// A gable: the bottom face and the two sloping roof faces meet the top edge
// along z over the middle; the ends are triangles.
MeshData Wedge() {
    MeshData m;
    const float h = 0.5f;
    m.Quad({-h, -h, h}, {0, h, h}, {0, h, -h}, {-h, -h, -h});
    m.Quad({h, -h, -h}, {0, h, -h}, {0, h, h}, {h, -h, h});
    m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
    m.Triangle({-h, -h, h}, {h, -h, h}, {0, h, h}, {0, 0}, {1, 0}, {0.5f, 1});
    m.Triangle({-h, -h, -h}, {0, h, -h}, {h, -h, -h}, {0, 0}, {0.5f, 1}, {1, 0});
    return m;
}

MeshData Cone() {
    MeshData m;
    Revolve(m, {{0.5f, -0.5f}, {0, 0.5f}});
    Disc(m, -0.5f, false);
    return m;
}

constexpr int kInstanceAttributes = 6; // the model's 4 columns, colour, emission

GpuMesh Upload(const MeshData& data, unsigned instanceBuffer) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<int>(data.indices.size());
    for (const Vertex& v : data.vertices) mesh.boundingRadius = std::max(mesh.boundingRadius, glm::length(v.position));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int attribute = 3; attribute < 3 + kInstanceAttributes; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

} // namespace

PrimitiveMeshes::PrimitiveMeshes(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {
    const MeshData shapes[kPrimitiveCount] = {Box(), Sphere(), Capsule(), Cylinder(), Plane(), Quad(), Wedge(), Cone()};
    for (int i = 0; i < kPrimitiveCount; ++i) meshes_[i] = Upload(shapes[i], instanceBuffer);
}

PrimitiveMeshes::~PrimitiveMeshes() {
    for (GpuMesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void PrimitiveMeshes::BindInstances(engine::PrimitiveType type, int first) const {
    glBindVertexArray(Get(type).vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
    auto point = [&](int attribute, int size, std::size_t offset) {
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(base + offset));
    };
    for (int column = 0; column < 4; ++column)
        point(3 + column, 4, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    point(7, 4, offsetof(MeshInstance, color));
    point(8, 4, offsetof(MeshInstance, emission));
}

} // namespace platform
