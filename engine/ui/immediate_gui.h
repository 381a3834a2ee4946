#pragma once
// Immediate-mode drawing over the game view, in GUI pixels: x to the right,
// y downwards from the top-left of the screen. Components draw from OnGUI;
// the engine opens one repaint event per frame around the OnGUI phase and
// records what was drawn, so tests and the runner can read it back. Drawing
// outside a repaint event draws nothing, as on a real screen.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine {

struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

enum class GuiEventType { None, Layout, Repaint };

// One texture drawn: its rectangle before the GUI matrix, and the matrix.
struct GuiDrawCall {
    TextureRef texture;
    GuiRect rect;
    glm::mat3 matrix{1.0f};

    // Where the rectangle's centre lands on the screen.
    glm::vec2 Center() const;
    // The matrix's turn in degrees, in (-180, 180]; positive turns clockwise on the screen.
    float Rotation() const;
};

namespace GUI {
GuiEventType currentEventType();
// The transform applied to everything drawn; identity at the start of each event.
const glm::mat3& matrix();
void SetMatrix(const glm::mat3& matrix);
void DrawTexture(const GuiRect& rect, const TextureRef& texture);
// What the current (or, between frames, the last) repaint drew, in order.
const std::vector<GuiDrawCall>& Drawn();

// For the engine and for tests that dispatch an event themselves. A repaint
// starts a fresh record.
void BeginEvent(GuiEventType type);
void EndEvent();
// No event open and nothing drawn: for a new engine, whose screen shows
// nothing an earlier one drew.
void Reset();
} // namespace GUI

namespace GUIUtility {
// Turns the GUI matrix by `angle` degrees about `pivot` (screen pixels);
// positive turns clockwise on the screen.
void RotateAroundPivot(float angle, glm::vec2 pivot);
} // namespace GUIUtility

} // namespace engine
