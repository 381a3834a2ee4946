#pragma once
// Draws the 3D world as a camera sees it: the sky gradient, then every
// visible mesh renderer of the active and persistent scenes on the camera's
// layers, lit by the sun (the first shining directional light), the nearest
// point lights and the render settings' ambient, glowing with its material's
// emission and fogged; then the outlines, and the line ribbons, sprites and
// particles. Renderers sharing a shape and a material go in one instanced
// draw. Reads the engine, never changes it.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "platform/render/gl_program.h"
#include "platform/render/outline_pass.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/world_quads.h"

namespace engine {
class Engine;
class Scene;
class Camera;
} // namespace engine

namespace platform {

class TextureCache;

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Into the bound framebuffer, `viewport` pixels, from the main camera.
    void Draw(engine::Engine& engine, glm::ivec2 viewport);
    // From any camera; the view's aspect is the viewport's.
    void DrawFrom(engine::Engine& engine, const engine::Camera& camera, glm::ivec2 viewport);
    // Of the last draw.
    std::size_t worldQuads() const { return quads_.quadCount(); }
    int drawCalls() const { return drawCalls_; }
    int batches() const { return batches_; }

private:
    static constexpr int kMaxPointLights = 8;

    struct Item {
        engine::PrimitiveType primitive;
        const engine::Material* material; // null: the part's own colour and surface
        glm::vec4 color;                  // the material's colour times the part's tint, or the part's own
        std::string_view surface;
        bool transparent;
        bool outlined;
        glm::vec4 outlineColor;
        glm::mat4 model;
    };
    struct Lights {
        glm::vec3 sunDirection{0, -1, 0};
        glm::vec3 sunColor{0};
        int points = 0;
        glm::vec4 pointPositions[kMaxPointLights]{};
        glm::vec3 pointColors[kMaxPointLights]{};
    };

    void Gather(engine::Scene& scene, int cullingMask);
    void GatherLights(engine::Scene& scene, glm::vec3 cameraPosition);
    void DrawSky(const glm::mat4& inverseViewProjection);
    void DrawItems(const glm::mat4& viewProjection, glm::vec3 eye);
    void DrawOutlines(const glm::mat4& viewProjection, glm::ivec2 viewport);
    void DrawWorldQuads(engine::Engine& engine, const engine::Camera& camera, const glm::mat4& viewProjection);
    void UseMeshProgram(const glm::mat4& viewProjection, glm::vec3 eye);
    static void ReportOnce(std::set<std::string, std::less<>>& reported, const std::string& name,
                           const char* message);

    TextureCache& textures_;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    PrimitiveMeshes meshes_;
    GlProgram program_;
    GlProgram skyProgram_;
    OutlinePass outline_;
    WorldQuads quads_;
    FogLook fog_;
    unsigned skyVertexArray_ = 0;
    std::vector<Item> items_;
    std::vector<engine::PosedPart> parts_;
    std::vector<glm::mat4> matrices_;
    Lights lights_;
    engine::Material defaultMaterial_{"Default"};
    std::set<std::string, std::less<>> meshReported_;
    std::set<std::string, std::less<>> materialReported_;
    int colorUniform_ = -1;
    int offsetUniform_ = -1;
    int worldUvUniform_ = -1;
    int emissionUniform_ = -1;
    int drawCalls_ = 0;
    int batches_ = 0;
};

} // namespace platform
