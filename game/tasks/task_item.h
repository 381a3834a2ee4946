#pragma once
// One task of the scene's numbered list, as the scene supplies it. The task
// list re-reads isDone, isAssigned and Amount from the store when it starts,
// so the values set here only matter until then.

#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"

namespace Corvane {

struct TaskItem {
    std::string Starting_Object; // gets the start event when the task's row is made; empty: none
    std::string Starting_Event_Name;
    int ID = 0; // order of work, suffix of the stored keys, and one more than its stage root's index
    std::string Title;
    std::string Description;
    engine::SpriteRef Icon;
    bool isDone = false;
    bool isAssigned = false;
    int CoinAmount = 0;
    bool ShowMarker = false;
    std::string MarkerName;
    int Amount = 1;      // objectives still needed
    int TotalAmount = 1; // objectives needed in all
    std::string ObjectiveName; // compared exactly, letter case included
    std::string End_Object;    // gets the end event on completion; empty: none
    std::string End_Event_Name;
    int NextTaskIDToAssign = 0; // 0: none
    engine::Ref<engine::Transform> destinationpoint;
};

// Task assets are shared between the scene that lists them and whoever reads them.
using TaskItemRef = std::shared_ptr<TaskItem>;

} // namespace Corvane
