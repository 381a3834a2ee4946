#include "scenes/splash_scene.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "game/frontend/auto_type.h"
#include "game/frontend/intro_script.h"
#include "game/frontend/splashscene.h"
#include "scenes/frontend_ui.h"

namespace {

constexpr const char* kIntroText =
    "Caretaker of the complex: clean, mend and decorate it, and keep its visitors happy.";

// Over the splash's count, a typed welcome; its OK counts into the menu on a loading screen of its own.
void BuildIntro(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& panel = CreateFrontendPanel(scene, "Panel_Intro", &canvas, {{960, 640}, {1100, 360}}, true);
    auto& intro = canvas.gameObject().AddComponent<IntroScript>();
    const engine::Ref<IntroScript> target = &intro;
    engine::GameObject& ok = CreateFrontendButton(scene, "Button_Intro_Ok", panel.transform(), {{960, 520}, {240, 70}},
                                                  "OK", CallWhileAlive(target, &IntroScript::InroPanalOkFun));
    engine::Text& text = CreateText(scene, "Text_Intro", &panel.transform(), {{960, 680}, {1000, 160}}, kIntroText);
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
    auto& splash = canvas.AddComponent<Splashscene>();
    splash.loadingText = &screen.label;
    splash.fillBar = &screen.bar;
    BuildIntro(scene, canvas.transform());
}
