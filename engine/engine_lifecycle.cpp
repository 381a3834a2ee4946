// Lifecycle callbacks, activation and the end-of-frame destroy.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine/log.h"

namespace engine {

using detail::CollectTree;

// ---------------------------------------------------------------------------
// Lifecycle

void Engine::AddToPhaseLists(Behaviour& b, PhaseMask phases) {
    // Listed whether enabled or not: RunPhase checks started_ and enableCalled_ on each pass, so
    // switching a behaviour on or off leaves these lists alone. The order of adding is the order
    // of running.
    if (phases & kPhaseFixedUpdate) fixedUpdates_.push_back(&b);
    if (phases & kPhaseUpdate) updates_.push_back(&b);
    if (phases & kPhaseLateUpdate) lateUpdates_.push_back(&b);
    if (phases & kPhaseOnGUI) onGUIs_.push_back(&b);
    if (phases & kPhaseAdvance) advancers_.push_back(&b);
    if (phases & kPhaseFocus) focusListeners_.push_back(&b);
}

// Gives the component its place in creation order and, for a behaviour, either wakes it at once,
// leaves it to the end of the running Build, or, on an inactive object, leaves it to ActivateTree.
void Engine::Register(Component& component, PhaseMask phases) {
    component.creationOrder_ = nextCreationOrder_++;
    ShapeChanged();
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    b->phases_ = phases;
    b->physicsMessages_ = phases & (kPhaseTriggerMessages | kPhaseCollisionMessages);
    // A prefab's reference copy never wakes and never runs: the frame need not pass it by.
    const bool runs = &component.gameObject().scene() != assetScene_.get();
    if (runs) AddToPhaseLists(*b, phases);

    if (buildDepth_ > 0) {
        // While this mark is set, ActivateTree and OnEnabledChanged pass the behaviour by, so
        // nothing wakes it before Build does.
        b->awaitingBuild_ = true;
        awaitingBuild_.push_back(b);
        return;
    }
    GameObject& go = component.gameObject();
    if (!go.activeInHierarchy_) return;
    FireAwake(*b);
    // Looked at afresh because Awake may have disabled the behaviour, switched its object off, or
    // already caused OnEnable through OnEnabledChanged.
    if (b->enabled_ && go.activeInHierarchy_ && !b->enableCalled_) FireEnable(*b);
}

std::size_t Engine::PhaseListSize(PhaseBit phase) const {
    switch (phase) {
    case kPhaseFixedUpdate: return fixedUpdates_.size();
    case kPhaseUpdate: return updates_.size();
    case kPhaseLateUpdate: return lateUpdates_.size();
    case kPhaseOnGUI: return onGUIs_.size();
    case kPhaseAdvance: return advancers_.size();
    case kPhaseFocus: return focusListeners_.size();
    case kPhaseTriggerMessages:
    case kPhaseCollisionMessages: return 0; // sent to the objects involved, not from a list
    }
    return 0;
}

// OnEnable, and a Start before the next Update for a behaviour not started yet.
void Engine::FireEnable(Behaviour& b) {
    // Set before the callback, so that a behaviour disabling itself inside OnEnable still gets its
    // OnDisable. It is queued for Start even then; RunPendingStarts skips it and clears
    // pendingStart_, and the next enable queues it again.
    b.enableCalled_ = true;
    b.OnEnable();
    if (!b.started_ && !b.pendingStart_) {
        b.pendingStart_ = true;
        pendingStarts_.push_back(&b);
    }
}

void Engine::FireAwake(Behaviour& b) {
    // Awake runs once in a behaviour's life. The flag goes up before the call, so activation from
    // inside Awake can't run it a second time.
    if (b.awakened_) return;
    b.awakened_ = true;
    b.Awake();
}

// Builds nest: an inner one only lowers the depth, and the outermost one wakes everything
// collected.
void Engine::Build(const std::function<void()>& f) {
    ++buildDepth_;
    f();
    if (--buildDepth_ > 0) return;
    std::vector<Behaviour*> built;
    // The list is taken over first, since an Awake below may start a Build of its own, which then
    // fills and empties a fresh list.
    built.swap(awaitingBuild_);
    // All marks are cleared before the first callback, so an Awake that activates or enables a
    // later behaviour of this batch takes effect immediately. The checks in the second loop keep
    // that one from being woken twice.
    for (Behaviour* b : built) b->awaitingBuild_ = false;
    for (Behaviour* b : built) {
        if (b->dying_) continue;
        GameObject& go = b->gameObject();
        if (!go.activeInHierarchy_) continue;
        FireAwake(*b);
        if (b->enabled_ && go.activeInHierarchy_ && !b->enableCalled_) FireEnable(*b);
    }
}

void Engine::OnEnabledChanged(Behaviour& b) {
    // Before Awake only enabled_ changes; whoever wakes the behaviour reads it afterwards.
    if (!b.awakened_ || b.awaitingBuild_) return;
    if (b.enabled_ && b.gameObject().activeInHierarchy_ && !b.enableCalled_) {
        FireEnable(b);
    } else if (!b.enabled_ && b.enableCalled_) {
        // Cleared first, so that enabling again from inside OnDisable fires a new OnEnable.
        b.enableCalled_ = false;
        b.OnDisable();
    }
}

void Engine::OnHierarchyChanged(GameObject& root, bool wasActive) {
    ++structureVersion_; // and the shape, when reparented (OnReparented)
    const Transform* parent = root.transform().parent();
    // An object is active only if it and its whole chain of parents are switched on. Switching on
    // a child under an inactive parent gives false before and after, so no callback fires.
    const bool now = root.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == wasActive) return;
    if (now) ActivateTree(root);
    else DeactivateTree(root);
}

void Engine::OnReparented(GameObject& object, bool wasActive) {
    const Transform* parent = object.transform().parent();
    // An object lives in its parent's scene. One detached to the root stays in the scene it was
    // in.
    if (parent && &parent->gameObject().scene() != &object.scene()) MoveToScene(object, parent->gameObject().scene());
    // Taken out of a tree queued for destruction: only what was destroyed itself still goes.
    if (object.destroyQueued_ && !object.freeing_ && !(parent && parent->gameObject().destroyQueued_)) Unqueue(object);
    ++shapeVersion_;
    OnHierarchyChanged(object, wasActive);
}

void Engine::Unqueue(GameObject& object) {
    auto destroyedItself = [this](const Object& o) {
        // The queue holds only ids passed to Destroy themselves, while the rest of a tree just
        // carries the mark. With Destroy(C), then Destroy(A) on a tree A > B > C, moving B out
        // clears B but leaves C marked.
        return std::ranges::find(destroyQueue_, o.Id()) != destroyQueue_.end();
    };
    if (destroyedItself(object)) return;
    object.destroyQueued_ = false;
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !destroyedItself(*b)) b->destroyQueued_ = false;
    for (Transform* child : object.transform().children()) Unqueue(child->gameObject());
}

// Wakes parents before children. The loops go by index because a callback may add components or
// children and so move the vectors' storage.
void Engine::ActivateTree(GameObject& object) {
    object.activeInHierarchy_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (!b || b->awaitingBuild_ || b->dying_) continue;
        FireAwake(*b);
        if (!object.activeInHierarchy_) return; // an Awake switched it off again
        if (b->enabled_ && !b->enableCalled_) {
            FireEnable(*b);
            if (!object.activeInHierarchy_) return;
        }
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // A child switched off itself keeps its whole subtree off; one already active was reached
        // by an earlier callback.
        if (child.activeSelf_ && !child.activeInHierarchy_) ActivateTree(child);
    }
}

// The counterpart of ActivateTree, again parents first. OnDisable goes only to behaviours that had
// OnEnable, but routines stop on disabled ones too, which merely disabling a behaviour in
// OnEnabledChanged does not do.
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
        // Due on scaled time, so it waits while time is held. An id is kept instead of a pointer
        // because the object may be freed by other means before then.
        timedDestroys_.push_back({object.Id(), time_.time + delay});
        return;
    }
    if (object.destroyQueued_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // The marks stop a pending Start, but not the phases: a started behaviour still gets its
    // updates until the end of the frame.
    for (GameObject* o : tree) {
        o->destroyQueued_ = true;
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->destroyQueued_ = true;
    }
    // Only the root is queued. DestroyNow collects the tree again, so children attached in the
    // meantime go too and those moved out do not.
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
        // What callbacks queue during this round lands in the emptied destroyQueue_ and is handled
        // by the next one.
        destroyBatch_.swap(destroyQueue_);
        std::vector<GameObject*> roots;
        std::vector<Component*> components;
        for (ObjectId id : destroyBatch_) {
            // Null for an id whose object is already gone; both casts then fail and the entry is
            // dropped.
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
            // With both A and its child B queued, only A stays; otherwise DestroyNow would collect
            // B twice.
            for (GameObject* r : roots)
                if (r != g && g->transform().IsChildOf(r->transform())) return true;
            return false;
        });
        DestroyNow(roots, components);
    }
}

// Runs in a strict order: mark, call back, drop every reference, free. Neither list may hold an
// entry covered by another; FlushDestroyQueue sees to that.
void Engine::DestroyNow(std::vector<GameObject*>& roots, std::vector<Component*>& components) {
    ShapeChanged();
    std::vector<GameObject*> objects;
    for (GameObject* r : roots) CollectTree(*r, objects);
    // Marked before any callback, so that OnReparented can't take an object out of the queue now.
    // The same mark selects what the scenes free at the end.
    for (GameObject* o : objects) o->freeing_ = true;

    // Callbacks first, while everything is still readable.
    for (GameObject* r : roots)
        if (r->activeInHierarchy_) DeactivateTree(*r);
    for (GameObject* o : objects) {
        o->destroyQueued_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
                b->destroyQueued_ = true;
                // OnDestroy answers Awake: a behaviour never woken gets none. dying_ is set before
                // the call so it can't come twice.
                if (b->awakened_ && !b->dying_) {
                    b->dying_ = true;
                    b->OnDestroy();
                }
                // Also for behaviours that never woke, since CompactLists removes list entries by
                // this flag.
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
    // Must come before freeing: the lists hold plain pointers, and the sweep reads dying_ through
    // them.
    CompactLists();

    // Free. Components first, then whole trees, detached from surviving parents.
    for (Component* c : components) {
        auto& list = c->gameObject().components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* r : roots) {
        if (Transform* p = r->transform().parent()) {
            // The surviving parent would otherwise keep a pointer to a freed transform.
            std::erase(p->children_, &r->transform());
            r->transform().parent_ = nullptr;
        }
    }
    for (Scene* scene : {activeScene_.get(), persistentScene_.get(), assetScene_.get()}) {
        std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& o) { return o->freeing_; });
    }
    // Once more now they are gone: what was looked up during OnDestroy listed them.
    ShapeChanged();
}

// Only marks entries as dead; CompactLists then removes them in one sweep for the whole batch.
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
    // The flag makes this free on frames where nothing was dropped. Erasing keeps the order of the
    // remaining entries, and with it the order of running.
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
        // Only ownership moves; the object stays at its address, so pointers to it hold. The
        // emptied slot is then erased from the old scene.
        to.objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = &to;
        // Out of the assets into play: from now on the frame runs it.
        if (&from == assetScene_.get() && &to != assetScene_.get())
            for (const auto& component : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(component.get())) AddToPhaseLists(*b, b->phases_);
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.name + "' has a parent");
        return;
    }
    MoveToScene(object, *persistentScene_);
    // MoveToScene leaves the version counters alone, so its callers raise them.
    ShapeChanged();
}

} // namespace engine
