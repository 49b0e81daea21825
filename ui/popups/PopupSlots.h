#pragma once
#include <string>

namespace platform {
class Transform;
}
class Popup_Manager;

// Builds the dimmer and the 61 slot popups of the framework from their layouts (assets/UI/Popup_*.json), each
// with its slot's class, closers and animator, hidden, under `parent` (an interface root).
namespace PopupSlots {
// The layout file of a slot.
std::string LayoutOf(int slot);
// False with `error` naming the layout that did not load.
bool Build(Popup_Manager* manager, platform::Transform* parent, std::string* error = nullptr);
}  // namespace PopupSlots
