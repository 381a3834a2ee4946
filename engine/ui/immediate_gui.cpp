#include "engine/ui/immediate_gui.h"

#include <cmath>

namespace engine {
namespace {

struct GuiState {
    GuiEventType eventType = GuiEventType::None;
    glm::mat3 matrix{1.0f};
    std::vector<GuiDrawCall> drawn; // cleared, never shrunk, so a steady frame allocates nothing
};

GuiState& State() {
    static GuiState state;
    return state;
}

glm::mat3 Translation(glm::vec2 offset) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

} // namespace

glm::vec2 GuiDrawCall::Center() const {
    const glm::vec3 centre = matrix * glm::vec3(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 1.0f);
    return {centre.x, centre.y};
}

float GuiDrawCall::Rotation() const {
    // Where the x axis goes; with y downwards a positive angle is clockwise.
    return glm::degrees(std::atan2(matrix[0][1], matrix[0][0]));
}

namespace GUI {

GuiEventType currentEventType() { return State().eventType; }
const glm::mat3& matrix() { return State().matrix; }
void SetMatrix(const glm::mat3& matrix) { State().matrix = matrix; }

void DrawTexture(const GuiRect& rect, const TextureRef& texture) {
    GuiState& state = State();
    if (state.eventType != GuiEventType::Repaint || !texture) return;
    state.drawn.push_back({texture, rect, state.matrix});
}

const std::vector<GuiDrawCall>& Drawn() { return State().drawn; }

void BeginEvent(GuiEventType type) {
    GuiState& state = State();
    state.eventType = type;
    state.matrix = glm::mat3(1.0f);
    if (type == GuiEventType::Repaint) state.drawn.clear();
}

void EndEvent() {
    GuiState& state = State();
    state.eventType = GuiEventType::None;
    state.matrix = glm::mat3(1.0f);
}

void Reset() {
    EndEvent();
    State().drawn.clear();
}

} // namespace GUI

namespace GUIUtility {

void RotateAroundPivot(float angle, glm::vec2 pivot) {
    const float radians = glm::radians(angle);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Column-major: x maps to (c, s), y to (-s, c); on a y-down screen that is clockwise.
    const glm::mat3 turn(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(0, 0, 1));
    // The pivot is a screen point, so the turn goes on top of what the matrix already does.
    glm::mat3& m = State().matrix;
    m = Translation(pivot) * turn * Translation(-pivot) * m;
}

} // namespace GUIUtility

} // namespace engine
