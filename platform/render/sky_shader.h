#pragma once
// The sky behind the world: a gradient from the horizon's haze to the
// zenith's blue, a brighter side the sky's rotation turns, and soft clouds
// drifting with it, dimmed by the sky's exposure.

namespace platform {

extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

} // namespace platform
