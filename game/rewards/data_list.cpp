/*
 * Turns a list of options into rows under this object, finding each row by its index and
 * instantiating the template only when no row is found. Each row that gets data is shown, and with
 * a vertical or grid layout group the height is measured again after a short wait.
 */
#include "game/rewards/data_list.h"

#include <string>

#include "engine/log.h"
#include "engine/objects.h"
#include "engine/ui/layout_group.h"

namespace Ostrell {
namespace {

// Long enough for the layout to have placed the rows.
constexpr float kLayoutDelay = 0.1f;

} // namespace

void DataList::SetData(const DataListOptions* data) {
    // Rows already visible are not hidden here, so a caller that wants only the new entries must
    // call Clear first.
    _data = data ? *data : DataListOptions{};
    if (!data) return;
    for (const UIBehaviourOptions& entry : data->list) AddItem(entry, data->rowTemplate);
}

void DataList::AddItem(const UIBehaviourOptions& options, const engine::PrefabRef& rowTemplate) {
    // Two entries with the same index share one row, and the later entry's data stays.
    UIBehaviour* row = GetItem(options.index);
    if (!row) {
        engine::GameObject* copy = CreateInstance(rowTemplate, &transform(), true);
        if (!copy) return;
        row = copy->GetComponent<UIBehaviour>();
        if (!row) {
            engine::Log::Error("DataList: the row template carries no UIBehaviour");
            // The copy is not in items yet, so no later call could find or hide it.
            engine::Destroy(*copy);
            return;
        }
        items[options.index] = row;
    }
    row->SetData(options);
    row->gameObject().SetActive(true);
    if (GetComponent<engine::VerticalLayoutGroup>() || GetComponent<engine::GridLayoutGroup>()) UpdateHeight();
}

void DataList::Clear() {
    for (auto& [key, row] : items)
        if (row) row->gameObject().SetActive(false);
}

void DataList::Remove(int itemId) {
    if (UIBehaviour* row = GetItem(itemId)) row->gameObject().SetActive(false);
}

// Null for an unknown key and also for an entry whose reference is empty; AddItem makes a new row
// in both cases.
UIBehaviour* DataList::GetItem(int itemId) const {
    const auto found = items.find(itemId);
    return found == items.end() ? nullptr : found->second.Get();
}

void DataList::Refresh() {
    for (auto& [key, row] : items)
        if (row) row->Refresh();
}

void DataList::UpdateHeight() { StartRoutine(HeightUpdate()); }

engine::Routine DataList::HeightUpdate() {
    co_await engine::Wait{kLayoutDelay};
    // Fetched after the wait, as the rect may no longer be there.
    if (engine::RectTransform* rect = rectTransform.Get())
        rect->sizeDelta.y = engine::LayoutUtility::GetPreferredHeight(*rect);
}

engine::GameObject* DataList::CreateInstance(const engine::PrefabRef& source, engine::Transform* parent,
                                             bool isActive) {
    if (!source) {
        engine::Log::Error("DataList: no row template");
        return nullptr;
    }
    engine::GameObject& copy = source->Instantiate(parent);
    copy.SetActive(isActive);
    return &copy;
}

} // namespace Ostrell
