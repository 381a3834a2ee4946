#pragma once
// Changes the sky when the cut-scene asks for it.

#include "engine/component.h"
#include "engine/render/material.h"

class Custscene final : public engine::Behaviour {
public:
    engine::MaterialRef newSkybox; // optional

    // Makes newSkybox the sky and recomputes the environment lighting from it.
    void Skybox();
};
