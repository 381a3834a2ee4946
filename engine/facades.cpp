/*
 * Forwards free functions and static calls to the engine that is current when they run, so callers
 * need no reference to it. The list of opened URLs is the one piece of state kept here, and it is
 * shared by the whole process instead of belonging to an engine. Screen sizes can also be read
 * with no engine, while setting them goes through Engine::Current().
 */
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"

namespace engine {

namespace {
std::vector<std::string> openedUrls;
// What the screen reads with no engine running: the UI's reference size.
constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;
} // namespace

void Destroy(GameObject& object, float delay) { Engine::Current().Destroy(object, delay); }
void Destroy(Component& component, float delay) { Engine::Current().Destroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }
GameObject& CreateGameObject(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
GameObject* FindActiveObject(std::string_view name) { return Engine::Current().FindActive(name); }

Store& Prefs() { return Engine::Current().store(); }

void SceneManager::LoadScene(std::string_view name) { Engine::Current().LoadScene(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current().LoadScene(buildIndex); }
const std::string& SceneManager::ActiveSceneName() { return Engine::Current().activeScene().name(); }
int SceneManager::ActiveSceneBuildIndex() { return Engine::Current().activeScene().buildIndex(); }

int Application::targetFrameRate() { return Engine::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
void Application::Quit() { Engine::Current().Quit(); }
bool Application::isFocused() { return Engine::Current().hasFocus(); }
NetworkReachability Application::internetReachability() { return Engine::Current().network.reachability(); }
void Application::SetInternetReachability(NetworkReachability reachability) {
    Engine::Current().network.Hold(reachability);
}
// The address is only recorded, duplicates included; no browser is started.
void Application::OpenURL(std::string_view url) { openedUrls.emplace_back(url); }
const std::vector<std::string>& Application::OpenedURLs() { return openedUrls; }

int Screen::width() {
    // CurrentOrNull lets the width be read while no engine exists; the answer is then 1920, and
    // 1080 for the height.
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->screenSize.x : kReferenceWidth;
}
int Screen::height() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->screenSize.y : kReferenceHeight;
}
void Screen::SetSize(int width, int height) { Engine::Current().screenSize = {width, height}; }

} // namespace engine
