#pragma once
// A surface the player can repaint: it puts new main textures on chosen
// material slots of its mesh and keeps a stored mark ("<id>textureChanged"),
// so it shows the new paint again at every later start until the mark is
// cleared.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

class ChangeMaterials final : public engine::Behaviour {
public:
    int id = 0;
    std::vector<int> materialIndexes;        // slots of the renderer to change
    std::vector<engine::TextureRef> Textures; // the new main texture of each slot, by position
    engine::Ref<engine::MeshRenderer> meshRenderer; // taken before the first frame
    // The first surface created; a later one takes over only once it is gone.
    static inline engine::Ref<ChangeMaterials> Instance;

    // Applies the textures (each bad position is warned about and skipped)
    // and stores the mark, with or without a renderer.
    void ChangeTexture();
    void SetPlayerpref();  // the mark, as 1
    void SetPlayerpref1(); // the mark, as 0
    int GetPlayerPref() const;

    // Clears the mark of every surface of the scene, the first one created
    // among them, so a restarted task list finds every building unpainted.
    static void ClearPaintMarks();

    // "<id>textureChanged"
    static std::string MarkKey(int surfaceId);

    void Awake() override;
    void Start() override;
};

