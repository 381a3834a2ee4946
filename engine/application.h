#pragma once
// Application and device state of the current engine.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the device can reach a network, and how; it does not prove that
// the internet answers.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

namespace Application {
int targetFrameRate();
void SetTargetFrameRate(int fps);
void Quit();
bool isFocused();
NetworkReachability internetReachability();
// What the device reports from now on, whatever the machine says.
void SetInternetReachability(NetworkReachability reachability);
void OpenURL(std::string_view url);          // recorded; nothing is opened off the phone
const std::vector<std::string>& OpenedURLs();
} // namespace Application

namespace Screen {
int width();
int height();
void SetSize(int width, int height);
} // namespace Screen

} // namespace engine
