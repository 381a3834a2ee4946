/*
 * Lets game code read input and set the cursor without holding an engine: each call finds the
 * current engine's InputState and forwards to it, so no input state is kept here.
 */
#include "engine/engine.h"
#include "engine/input.h"

namespace engine {

// Looked up on each call instead of being stored, so these functions follow whichever engine is
// current at that moment.
static InputState& In() { return Engine::Current().input(); }

bool Input::GetKey(KeyCode key) { return In().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return In().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return In().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return In().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return In().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return In().GetMouseButtonUp(button); }
float Input::GetAxis(std::string_view axis) { return In().GetAxis(axis); }
bool Input::anyKey() { return In().anyKey(); }

CursorLockMode Cursor::lockState() { return In().lockState; }
void Cursor::SetLockState(CursorLockMode mode) { In().lockState = mode; }
bool Cursor::visible() { return In().cursorVisible; }
void Cursor::SetVisible(bool visible) { In().cursorVisible = visible; }

} // namespace engine
