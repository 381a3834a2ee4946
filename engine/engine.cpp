#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/render/render_settings.h"
#include "engine/ui/event_system.h"
#include "engine/store.h"

namespace engine {
namespace {

Engine* current = nullptr;

// Frame times are sums of float steps and end a few nanoseconds short of a
// float delay added once (five 0.02 s frames stop short of 0.1 s): a due time
// this close counts as reached.
constexpr double kDueSlack = 1e-5;

void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}

template <class List>
void Unlist(List& list, Behaviour* b) {
    std::erase(list, b);
}

} // namespace

Engine::Engine(std::unique_ptr<Store> store) : store_(std::move(store)) {
    if (!store_) store_ = std::make_unique<Store>();
    activeScene_ = std::make_unique<Scene>(*this, "", -1);
    persistentScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    assetScene_ = std::make_unique<Scene>(*this, "Assets", -1);
    EventSystem::Reset(); // no press carries over from a previous engine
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
    if (store_->HasUnsavedChanges() && !store_->Save()) Log::Error("The store could not be saved at shutdown");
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
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    // 1. What went down or up since the last frame.
    input_.Latch();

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
        if (fixedStepHook) fixedStepHook(time_.fixedDeltaTime);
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
    if (!onGUIs_.empty()) RunPhase(onGUIs_, &Behaviour::OnGUI);

    // 6. Destroys, a pending scene load, then audio and animation time.
    EndOfFrame(time_.deltaTime, dt);
    ++time_.frameCount;
    inFrame_ = false;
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
// Lifecycle

void Engine::Register(Component& component, PhaseMask phases) {
    component.creationOrder_ = nextCreationOrder_++;
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    b->phases_ = phases;
    if (phases & kPhaseFixedUpdate) fixedUpdates_.push_back(b);
    if (phases & kPhaseUpdate) updates_.push_back(b);
    if (phases & kPhaseLateUpdate) lateUpdates_.push_back(b);
    if (phases & kPhaseOnGUI) onGUIs_.push_back(b);
    if (phases & kPhaseAdvance) advancers_.push_back(b);
    if (phases & kPhaseFocus) focusListeners_.push_back(b);

    if (buildDepth_ > 0) {
        b->awaitingBuild_ = true;
        awaitingBuild_.push_back(b);
        return;
    }
    GameObject& go = component.gameObject();
    if (!go.activeInHierarchy_) return;
    FireAwake(*b);
    if (b->enabled_ && go.activeInHierarchy_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        b->OnEnable();
        if (!b->started_ && !b->pendingStart_) {
            b->pendingStart_ = true;
            pendingStarts_.push_back(b);
        }
    }
}

std::size_t Engine::PhaseListSize(PhaseBit phase) const {
    switch (phase) {
    case kPhaseFixedUpdate: return fixedUpdates_.size();
    case kPhaseUpdate: return updates_.size();
    case kPhaseLateUpdate: return lateUpdates_.size();
    case kPhaseOnGUI: return onGUIs_.size();
    case kPhaseAdvance: return advancers_.size();
    case kPhaseFocus: return focusListeners_.size();
    }
    return 0;
}

void Engine::FireAwake(Behaviour& b) {
    if (b.awakened_) return;
    b.awakened_ = true;
    b.Awake();
}

void Engine::Build(const std::function<void()>& f) {
    ++buildDepth_;
    f();
    if (--buildDepth_ > 0) return;
    std::vector<Behaviour*> built;
    built.swap(awaitingBuild_);
    for (Behaviour* b : built) b->awaitingBuild_ = false;
    for (Behaviour* b : built) {
        if (b->dying_) continue;
        GameObject& go = b->gameObject();
        if (!go.activeInHierarchy_) continue;
        FireAwake(*b);
        if (b->enabled_ && go.activeInHierarchy_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            b->OnEnable();
            if (!b->started_ && !b->pendingStart_) {
                b->pendingStart_ = true;
                pendingStarts_.push_back(b);
            }
        }
    }
}

void Engine::OnEnabledChanged(Behaviour& b) {
    if (!b.awakened_ || b.awaitingBuild_) return;
    if (b.enabled_ && b.gameObject().activeInHierarchy_ && !b.enableCalled_) {
        b.enableCalled_ = true;
        b.OnEnable();
        if (!b.started_ && !b.pendingStart_) {
            b.pendingStart_ = true;
            pendingStarts_.push_back(&b);
        }
    } else if (!b.enabled_ && b.enableCalled_) {
        b.enableCalled_ = false;
        b.OnDisable();
    }
}

void Engine::OnHierarchyChanged(GameObject& root, bool wasActive) {
    const Transform* parent = root.transform().parent();
    const bool now = root.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == wasActive) return;
    if (now) ActivateTree(root);
    else DeactivateTree(root);
}

void Engine::OnReparented(GameObject& object, bool wasActive) {
    const Transform* parent = object.transform().parent();
    if (parent && &parent->gameObject().scene() != &object.scene()) MoveToScene(object, parent->gameObject().scene());
    // Taken out of a tree queued for destruction: only what was destroyed itself still goes.
    if (object.destroyQueued_ && !object.freeing_ && !(parent && parent->gameObject().destroyQueued_)) Unqueue(object);
    OnHierarchyChanged(object, wasActive);
}

void Engine::Unqueue(GameObject& object) {
    auto destroyedItself = [this](const Object& o) {
        return std::ranges::find(destroyQueue_, o.Id()) != destroyQueue_.end();
    };
    if (destroyedItself(object)) return;
    object.destroyQueued_ = false;
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !destroyedItself(*b)) b->destroyQueued_ = false;
    for (Transform* child : object.transform().children()) Unqueue(child->gameObject());
}

void Engine::ActivateTree(GameObject& object) {
    object.activeInHierarchy_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (!b || b->awaitingBuild_ || b->dying_) continue;
        FireAwake(*b);
        if (!object.activeInHierarchy_) return; // an Awake switched it off again
        if (b->enabled_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            b->OnEnable();
            if (!b->started_ && !b->pendingStart_) {
                b->pendingStart_ = true;
                pendingStarts_.push_back(b);
            }
            if (!object.activeInHierarchy_) return;
        }
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.activeSelf_ && !child.activeInHierarchy_) ActivateTree(child);
    }
}

void Engine::DeactivateTree(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (!b) continue;
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            b->OnDisable();
        }
        StopAllRoutines(*b);
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.activeInHierarchy_) DeactivateTree(child);
    }
}

// ---------------------------------------------------------------------------
// Objects

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    return activeScene_->CreateObject(std::move(name), parent);
}

GameObject* Engine::FindActive(std::string_view name) const {
    if (auto* o = activeScene_->FindActive(name)) return o;
    return persistentScene_->FindActive(name);
}

void Engine::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        timedDestroys_.push_back({object.Id(), time_.time + delay});
        return;
    }
    if (object.destroyQueued_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        o->destroyQueued_ = true;
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->destroyQueued_ = true;
    }
    destroyQueue_.push_back(object.Id());
}

void Engine::Destroy(Component& component, float delay) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Can't destroy the Transform of '" + component.name() + "'; destroy the object instead");
        return;
    }
    if (delay > 0) {
        timedDestroys_.push_back({component.Id(), time_.time + delay});
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->destroyQueued_) return;
        b->destroyQueued_ = true;
    }
    destroyQueue_.push_back(component.Id());
}

void Engine::FlushDestroyQueue() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        std::vector<GameObject*> roots;
        std::vector<Component*> components;
        for (ObjectId id : destroyBatch_) {
            Object* o = Object::Resolve(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) roots.push_back(go);
            // Plain components carry no queued flag, so one may be listed twice.
            else if (auto* c = dynamic_cast<Component*>(o); c && std::ranges::find(components, c) == components.end())
                components.push_back(c);
        }
        destroyBatch_.clear();
        // A component whose object dies anyway goes with the object.
        std::erase_if(components, [&](Component* c) {
            for (GameObject* r : roots)
                if (c->gameObject().transform().IsChildOf(r->transform())) return true;
            return false;
        });
        // A root inside another destroyed tree goes with that tree.
        std::erase_if(roots, [&](GameObject* g) {
            for (GameObject* r : roots)
                if (r != g && g->transform().IsChildOf(r->transform())) return true;
            return false;
        });
        DestroyNow(roots, components);
    }
}

void Engine::DestroyNow(std::vector<GameObject*>& roots, std::vector<Component*>& components) {
    std::vector<GameObject*> objects;
    for (GameObject* r : roots) CollectTree(*r, objects);
    for (GameObject* o : objects) o->freeing_ = true;

    // Callbacks first, while everything is still readable.
    for (GameObject* r : roots)
        if (r->activeInHierarchy_) DeactivateTree(*r);
    for (GameObject* o : objects) {
        o->destroyQueued_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
                b->destroyQueued_ = true;
                if (b->awakened_ && !b->dying_) {
                    b->dying_ = true;
                    b->OnDestroy();
                }
                b->dying_ = true;
            }
    }
    for (Component* c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->enableCalled_) {
                b->enableCalled_ = false;
                b->OnDisable();
            }
            StopAllRoutines(*b);
            if (b->awakened_ && !b->dying_) {
                b->dying_ = true;
                b->OnDestroy();
            }
            b->dying_ = true;
        }

    // Then drop every schedule and list entry of the dying behaviours.
    for (GameObject* o : objects)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Forget(*b);
    for (Component* c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c)) Forget(*b);
    CompactLists();

    // Free. Components first, then whole trees, detached from surviving parents.
    for (Component* c : components) {
        auto& list = c->gameObject().components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* r : roots) {
        if (Transform* p = r->transform().parent()) {
            std::erase(p->children_, &r->transform());
            r->transform().parent_ = nullptr;
        }
    }
    for (Scene* scene : {activeScene_.get(), persistentScene_.get(), assetScene_.get()}) {
        std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& o) { return o->freeing_; });
    }
}

void Engine::Forget(Behaviour& b) {
    b.dying_ = true;
    for (auto& call : delayedCalls_)
        if (call.owner == &b) call.cancelled = true;
    StopAllRoutines(b);
    for (auto& r : routines_)
        if (r.owner == &b) r.owner = nullptr;
    for (auto& l : sceneListeners_)
        if (l.owner == &b) l.owner = nullptr;
    listsDirty_ = true;
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto dying = [](const Behaviour* b) { return b->dying_; };
    for (auto* list : {&pendingStarts_, &fixedUpdates_, &updates_, &lateUpdates_, &onGUIs_, &advancers_,
                       &focusListeners_, &awaitingBuild_})
        std::erase_if(*list, dying);
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.cancelled; });
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.root; });
    std::erase_if(sceneListeners_, [](const SceneListener& l) { return l.owner == nullptr; });
}

void Engine::MoveToScene(GameObject& root, Scene& to) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        Scene& from = *o->scene_;
        if (&from == &to) continue;
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        if (it == from.objects_.end()) continue;
        to.objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = &to;
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.name + "' has a parent");
        return;
    }
    MoveToScene(object, *persistentScene_);
}

// ---------------------------------------------------------------------------
// Scenes

void Engine::LoadScene(std::string_view name) {
    if (!registry_.Find(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the registry");
        return;
    }
    pendingScene_ = std::string(name);
    pendingSceneIndex_ = -1;
}

void Engine::LoadScene(int buildIndex) {
    if (!registry_.Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the registry");
        return;
    }
    pendingScene_.clear();
    pendingSceneIndex_ = buildIndex;
}

void Engine::LoadSceneNow(std::string_view name) {
    if (inFrame_) { // freeing objects now would pull them out from under the running phase
        Log::Warning("LoadSceneNow during a frame: '" + std::string(name) + "' loads at the end of the frame");
        LoadScene(name);
        return;
    }
    const SceneRegistry::Entry* entry = registry_.Find(name);
    if (!entry) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the registry");
        return;
    }
    BuildScene(*entry);
}

void Engine::ApplyPendingSceneLoad() {
    if (!HasPendingSceneLoad()) return;
    const SceneRegistry::Entry* entry =
        pendingSceneIndex_ >= 0 ? registry_.Find(pendingSceneIndex_) : registry_.Find(pendingScene_);
    pendingScene_.clear();
    pendingSceneIndex_ = -1;
    if (entry) BuildScene(*entry);
}

void Engine::BuildScene(const SceneRegistry::Entry& entry) {
    FlushDestroyQueue();
    // Until empty: an OnDestroy may create objects in the scene going away.
    while (!activeScene_->objects_.empty()) {
        std::vector<GameObject*> roots;
        for (const auto& o : activeScene_->objects_)
            if (!o->transform().parent()) roots.push_back(o.get());
        std::vector<Component*> none;
        DestroyNow(roots, none);
        FlushDestroyQueue(); // whatever the OnDestroys queued
    }
    RenderSettings::Reset(); // fog and sky belong to the scene
    activeScene_ = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
    Scene& scene = *activeScene_;
    Build([&] { entry.builder(scene); });
    for (std::size_t i = 0; i < sceneListeners_.size(); ++i) {
        if (!sceneListeners_[i].owner) continue;
        auto listener = sceneListeners_[i].listener; // the call may add listeners
        listener(scene);
    }
}

void Engine::AddSceneLoadedListener(Behaviour& owner, std::function<void(const Scene&)> listener) {
    sceneListeners_.push_back({&owner, std::move(listener)});
}

void Engine::RemoveSceneLoadedListener(Behaviour& owner) {
    for (auto& l : sceneListeners_)
        if (l.owner == &owner) l.owner = nullptr;
    listsDirty_ = true;
}

// ---------------------------------------------------------------------------
// Application

void Engine::SetFocus(bool focus) {
    if (hasFocus_ == focus) return;
    hasFocus_ = focus;
    if (!focus && store_->HasUnsavedChanges() && !store_->Save())
        Log::Error("The store could not be saved on focus loss");
    const std::size_t n = focusListeners_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (focusListeners_[i]->enableCalled_) focusListeners_[i]->OnApplicationFocus(focus);
}

void Engine::Post(std::function<void()> task) {
    std::lock_guard lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(task));
    posted_.store(true, std::memory_order_release);
}

// ---------------------------------------------------------------------------
// Delayed calls

void Engine::Invoke(Behaviour& owner, std::string_view method, float delay, float repeatRate) {
    const MessageTable::Entry* entry = owner.Messages().Find(method);
    if (!entry) {
        Log::Error("Trying to Invoke method: '" + owner.name() + "'." + std::string(method) + " couldn't be called.");
        return;
    }
    if (repeatRate == 0 || (repeatRate < 0 && repeatRate != -1.0f)) {
        Log::Error("InvokeRepeating of " + std::string(method) + " needs a repeat rate above 0");
        return;
    }
    const double due = time_.time + std::max(0.0f, delay);
    delayedCalls_.push_back({&owner, entry, entry->name, due, repeatRate, nextCallOrder_++, false});
    nextDelayedDue_ = std::min(nextDelayedDue_, due);
}

void Engine::CancelInvoke(const Behaviour& owner, std::string_view method) {
    for (auto& c : delayedCalls_)
        if (c.owner == &owner && (method.empty() || c.name == method)) c.cancelled = true;
    listsDirty_ = true;
}

bool Engine::IsInvoking(const Behaviour& owner, std::string_view method) const {
    for (const auto& c : delayedCalls_)
        if (!c.cancelled && c.owner == &owner && (method.empty() || c.name == method)) return true;
    return false;
}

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
    routines_.push_back({&owner, h, id, false, true});
    h.resume(); // the first segment runs synchronously
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (h.done() || entry.stopped) {
        h.destroy();
        entry.root = {};
        listsDirty_ = true;
    }
    return {id};
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : routines_) {
        if (r.id != handle.id || !r.root) continue;
        if (r.running) {
            r.stopped = true;
        } else {
            r.root.destroy();
            r.root = {};
            listsDirty_ = true;
        }
    }
}

void Engine::StopAllRoutines(const Behaviour& owner) {
    for (auto& r : routines_) {
        if (r.owner != &owner || !r.root) continue;
        if (r.running) {
            r.stopped = true;
        } else {
            r.root.destroy();
            r.root = {};
            listsDirty_ = true;
        }
    }
}

std::size_t Engine::RunningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : routines_) n += r.root && !r.stopped;
    return n;
}

bool Engine::IsAwake(const WakeCondition& wake) const {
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
