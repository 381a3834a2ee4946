#include "scenes/splash_scene.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "game/frontend/auto_type.h"
#include "game/frontend/intro_script.h"
#include "game/frontend/splashscene.h"
#include "scenes/frontend_ui.h"
#include "scenes/ui_theme.h"

namespace {

constexpr const char* kIntroText =
    "Caretaker of the complex: clean, mend and decorate it, and keep its visitors happy.";

// Over the splash's count, a typed welcome; its OK counts into the menu on a loading screen of its own.
void BuildIntro(engine::Scene& scene, engine::Transform& canvas) {
    // Above the splash's own count, which stays readable under it.
    engine::GameObject& panel =
        CreateFrontendPanel(scene, "Panel_Intro", &canvas, UiPlace::At(engine::Anchor::Center, {1100, 320}, {0, 130}),
                            true, theme::kPanelRow);
    auto& intro = canvas.gameObject().AddComponent<IntroScript>();
    const engine::Ref<IntroScript> target = &intro;
    engine::GameObject& ok =
        CreateButton(scene, "Button_Intro_Ok", &panel.transform(),
                     UiPlace::At(engine::Anchor::Bottom, {240, theme::kButtonHeight}, {0, 2 * theme::kPadding}), "OK",
                     CallWhileAlive(target, &IntroScript::InroPanalOkFun))
            .gameObject();
    engine::Text& text = CreateLabel(scene, "Text_Intro", &panel.transform(),
                                     UiPlace::At(engine::Anchor::Top, {1020, 160}, {0, -2 * theme::kPadding}),
                                     kIntroText, theme::kFontBody, engine::TextAnchor::UpperCenter);
    text.gameObject().AddComponent<AutoType>().okButton = &ok;
    intro.IntroPanal = &panel;

    const LoadingScreen loading = CreateLoadingScreen(scene, "Panel_IntroLoading", &canvas, false, "Loading...");
    intro.LoadingPanal = &loading.panel;
    intro.loadingText = &loading.label;
    intro.fillBar = &loading.bar;
}

} // namespace

void BuildSplashScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    const LoadingScreen screen = CreateLoadingScreen(scene, "Panel_Splash", &canvas.transform(), true, "Loading...");
    // The game's title over the count, clear of the welcome that comes up after it.
    CreateIcon(scene, "Image_Title", &screen.panel.transform(), UiPlace::At(engine::Anchor::Top, {640, 160}, {0, -64}),
               "Title");
    auto& splash = canvas.AddComponent<Splashscene>();
    splash.loadingText = &screen.label;
    splash.fillBar = &screen.bar;
    BuildIntro(scene, canvas.transform());
}
