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
constexpr float kDirectionStep = 1.0f / 1024;
// Half of an 8-bit colour step.
constexpr float kLevelStep = 1.0f / 512;

// FNV-1a over the bytes of plain values.
class Hash {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) Byte(b);
    }
    void Add(std::string_view text) {
        Add(text.size());
        for (char c : text) Byte(static_cast<unsigned char>(c));
    }
    void AddMaterial(const engine::Material* material) {
        Add(static_cast<const void*>(material));
        if (material) Add(material->changes());
    }
    // A slow change (the day's sun and sky) counts once it has gone a step:
    // the value is hashed as the step it lies in.
    void AddStepped(float value, float step) { Add(static_cast<std::int64_t>(std::floor(value / step))); }
    template <int N>
    void AddStepped(glm::vec<N, float> value, float step) {
        for (int i = 0; i < N; ++i) AddStepped(value[i], step);
    }
    std::uint64_t value() const { return value_; }

private:
    void Byte(unsigned char b) { value_ = (value_ ^ b) * 1099511628211ULL; }
    std::uint64_t value_ = 14695981039346656037ULL;
};

void AddMaterials(Hash& hash, const engine::Renderer& renderer) {
    hash.Add(renderer.IsEnabled());
    hash.Add(renderer.outlined);
    hash.Add(renderer.outlineColor);
    hash.Add(renderer.sharedMaterials.size());
    for (const engine::MaterialRef& material : renderer.sharedMaterials) hash.AddMaterial(material.get());
}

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

// One object's part in the world's look; nothing for an object that draws nothing.
void AddObject(Hash& hash, const engine::GameObject& object) {
    bool draws = false;
    bool lit = false;
    for (const auto& component : object.components()) {
        const engine::Component* c = component.get();
        if (const auto* renderer = dynamic_cast<const engine::Renderer*>(c)) {
            AddMaterials(hash, *renderer);
            if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c)) {
                hash.Add(sprite->color);
                hash.Add(static_cast<const void*>(sprite->sprite.get()));
            } else if (const auto* line = dynamic_cast<const engine::LineRenderer*>(c)) {
                hash.Add(line->startWidth);
                hash.Add(line->endWidth);
                hash.Add(line->useWorldSpace);
                hash.Add(line->positions().size());
                for (const glm::vec3& p : line->positions()) hash.Add(p);
            }
        } else if (const auto* filter = dynamic_cast<const engine::MeshFilter*>(c)) {
            hash.Add(filter->primitive);
            hash.Add(filter->size);
            hash.Add(filter->center);
            hash.Add(filter->materialSlot);
            hash.Add(std::string_view(filter->model));
            hash.Add(filter->pose.values);
        } else if (const auto* effect = dynamic_cast<const engine::ParticleSystem*>(c)) {
            AddParticles(hash, *effect);
        } else if (const auto* light = dynamic_cast<const engine::Light*>(c)) {
            hash.Add(light->IsEnabled());
            hash.Add(light->type);
            hash.AddStepped(light->color, kLevelStep);
            hash.Add(light->range);
            hash.AddStepped(light->intensity(), kLevelStep);
            lit = true;
            continue;
        } else if (const auto* image = dynamic_cast<const engine::Image*>(c);
                   image && !object.GetComponent<engine::RectTransform>()) {
            // An image outside the UI stands in the world.
            hash.Add(image->IsEnabled());
            hash.Add(image->color);
            hash.Add(static_cast<const void*>(image->sprite.get()));
            hash.Add(image->fillAmount());
            hash.Add(image->fillMethod);
            hash.Add(image->fillOrigin);
        } else {
            continue;
        }
        draws = true;
    }
    if (!draws && !lit) return;
    hash.Add(static_cast<const void*>(&object));
    hash.Add(object.layer);
    if (draws) {
        hash.Add(object.transform().localToWorldMatrix());
        return;
    }
    // A light alone shows only where it is and where it points.
    hash.Add(object.transform().position());
    hash.AddStepped(object.transform().forward(), kDirectionStep);
}

void AddGraphics(Hash& hash, const engine::GameObject& object) {
    if (const auto* image = object.GetComponent<engine::Image>()) {
        hash.Add(image->IsEnabled());
        hash.Add(image->color);
        hash.Add(static_cast<const void*>(image->sprite.get()));
        hash.Add(image->fillAmount());
        hash.Add(image->fillMethod);
        hash.Add(image->fillOrigin);
    }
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
        hash.Add(slider->normalizedValue());
    }
    if (const auto* text = object.GetComponent<engine::Text>()) {
        hash.Add(text->IsEnabled());
        hash.Add(text->color);
        hash.Add(std::string_view(text->text));
        hash.Add(text->alignment);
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
    for (engine::Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (const engine::GameObject* object : scene->ObjectsWith<engine::Renderer, engine::MeshFilter,
                                                                   engine::ParticleSystem, engine::Light, engine::Image>())
            if (object->activeInHierarchy()) AddObject(hash, *object);
    hash.Add(engine::RenderSettings::fog());
    hash.Add(engine::RenderSettings::fogColor());
    hash.Add(engine::RenderSettings::fogDensity());
    hash.AddStepped(engine::RenderSettings::ambientLight(), kLevelStep);
    hash.AddStepped(engine::RenderSettings::ambientIntensity(), kLevelStep);
    // The sky shows only its exposure and its turn.
    const engine::Material* sky = engine::RenderSettings::skybox().get();
    hash.Add(static_cast<const void*>(sky));
    if (sky) {
        hash.Add(sky->HasProperty("_Exposure"));
        hash.AddStepped(sky->GetFloat("_Exposure"), kLevelStep);
        hash.AddStepped(sky->GetFloat("_Rotation"), kAngleStep);
    }
    return hash.value();
}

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
        if (!rect) continue;
        hash.Add(static_cast<const void*>(rect));
        hash.Add(node.screenFromLocal);
        hash.Add(node.localMin);
        hash.Add(node.localMax);
        hash.Add(rect->clip().min);
        hash.Add(rect->clip().max);
        AddGraphics(hash, rect->gameObject());
    }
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
    hash.Add(static_cast<const void*>(pointer.hovered.Get()));
    hash.Add(static_cast<const void*>(pointer.pressed.Get()));
    return hash.value();
}

} // namespace platform
