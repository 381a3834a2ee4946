/*
 * Each frame, copies the emptied share of the item's fill bar into the model's pose.
 */
#include "game/player/maintenance_pose.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/ui/image.h"
#include "game/player/item_script.h"

namespace Corvane {

void MaintenancePose::Update() {
    const auto* item = GetComponent<ItemScript>();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!item || !filter) return;
    const engine::Image* bar = item->imageToFill.Get();
    // A bar at 0.75 gives a pose of 0.25; without a bar it is 0.
    filter->pose.Set(channel, bar ? std::clamp(1 - bar->fillAmount(), 0.0f, 1.0f) : 0.0f);
}

} // namespace Corvane
