#include "engine/render/particle_system.h"

#include "engine/time.h"

namespace engine {

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    playTime_ = Time::time();
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    playing_ = false;
    stopTime_ = Time::time();
}

void ParticleSystem::Clear() { clearTime_ = Time::time(); }

} // namespace engine
