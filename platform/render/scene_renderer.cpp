#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "platform/render/frustum.h"
#include "platform/render/line_ribbons.h"
#include "platform/render/particle_billboards.h"
#include "platform/render/pose_key.h"
#include "platform/render/sky_shader.h"
#include "platform/render/sprite_quads.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view_matrices.h"

namespace platform {

namespace {

constexpr std::size_t kInitialInstances = 1024;
constexpr float kDefaultExposure = 1;
// Below this alpha a part casts no shadow: a ghost of glass, or nothing at all.
constexpr float kCastingAlpha = 0.5f;
// The sky's share of the ambient from above (a little blue) and the
// ground's from below (a little warm); a full white ambient still leaves the
// sun enough to do that its shadows read.
constexpr glm::vec3 kSkyAmbient = {0.58f, 0.6f, 0.64f};
constexpr glm::vec3 kGroundAmbient = {0.36f, 0.34f, 0.3f};
// The darkest the ambient gets, as a moonlit sky: at night the complex is
// dim but its shapes still read.
constexpr glm::vec3 kNightAmbientFloor = {0.42f, 0.46f, 0.62f};

// Under this many pixels across a round part reads as its box; under one it is not seen.
constexpr float kCoarsePixels = 6;
constexpr float kUnseenPixels = 1;
// A model under this many pixels across (its whole sphere) is drawn at its
// distant detail, under the second at its far one: a person about 11 and 44
// metres off at 720 lines.
constexpr float kDistantPixels = 120;
constexpr float kFarPixels = 30;
// A caster takes the detail of a thing this many times smaller on screen.
constexpr float kCasterCoarsening = 4;
// In front of the camera's plane by less than this, a sphere is near whatever its size.
constexpr float kNear = 0.01f;

// The box a round shape fits in is its stand-in when small: a tenth of its triangles.
engine::PrimitiveType Coarse(engine::PrimitiveType shape) {
    switch (shape) {
    case engine::PrimitiveType::Sphere:
    case engine::PrimitiveType::Capsule:
    case engine::PrimitiveType::Cylinder:
    case engine::PrimitiveType::Cone: return engine::PrimitiveType::Box;
    default: return shape;
    }
}

bool Glows(const auto& item) { return item.emission != glm::vec3(0); }

bool SameBatch(const auto& a, const auto& b) {
    return a.shape == b.shape && a.transparent == b.transparent && a.texture == b.texture &&
           a.offset == b.offset && Glows(a) == Glows(b);
}

// Opaque first; within them one run per shape, texture, offset and glow.
bool BatchOrder(const auto& a, const auto& b) {
    if (a.shape != b.shape) return a.shape < b.shape;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.offset != b.offset) return std::tie(a.offset.x, a.offset.y) < std::tie(b.offset.x, b.offset.y);
    return Glows(a) < Glows(b);
}

// Sorts `list`, built in ascending order, by `before`, a total order. Last
// time's order serves again when the same items are listed and it still
// holds: checking it costs a fraction of a sort.
template <class Before>
void SortKeepingOrder(std::vector<std::uint32_t>& list, std::vector<std::uint32_t>& lastListed,
                      std::vector<std::uint32_t>& lastOrder, Before before) {
    if (list == lastListed && std::is_sorted(lastOrder.begin(), lastOrder.end(), before)) {
        list = lastOrder;
        return;
    }
    // Kept copies grow with the list's own room, not an item at a time: a
    // list one longer each frame would otherwise cost two allocations a frame.
    lastListed.reserve(list.capacity());
    lastOrder.reserve(list.capacity());
    lastListed = list;
    std::sort(list.begin(), list.end(), before);
    lastOrder = list;
}

bool OnLayers(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

// The glow a material adds: its emission colour while its emission keyword is on.
glm::vec3 Emission(const engine::Material& material) {
    if (!material.IsKeywordEnabled("_EMISSION") || !material.HasProperty("_EmissionColor")) return glm::vec3(0);
    return glm::vec3(material.GetColor("_EmissionColor"));
}

// The sun fades out as it sinks to the horizon and gives no light below it.
float AboveHorizon(glm::vec3 sunDirection) {
    const float height = -sunDirection.y;
    const float t = std::clamp(height / 0.12f, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

MeshInstance Instance(const glm::mat4& model, glm::vec4 color, glm::vec3 emission) {
    MeshInstance instance;
    instance.model = model;
    instance.color = color;
    instance.emission = glm::vec4(emission, 0);
    return instance;
}

// The detail a model needs at `pixels` across on screen.
engine::ModelDetail DetailFor(float pixels) {
    if (pixels >= kDistantPixels) return engine::ModelDetail::Full;
    return pixels >= kFarPixels ? engine::ModelDetail::Distant : engine::ModelDetail::Far;
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      instanceBuffer_([] {
          unsigned id = 0;
          glGenBuffers(1, &id);
          return id;
      }()),
      meshes_(instanceBuffer_),
      skyProgram_("sky", kSkyVertex, kSkyFragment) {
    glGenVertexArrays(1, &skyVertexArray_);
    items_.reserve(kInitialInstances);
    lastItems_.reserve(kInitialInstances);
    drawn_.reserve(kInitialInstances);
    casters_.reserve(kInitialInstances);
    shadowDraws_.reserve(kInitialInstances);
    instances_.reserve(2 * kInitialInstances);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    instanceCapacity_ = instances_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    defaultMaterial_.SetColor({0.6f, 0.6f, 0.6f, 1});
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &skyVertexArray_);
    glDeleteBuffers(1, &instanceBuffer_);
}

void SceneRenderer::ReportOnce(std::set<std::string, std::less<>>& reported, const std::string& name,
                               const char* message) {
    // Looked up by name first, so a known one costs no allocation.
    if (reported.find(name) != reported.end()) return;
    reported.insert(name);
    engine::Log::Warning("'" + name + "' " + message);
}

void SceneRenderer::Gather(engine::Scene& scene, int cullingMask, const Sizing& sizing) {
    for (const engine::MeshRenderer* renderer : scene.ComponentsOf<engine::MeshRenderer>()) {
        const engine::GameObject& object = renderer->gameObject();
        if (!object.activeInHierarchy() || !OnLayers(object.layer, cullingMask) || !renderer->IsEnabled()) continue;
        const glm::mat4 world = object.transform().localToWorldMatrix();
        const auto* filter = object.GetComponent<engine::MeshFilter>();
        if (!filter) {
            Pose(object, *renderer, world, nullptr, engine::ModelDetail::Full, engine::ModelDetail::Full);
            continue;
        }
        // The whole object's sphere sizes it; a near one (or one reaching
        // the camera) is drawn in full. Its shadow, blurred and seen
        // along the ground, takes the detail of a thing a few times smaller.
        const BoundingSphere sphere =
            PlacedSphere(glm::translate(world, filter->center), 0.5f * glm::length(filter->size));
        const float diameter = 2 * sphere.radius;
        const float depth = glm::dot(sizing.depthRow, glm::vec4(sphere.centre, 1));
        const float distance = glm::distance(sphere.centre, sizing.eye);
        const engine::ModelDetail seen = engine::PosedDetail(
            *filter, depth - sphere.radius > kNear ? DetailFor(diameter * sizing.pixelScale / depth)
                                                   : engine::ModelDetail::Full);
        const engine::ModelDetail cast =
            sizing.shadows
                ? engine::PosedDetail(*filter, distance - sphere.radius > kNear
                                                   ? DetailFor(diameter * sizing.pixelScale /
                                                               (distance * kCasterCoarsening))
                                                   : engine::ModelDetail::Full)
                : seen;
        Pose(object, *renderer, world, filter, seen, cast);
    }
}

void SceneRenderer::Pose(const engine::GameObject& object, const engine::MeshRenderer& renderer,
                         const glm::mat4& world, const engine::MeshFilter* filter, engine::ModelDetail seen,
                         engine::ModelDetail cast) {
    const PoseKey key = KeyOf(renderer, world, filter, seen, cast);
    const std::string_view model = filter ? std::string_view(filter->model) : std::string_view();
    const std::size_t first = items_.size();
    if (posedCount_ == posed_.size()) posed_.emplace_back();
    PosedObject& posed = posed_[posedCount_++];
    if (posed.keepable && posed.key == key && posed.model == model) {
        // As the last draw posed it: its parts serve again.
        const auto from = lastItems_.begin() + static_cast<std::ptrdiff_t>(posed.first);
        items_.insert(items_.end(), from, from + static_cast<std::ptrdiff_t>(posed.count));
    } else if (!filter) {
        ReportOnce(meshReported_, object.name, "has a mesh renderer but no mesh filter; drawn as a unit box");
        parts_.assign(1, {});
        AddParts(object, renderer, world, true, true);
    } else {
        parts_.clear();
        engine::PoseModel(*filter, parts_, seen);
        AddParts(object, renderer, world, true, cast == seen);
        if (cast != seen) {
            parts_.clear();
            engine::PoseModel(*filter, parts_, cast);
            AddParts(object, renderer, world, false, true);
        }
    }
    posed.key = key;
    posed.model.assign(model);
    posed.keepable = Keepable(key);
    posed.first = first;
    posed.count = items_.size() - first;
}

void SceneRenderer::AddParts(const engine::GameObject& object, const engine::MeshRenderer& renderer,
                             const glm::mat4& world, bool seen, bool casts) {
    for (const engine::PosedPart& part : parts_) {
        Item item{part.shape, part.shape, part.shape, part.surface, glm::vec2(0), false, renderer.outlined,
                  renderer.outlineColor, part.color, glm::vec3(0), world * part.local, 0, seen, casts};
        if (part.materialSlot >= 0) {
            // A slot past the last reads as the first.
            std::size_t slot = static_cast<std::size_t>(part.materialSlot);
            if (slot >= renderer.sharedMaterials.size()) slot = 0;
            const engine::Material* material =
                slot < renderer.sharedMaterials.size() ? renderer.sharedMaterials[slot].get() : nullptr;
            if (!material) {
                ReportOnce(materialReported_, object.name, "has a mesh renderer without a material; drawn in grey");
                material = &defaultMaterial_;
            }
            item.color *= material->color();
            // The texture lives as long as the material holding it, past this frame.
            const engine::TextureRef texture = material->mainTexture();
            item.texture = texture ? std::string_view(texture->name) : std::string_view();
            item.offset = material->mainTextureOffset();
            item.emission = Emission(*material);
        }
        item.transparent = item.color.a < 0.999f;
        items_.push_back(item);
    }
}

void SceneRenderer::GatherLights(engine::Scene& scene, glm::vec3 cameraPosition, const Frustum& view) {
    for (engine::GameObject* object : scene.ObjectsWith<engine::Light>()) {
        if (!object->activeInHierarchy()) continue;
        const auto* light = object->GetComponent<engine::Light>();
        if (!light || !light->IsShining()) continue;
        const glm::vec3 color = glm::vec3(light->color) * light->intensity();
        if (light->type == engine::LightType::Directional) {
            if (lights_.sunColor != glm::vec3(0)) continue; // the first sun wins
            lights_.sunDirection = glm::normalize(object->transform().forward());
            lights_.sunColor = color;
            continue;
        }
        const glm::vec3 position = object->transform().position();
        const glm::vec4 entry = {position, std::max(light->range, 0.01f)};
        // A lamp whose reach is all outside the view lights nothing seen.
        if (!view.Sees(position, entry.w)) continue;
        if (lights_.points < kMaxPointLights) {
            lights_.pointPositions[lights_.points] = entry;
            lights_.pointColors[lights_.points] = color;
            ++lights_.points;
            continue;
        }
        // Full: keep the nearest to the camera.
        int farthest = 0;
        for (int i = 1; i < kMaxPointLights; ++i)
            if (glm::distance(glm::vec3(lights_.pointPositions[i]), cameraPosition) >
                glm::distance(glm::vec3(lights_.pointPositions[farthest]), cameraPosition))
                farthest = i;
        if (glm::distance(position, cameraPosition) <
            glm::distance(glm::vec3(lights_.pointPositions[farthest]), cameraPosition)) {
            lights_.pointPositions[farthest] = entry;
            lights_.pointColors[farthest] = color;
        }
    }
}

void SceneRenderer::Draw(engine::Engine& engine, glm::ivec2 viewport) {
    drawCalls_ = 0;
    batches_ = 0;
    drawnParts_ = 0;
    shadowCasters_ = 0;
    coarseParts_ = 0;
    drawnTriangles_ = 0;
    shadowTriangles_ = 0;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || viewport.x <= 0 || viewport.y <= 0) {
        glViewport(0, 0, viewport.x, viewport.y);
        glDepthMask(GL_TRUE);
        glClearColor(0.05f, 0.05f, 0.07f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    DrawFrom(engine, *camera, viewport);
}

void SceneRenderer::DrawFrom(engine::Engine& engine, const engine::Camera& camera, glm::ivec2 viewport) {
    drawCalls_ = 0;
    batches_ = 0;
    drawnParts_ = 0;
    shadowCasters_ = 0;
    coarseParts_ = 0;
    drawnTriangles_ = 0;
    shadowTriangles_ = 0;
    glViewport(0, 0, viewport.x, viewport.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.05f, 0.05f, 0.07f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (viewport.x <= 0 || viewport.y <= 0) return;

    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    const glm::mat4 projection = ProjectionMatrix(camera, aspect);
    const glm::mat4 viewProjection = projection * ViewMatrix(camera.transform());
    fog_.on = engine::RenderSettings::fog();
    fog_.color = glm::vec3(engine::RenderSettings::fogColor());
    fog_.density = engine::RenderSettings::fogDensity();

    // The last draw's parts, which objects posed as then take again.
    std::swap(items_, lastItems_);
    items_.clear();
    posedCount_ = 0;
    lights_ = Lights{};
    const glm::vec3 eye = camera.transform().position();
    const Frustum view(viewProjection);
    GatherLights(engine.persistentScene(), eye, view);
    GatherLights(engine.activeScene(), eye, view);
    lights_.sunColor *= AboveHorizon(lights_.sunDirection);

    // The map's view from straight above has no use for the sun's shadow.
    const bool shadows = lights_.sunColor != glm::vec3(0) && !camera.orthographic;
    const float pixelScale = std::abs(projection[1][1]) * 0.5f * static_cast<float>(viewport.y);
    const Sizing sizing{glm::row(viewProjection, 3), pixelScale, eye, shadows};
    Gather(engine.persistentScene(), camera.cullingMask, sizing);
    Gather(engine.activeScene(), camera.cullingMask, sizing);
    // What was posed for objects no longer drawn has nothing to serve.
    posed_.resize(posedCount_);
    if (shadows) shadow_.Fit(lights_.sunDirection, eye, camera.transform().forward());
    Sort(viewProjection, pixelScale, eye, shadows);
    Upload();
    if (shadows) DrawShadowMap(viewport);
    DrawItems(ViewOf(viewProjection, camera, viewport), shadows);
    DrawOutlines(viewProjection, viewport);
    DrawWorldQuads(engine, camera, viewProjection);
}

void SceneRenderer::Sort(const glm::mat4& viewProjection, float pixelScale, glm::vec3 eye, bool shadows) {
    drawn_.clear();
    casters_.clear();
    const Frustum view(viewProjection);
    const Frustum sun(shadow_.viewProjection());
    // Depth along the view: w of the clip position, which is the distance in
    // front of a perspective camera (and 1 for an orthographic one).
    const glm::vec4 depthRow = glm::row(viewProjection, 3);
    // The ground is at height 0; a low sun draws shadows long, up to the map's own length.
    const float sunHeight = std::max(-lights_.sunDirection.y, 0.05f);
    const float texel = 2 * ShadowMap::kReach / ShadowMap::kSize;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        // The view's own choices, made afresh: a part kept from the last draw carries the last ones.
        item.shape = item.primitive;
        item.casterShape = item.primitive;
        const BoundingSphere sphere = PlacedSphere(item.model, meshes_.BoundingRadius(item.primitive));
        const float diameter = 2 * sphere.radius;
        if (item.seen && view.Sees(sphere.centre, sphere.radius)) {
            item.depth = glm::dot(depthRow, glm::vec4(sphere.centre, 1));
            // A sphere reaching the camera's plane is near, whatever its size.
            const float front = item.depth - sphere.radius;
            const float pixels = front > kNear ? diameter * pixelScale / item.depth : kCoarsePixels;
            // An outlined part keeps its shape, for its outline follows it.
            if (pixels >= kUnseenPixels || item.outlined) {
                if (pixels < kCoarsePixels && !item.outlined) item.shape = Coarse(item.primitive);
                drawn_.push_back(static_cast<std::uint32_t>(i));
            }
        }
        // A caster counts when it is in the map and its shadow may fall in
        // the view: on its way down along the sun to the ground. One under a
        // texel of the map leaves no mark; one small on screen casts its box,
        // its shadow being about as small there.
        if (shadows && item.casts && item.color.a >= kCastingAlpha && diameter >= texel &&
            sun.Sees(sphere.centre, sphere.radius)) {
            const float drop = std::clamp((sphere.centre.y + sphere.radius) / sunHeight, 0.0f, ShadowMap::kShadowLength);
            if (view.SeesSwept(sphere.centre, sphere.radius, lights_.sunDirection * drop)) {
                const float distance = glm::distance(sphere.centre, eye) - sphere.radius;
                if (distance > kNear && diameter * pixelScale / distance < kCoarsePixels)
                    item.casterShape = Coarse(item.primitive);
                casters_.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    SortKeepingOrder(drawn_, drawnListed_, drawnOrder_, [&](std::uint32_t ia, std::uint32_t ib) {
        const Item& a = items_[ia];
        const Item& b = items_[ib];
        if (a.transparent != b.transparent) return !a.transparent;
        // See-through parts back to front, so each blends over what lies behind it.
        if (a.transparent && a.depth != b.depth) return a.depth > b.depth;
        if (!SameBatch(a, b)) return BatchOrder(a, b);
        return ia < ib;
    });
    SortKeepingOrder(casters_, castersListed_, castersOrder_, [&](std::uint32_t a, std::uint32_t b) {
        if (items_[a].casterShape != items_[b].casterShape) return items_[a].casterShape < items_[b].casterShape;
        return a < b;
    });
    drawnParts_ = static_cast<int>(drawn_.size());
    shadowCasters_ = static_cast<int>(casters_.size());
    for (std::uint32_t i : drawn_) {
        const Item& item = items_[i];
        drawnTriangles_ += meshes_.Get(item.shape).indexCount / 3;
        if (item.shape != item.primitive) ++coarseParts_;
    }
    for (std::uint32_t i : casters_) shadowTriangles_ += meshes_.Get(items_[i].casterShape).indexCount / 3;
}

void SceneRenderer::ViewParts(std::vector<DrawnPart>& parts) const {
    parts.clear();
    for (std::uint32_t i : drawn_) parts.push_back({items_[i].shape, items_[i].model});
}

void SceneRenderer::Upload() {
    instances_.clear();
    for (std::uint32_t i : drawn_) {
        const Item& item = items_[i];
        instances_.push_back(Instance(item.model, item.color, item.emission));
    }
    for (std::uint32_t i : casters_) {
        MeshInstance instance;
        instance.model = items_[i].model;
        instances_.push_back(instance);
    }
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Fresh storage every time: a camera drawn earlier in the frame may still
    // be reading the last instances, and writing over them would wait for it.
    instanceCapacity_ = std::max(instanceCapacity_, instances_.capacity());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                    instances_.data());
}

void SceneRenderer::DrawShadowMap(glm::ivec2 viewport) {
    shadowDraws_.clear();
    const int base = static_cast<int>(drawn_.size());
    for (std::size_t i = 0; i < casters_.size(); ++i) {
        const Item& item = items_[casters_[i]];
        shadowDraws_.push_back({item.casterShape, &item.model, base + static_cast<int>(i)});
    }
    shadow_.Draw(meshes_, shadowDraws_, viewport);
    drawCalls_ += shadow_.drawCalls();
}

void SceneRenderer::DrawOutlines(const glm::mat4& viewProjection, glm::ivec2 viewport) {
    bool begun = false;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        const Item& item = items_[drawn_[i]];
        if (!item.outlined) continue;
        if (!begun) outline_.Begin(viewProjection, viewport);
        begun = true;
        outline_.Draw(meshes_, item.primitive, static_cast<int>(i), item.outlineColor);
        ++drawCalls_;
    }
    if (begun) outline_.End();
    glBindVertexArray(0);
}

void SceneRenderer::DrawWorldQuads(engine::Engine& engine, const engine::Camera& camera,
                                   const glm::mat4& viewProjection) {
    ViewPoint view;
    const engine::Transform& from = camera.transform();
    view.eye = from.position();
    view.forward = from.forward();
    view.right = from.right();
    view.up = from.up();
    view.orthographic = camera.orthographic;
    view.cullingMask = camera.cullingMask;
    const double now = engine::Time::time();
    quads_.Begin();
    for (engine::Scene* scene : {&engine.persistentScene(), &engine.activeScene()}) {
        AddSpriteQuads(*scene, view, textures_, quads_);
        AddLineRibbons(*scene, view, textures_, quads_);
        AddParticleBillboards(*scene, view, now, textures_, quads_);
    }
    drawCalls_ += quads_.Draw(viewProjection, view.eye, fog_);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawSky(const glm::mat4& inverseViewProjection) {
    const engine::MaterialRef sky = engine::RenderSettings::skybox();
    if (!sky) return;
    const float exposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : kDefaultExposure;
    skyProgram_.Use();
    glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverseViewProjection));
    glUniform1f(skyProgram_.Uniform("uExposure"), exposure);
    glUniform1f(skyProgram_.Uniform("uRotation"), sky->GetFloat("_Rotation"));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

SceneRenderer::View SceneRenderer::ViewOf(const glm::mat4& viewProjection, const engine::Camera& camera,
                                          glm::ivec2 viewport) {
    View view;
    view.viewProjection = viewProjection;
    view.eye = camera.transform().position();
    // What faces the viewer: towards the eye, or against the view of an orthographic camera.
    view.viewer = camera.orthographic ? glm::vec4(-camera.transform().forward(), 0) : glm::vec4(view.eye, 1);
    view.pixels = PixelToWorld::Of(viewProjection, camera.orthographic, viewport);
    return view;
}

void SceneRenderer::DrawItems(const View& view, bool shadows) {
    const glm::mat4& viewProjection = view.viewProjection;
    if (drawn_.empty()) return DrawSky(glm::inverse(viewProjection));
    program_ = nullptr;
    bool skyDrawn = false;
    std::size_t first = 0;
    while (first < drawn_.size()) {
        const Item& batch = items_[drawn_[first]];
        // The sky fills what the opaque world left, under everything see-through.
        if (!skyDrawn && batch.transparent) {
            DrawSky(glm::inverse(viewProjection));
            program_ = nullptr;
            skyDrawn = true;
        }
        std::size_t last = first + 1;
        while (last < drawn_.size() && SameBatch(items_[drawn_[last]], batch)) ++last;
        const MeshVariant variant{lights_.points > 0, shadows, fog_.on, batch.shape == engine::PrimitiveType::Quad,
                                  Glows(batch)};
        const MeshProgram& program = programs_.Get(variant);
        if (program_ != &program) UseMeshProgram(program, view, shadows);
        glBindTexture(GL_TEXTURE_2D, batch.texture.empty() ? textures_.white() : textures_.Get(batch.texture));
        glUniform2fv(program.uniforms.offset, 1, glm::value_ptr(batch.offset));
        meshes_.BindInstances(batch.shape, static_cast<int>(first));
        glDrawElementsInstanced(GL_TRIANGLES, meshes_.Get(batch.shape).indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(last - first));
        ++drawCalls_;
        ++batches_;
        first = last;
    }
    if (!skyDrawn) DrawSky(glm::inverse(viewProjection));
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::UseMeshProgram(const MeshProgram& program, const View& view, bool shadows) {
    program_ = &program;
    program_->program.Use();
    const MeshUniforms& u = program_->uniforms;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u.pixelBase, 1, glm::value_ptr(view.pixels.base));
    glUniformMatrix4x3fv(u.pixelRays, 1, GL_FALSE, glm::value_ptr(view.pixels.rays));
    glUniform2fv(u.pixelToNdc, 1, glm::value_ptr(view.pixels.pixelToNdc));
    glUniform3fv(u.sunDirection, 1, glm::value_ptr(lights_.sunDirection));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(lights_.sunColor));
    const glm::vec3 ambient = glm::max(glm::vec3(engine::RenderSettings::ambientLight()) *
                                           engine::RenderSettings::ambientIntensity(),
                                       kNightAmbientFloor);
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(ambient * kSkyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(ambient * kGroundAmbient));
    glUniform1i(u.pointCount, lights_.points);
    glUniform4fv(u.pointPositions, kMaxPointLights, glm::value_ptr(lights_.pointPositions[0]));
    glUniform3fv(u.pointColors, kMaxPointLights, glm::value_ptr(lights_.pointColors[0]));
    glUniform1i(u.texture, 0);
    glUniform3fv(u.fogColor, 1, glm::value_ptr(fog_.color));
    glUniform1f(u.fogDensity, fog_.density);
    glUniform3fv(u.eye, 1, glm::value_ptr(view.eye));
    glUniform4fv(u.viewer, 1, glm::value_ptr(view.viewer));
    if (shadows) {
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow_.textureMatrix()));
        glUniform1i(u.shadowMap, 1);
        glUniform1f(u.shadowTexel, shadow_.texel());
        glUniform1f(u.shadowNormalOffset, shadow_.normalOffset());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The mirror into GL's eye space turns counter-clockwise faces clockwise.
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace platform
