#pragma once
// One row of the HUD's task panel. The task list fills it in through the
// operations below; the row has no behaviour of its own.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/tasks/task_item.h"

namespace Corvane {

class TaskItemUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Description; // turns green once the task is done
    engine::Ref<engine::Text> Counter_Text;
    engine::Ref<engine::Image> Image;         // the task's icon, then the tick
    engine::Ref<engine::Image> Counter_Image; // shown only for tasks that needed 2 or more
    int ID = 0;

    // Text, icon and ID of the task; the counter only when it needs 2 or more
    // now. It stays as chosen here even if the count rises later.
    void Show(const TaskItem& task);
    void ShowCount(int amount);
    void ShowDone(const engine::SpriteRef& tick);
};

} // namespace Corvane
