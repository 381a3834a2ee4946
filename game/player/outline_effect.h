#pragma once
// The outline highlight of an item: one on/off switch per object.

#include "engine/component.h"

namespace Corvane {

class OutlineEffect final : public engine::Behaviour {
public:
    void Enable() { outlined_ = true; }
    void Disable() { outlined_ = false; }
    bool IsOutlined() const { return outlined_; }

private:
    bool outlined_ = false;
};

} // namespace Corvane
