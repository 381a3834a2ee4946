#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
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
#include "platform/render/line_ribbons.h"
#include "platform/render/particle_billboards.h"
#include "platform/render/sprite_quads.h"
#include "platform/render/texture_cache.h"

namespace platform {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uWorldUv;
uniform vec2 uOffset;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPositions[8];
uniform vec3 uPointColors[8];
uniform vec3 uEmission;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec2 uv = vUv;
    if (uWorldUv) {
        // Surfaces of any size keep one pattern repeat every two metres.
        vec3 a = abs(n);
        uv = (a.y >= a.x && a.y >= a.z) ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
        uv *= 0.5;
    }
    vec4 base = uColor * texture(uTexture, uv + uOffset);
    // Ambient at a little over half strength, so a full white ambient still leaves the sun some shading to do.
    vec3 light = uAmbient * 0.7 + uSunColor * max(dot(n, -uSunDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositions[i].xyz - vWorld;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance / uPointPositions[i].w, 0.0, 1.0);
        light += uPointColors[i] * falloff * falloff * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    }
    // A glow that warms the surface rather than washing it out to white.
    vec3 color = base.rgb * light + uEmission * 0.35;
    if (uFog) {
        // Exponential squared, as the render settings' density means it.
        float d = uFogDensity * length(vWorld - uEye);
        color = mix(uFogColor, color, exp(-d * d));
    }
    fragColor = vec4(color, base.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vClip = corner * 2.0 - 1.0;
    // On the far plane: drawn after the opaque world, only where it left the depth clear.
    gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform float uExposure;
uniform float uRotation;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = direction.y;
    vec3 zenith = vec3(0.22, 0.45, 0.85);
    vec3 horizon = vec3(0.72, 0.82, 0.93);
    vec3 below = vec3(0.45, 0.47, 0.5);
    vec3 color = up >= 0.0 ? mix(horizon, zenith, pow(up, 0.6)) : mix(horizon, below, min(-up * 4.0, 1.0));
    // A brighter haze on one side of the horizon, turned by the sky's rotation.
    float angle = radians(uRotation);
    vec2 side = vec2(sin(angle), cos(angle));
    float haze = max(dot(normalize(direction.xz + 1e-5), side), 0.0) * (1.0 - abs(up));
    color += vec3(0.12, 0.1, 0.06) * haze;
    fragColor = vec4(color * uExposure, 1.0);
}
)";

constexpr std::size_t kInitialInstances = 1024;
constexpr float kDefaultExposure = 1;

// World to the camera's own axes (x right, y up, z forward), then into GL's
// eye space, which looks down -z.
glm::mat4 ViewMatrix(const engine::Transform& camera) {
    const glm::mat4 worldToCamera =
        glm::mat4_cast(glm::conjugate(camera.rotation())) * glm::translate(glm::mat4(1.0f), -camera.position());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * worldToCamera;
}

glm::mat4 ProjectionMatrix(const engine::Camera& camera, float aspect) {
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, camera.nearClipPlane, camera.farClipPlane);
    }
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
}

bool SameBatch(const auto& a, const auto& b) {
    return a.primitive == b.primitive && a.material == b.material && a.color == b.color && a.surface == b.surface;
}

bool OnLayers(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

// The glow a material adds: its emission colour while its emission keyword is on.
glm::vec3 Emission(const engine::Material& material) {
    if (!material.IsKeywordEnabled("_EMISSION") || !material.HasProperty("_EmissionColor")) return glm::vec3(0);
    return glm::vec3(material.GetColor("_EmissionColor"));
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
      program_("mesh", kVertex, kFragment),
      skyProgram_("sky", kSkyVertex, kSkyFragment) {
    glGenVertexArrays(1, &skyVertexArray_);
    items_.reserve(kInitialInstances);
    matrices_.reserve(kInitialInstances);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    instanceCapacity_ = kInitialInstances;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(glm::mat4)), nullptr,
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

void SceneRenderer::Gather(engine::Scene& scene, int cullingMask) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || !OnLayers(object->layer, cullingMask)) continue;
        for (const auto& component : object->components()) {
            auto* renderer = dynamic_cast<engine::MeshRenderer*>(component.get());
            if (!renderer || !renderer->IsEnabled()) continue;
            parts_.clear();
            if (const auto* filter = object->GetComponent<engine::MeshFilter>()) {
                engine::PoseModel(*filter, parts_);
            } else {
                ReportOnce(meshReported_, object->name, "has a mesh renderer but no mesh filter; drawn as a unit box");
                parts_.push_back({});
            }
            const glm::mat4 world = object->transform().localToWorldMatrix();
            for (const engine::PosedPart& part : parts_) {
                const engine::Material* material = nullptr;
                glm::vec4 color = part.color;
                if (part.materialSlot >= 0) {
                    // A slot past the last reads as the first.
                    std::size_t slot = static_cast<std::size_t>(part.materialSlot);
                    if (slot >= renderer->sharedMaterials.size()) slot = 0;
                    material = slot < renderer->sharedMaterials.size() ? renderer->sharedMaterials[slot].get() : nullptr;
                    if (!material) {
                        ReportOnce(materialReported_, object->name,
                                   "has a mesh renderer without a material; drawn in grey");
                        material = &defaultMaterial_;
                    }
                    color *= material->color();
                }
                items_.push_back({part.shape, material, color, part.surface, color.a < 0.999f, renderer->outlined,
                                  renderer->outlineColor, world * part.local});
            }
        }
    }
}

void SceneRenderer::GatherLights(engine::Scene& scene, glm::vec3 cameraPosition) {
    for (const auto& object : scene.objects()) {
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
    glViewport(0, 0, viewport.x, viewport.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.05f, 0.05f, 0.07f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (viewport.x <= 0 || viewport.y <= 0) return;

    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    const glm::mat4 viewProjection = ProjectionMatrix(camera, aspect) * ViewMatrix(camera.transform());
    fog_.on = engine::RenderSettings::fog();
    fog_.color = glm::vec3(engine::RenderSettings::fogColor());
    fog_.density = engine::RenderSettings::fogDensity();

    items_.clear();
    lights_ = Lights{};
    Gather(engine.persistentScene(), camera.cullingMask);
    Gather(engine.activeScene(), camera.cullingMask);
    const glm::vec3 eye = camera.transform().position();
    GatherLights(engine.persistentScene(), eye);
    GatherLights(engine.activeScene(), eye);
    DrawItems(viewProjection, eye);
    DrawOutlines(viewProjection, viewport);
    DrawWorldQuads(engine, camera, viewProjection);
}

void SceneRenderer::DrawOutlines(const glm::mat4& viewProjection, glm::ivec2 viewport) {
    bool begun = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].outlined) continue;
        if (!begun) outline_.Begin(viewProjection, viewport);
        begun = true;
        outline_.Draw(meshes_, items_[i].primitive, static_cast<int>(i), items_[i].outlineColor);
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

void SceneRenderer::DrawItems(const glm::mat4& viewProjection, glm::vec3 eye) {
    if (items_.empty()) return DrawSky(glm::inverse(viewProjection));
    // Opaque first; within each, one run per shape and material.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.primitive != b.primitive) return a.primitive < b.primitive;
        if (a.material != b.material) return a.material < b.material;
        if (a.surface != b.surface) return a.surface < b.surface;
        const auto ca = a.color, cb = b.color;
        return std::tie(ca.r, ca.g, ca.b, ca.a) < std::tie(cb.r, cb.g, cb.b, cb.a);
    });
    matrices_.clear();
    for (const Item& item : items_) matrices_.push_back(item.model);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Fresh storage every time: a camera drawn earlier in the frame may still
    // be reading the last matrices, and writing over them would wait for it.
    instanceCapacity_ = std::max(instanceCapacity_, matrices_.capacity());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(glm::mat4)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(matrices_.size() * sizeof(glm::mat4)),
                    matrices_.data());

    UseMeshProgram(viewProjection, eye);
    bool skyDrawn = false;
    std::size_t first = 0;
    while (first < items_.size()) {
        // The sky fills what the opaque world left, under everything see-through.
        if (!skyDrawn && items_[first].transparent) {
            DrawSky(glm::inverse(viewProjection));
            UseMeshProgram(viewProjection, eye);
            skyDrawn = true;
        }
        std::size_t last = first + 1;
        while (last < items_.size() && SameBatch(items_[last], items_[first])) ++last;
        const Item& batch = items_[first];
        if (batch.material) {
            const engine::TextureRef texture = batch.material->mainTexture();
            glBindTexture(GL_TEXTURE_2D, texture ? textures_.Get(texture->name) : textures_.white());
            glUniform2fv(offsetUniform_, 1, glm::value_ptr(batch.material->mainTextureOffset()));
            glUniform3fv(emissionUniform_, 1, glm::value_ptr(Emission(*batch.material)));
        } else {
            glBindTexture(GL_TEXTURE_2D, batch.surface.empty() ? textures_.white() : textures_.Get(batch.surface));
            glUniform2f(offsetUniform_, 0, 0);
            glUniform3f(emissionUniform_, 0, 0, 0);
        }
        glUniform4fv(colorUniform_, 1, glm::value_ptr(batch.color));
        glUniform1i(worldUvUniform_, batch.primitive != engine::PrimitiveType::Quad);
        meshes_.BindInstances(batch.primitive, static_cast<int>(first));
        glDrawElementsInstanced(GL_TRIANGLES, meshes_.Get(batch.primitive).indexCount, GL_UNSIGNED_INT, nullptr,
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

void SceneRenderer::UseMeshProgram(const glm::mat4& viewProjection, glm::vec3 eye) {
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program_.Uniform("uSunDirection"), 1, glm::value_ptr(lights_.sunDirection));
    glUniform3fv(program_.Uniform("uSunColor"), 1, glm::value_ptr(lights_.sunColor));
    const glm::vec3 ambient =
        glm::vec3(engine::RenderSettings::ambientLight()) * engine::RenderSettings::ambientIntensity();
    glUniform3fv(program_.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
    glUniform1i(program_.Uniform("uPointCount"), lights_.points);
    glUniform4fv(program_.Uniform("uPointPositions"), kMaxPointLights, glm::value_ptr(lights_.pointPositions[0]));
    glUniform3fv(program_.Uniform("uPointColors"), kMaxPointLights, glm::value_ptr(lights_.pointColors[0]));
    glUniform1i(program_.Uniform("uTexture"), 0);
    colorUniform_ = program_.Uniform("uColor");
    offsetUniform_ = program_.Uniform("uOffset");
    worldUvUniform_ = program_.Uniform("uWorldUv");
    emissionUniform_ = program_.Uniform("uEmission");
    glUniform1i(program_.Uniform("uFog"), fog_.on);
    glUniform3fv(program_.Uniform("uFogColor"), 1, glm::value_ptr(fog_.color));
    glUniform1f(program_.Uniform("uFogDensity"), fog_.density);
    glUniform3fv(program_.Uniform("uEye"), 1, glm::value_ptr(eye));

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
