#include "platform/render/primitive_meshes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace platform {

namespace {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // A face of four corners given counter-clockwise as seen from outside.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({a, normal, {0, 0}});
        vertices.push_back({b, normal, {1, 0}});
        vertices.push_back({c, normal, {1, 1}});
        vertices.push_back({d, normal, {0, 1}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
};

constexpr int kSegments = 24;
constexpr int kRings = 12;

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    m.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    m.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    m.Quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    m.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    m.Quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return m;
}

// A surface of revolution about y: `profile(t)` gives (radius, height) for t
// in [0, 1] from the bottom to the top, and `normalAt(t)` the profile's
// outward normal (radial, up).
template <class Profile, class Normal>
void Revolve(MeshData& m, int rings, Profile profile, Normal normalAt) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / rings;
        const glm::vec2 p = profile(t);
        const glm::vec2 n = normalAt(t);
        for (int s = 0; s <= kSegments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const float c = std::cos(a);
            const float sn = std::sin(a);
            m.vertices.push_back({{p.x * c, p.y, p.x * sn}, glm::normalize(glm::vec3(n.x * c, n.y, n.x * sn)),
                                  {static_cast<float>(s) / kSegments, t}});
        }
    }
    const std::uint32_t row = kSegments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const std::uint32_t a = base + r * row + s;
            const std::uint32_t b = a + row;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(i);
        }
}

void Disc(MeshData& m, float y, bool up) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    const glm::vec3 normal = {0, up ? 1.0f : -1.0f, 0};
    m.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= kSegments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        m.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)},
                              normal,
                              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int s = 0; s < kSegments; ++s) {
        const std::uint32_t a = centre + 1 + s;
        if (up) for (std::uint32_t i : {centre, a + 1, a}) m.indices.push_back(i);
        else for (std::uint32_t i : {centre, a, a + 1}) m.indices.push_back(i);
    }
}

MeshData Sphere() {
    MeshData m;
    Revolve(
        m, kRings,
        [](float t) {
            const float a = glm::pi<float>() * (t - 0.5f);
            return glm::vec2(0.5f * std::cos(a), 0.5f * std::sin(a));
        },
        [](float t) {
            const float a = glm::pi<float>() * (t - 0.5f);
            return glm::vec2(std::cos(a), std::sin(a));
        });
    return m;
}

// Height 1, diameter 1: two half-spheres of radius 0.25 would look thin, so
// the caps take a quarter of the height each.
MeshData Capsule() {
    MeshData m;
    constexpr float cap = 0.25f;
    auto angle = [](float t) {
        // t in [0, 1] walks the bottom cap, the side and the top cap.
        if (t < 1.0f / 3) return glm::half_pi<float>() * (t * 3 - 1);
        if (t > 2.0f / 3) return glm::half_pi<float>() * ((t - 2.0f / 3) * 3);
        return 0.0f;
    };
    Revolve(
        m, kRings * 3,
        [&](float t) {
            const float a = angle(t);
            float y = 0;
            if (t < 1.0f / 3) y = -0.5f + cap + cap * std::sin(a);
            else if (t > 2.0f / 3) y = 0.5f - cap + cap * std::sin(a);
            else y = -0.5f + cap + (t - 1.0f / 3) * 3 * (1 - 2 * cap);
            return glm::vec2(0.5f * std::cos(a), y);
        },
        [&](float t) {
            const float a = angle(t);
            return glm::vec2(std::cos(a), std::sin(a));
        });
    return m;
}

MeshData Cylinder() {
    MeshData m;
    Revolve(
        m, 1, [](float t) { return glm::vec2(0.5f, t - 0.5f); }, [](float) { return glm::vec2(1, 0); });
    Disc(m, 0.5f, true);
    Disc(m, -0.5f, false);
    return m;
}

MeshData Plane() {
    MeshData m;
    m.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
    return m;
}

// Faces -z, the way a camera looking along +z sees its front; its texture
// reads left to right from there.
MeshData Quad() {
    MeshData m;
    m.Quad({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0, -1});
    for (Vertex& v : m.vertices) v.uv.x = 1 - v.uv.x;
    return m;
}

// A gable: the bottom face and the two sloping roof faces meet the top edge
// along z over the middle; the ends are triangles.
MeshData Wedge() {
    MeshData m;
    const float h = 0.5f;
    const glm::vec3 leftSlope = glm::normalize(glm::vec3(-1, 1, 0));
    const glm::vec3 rightSlope = glm::normalize(glm::vec3(1, 1, 0));
    m.Quad({-h, -h, h}, {0, h, h}, {0, h, -h}, {-h, -h, -h}, leftSlope);
    m.Quad({h, -h, -h}, {0, h, -h}, {0, h, h}, {h, -h, h}, rightSlope);
    m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    for (float z : {h, -h}) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const glm::vec3 normal = {0, 0, z > 0 ? 1.0f : -1.0f};
        m.vertices.push_back({{-h, -h, z}, normal, {0, 0}});
        m.vertices.push_back({{h, -h, z}, normal, {1, 0}});
        m.vertices.push_back({{0, h, z}, normal, {0.5f, 1}});
        if (z > 0) for (std::uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
        else for (std::uint32_t i : {0u, 2u, 1u}) m.indices.push_back(base + i);
    }
    return m;
}

MeshData Cone() {
    MeshData m;
    // The side's normal leans up by the slope of radius 0.5 over height 1.
    Revolve(
        m, 1, [](float t) { return glm::vec2(0.5f * (1 - t), t - 0.5f); },
        [](float) { return glm::vec2(1, 0.5f); });
    Disc(m, -0.5f, false);
    return m;
}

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
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<int>(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribDivisor(3 + column, 1);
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
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(glm::mat4);
    for (int column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
}

} // namespace platform
