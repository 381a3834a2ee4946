#pragma once
// How a surface is drawn: named colours, floats, textures with their offsets,
// and shader keywords. A material has no shader behind it, so any property
// name may be set; reading one never set gives the type's default (a clear
// colour, 0, no texture, a zero offset). Materials are shared by pointer: a
// renderer's sharedMaterials are the very objects the scene handed it, and
// its materials() are copies of its own (see Renderer).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine {

class Material {
public:
    // The main colour starts white, so an untouched material tints nothing.
    explicit Material(std::string materialName);
    // A copy with every property and keyword (and the same name).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    // True once the property was set, under any type.
    bool HasProperty(std::string_view property) const;

    void SetColor(std::string_view property, glm::vec4 value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, TextureRef texture);
    TextureRef GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;

    glm::vec4 color() const { return GetColor(kMainColor); }
    void SetColor(glm::vec4 value) { SetColor(kMainColor, value); }
    TextureRef mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TextureRef texture) { SetTexture(kMainTexture, std::move(texture)); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset(kMainTexture, offset); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // In the order they were first enabled.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Grows with every write of a property or keyword, so a reader can tell
    // that the look may have changed without comparing every property. Drawn
    // from one count for all materials: a material and this stamp name one
    // look, a copy sharing its original's.
    std::uint64_t changes() const { return changes_; }

private:
    template <class T>
    struct Property {
        std::string name;
        T value;
    };
    template <class T>
    static void Set(std::vector<Property<T>>& list, std::string_view property, T value);
    template <class T>
    static const T* Find(const std::vector<Property<T>>& list, std::string_view property);

    std::vector<Property<glm::vec4>> colors_;
    std::vector<Property<float>> floats_;
    std::vector<Property<TextureRef>> textures_;
    std::vector<Property<glm::vec2>> offsets_;
    std::vector<std::string> keywords_;
    std::uint64_t changes_ = 0;
};

// Materials are shared by pointer; an empty pointer is "no material".
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name) { return std::make_shared<Material>(std::move(name)); }

} // namespace engine
