/*
 * Checks a scene reference at the moment of use; an empty one is logged on every call, not just
 * the first.
 */
#include "game/core/scene_field.h"

#include <string>

#include "engine/log.h"

void ReportMissingField(std::string_view owner, std::string_view field) {
    engine::Log::Error(std::string(owner) + ": " + std::string(field) + " is missing");
}

void ShowField(const engine::Ref<engine::GameObject>& object, bool shown, std::string_view owner,
               std::string_view field) {
    if (object) object->SetActive(shown);
    else ReportMissingField(owner, field);
}
