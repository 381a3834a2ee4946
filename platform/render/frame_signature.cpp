/*
 * Folds the state that drawing reads into 64-bit hashes, split so that the world, the camera and
 * the UI can each be compared with an earlier frame on its own. Each signature function starts a
 * fresh Hash and feeds it values in a fixed order, since the same values in another order give
 * another number. Objects count by address, so signatures are comparable only within one run of
 * the process. Adding too much costs a needless draw; leaving out something visible would keep a
 * stale picture, so a new visible field has to be added here.
 */
#include "platform/render/frame_signature.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tree.h"
#include "platform/input/ui_pointer.h"

namespace platform {

namespace {

// About a pixel of a 720-line view at 60 degrees: the sky turned by less, or
// the sun's light by less (a unit vector's part), looks the same.
constexpr float kAngleStep = 1.0f / 16;
// A part of a unit vector changes by this much only after a turn of about 0.056 degrees or more,
// near the 0.0625 of kAngleStep.
constexpr float kDirectionStep = 1.0f / 1024;
// Half of an 8-bit colour step.
constexpr float kLevelStep = 1.0f / 512;

// FNV-1a over the bytes of plain values.
class Hash {
public:
    // Takes the raw bytes, padding included, so a type with padding could give two numbers for
    // equal values. A pointer adds its address and not what it points to. A std::string does not
    // compile here and has to be passed as a string_view.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) Byte(b);
    }
    // The length goes first so that neighbouring texts keep their borders: "ab" then "c" differs
    // from "a" then "bc".
    void Add(std::string_view text) {
        Add(text.size());
        for (char c : text) Byte(static_cast<unsigned char>(c));
    }
    // An empty slot still adds its null address, so clearing a material counts as a change.
    void AddMaterial(const engine::Material* material) {
        Add(static_cast<const void*>(material));
        if (material) Add(material->changes());
    }
    // A slow change (the day's sun and sky) counts once it has gone a step:
    // the value is hashed as the step it lies in.
    void AddStepped(float value, float step) { Add(static_cast<std::int64_t>(std::floor(value / step))); }
    // Each part is stepped by itself. At 1/512, 0.5 and 0.501 both lie in step 256 and 0.502 in
    // step 257; floor keeps the steps equally wide below zero, where cutting the fraction would
    // join the two around it.
    template <int N>
    void AddStepped(glm::vec<N, float> value, float step) {
        for (int i = 0; i < N; ++i) AddStepped(value[i], step);
    }
    std::uint64_t value() const { return value_; }

private:
    void Byte(unsigned char b) { value_ = (value_ ^ b) * 1099511628211ULL; }
    std::uint64_t value_ = 14695981039346656037ULL;
};

// A disabled renderer is still hashed, flag and all, so switching it changes the number. The
// list's length goes before its entries to keep them apart from what follows.
void AddMaterials(Hash& hash, const engine::Renderer& renderer) {
    hash.Add(renderer.IsEnabled());
    hash.Add(renderer.outlined);
    hash.Add(renderer.outlineColor);
    hash.Add(renderer.sharedMaterials.size());
    for (const engine::MaterialRef& material : renderer.sharedMaterials) hash.AddMaterial(material.get());
}

// While particles are out the signature changes whenever game time moves and holds while it stands
// still. With none out, only the settings and the play, emission and clear times count.
void AddParticles(Hash& hash, const engine::ParticleSystem& effect) {
    hash.Add(effect.IsEnabled());
    hash.Add(effect.emissionRate);
    hash.Add(effect.startLifetime);
    hash.Add(effect.startSpeed);
    hash.Add(effect.startSize);
    hash.Add(effect.startColor);
    hash.Add(effect.shapeSize);
    hash.Add(effect.playTime());
    hash.Add(effect.EmissionEnd());
    hash.Add(effect.clearTime());
    // Particles out move with every moment.
    if (effect.IsEnabled() && effect.IsAlive()) hash.Add(engine::Time::time());
}

// Where a drawing component's object stands, and on which layer.
void AddPlace(Hash& hash, const engine::GameObject& object) {
    // The address tells apart two objects with equal layer and matrix, so swapping one for the
    // other counts.
    hash.Add(static_cast<const void*>(&object));
    hash.Add(object.layer);
    hash.Add(object.transform().localToWorldMatrix());
}

// The scene's part in the world's look, kind by kind: each drawing component
// with the place of its object, each light with where it is and points.
// What an image shows, wherever it stands.
void AddImage(Hash& hash, const engine::Image& image) {
    hash.Add(image.IsEnabled());
    hash.Add(image.color);
    hash.Add(static_cast<const void*>(image.sprite.get()));
    hash.Add(image.fillAmount());
    hash.Add(image.fillMethod);
    hash.Add(image.fillOrigin);
}

void AddScene(Hash& hash, const engine::Scene& scene) {
    for (const engine::Renderer* renderer : scene.ComponentsOf<engine::Renderer>()) {
        // An inactive object adds nothing, so switching it on or off changes the number by its
        // whole entry appearing or going.
        if (!renderer->gameObject().activeInHierarchy()) continue;
        AddMaterials(hash, *renderer);
        AddPlace(hash, renderer->gameObject());
    }
    for (const engine::SpriteRenderer* sprite : scene.ComponentsOf<engine::SpriteRenderer>()) {
        if (!sprite->gameObject().activeInHierarchy()) continue;
        hash.Add(static_cast<const void*>(sprite));
        hash.Add(sprite->color);
        hash.Add(static_cast<const void*>(sprite->sprite.get()));
    }
    for (const engine::LineRenderer* line : scene.ComponentsOf<engine::LineRenderer>()) {
        if (!line->gameObject().activeInHierarchy()) continue;
        hash.Add(static_cast<const void*>(line));
        hash.Add(line->startWidth);
        hash.Add(line->endWidth);
        hash.Add(line->useWorldSpace);
        hash.Add(line->positions().size());
        for (const glm::vec3& p : line->positions()) hash.Add(p);
    }
    for (const engine::MeshFilter* filter : scene.ComponentsOf<engine::MeshFilter>()) {
        if (!filter->gameObject().activeInHierarchy()) continue;
        hash.Add(filter->primitive);
        hash.Add(filter->size);
        hash.Add(filter->center);
        hash.Add(filter->materialSlot);
        hash.Add(std::string_view(filter->model));
        hash.Add(filter->pose.values);
        AddPlace(hash, filter->gameObject());
    }
    for (const engine::ParticleSystem* effect : scene.ComponentsOf<engine::ParticleSystem>()) {
        if (!effect->gameObject().activeInHierarchy()) continue;
        AddParticles(hash, *effect);
        AddPlace(hash, effect->gameObject());
    }
    for (const engine::Light* light : scene.ComponentsOf<engine::Light>()) {
        const engine::GameObject& object = light->gameObject();
        if (!object.activeInHierarchy()) continue;
        hash.Add(light->IsEnabled());
        hash.Add(light->type);
        hash.AddStepped(light->color, kLevelStep);
        hash.Add(light->range);
        hash.AddStepped(light->intensity(), kLevelStep);
        // A light shows only where it is and where it points.
        hash.Add(static_cast<const void*>(&object));
        hash.Add(object.layer);
        hash.Add(object.transform().position());
        // AddPlace would take the exact matrix and change with the smallest turn of the sun; the
        // stepped direction stays the same until it crosses a step.
        hash.AddStepped(object.transform().forward(), kDirectionStep);
    }
    for (const engine::Image* image : scene.ComponentsOf<engine::Image>()) {
        // Images whose object has a RectTransform are hashed by UiSignature through AddGraphics,
        // so a new colour there leaves the world's number alone.
        const engine::GameObject& object = image->gameObject();
        // An image outside the UI stands in the world.
        if (!object.activeInHierarchy() || object.GetComponent<engine::RectTransform>()) continue;
        AddImage(hash, *image);
        AddPlace(hash, object);
    }
}

void AddGraphics(Hash& hash, const engine::GameObject& object) {
    if (const auto* image = object.GetComponent<engine::Image>()) AddImage(hash, *image);
    if (const auto* raw = object.GetComponent<engine::RawImage>()) {
        hash.Add(raw->IsEnabled());
        hash.Add(raw->color);
        hash.Add(static_cast<const void*>(raw->texture.get()));
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        hash.Add(button->IsEnabled());
        hash.Add(button->interactable);
        hash.Add(button->normalColor);
        hash.Add(button->highlightedColor);
        hash.Add(button->pressedColor);
        hash.Add(button->disabledColor);
    }
    if (const auto* toggle = object.GetComponent<engine::Toggle>()) {
        hash.Add(toggle->IsEnabled());
        hash.Add(toggle->isOn());
    }
    if (const auto* slider = object.GetComponent<engine::Slider>()) {
        hash.Add(slider->IsEnabled());
        // The fraction along the slider, so a value and range that change together without moving
        // it count as no change.
        hash.Add(slider->normalizedValue());
    }
    if (const auto* text = object.GetComponent<engine::Text>()) {
        hash.Add(text->IsEnabled());
        hash.Add(text->color);
        hash.Add(std::string_view(text->text));
        hash.Add(text->alignment);
        // Of the layout only the font size and the number of lines are read; the text itself is
        // hashed above and its box by UiSignature.
        hash.Add(text->layout().fontSize);
        hash.Add(text->layout().lines.size());
    }
    if (const auto* outline = object.GetComponent<engine::Outline>()) {
        hash.Add(outline->IsEnabled());
        hash.Add(outline->effectColor);
        hash.Add(outline->effectDistance);
    }
}

} // namespace

std::uint64_t WorldSignature(engine::Engine& engine) {
    Hash hash;
    hash.Add(engine.structureVersion());
    for (const engine::Scene* scene : {&engine.persistentScene(), &engine.activeScene()}) AddScene(hash, *scene);
    hash.Add(engine::RenderSettings::fog());
    hash.Add(engine::RenderSettings::fogColor());
    hash.Add(engine::RenderSettings::fogDensity());
    hash.AddStepped(engine::RenderSettings::ambientLight(), kLevelStep);
    hash.AddStepped(engine::RenderSettings::ambientIntensity(), kLevelStep);
    // The sky shows only its exposure and its turn.
    const engine::Material* sky = engine::RenderSettings::skybox().get();
    // Not AddMaterial: its write count would change with every small turn of the sky and defeat
    // the steps below.
    hash.Add(static_cast<const void*>(sky));
    if (sky) {
        hash.Add(sky->HasProperty("_Exposure"));
        hash.AddStepped(sky->GetFloat("_Exposure"), kLevelStep);
        // In steps of 1/16 degree: 90 and 90.05 both fall in step 1440, and 90.07 in 1441.
        hash.AddStepped(sky->GetFloat("_Rotation"), kAngleStep);
    }
    return hash.value();
}

// Holds neither address nor place, so two cameras with the same lens give the same number.
std::uint64_t ProjectionSignature(const engine::Camera& camera) {
    Hash hash;
    hash.Add(camera.fieldOfView);
    hash.Add(camera.nearClipPlane);
    hash.Add(camera.farClipPlane);
    hash.Add(camera.orthographic);
    hash.Add(camera.orthographicSize);
    hash.Add(camera.cullingMask);
    hash.Add(camera.aspect());
    return hash.value();
}

std::uint64_t CameraSignature(const engine::Camera& camera) {
    Hash hash;
    hash.Add(static_cast<const void*>(&camera));
    // Position and rotation are taken exactly, not in steps, so the smallest camera move counts.
    hash.Add(camera.transform().position());
    hash.Add(camera.transform().rotation());
    hash.Add(ProjectionSignature(camera));
    return hash.value();
}

std::uint64_t UiSignature(engine::Engine& engine, const UiPointer& pointer) {
    Hash hash;
    hash.Add(engine::Screen::width());
    hash.Add(engine::Screen::height());
    for (const engine::UiTree::Node& node : engine.ui().nodes()) {
        const engine::RectTransform* rect = node.rect.Get();
        // A node whose control is gone adds nothing.
        if (!rect) continue;
        hash.Add(static_cast<const void*>(rect));
        hash.Add(node.screenFromLocal);
        hash.Add(node.localMin);
        hash.Add(node.localMax);
        hash.Add(rect->clip().min);
        hash.Add(rect->clip().max);
        AddGraphics(hash, rect->gameObject());
    }
    // Calls are hashed in the order Drawn lists them, so two pictures that trade places in it
    // change the number.
    for (const engine::GuiDrawCall& call : engine::GUI::Drawn()) {
        hash.Add(static_cast<const void*>(call.texture.get()));
        hash.Add(call.rect.x);
        hash.Add(call.rect.y);
        hash.Add(call.rect.width);
        hash.Add(call.rect.height);
        hash.Add(call.matrix);
    }
    // Where the pointer is shows only through what it is over or holding.
    hash.Add(pointer.present);
    // An empty reference adds a null address, so leaving a control counts just as entering one
    // does.
    hash.Add(static_cast<const void*>(pointer.hovered.Get()));
    hash.Add(static_cast<const void*>(pointer.pressed.Get()));
    return hash.value();
}

} // namespace platform
