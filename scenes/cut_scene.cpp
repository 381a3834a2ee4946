/*
 * Builds the cut-scene's objects and wires them together. CutSceneDirector keeps the timing and
 * raises two events: one changes the sky through Custscene, the other hands over to
 * LoadingCutscene, which also takes the Skip and OK presses. The panels, label and bar are created
 * here and handed to LoadingCutscene, and the director's events are connected last, once their
 * targets are filled in.
 */
#include "scenes/cut_scene.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/scene.h"
#include "game/frontend/auto_type.h"
#include "game/frontend/custscene.h"
#include "game/frontend/cut_scene_director.h"
#include "game/frontend/loading_cutscene.h"
#include "scenes/frontend_ui.h"
#include "scenes/sound_service.h"
#include "scenes/ui_theme.h"

namespace {

// Half of kCutSceneLength; keep it below that, so the sky turns before the end brings up the
// statement.
constexpr float kSkyChangeAt = 3;
constexpr float kCutSceneLength = 6;
constexpr const char* kStatement =
    "The complex has stood empty for years. The pools are dry, the machines are dusty and the owners have "
    "one hope left: a caretaker who can bring it all back to life.";

} // namespace

void BuildCutScene(engine::Scene& scene) {
    BuildSoundService(scene);

    engine::GameObject& cutScene = scene.CreateObject("CutScene");
    auto& sky = cutScene.AddComponent<Custscene>();
    sky.newSkybox = engine::MakeMaterial("DawnSky");
    auto& director = cutScene.AddComponent<CutSceneDirector>();
    director.skyChangeAt = kSkyChangeAt;
    director.length = kCutSceneLength;

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    auto& loading = canvas.AddComponent<LoadingCutscene>();
    // The callbacks hold this Ref instead of a plain reference, so a press or event can be checked
    // against the loader still being alive.
    const engine::Ref<LoadingCutscene> loader = &loading;
    // In the bottom-right corner, out of the scene's way.
    CreateButton(
        scene, "Button_Skip", &canvas.transform(),
        UiPlace::At(engine::Anchor::BottomRight, {240, theme::kButtonHeight}, {-theme::kMargin, theme::kMargin}),
        "Skip", CallWhileAlive(loader, &LoadingCutscene::SkipButton));

    engine::GameObject& statement = CreateFrontendPanel(scene, "Panel_Statement", &canvas.transform(),
                                                        UiPlace::At(engine::Anchor::Center, {1200, 460}), false);
    // Created before the text because AutoType is given this button.
    engine::GameObject& ok =
        CreateButton(scene, "Button_Statement_Ok", &statement.transform(),
                     UiPlace::At(engine::Anchor::Bottom, {320, theme::kButtonHeight}, {0, 2 * theme::kPadding}), "OK",
                     CallWhileAlive(loader, &LoadingCutscene::StatementOkButton))
            .gameObject();
    // The panel is 1200 by 460, so this leaves 50 clear at either side and 180 in height for the
    // OK button and the four paddings.
    engine::Text& text = CreateLabel(scene, "Text_Statement", &statement.transform(),
                                     UiPlace::At(engine::Anchor::Top, {1100, 280}, {0, -2 * theme::kPadding}),
                                     kStatement, theme::kFontBody, engine::TextAnchor::UpperCenter);
    text.gameObject().AddComponent<AutoType>().okButton = &ok;
    loading.StatementPanel = &statement;

    // The struct is a local bundle; what LoadingCutscene keeps are the scene's own panel, label
    // and bar.
    const LoadingScreen screen = CreateLoadingScreen(scene, "Panel_Loading", &canvas.transform(), false, "Loading...");
    loading.LoadingPanal = &screen.panel;
    loading.loadingText = &screen.label;
    loading.fillBar = &screen.bar;

    director.skyChange.AddListener(CallWhileAlive(engine::Ref<Custscene>(&sky), &Custscene::Skybox));
    director.end.AddListener(CallWhileAlive(loader, &LoadingCutscene::Scenecall));
}
