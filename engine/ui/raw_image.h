#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

// Shows a whole texture, tinted by its colour: a picture made at run time,
// such as what a camera renders into a texture.
class RawImage final : public Graphic {
public:
    TextureRef texture; // empty: a plain rectangle of the colour
};

} // namespace engine
