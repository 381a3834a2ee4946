#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

#include "engine/engine_internal.h"
#include "engine/log.h"
#include "engine/navigation/nav_mesh_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/render/render_settings.h"
#include "engine/store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_tree.h"

// The engine is spread over one file per concern: this one holds construction
// and the frame; engine_lifecycle.cpp, engine_scenes.cpp and
// engine_scheduling.cpp the rest.

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

using detail::kDueSlack;

Engine::Engine(std::unique_ptr<Store> store) : store_(std::move(store)), ui_(std::make_unique<UiTree>()) {
    if (!store_) store_ = std::make_unique<Store>();
    activeScene_ = std::make_unique<Scene>(*this, "", -1);
    persistentScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    assetScene_ = std::make_unique<Scene>(*this, "Assets", -1);
    EventSystem::Reset(); // no press carries over from a previous engine
    GUI::Reset();         // nor anything it drew over its screen
    current = this;
}

Engine::~Engine() {
    // Everything gets OnDisable/OnDestroy, as when the application quits.
    std::vector<GameObject*> roots;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get(), assetScene_.get()})
        for (const auto& o : scene->objects_)
            if (!o->transform().parent()) roots.push_back(o.get());
    std::vector<Component*> none;
    DestroyNow(roots, none);
    for (auto& r : routines_)
        if (r.root) r.root.destroy();
    routines_.clear();
    // Waits for the store's writer too: a quit leaves everything on disk.
    if (!store_->IsReadOnly() && !store_->Flush()) Log::Error("The store could not be saved at shutdown");
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

// ---------------------------------------------------------------------------
// The frame

void Engine::Step(float dt) {
    if (dt < 0) dt = 0;
    current = this;
    inFrame_ = true;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    time_.deltaTime = time_.Held() ? 0 : std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    // 1. What went down or up since the last frame.
    input_.Latch(hasFocus_);

    // 2. Fixed steps on scaled time. Start comes before a component's first
    //    FixedUpdate as well as before its first Update.
    if (!pendingStarts_.empty()) RunPendingStarts();
    int steps = 0;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
        if (steps == time_.maxFixedStepsPerFrame) { // drop the backlog rather than spiral
            time_.fixedTime = time_.time;
            break;
        }
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        if (!fixedUpdates_.empty()) RunPhase(fixedUpdates_, &Behaviour::FixedUpdate);
        if (physics && stepPhysics) physics->FixedStep(time_.fixedDeltaTime);
        if (physics2d) physics2d->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        ++steps;
    }

    // 3. Starts of components enabled since, then Update.
    if (!pendingStarts_.empty()) RunPendingStarts();
    if (!updates_.empty()) RunPhase(updates_, &Behaviour::Update);

    // 4. Results posted by services, delayed calls, routines.
    if (posted_.exchange(false, std::memory_order_acquire)) {
        {
            std::lock_guard lock(mainThreadMutex_);
            mainThreadScratch_.swap(mainThreadQueue_);
        }
        for (auto& task : mainThreadScratch_) task();
        mainThreadScratch_.clear();
    }
    if (time_.time + kDueSlack >= nextDelayedDue_) RunDelayedCalls();
    if (!routines_.empty()) RunRoutines();

    // 5.
    if (!lateUpdates_.empty()) RunPhase(lateUpdates_, &Behaviour::LateUpdate);
    // One repaint event per frame; it starts a fresh record of what is drawn.
    GUI::BeginEvent(GuiEventType::Repaint);
    if (!onGUIs_.empty()) RunPhase(onGUIs_, &Behaviour::OnGUI);
    GUI::EndEvent();

    // 6. Destroys, a pending scene load, then audio and animation time.
    EndOfFrame(time_.deltaTime, dt);
    ++time_.frameCount;
    inFrame_ = false;
    // 7. Where the UI stands now: what the frame shows and the next frame's pointer hits.
    ui_->Resolve(*this);
}

void Engine::RunPendingStarts() {
    // Index loop: a Start may enable further components.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i];
        b->pendingStart_ = false;
        if (b->started_ || b->destroyQueued_ || !b->enableCalled_) continue;
        b->started_ = true;
        b->Start();
    }
    pendingStarts_.clear();
}

void Engine::RunPhase(std::vector<Behaviour*>& list, void (Behaviour::*phase)()) {
    // Components added during the phase wait for the next frame; nothing is
    // freed before the end of the frame, so the pointers stay valid.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b->started_ && b->enableCalled_) (b->*phase)();
    }
}

void Engine::EndOfFrame(float scaledDt, float unscaledDt) {
    if (!timedDestroys_.empty()) RunTimedDestroys();
    if (!destroyQueue_.empty()) FlushDestroyQueue();
    if (HasPendingSceneLoad()) ApplyPendingSceneLoad();
    CompactLists();

    const std::size_t n = advancers_.size();
    for (std::size_t i = 0; i < n; ++i) advancers_[i]->AdvanceTime(scaledDt, unscaledDt);
}

void Engine::RunTimedDestroys() {
    for (auto& t : timedDestroys_) {
        if (t.due > time_.time + kDueSlack) continue;
        if (Object* o = Object::Resolve(t.target)) {
            if (auto* go = dynamic_cast<GameObject*>(o)) Destroy(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) Destroy(*c);
        }
        t.target = {};
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.target.generation == 0; });
}

// ---------------------------------------------------------------------------
// Application

void Engine::SetFocus(bool focus) {
    if (hasFocus_ == focus) return;
    hasFocus_ = focus;
    if (!focus && !store_->IsReadOnly() && !store_->Flush()) Log::Error("The store could not be saved on focus loss");
    const std::size_t n = focusListeners_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (focusListeners_[i]->enableCalled_) focusListeners_[i]->OnApplicationFocus(focus);
}

void Engine::Post(std::function<void()> task) {
    std::lock_guard lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(task));
    posted_.store(true, std::memory_order_release);
}

} // namespace engine
