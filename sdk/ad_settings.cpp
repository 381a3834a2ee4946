#include "sdk/ad_settings.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace sdk {

SimulatedAdSettings SimulatedAdSettingsFromJson(const nlohmann::json& object, SimulatedAdSettings defaults) {
    SimulatedAdSettings settings = std::move(defaults);
    if (!object.is_object()) return settings;
    if (auto it = object.find("fillRate"); it != object.end() && it->is_number())
        settings.fillRate = std::clamp(it->get<double>(), 0.0, 1.0);
    if (auto it = object.find("seed"); it != object.end() && it->is_number_unsigned())
        settings.seed = it->get<std::uint32_t>();
    if (auto it = object.find("revenue"); it != object.end() && it->is_number())
        settings.revenue = std::max(0.0, it->get<double>());
    if (auto it = object.find("networkName"); it != object.end() && it->is_string())
        settings.networkName = it->get<std::string>();
    return settings;
}

SimulatedAdSettings ReadSimulatedAdSettings(const std::filesystem::path& file, SimulatedAdSettings defaults) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::External(engine::LogLevel::Warning,
                              "Ad settings: cannot read '" + file.string() + "'; using the defaults");
        return defaults;
    }
    const nlohmann::json object = nlohmann::json::parse(in, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        engine::Log::External(engine::LogLevel::Warning,
                              "Ad settings: '" + file.string() + "' is not a JSON object; using the defaults");
        return defaults;
    }
    return SimulatedAdSettingsFromJson(object, std::move(defaults));
}

} // namespace sdk
