/*
 * Builds the gameplay scene with an offscreen view and steps it through a warm-up, so that a
 * benchmark times a settled world. The constructor opens the context, makes the target and view,
 * loads the scene, fixes hunger, thirst and weather, then runs the warm-up frames. Without a
 * context it returns early with target and view null, so a caller must check the context before it
 * calls Draw.
 */
#include "bench/support/drawn_world.h"

#include <epoxy/gl.h>

#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/game_manager.h"
#include "game/world/npc_manager.h"
#include "game/world/weather_manager.h"
#include "scenes/gameplay_civilians.h"
#include "scenes/scene_list.h"

namespace bench {

DrawnWorld::DrawnWorld(std::string& error, const Setup& setup) : context(platform::OffscreenContext::Open(error)) {
    if (!context) return;
    // Made after the context and, as members declared after it, destroyed before it.
    target = std::make_unique<platform::RenderTarget>(kSize);
    view = std::make_unique<platform::GameView>();
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow("GamePlay");
    if (setup.civilians > 0) AddCivilians(setup.civilians);
    Corvane::AdvancedGameManager::Instance->HungerSpeed = 0;
    Corvane::AdvancedGameManager::Instance->ThirstSpeed = 0;
    target->Bind();
    // The weather's random draws stay out of the run: dry, or raining throughout.
    if (engine::GameObject* manager = engine.FindActive("WeatherManager"))
        if (auto* weather = manager->GetComponent<Corvane::WeatherManager>()) weather->SetEnabled(false);
    if (engine::GameObject* rain = engine.FindActive("Rain"))
        if (auto* effect = rain->GetComponent<engine::ParticleSystem>()) {
            effect->Stop();
            if (setup.busy) effect->Play();
        }
    if (setup.busy)
        if (Corvane::GameCanvas* hud = Corvane::GameCanvas::Instance.Get()) hud->ToogleMap();
    for (int frame = 0; frame < setup.warmUpFrames; ++frame) {
        engine.Step(kDt);
        // Frame 0 is drawn too: 600 frames with drawEvery at 50 give 12 draws, at 0, 50 and so on
        // to 550. drawEvery divides here, so it must not be 0.
        if (frame % setup.drawEvery == 0) Draw();
    }
}

void DrawnWorld::Draw() {
    view->Draw(engine, kSize);
    // Waits until GL has carried out the commands, so a timed Draw includes the rendering and not
    // just the queuing.
    glFinish();
}

void DrawnWorld::AddCivilians(std::size_t wanted) {
    ::GameManager* registry = ::GameManager::Instance.Get();
    engine::GameObject* root = registry ? registry->Npcs.Get() : nullptr;
    if (!root) return;
    // The schedule wakes with its root.
    root->SetActive(true);
    Corvane::NPCManager* schedule = Corvane::NPCManager::Instance.Get();
    if (!schedule) return;
    schedule->GoingHomeHour = 25;
    engine.Build([&] {
        // Starts at the number already there: with 8 present and 1000 wanted, 992 are added, as 8
        // to 999. With enough present, none are.
        for (std::size_t i = schedule->Civilians.size(); i < wanted; ++i)
            AddGameplayCivilian(engine.activeScene(), i);
    });
}

} // namespace bench
