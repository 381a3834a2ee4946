/*
 * Keeps one process-wide map from a texture's name to a reference to it, which Add fills, Load
 * reads and Clear empties.
 */
#include "game/inventory/texture_resources.h"

#include <map>
#include <utility>

namespace Corvane::TextureResources {
namespace {

std::map<std::string, engine::TextureRef, std::less<>>& Textures() {
    static std::map<std::string, engine::TextureRef, std::less<>> textures;
    return textures;
}

} // namespace

void Add(engine::TextureRef texture) {
    // An empty reference is dropped, since its name could not be read for the key.
    if (!texture) return;
    std::string name = texture->name;
    Textures()[std::move(name)] = std::move(texture);
}

engine::TextureRef Load(const std::string& name) {
    const auto& textures = Textures();
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

void Clear() { Textures().clear(); }

} // namespace Corvane::TextureResources
