#pragma once
// The record of a piece of equipment: on each kind the shop offers and on each
// placed copy, where it also holds that copy's wear and its slot in the
// built-object store. Only the health of placed copies is stored.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/core/enums.h"

namespace Corvane {

class PhysicalEquipmentDetails final : public engine::Behaviour {
public:
    // A copy standing in the world without a slot of its own (its store was full).
    static constexpr int kNoSlot = -1;
    int equipmentIndex = 0; // slot of this placed copy in the built-object store; 0 on a template
    int Health = 100;
    int TotalHealth = 100;
    std::string Name; // the kind; the stem of its stored keys, matched by exact equality
    engine::Ref<engine::ParticleSystem> FaultParticle; // optional; plays while the copy is broken
    int Consumption = 4;                               // wear per use
    EquipmentType equipmentType = EquipmentType::Decoration;
    int Price = 0;
    int RepairingPrice = 0; // money for one repair by the player
    int RequiredExperience = 0;
    engine::SpriteRef ImageSprite;
    engine::TextureRef PosterTexture; // posters only
    std::string PosterTexturePath;    // scene value nothing reads
    int CurrentInStorage = 0;         // scene value nothing reads: the stock lives on the shop row

    // Health back to its total, stored and saved at once (the caller relies on
    // it), a build puff at the copy and the fault effect stopped.
    void Fix();
    // One use's wear; health may fall below 0, and the use that breaks the
    // copy starts its fault effect.
    void UseTheEquipment();
    // The stored health of this slot, and the fault effect of a broken copy.
    void LoadProfile();
    // Name, slot and "_Health", joined without separators.
    std::string HealthKey() const;

private:
    void StoreHealth() const; // saved at once
};

} // namespace Corvane
