#pragma once
// Draws the 3D world as a camera sees it: the sun's shadow map, then every
// visible mesh renderer of the active and persistent scenes on the camera's
// layers, lit by the sun (the first shining directional light), the sky and
// ground's ambient and the nearest point lights in view, glowing with its
// material's emission and fogged; the sky where the world left it; the
// see-through parts back to front; then the outlines, and the line ribbons,
// sprites and particles. Parts outside the view are not drawn; parts sharing a
// shape, texture and transparency, glowing or not, go in one instanced draw
// whatever their materials (colour and glow are per instance). Reads the
// engine, never changes it.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "platform/render/gl_program.h"
#include "platform/render/mesh_shader.h"
#include "platform/render/outline_pass.h"
#include "platform/render/pixel_to_world.h"
#include "platform/render/pose_key.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/shadow_map.h"
#include "platform/render/world_quads.h"

namespace engine {
class Engine;
class GameObject;
class MeshRenderer;
class Scene;
class Camera;
class MeshFilter;
} // namespace engine

namespace platform {

class Frustum;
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
    // Of the last draw. Draw calls count the shadow map's too; batches are
    // the instanced draws of the camera's view.
    std::size_t worldQuads() const { return quads_.quadCount(); }
    int drawCalls() const { return drawCalls_; }
    int batches() const { return batches_; }
    // Parts drawn in the camera's view, and those drawn into the shadow map.
    int drawnParts() const { return drawnParts_; }
    int shadowCasters() const { return shadowCasters_; }
    // Of those, the ones drawn this frame: the sun's map keeps what stood still.
    int shadowCastersRedrawn() const { return shadow_.castersDrawn(); }
    // The map's texels mended from its kept layer this frame, where movers had been.
    int shadowTexelsRestored() const { return shadow_.texelsRestored(); }
    // Triangles drawn in the view, and into the shadow map.
    double drawnTriangles() const { return drawnTriangles_; }
    double shadowTriangles() const { return shadowTriangles_; }
    // Parts drawn as a box in the view for being a few pixels across.
    int coarseParts() const { return coarseParts_; }
    // The shape and placement of each part drawn in the view, in drawing order.
    struct DrawnPart {
        engine::PrimitiveType shape;
        glm::mat4 model;
    };
    void ViewParts(std::vector<DrawnPart>& parts) const;

private:
    struct Item {
        engine::PrimitiveType primitive;
        engine::PrimitiveType shape;       // drawn in the view: the primitive, or a box when small there
        engine::PrimitiveType casterShape; // drawn into the shadow map, likewise
        std::string_view texture; // "" for none
        glm::vec2 offset;
        bool transparent;
        bool outlined;
        glm::vec4 outlineColor;
        glm::vec4 color;
        glm::vec3 emission;
        glm::mat4 model;
        float depth; // along the view, for drawing see-through parts back to front
        bool seen;   // posed for the view, at the detail its size there needs
        bool casts;  // posed for the shadow map, likewise
    };
    // What sizes an object on screen: pixels across per metre at one metre's
    // depth, along the view.
    struct Sizing {
        glm::vec4 depthRow;
        float pixelScale;
        glm::vec3 eye;
        bool shadows;
    };
    struct Lights {
        glm::vec3 sunDirection{0, -1, 0};
        glm::vec3 sunColor{0};
        int points = 0;
        glm::vec4 pointPositions[kMaxPointLights]{};
        glm::vec3 pointColors[kMaxPointLights]{};
    };

    void Gather(engine::Scene& scene, int cullingMask, const Sizing& sizing);
    // Adds the object's parts as posed for the view at `seen` and for the
    // shadow map at `cast`; as the last draw posed them when nothing they
    // depend on changed. `filter` may be null.
    void Pose(const engine::GameObject& object, const engine::MeshRenderer& renderer, const glm::mat4& world,
              const engine::MeshFilter* filter, engine::ModelDetail seen, engine::ModelDetail cast);
    void AddParts(const engine::GameObject& object, const engine::MeshRenderer& renderer, const glm::mat4& world,
                  bool seen, bool casts);
    void GatherLights(engine::Scene& scene, glm::vec3 cameraPosition, const Frustum& view);
    // `pixelScale`: pixels across per metre at one metre's depth.
    void Sort(const glm::mat4& viewProjection, float pixelScale, glm::vec3 eye, bool shadows);
    void Upload();
    void DrawShadowMap(glm::ivec2 viewport);
    void DrawSky(const glm::mat4& inverseViewProjection);
    // What the mesh programs take of the camera.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f};
        glm::vec4 viewer{0.0f}; // (eye, 1), or (towards the camera, 0) for an orthographic one
        PixelToWorld pixels;
    };
    static View ViewOf(const glm::mat4& viewProjection, const engine::Camera& camera, glm::ivec2 viewport);
    void DrawItems(const View& view, bool shadows);
    void DrawOutlines(const glm::mat4& viewProjection, glm::ivec2 viewport);
    void DrawWorldQuads(engine::Engine& engine, const engine::Camera& camera, const glm::mat4& viewProjection);
    void UseMeshProgram(const MeshProgram& program, const View& view, bool shadows);
    static void ReportOnce(std::set<std::string, std::less<>>& reported, const std::string& name,
                           const char* message);

    TextureCache& textures_;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    PrimitiveMeshes meshes_;
    MeshPrograms programs_;
    const MeshProgram* program_ = nullptr; // the variant in use, while drawing the view's parts
    GlProgram skyProgram_;
    OutlinePass outline_;
    ShadowMap shadow_;
    WorldQuads quads_;
    FogLook fog_;
    unsigned skyVertexArray_ = 0;
    // One object's parts as the last draw posed them.
    struct PosedObject {
        PoseKey key;
        std::string model; // the filter's model name
        bool keepable = false;
        std::size_t first = 0; // in lastItems_
        std::size_t count = 0;
    };
    std::vector<Item> items_;
    std::vector<Item> lastItems_;         // the last draw's items_
    std::vector<PosedObject> posed_;      // by the order objects are gathered in
    std::size_t posedCount_ = 0;
    std::vector<std::uint32_t> drawn_;   // items in the view, in drawing order
    std::vector<std::uint32_t> casters_; // items in the shadow map's view, by shape
    // The last lists before and after sorting, whose order may serve again.
    std::vector<std::uint32_t> drawnListed_;
    std::vector<std::uint32_t> drawnOrder_;
    std::vector<std::uint32_t> castersListed_;
    std::vector<std::uint32_t> castersOrder_;
    std::vector<ShadowCaster> shadowDraws_; // casters_, as the shadow map takes them
    std::vector<MeshInstance> instances_; // drawn_'s, then casters_'
    std::vector<engine::PosedPart> parts_;
    Lights lights_;
    engine::Material defaultMaterial_{"Default"};
    std::set<std::string, std::less<>> meshReported_;
    std::set<std::string, std::less<>> materialReported_;
    int drawCalls_ = 0;
    int batches_ = 0;
    int drawnParts_ = 0;
    int shadowCasters_ = 0;
    int coarseParts_ = 0;
    double drawnTriangles_ = 0;
    double shadowTriangles_ = 0;
};

} // namespace platform
