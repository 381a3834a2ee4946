#pragma once
// The highlight of the item under the crosshair: its renderers glow in
// endColor and its outline shows. Each renderer of the item and of its active
// children gets its own copy of its main material when the component is
// created, so the glow never leaks to other objects sharing that material;
// renderers added later are not highlighted.

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Corvane {

class OutlineEffect final : public engine::Behaviour {
public:
    glm::vec4 endColor = {0, 0, 0, 1};

    void Enable();
    void Disable();
    // The outline's on/off switch, as a person would see it.
    bool IsOutlined() const { return outlined_; }

    void Awake() override;

private:
    std::vector<engine::MaterialRef> materials_; // one per renderer, its own copy
    std::vector<engine::Ref<engine::Renderer>> renderers_;
    bool outlined_ = false;

    void SetEmission(glm::vec4 color);
    void SetOutline(bool on);
};

} // namespace Corvane
