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

// Freed frames by size, in steps of kFrameStep up to kPooledFrames steps;
// larger ones go to the heap and back. Under AddressSanitizer every frame
// goes back, so that a frame used after its end is still caught.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kPooledFrames = 32;
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[kPooledFrames] = {};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif

std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t steps = FrameClass(size);
    if (!kPoolFrames || steps >= kPooledFrames) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[steps]) {
        freeFrames[steps] = frame->next;
        return frame;
    }
    return ::operator new(steps * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t steps = FrameClass(size);
    if (!kPoolFrames || steps >= kPooledFrames) {
        ::operator delete(frame);
        return;
    }
    auto* freed = static_cast<FreeFrame*>(frame);
    freed->next = freeFrames[steps];
    freeFrames[steps] = freed;
}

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
