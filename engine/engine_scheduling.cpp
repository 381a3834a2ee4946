// Delayed calls and routines.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine/log.h"

namespace engine {

using detail::kDueSlack;

// ---------------------------------------------------------------------------
// Delayed calls

void Engine::Invoke(Behaviour& owner, std::string_view method, float delay, float repeatRate) {
    const MessageTable::Entry* entry = owner.Messages().Find(method);
    if (!entry) {
        Log::Error("Trying to Invoke method: '" + owner.name() + "'." + std::string(method) + " couldn't be called.");
        return;
    }
    // Exactly -1 means a single call. Zero and every other negative rate are refused, because
    // RunDelayedCalls would fire them once instead of repeating.
    if (repeatRate == 0 || (repeatRate < 0 && repeatRate != -1.0f)) {
        Log::Error("InvokeRepeating of " + std::string(method) + " needs a repeat rate above 0");
        return;
    }
    const double due = time_.time + std::max(0.0f, delay);
    delayedCalls_.push_back({&owner, entry, entry->name, due, repeatRate, nextCallOrder_++, false});
    nextDelayedDue_ = std::min(nextDelayedDue_, due);
}

void Engine::CancelInvoke(const Behaviour& owner, std::string_view method) {
    // Calls are only flagged here, not erased: this may run from inside a delayed call, while
    // RunDelayedCalls still holds indices into the vector. An empty method name cancels all calls
    // of the owner.
    for (auto& c : delayedCalls_)
        if (c.owner == &owner && (method.empty() || c.name == method)) c.cancelled = true;
    listsDirty_ = true;
}

bool Engine::IsInvoking(const Behaviour& owner, std::string_view method) const {
    for (const auto& c : delayedCalls_)
        if (!c.cancelled && c.owner == &owner && (method.empty() || c.name == method)) return true;
    return false;
}

// A round fires a call at most once, so catching up takes several. Leaving the slack aside, a call
// due at 1.0 with rate 0.25 fires three times at time 1.6, for 1.0, 1.25 and 1.5, and is then due
// at 1.75. Whatever is still due after 64 rounds waits for the next run, so calls that keep
// scheduling immediate ones cannot hang the frame.
void Engine::RunDelayedCalls() {
    // Due calls fire in order of their due time, then of scheduling; a
    // repeating call that fell behind catches up within the frame.
    constexpr int kMaxRounds = 64;
    for (int round = 0; round < kMaxRounds; ++round) {
        dueScratch_.clear();
        for (std::size_t i = 0; i < delayedCalls_.size(); ++i)
            if (!delayedCalls_[i].cancelled && delayedCalls_[i].due <= time_.time + kDueSlack) dueScratch_.push_back(i);
        if (dueScratch_.empty()) break;
        std::sort(dueScratch_.begin(), dueScratch_.end(), [this](std::size_t a, std::size_t b) {
            const auto& ca = delayedCalls_[a];
            const auto& cb = delayedCalls_[b];
            return ca.due != cb.due ? ca.due < cb.due : ca.order < cb.order;
        });
        for (std::size_t index : dueScratch_) {
            DelayedCall& call = delayedCalls_[index];
            if (call.cancelled) continue; // cancelled by an earlier call this round
            // Adding the rate to the old due time, not to the current time, keeps repeats from
            // drifting. A single call is marked spent before it runs, so IsInvoking no longer
            // counts it from inside its own method.
            if (call.repeatRate > 0) call.due += call.repeatRate;
            else call.cancelled = true, listsDirty_ = true;
            Behaviour* owner = call.owner;
            const MessageTable::Entry* entry = call.entry;
            entry->call(*owner); // may push into delayedCalls_: `call` is not used after this
        }
    }
    nextDelayedDue_ = std::numeric_limits<double>::infinity();
    for (const auto& call : delayedCalls_)
        if (!call.cancelled) nextDelayedDue_ = std::min(nextDelayedDue_, call.due);
}

// ---------------------------------------------------------------------------
// Routines

RoutineHandle Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy_ || owner.dying_) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner.name() + "' is inactive!");
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint32_t id = nextRoutineId_++;
    const std::size_t index = routines_.size();
    // The entry goes in before the first resume and is marked running, so a stop from inside the
    // routine finds it and only sets a flag. The index is kept because routines started in that
    // segment can reallocate the vector.
    routines_.push_back({&owner, h, id, false, true});
    h.resume(); // the first segment runs synchronously
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    // A routine that ends or is stopped in its first segment is freed at once; StopRoutine then
    // finds no live entry for the returned id and does nothing.
    if (h.done() || entry.stopped) {
        h.destroy();
        entry.root = {};
        listsDirty_ = true;
    }
    return {id};
}

void Engine::StopRoutineEntry(RoutineEntry& r) {
    // A routine cannot free its own frame while it runs: it ends when it next suspends.
    if (r.running) {
        r.stopped = true;
        return;
    }
    r.root.destroy();
    r.root = {};
    listsDirty_ = true;
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : routines_)
        if (r.id == handle.id && r.root) StopRoutineEntry(r);
}

void Engine::StopAllRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner && r.root) StopRoutineEntry(r);
}

std::size_t Engine::RunningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : routines_) n += r.root && !r.stopped;
    return n;
}

bool Engine::IsAwake(const WakeCondition& wake) const {
    // A wait with suspendedFrame 8 sleeps while frameCount is 7 and can wake from 8 on, even if
    // its time passed earlier.
    if (time_.frameCount < wake.suspendedFrame) return false; // this frame is number frameCount + 1
    switch (wake.kind) {
    case WakeCondition::Kind::NextFrame: return true;
    case WakeCondition::Kind::ScaledTime: return time_.time + kDueSlack >= wake.until;
    case WakeCondition::Kind::RealTime: return time_.realtimeSinceStartup + kDueSlack >= wake.until;
    case WakeCondition::Kind::Predicate: return !wake.predicate || wake.predicate();
    case WakeCondition::Kind::Child: return false;
    }
    return false;
}

void Engine::RunRoutines() {
    // Routines started during this pass have already run their first segment, so the count is
    // fixed here and they wait for the next pass.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!routines_[i].root || routines_[i].stopped || routines_[i].running) continue;
        Routine::Handle h = routines_[i].root;
        while (h.promise().child) h = h.promise().child;
        if (!IsAwake(h.promise().wake)) continue;
        routines_[i].running = true;
        h.resume();
        // A finished nested routine hands control back to the one awaiting it.
        while (h.done() && h != routines_[i].root && !routines_[i].stopped) {
            // With A awaiting B and B awaiting C, the end of C resumes B, and if B ends too, A
            // resumes in the same pass. The child link is cleared first so that B can await
            // something new.
            Routine::Handle parent = h.promise().parent;
            parent.promise().child = {};
            h = parent;
            h.resume();
        }
        RoutineEntry& entry = routines_[i]; // the vector may have grown meanwhile
        entry.running = false;
        if (entry.root.done() || entry.stopped) {
            entry.root.destroy();
            entry.root = {};
            listsDirty_ = true;
        }
    }
    CompactLists();
}

} // namespace engine
