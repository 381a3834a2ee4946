/*
 * Holds one toggle callback for the whole program; connecting again replaces the previous one.
 */
#include "game/player/tool_panel_seam.h"

#include <utility>

namespace Corvane {
namespace {

std::function<void()>& Toggle() {
    static std::function<void()> toggle;
    return toggle;
}

} // namespace

void ConnectToolPanel(std::function<void()> toggle) { Toggle() = std::move(toggle); }

void DisconnectToolPanel() { Toggle() = {}; }

void ToggleToolPanel() {
    // Calling an empty std::function would throw, hence the test.
    if (const std::function<void()>& toggle = Toggle()) toggle();
}

} // namespace Corvane
