#pragma once
// The tabs of the shop and inventory panel (decorations, posters): the chosen
// tab is outlined and only its content shows.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Corvane {

class PanelInventoryTabsSelector final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Tabs; // each carries an outline
    std::vector<engine::Ref<engine::GameObject>> TabContents; // in the order of Tabs

    // Bound to the tab buttons; a position that is not in both lists is logged and changes nothing.
    void Select(int index);
};

} // namespace Corvane
