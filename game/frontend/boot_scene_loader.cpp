/*
 * Start names the delayed call by text, so that text and the key in Messages must stay the same.
 */
#include "game/frontend/boot_scene_loader.h"

#include "game/core/scene_names.h"
#include "engine/scene_manager.h"

void BootSceneLoader::Start() { Invoke("BeginSplash", loadAfter); }

void BootSceneLoader::BeginSplash() { engine::SceneManager::LoadScene(kSplashScene); }

const engine::MessageTable& BootSceneLoader::Messages() const {
    // Built at the first call and shared by all instances.
    static const engine::MessageTable table =
        engine::MessageTable::Of<BootSceneLoader>({{"BeginSplash", &BootSceneLoader::BeginSplash}});
    return table;
}
