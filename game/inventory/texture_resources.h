#pragma once
// The game's resources that are loaded by name: the poster pictures, so a
// board can show its stored poster again at the next start. Filled once by
// the scene content; names are unique.

#include <string>

#include "engine/render/texture.h"

namespace Corvane::TextureResources {

// A later texture of the same name replaces the earlier one.
void Add(engine::TextureRef texture);
// Empty when no texture of that name was added.
engine::TextureRef Load(const std::string& name);
void Clear();

} // namespace Corvane::TextureResources
