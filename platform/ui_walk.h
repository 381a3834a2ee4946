#pragma once
// The UI in the order a canvas draws it: the persistent scene's, then the
// active scene's, each root in creation order, parents before their children
// and children in sibling order. Inactive objects and all below them are
// passed by.

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace platform {

template <class Visit>
void VisitTree(engine::GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (engine::Transform* child : object.transform().children()) VisitTree(child->gameObject(), visit);
}

template <class Visit>
void VisitUi(engine::Engine& engine, Visit visit) {
    for (engine::Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (const auto& object : scene->objects())
            if (!object->transform().parent()) VisitTree(*object, visit);
}

} // namespace platform
