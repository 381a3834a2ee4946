#pragma once
// What draws an object. A renderer holds one material per slot. The slots
// start as the shared materials the scene gave it; the first read of
// materials() replaces each shared slot by a copy of the renderer's own, so
// changing it leaves the shared material and every other renderer alone. From
// then on sharedMaterials holds those copies too, and later reads reuse them.

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    // Empty slots stay empty.
    std::vector<MaterialRef> sharedMaterials;

    // The first slot, or empty.
    MaterialRef sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    // Every slot as this renderer's own copy, named "<name> (Instance)"; a
    // material assigned later is copied at the next read.
    const std::vector<MaterialRef>& materials();
    // The first slot as this renderer's own copy, or empty; the other slots
    // are left as they are.
    MaterialRef material();

    // Drawn with a line of outlineColor around what it shows.
    bool outlined = false;
    glm::vec4 outlineColor = {1, 1, 1, 1};

    // Drawn: enabled on an active object.
    bool IsVisible() const { return IsActiveAndEnabled(); }

protected:
    Renderer() = default;

private:
    // Replaces a shared slot by a copy of the renderer's own.
    void MakeOwn(MaterialRef& slot);

    // Every copy this renderer made, held so that it is still known as its
    // own when a slot is given it back after holding something else.
    std::vector<MaterialRef> ownCopies_;
};

// A renderer for a mesh; the mesh itself is not modelled.
class MeshRenderer final : public Renderer {};

} // namespace engine
