#pragma once
// A field of scene data that a component needs but was not given is logged as
// "<owner>: <field> is missing", and the step that needed it is skipped.

#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"

void ReportMissingField(std::string_view owner, std::string_view field);

// Shows or hides the object; without one, logs the missing field and skips.
void ShowField(const engine::Ref<engine::GameObject>& object, bool shown, std::string_view owner,
               std::string_view field);
