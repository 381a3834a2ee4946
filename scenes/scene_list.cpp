#include "scenes/scene_list.h"

#include "scenes/gameplay_scene.h"

void RegisterScenes(engine::SceneRegistry& registry) {
    // Until the front end exists, the gameplay scene is the only one and so
    // holds build index 0.
    registry.Add("GamePlay", BuildGamePlayScene);
}
