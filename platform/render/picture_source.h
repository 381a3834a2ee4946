#pragma once
// What a sprite or texture name is drawn as, asked without GL, for the UI
// report and the tests: "file:NAME" (assets/textures/NAME.png),
// "icon:GLYPH" (the icon font's glyph in the atlas), "shape:GLYPH" (the same
// icon drawn in code, without the font), "drawn:title", "surface:NAME", or
// "pattern:NAME", the stand-in for a name nothing knows. "" for no name.

#include <string>
#include <string_view>

namespace platform {

std::string PictureSourceOf(std::string_view name);

// Whether a PictureSourceOf answer is the stand-in pattern.
inline bool IsStandIn(std::string_view source) { return source.substr(0, 8) == "pattern:"; }

} // namespace platform
