#pragma once
// A list that makes one row per key from a row template and keeps every row
// it ever made: Clear and Remove only hide rows, and a key that comes again
// gets its old row back, so rebuilding a list instantiates nothing new.

#include <map>
#include <vector>

#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "game/rewards/ui_behaviour.h"

namespace Ostrell {

struct DataListOptions : UIBehaviourOptions {
    engine::PrefabRef rowTemplate;        // its root carries the row's UIBehaviour
    std::vector<UIBehaviourOptions> list; // one entry per row, in display order
};

class DataList final : public UIBehaviour {
public:
    DataListOptions _data;
    // Every row ever made, by key; empty until the first row.
    std::map<int, engine::Ref<UIBehaviour>> items;

    using UIBehaviour::SetData;
    // nullptr: nothing to show (the options are still cleared).
    void SetData(const DataListOptions* data);
    void AddItem(const UIBehaviourOptions& options, const engine::PrefabRef& rowTemplate);
    void Clear();
    void Remove(int itemId);
    UIBehaviour* GetItem(int itemId) const;
    void Refresh() override;
    void UpdateHeight();
    static engine::GameObject* CreateInstance(const engine::PrefabRef& source, engine::Transform* parent,
                                              bool isActive);

private:
    engine::Routine HeightUpdate();
};

} // namespace Ostrell
