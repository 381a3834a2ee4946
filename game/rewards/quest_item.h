#pragma once
// One row of the quest window: description, reward, progress and a Go or a
// Claim button, rebuilt from the stored progress each time it is given data.

#include <optional>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/ui_behaviour.h"

namespace Ostrell {

class ProgressBar;

class QuestItem final : public UIBehaviour {
public:
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::GameObject> ClaimedLabel;
    engine::Ref<engine::Text> DescriptionText;   // optional
    engine::Ref<engine::Text> ProgressText;      // optional
    engine::Ref<Ostrell::ProgressBar> ProgressBar; // optional
    engine::Ref<engine::Image> RewardIcon;       // optional
    engine::Ref<engine::Text> RewardCountText;   // optional
    engine::Ref<engine::GameObject> GoButton;    // optional
    engine::Ref<engine::GameObject> ClaimButton; // optional
    glm::vec4 ClaimedColor = {0.6f, 0.6f, 0.6f, 1};
    std::optional<QuestManager::Quest> _quest;

    // Takes the quest at position options.index; the base options are not stored.
    void SetData(const UIBehaviourOptions& data) override;
    void OnClickGoButton();
    void OnClickClaimButton();
    const std::optional<QuestManager::Quest>& GetQuest() const { return _quest; }

private:
    void RefreshRow();
};

} // namespace Ostrell
