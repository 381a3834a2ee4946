#include "game/inventory/food_drink_consume.h"

#include <utility>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/hud/game_canvas.h"
#include "game/hud/sound_manager.h"
#include "game/inventory/drink_script.h"
#include "game/inventory/food_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/mechanic_selection_manager.h"

namespace Corvane {
namespace {

constexpr const char* kStockPrefix = "Storage_";
constexpr float kEffectVolume = 0.5f;

HeroPlayerScript* Hero() {
    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (!hero) engine::Log::Error("FoodDrinkConsume: no HeroPlayerScript to eat or drink");
    return hero;
}

} // namespace

std::string FoodDrinkConsume::StockKey(const std::string& itemName) { return kStockPrefix + itemName; }

void FoodDrinkConsume::Assign(engine::SpriteRef s, const std::string& t, int amount) {
    Name = t;
    if (image) image->sprite = std::move(s);
    if (text_name) text_name->text = t;
    if (text_amount) text_amount->text = std::to_string(amount);
}

void FoodDrinkConsume::Consume() {
    // The list may stay on screen under the pause menu; nothing is eaten there.
    if (const GameCanvas* hud = GameCanvas::Instance.Get(); hud && hud->PauseMenuOpen()) return;
    engine::Store& store = engine::Prefs();
    const std::string key = StockKey(Name);
    const int stock = store.GetInt(key, 0);
    if (stock <= 0) return;
    // A portion is taken only when there is something to eat or drink it as.
    const InventoryManager* inventory = InventoryManager::Instance.Get();
    const ItemScript* item = inventory ? inventory->FindFoodOrDrink(Name) : nullptr;
    const auto* food = item ? item->GetComponent<FoodScript>() : nullptr;
    const auto* drink = item && !food ? item->GetComponent<DrinkScript>() : nullptr;
    if (!food && !drink) {
        engine::Log::Warning("FoodDrinkConsume: no food or drink named '" + Name + "'; the stock is left as it is");
        return;
    }
    store.SetInt(key, stock - 1);
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(store.Save());
    // The rebuild destroys this row at the end of the frame; it stays readable until then.
    if (MechanicSelectionManager* panel = MechanicSelectionManager::Instance.Get()) panel->Update_FoodDrinkList();

    if (food) {
        if (HeroPlayerScript* hero = Hero()) hero->Eat(static_cast<float>(food->FoodAmount));
        SoundManager::Instance().PlaySoundEffect(SoundManager::Instance().audioClip_Eat, kEffectVolume);
    } else {
        if (HeroPlayerScript* hero = Hero()) hero->Drink(static_cast<float>(drink->DrinkAmount));
        SoundManager::Instance().PlaySoundEffect(SoundManager::Instance().audioClip_Drink, kEffectVolume);
    }
}

} // namespace Corvane
