#pragma once
#include <functional>
#include <string>

// What the menu popups ask of the device and the games service; unset ones answer empty and do nothing.
namespace MenuHooks {
inline std::function<std::string()> deviceId, deviceModel, deviceOS;
// Opens the cloud save "tl_sd" to save (true) or to load (false).
inline std::function<void(bool save)> openSavedGame;
}  // namespace MenuHooks
