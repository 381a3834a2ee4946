#pragma once
// Routes pointer presses, drags, releases and wheel steps to the UI. Every
// source calls these: the mouse and touch of the live window, the timeline's
// clicks and touches, the tests. Each is delivered at once, on the calling
// (main) thread.
//
// A press goes to what the one hit test (UiTree::HitTest, on freshly
// resolved rectangles) reaches at its point: the topmost raycast target under
// it, or its nearest ancestor that takes pointer events. A target that takes
// none blocks what lies below. The drags and the release of that pointer go to
// the same receiver, wherever the pointer is. Released over the receiver it
// went down on, a press clicks it: a button's onClick, a toggle's flip. A
// slider follows the pointer from the press on. A press on a control that
// takes no drag (a row of a list), once it has moved a few pixels, becomes a
// drag of the nearest ancestor that takes drags (the list's scroll view), and
// its release clicks nothing.
//
// The presses in progress are process-wide (not the engine's); a press
// whose receiver is destroyed delivers nothing more.

#include <string>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

namespace EventSystem {

void PointerDown(int pointerId, glm::vec2 position);
// A drag of a pointer that is down; a move that does not change its position,
// or of a pointer that is up, delivers nothing.
void PointerMove(int pointerId, glm::vec2 position);
void PointerUp(int pointerId, glm::vec2 position);
// Wheel steps (up positive) over a point: to the scroll view under it.
void Scroll(glm::vec2 position, float steps);

// The receiver a press at `screenPoint` would go to, or nullptr.
GameObject* WidgetAt(glm::vec2 screenPoint);
// The same for a pointer that only hovers, asked every frame and on every
// motion: on the UI as resolved this frame (at the end of the last step),
// without resolving it again unless the screen or the font changed since.
GameObject* HoveredAt(glm::vec2 screenPoint);
bool IsPointerDown(int pointerId);
// The receiver that got this pointer's press, or nullptr (up, none, or gone).
GameObject* PressedWidget(int pointerId);
// Forgets every press without delivering anything (a fresh engine).
void Reset();

// Presses a control where the player sees it: at the middle of its visible
// part, through the hit test, as the mouse would. Refused (nothing pressed)
// with the reason when it is not shown, off screen, masked away or under
// something else.
struct ClickResult {
    bool pressed = false;
    std::string refusal; // empty when pressed
};
ClickResult ClickOn(GameObject& control, int pointerId = 0);
// A press and release at a point in screen pixels (y up).
void ClickAt(glm::vec2 screenPoint, int pointerId = 0);

} // namespace EventSystem
} // namespace engine
