#pragma once
// The base of the rewards lists' rows and of the list itself: a row is given
// its options by SetData and may be asked to Refresh.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/rect_transform.h"

namespace Ostrell {

struct UIBehaviourOptions {
    int index = 0;      // the row's key in its list
    std::string itemId; // what GetItemId returns
};

class UIBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform; // taken when created; empty without one
    UIBehaviourOptions _options;

    void Awake() override;

    virtual void SetData(const UIBehaviourOptions& options);
    virtual void Refresh() {}

    const UIBehaviourOptions& _GetOptions() const { return _options; }
    const std::string& GetItemId() const { return _options.itemId; }
    // The first T on this object or its ancestors; nullptr when none.
    template <class T>
    T* Up() const {
        return gameObject().GetComponentInParent<T>();
    }
    // The first T on this object or its active descendants; nullptr when none.
    template <class T>
    T* Down() const {
        return gameObject().GetComponentInChildren<T>();
    }
};

} // namespace Ostrell
