/*
 * Runs the seller's side of a conversation. Talk starts the turn and then either speaks the next
 * meeting line or, once the stored flag is set, notes the balance and opens the shop. Leave closes
 * the shop and compares the balance with that note to pick its parting line, so it depends on Talk
 * having opened the shop before. Update carries the turn on frame by frame.
 */
#include "game/inventory/seller_script.h"

#include <algorithm>
#include <cstddef>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/speech_manager.h"
#include "game/player/advanced_game_manager.h"

namespace Corvane {
namespace {

const glm::vec3 kFacing = {0, -90, 0};

// The balance as stored now; 0 without the game's manager.
int Money() {
    AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager) return 0;
    manager->UpdatePlayerValues();
    return manager->playerValues.Money;
}

} // namespace

void SellerScript::Update() {
    if (isRotating) RotateTowardsTarget();
}

// Starts from the present rotation, so a call made in mid-turn begins a fresh one-second turn
// without a jump.
void SellerScript::StartRotation() {
    startRotation = transform().rotation();
    targetRotation = engine::QuaternionFromEuler(kFacing);
    isRotating = true;
    rotationTime = 0;
}

void SellerScript::RotateTowardsTarget() {
    rotationTime += engine::Time::deltaTime();
    // The blend factor is capped at 1, so a late frame lands on the target: 0.98 + 0.05 gives
    // 1.03, used as 1.
    transform().SetRotation(glm::slerp(startRotation, targetRotation, std::min(rotationTime, 1.0f)));
    if (rotationTime >= 1) isRotating = false;
}

void SellerScript::Talk() {
    StartRotation();
    engine::Store& store = engine::Prefs();
    // The key is the same for every SellerScript, so having met one counts for all.
    if (store.GetInt(kMetKey, 0) != 0) {
        moneyAtOpening_ = Money();
        if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Show_Panel_SellerShop();
        else engine::Log::Error("SellerScript: no HUD to open the shop on");
        return;
    }
    const auto index = static_cast<std::size_t>(MeetingConversationIndex);
    if (MeetingConversationIndex < 0 || index >= MeetingConversations.size()) {
        engine::Log::Error("SellerScript: '" + gameObject().name + "' has no meeting line " +
                           std::to_string(MeetingConversationIndex));
        return;
    }
    if (SpeechManager* speech = SpeechManager::instance.Get())
        speech->Show_Speach(MeetingConversations[index], Name, &gameObject());
    else engine::Log::Error("SellerScript: no SpeechManager to speak through");
    // With three lines, indexes 0 and 1 move on to the next, and index 2 stores the flag instead,
    // so the index never passes the end.
    if (index + 1 == MeetingConversations.size()) {
        store.SetInt(kMetKey, 1);
        static_cast<void>(store.Save()); // a failed save is logged by the store, which keeps the change
    } else {
        ++MeetingConversationIndex;
    }
}

// A balance of 500 at opening and 420 now picks the purchase line; an equal or higher one picks
// ClosingLine.
void SellerScript::Leave() {
    if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Hide_Panel_SellerShop();
    // Only a purchase spends while the shop is open.
    const std::string& line = Money() < moneyAtOpening_ ? ClosingLineAfterPurchase : ClosingLine;
    if (line.empty()) return;
    if (SpeechManager* speech = SpeechManager::instance.Get()) speech->Show_Speach(line, Name, &gameObject());
}

} // namespace Corvane
