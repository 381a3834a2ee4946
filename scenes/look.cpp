/*
 * Gives objects their shape, colour and texture. SetLook is the base: it reuses the object's mesh
 * filter and renderer or adds them, so a second call changes the look instead of stacking
 * components. SetModel runs it and then names a model on the filter, and SetSurface textures a
 * renderer such as they return.
 */
#include "scenes/look.h"

#include <string>

#include "engine/render/texture.h"

engine::MeshRenderer& SetLook(engine::GameObject& object, engine::PrimitiveType shape, glm::vec3 size,
                              glm::vec4 color, glm::vec3 center, int slot) {
    auto* filter = object.GetComponent<engine::MeshFilter>();
    if (!filter) filter = &object.AddComponent<engine::MeshFilter>();
    filter->primitive = shape;
    filter->size = size;
    filter->center = center;
    filter->materialSlot = slot;
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    // A renderer already there keeps its materials, so a caller that needs several adds it first;
    // a new one has slot 0 alone.
    if (!renderer) {
        renderer = &object.AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterials = {engine::MakeMaterial(object.name)};
    }
    // A slot without a material is skipped silently; the cast makes a negative slot huge, so it
    // fails the same test.
    if (static_cast<std::size_t>(slot) < renderer->sharedMaterials.size() && renderer->sharedMaterials[slot])
        renderer->sharedMaterials[slot]->SetColor(color);
    return *renderer;
}

engine::MeshRenderer& SetModel(engine::GameObject& object, std::string_view kind, glm::vec3 size, glm::vec4 color,
                               glm::vec3 center) {
    engine::MeshRenderer& renderer = SetLook(object, engine::PrimitiveType::Box, size, color, center);
    // SetLook has just found or added the filter, so it needs no null check.
    object.GetComponent<engine::MeshFilter>()->model = std::string(kind);
    return renderer;
}

void SetSurface(engine::MeshRenderer& renderer, std::string_view name, int slot) {
    if (static_cast<std::size_t>(slot) >= renderer.sharedMaterials.size() || !renderer.sharedMaterials[slot]) return;
    renderer.sharedMaterials[slot]->SetMainTexture(engine::MakeTexture(std::string(name)));
}
