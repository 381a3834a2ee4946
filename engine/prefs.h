#pragma once
// The persistent key-value store of the current engine.

#include "engine/store.h"

namespace engine {

Store& Prefs();

} // namespace engine
