#pragma once
// The HUD's tool panel: four buttons (free hands, build, repair, clean) that
// open and close with Tab, Escape and the tool button. Open, it freezes the
// player and the view in the mode InMechanicSelecting; a choice switches the
// hand and closes it, except build, which opens the player's inventory for a
// piece to place. Each toggle, and each portion eaten or drunk, rebuilds the
// HUD's food-and-drink list from the stored stocks.

#include <optional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Corvane {

class MechanicSelectionManager final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Panel_MechanicSelection;
    engine::Ref<engine::GameObject> Button_Free; // each with an Outline that marks a selection
    engine::Ref<engine::GameObject> Button_Build;
    engine::Ref<engine::GameObject> Button_Fix;
    engine::Ref<engine::GameObject> Button_Clean;
    static inline engine::Ref<MechanicSelectionManager> Instance;

    // Without a value: opens the panel, or closes it while selecting. With
    // true: closes an open panel and leaves the mode; false does nothing.
    void Toogle_Panel_MechanicSelection(std::optional<bool> Forceclose = std::nullopt);
    void Toogle_Panel_MechanicSelectionForSure();
    void Click_Select_Mechanic(int i);
    void Update_FoodDrinkList();

    void Awake() override;
    void OnDestroy() override;

private:
    void Close();
    void OutlinesOff();
};

} // namespace Corvane
