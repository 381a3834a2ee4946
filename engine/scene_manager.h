#pragma once
// Scene loading of the current engine. Loads happen at the end of the frame.

#include <string>
#include <string_view>

namespace engine::SceneManager {

void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
const std::string& ActiveSceneName();
int ActiveSceneBuildIndex();

} // namespace engine::SceneManager
