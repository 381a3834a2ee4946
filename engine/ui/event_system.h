#pragma once
// Routes pointer presses, drags and releases to UI widgets. A source (a test,
// the runner's timeline, the bot) calls PointerDown / PointerMove / PointerUp;
// each is delivered at once, on the calling (main) thread.
//
// A widget is an object active in the hierarchy with a RectTransform and at
// least one enabled behaviour that implements a pointer handler. A press goes
// to the topmost widget whose rectangle contains the point: the last one in
// creation order, the active scene's widgets lying above the persistent ones.
// Objects without a handler never catch a press. The drags and the release of
// that pointer go to the same widget, wherever the pointer is; a press over no
// widget delivers nothing until the pointer goes up and down again. Each event
// reaches every enabled behaviour of the widget that implements its handler,
// in component order.
//
// The presses in progress are process-wide, like the screen size; a press
// whose widget is destroyed delivers nothing more.

#include <glm/glm.hpp>

namespace engine {

class GameObject;

namespace EventSystem {

void PointerDown(int pointerId, glm::vec2 position);
// A drag of a pointer that is down; a move that does not change its position,
// or of a pointer that is up, delivers nothing.
void PointerMove(int pointerId, glm::vec2 position);
void PointerUp(int pointerId, glm::vec2 position);

// The widget a press at `screenPoint` would go to, or nullptr.
GameObject* WidgetAt(glm::vec2 screenPoint);
bool IsPointerDown(int pointerId);
// The widget that got this pointer's press, or nullptr (up, none, or gone).
GameObject* PressedWidget(int pointerId);
// Forgets every press without delivering anything (a fresh engine).
void Reset();

} // namespace EventSystem
} // namespace engine
