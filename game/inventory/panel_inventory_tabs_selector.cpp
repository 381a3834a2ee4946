/*
 * Switches the panel to one tab by resetting every tab and content, then turning on the chosen
 * pair.
 */
#include "game/inventory/panel_inventory_tabs_selector.h"

#include <string>

#include "engine/log.h"
#include "engine/ui/outline.h"

namespace Corvane {
namespace {

void SetOutlined(const engine::Ref<engine::GameObject>& tab, bool outlined) {
    if (!tab) return;
    if (auto* outline = tab->GetComponent<engine::Outline>()) outline->SetEnabled(outlined);
}

} // namespace

void PanelInventoryTabsSelector::Select(int index) {
    // Both lengths matter: with three tabs and two contents, index 2 fits the first list but would
    // overrun the second.
    if (index < 0 || static_cast<std::size_t>(index) >= Tabs.size() ||
        static_cast<std::size_t>(index) >= TabContents.size()) {
        engine::Log::Error("PanelInventoryTabsSelector: there is no tab " + std::to_string(index));
        return;
    }
    // Clearing everything first means the previous choice needn't be remembered.
    for (const auto& tab : Tabs) SetOutlined(tab, false);
    for (const auto& content : TabContents)
        if (content) content->SetActive(false);
    SetOutlined(Tabs[static_cast<std::size_t>(index)], true);
    if (const auto& content = TabContents[static_cast<std::size_t>(index)]) content->SetActive(true);
}

} // namespace Corvane
