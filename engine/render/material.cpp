/*
 * Keeps a material's properties in four small lists, one per value type, plus a list of enabled
 * keywords. The public setters go through Set and the getters through Find, both linear searches
 * by exact name. Each setter and keyword call then takes a new stamp from one process-wide
 * counter, which is how a reader notices that a cached look is out of date.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

namespace {

// One count for every material: a material and its write name one look, even
// for a reader that met another material at the same address before.
std::uint64_t NextChangeStamp() {
    // Pre-increment makes the first stamp 1, so 0 is never handed out; the atomic keeps stamps
    // unique across threads.
    static std::atomic<std::uint64_t> stamp{0};
    return ++stamp;
}

} // namespace

Material::Material(std::string materialName) : name(std::move(materialName)) { SetColor(kMainColor, {1, 1, 1, 1}); }

// Overwrites in place or appends, so a name occurs at most once per list.
template <class T>
void Material::Set(std::vector<Property<T>>& list, std::string_view property, T value) {
    for (Property<T>& p : list)
        if (p.name == property) {
            p.value = std::move(value);
            return;
        }
    list.push_back({std::string(property), std::move(value)});
}

// The pointer aims into the vector, so it holds only until that list next grows.
template <class T>
const T* Material::Find(const std::vector<Property<T>>& list, std::string_view property) {
    for (const Property<T>& p : list)
        if (p.name == property) return &p.value;
    return nullptr;
}

// The lists are independent: one name can hold both a colour and a float.
bool Material::HasProperty(std::string_view property) const {
    return Find(colors_, property) || Find(floats_, property) || Find(textures_, property) || Find(offsets_, property);
}

void Material::SetColor(std::string_view property, glm::vec4 value) {
    Set(colors_, property, value);
    changes_ = NextChangeStamp();
}
glm::vec4 Material::GetColor(std::string_view property) const {
    const glm::vec4* value = Find(colors_, property);
    return value ? *value : glm::vec4(0);
}

void Material::SetFloat(std::string_view property, float value) {
    Set(floats_, property, value);
    changes_ = NextChangeStamp();
}
float Material::GetFloat(std::string_view property) const {
    const float* value = Find(floats_, property);
    return value ? *value : 0.0f;
}

void Material::SetTexture(std::string_view property, TextureRef texture) {
    Set(textures_, property, std::move(texture));
    changes_ = NextChangeStamp();
}
TextureRef Material::GetTexture(std::string_view property) const {
    const TextureRef* value = Find(textures_, property);
    return value ? *value : nullptr;
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
    Set(offsets_, property, offset);
    changes_ = NextChangeStamp();
}
glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const glm::vec2* value = Find(offsets_, property);
    return value ? *value : glm::vec2(0);
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword single and in its first place; the stamp moves even when
    // nothing was added.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
    changes_ = NextChangeStamp();
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
    changes_ = NextChangeStamp();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

} // namespace engine
