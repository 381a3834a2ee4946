#include "engine/render/particle_system.h"

#include <algorithm>
#include <limits>

#include "engine/time.h"

namespace engine {

double ParticleSystem::EmissionEnd() const {
    if (!played_) return stopTime_;
    if (loop) return std::numeric_limits<double>::infinity();
    return playTime_ + std::max(duration, 0.0f);
}

bool ParticleSystem::isPlaying() const { return Time::time() < EmissionEnd(); }

bool ParticleSystem::IsAlive() const {
    if (isPlaying()) return true;
    // The last particle left at the end of the emission; a clear since took it.
    const double end = EmissionEnd();
    return end > playTime_ && clearTime_ < end && Time::time() < end + startLifetime;
}

void ParticleSystem::Play() {
    if (isPlaying()) return;
    played_ = true;
    playTime_ = Time::time();
}

void ParticleSystem::Stop() {
    if (!isPlaying()) return;
    // A play that ran out stopped at its end; what was out finishes from there.
    stopTime_ = std::min(Time::time(), EmissionEnd());
    played_ = false;
}

void ParticleSystem::Clear() { clearTime_ = Time::time(); }

} // namespace engine
