#pragma once
// A board on a wall that takes posters: a poster put onto it replaces the
// board's second material by the poster's picture, and the board remembers
// the picture in the store to show it again at the next start.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

class ChangeMaterialsPoster final : public engine::Behaviour {
public:
    engine::MaterialRef defaultMaterial; // slot 1 as it was when the board was created (slot 0 with one material)
    engine::Ref<engine::Renderer> objRenderer;
    static inline engine::Ref<ChangeMaterialsPoster> Instance; // the first board created

    void ApplyPosterTexture(const engine::TextureRef& texture);
    void RestorePosterIfPlaced();
    void RevertToDefault();

    // B + "_PosterPlaced" and that key + "_Texture", B being the board's name.
    static std::string PlacedKey(const std::string& boardName);
    static std::string TextureKey(const std::string& boardName);

    void Awake() override;
};
