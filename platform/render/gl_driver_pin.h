#pragma once
// Keeps the OpenGL driver libraries that a context loaded in memory until the
// process ends. Closing a window or a display would otherwise unload them,
// leaving nothing to tell the leak checker which library the driver's own
// leftovers belong to. Call once a context is current.

namespace platform {

void KeepGlDriversLoaded();

} // namespace platform
