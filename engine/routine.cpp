#include "engine/routine.h"

#include "engine/engine.h"

namespace engine {
namespace {

// Counts the frame in progress: a routine suspended between two frames (at a
// scene build, from a test) must resume in the very next one.
std::uint64_t FramesBegun() {
    Engine& engine = Engine::Current();
    return engine.time().frameCount + (engine.inFrame() ? 1 : 0);
}

} // namespace

bool Routine::ChildAwaiter::await_suspend(Handle parentHandle) {
    child.promise().parent = parentHandle;
    parentHandle.promise().child = child;
    child.resume(); // its first segment runs at once, like a started routine
    if (child.done()) {
        parentHandle.promise().child = {};
        return false;
    }
    parentHandle.promise().wake = {WakeCondition::Kind::Child, 0, {}, FramesBegun()};
    return true;
}

void Wait::await_suspend(Routine::Handle h) const {
    const auto& t = Engine::Current().time();
    h.promise().wake = {WakeCondition::Kind::ScaledTime, t.time + seconds, {}, FramesBegun()};
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    const auto& t = Engine::Current().time();
    h.promise().wake = {WakeCondition::Kind::RealTime, t.realtimeSinceStartup + seconds, {}, FramesBegun()};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wake = {WakeCondition::Kind::NextFrame, 0, {}, FramesBegun()};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wake = {WakeCondition::Kind::Predicate, 0, std::move(predicate), FramesBegun()};
}

} // namespace engine
