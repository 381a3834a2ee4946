#pragma once
// A note lying in the world. Reading it hides it and has the HUD show its text
// full screen; closing the reader removes the note for good.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/renderer.h"

namespace Corvane {

class NoteScript final : public engine::Behaviour {
public:
    std::string noteText;
    bool isReading = false;
    engine::Ref<engine::MeshRenderer> meshRenderer; // the note's body in the world

    // Reading twice has no effect.
    void Read();
    // Called by the HUD when it closes the reader.
    void Unread();
};

} // namespace Corvane
