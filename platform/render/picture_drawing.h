#pragma once
// The pictures drawn in code rather than taken from the icon font: the
// game's emblem (the boot logo), the title (the emblem beside the game's name
// lettered in DejaVu Sans Bold) and the sunset on the poster.

#include "platform/render/generated_image.h"
#include "platform/render/picture_catalog.h"

namespace platform {

void DrawPicture(DrawnPicture picture, GeneratedImage& image);

} // namespace platform
