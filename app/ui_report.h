#pragma once
// What the UI resolved and drew at a moment, as JSON: one entry per element
// that draws something, back to front, with its corners and visible part in
// window pixels (origin top-left, as in a screenshot), its text as laid out,
// its colour and picture, and whether something drawn later hides its middle.
// The screen checks of the tests read it beside the screenshot.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

nlohmann::json UiReport(engine::Engine& engine);
[[nodiscard]] bool WriteUiReport(engine::Engine& engine, const std::filesystem::path& path, std::string& error);
