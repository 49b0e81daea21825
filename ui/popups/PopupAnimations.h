#pragma once

namespace platform {
class GameObject;
}

// The closing animations of a popup object: an animator with an idle pose and the closing states (a quarter
// second each) that raise the end events of the popup's Parent_Pop and Child_Pop, or of a Banner_Pop.
namespace PopupAnimations {
constexpr float CloseSeconds = 0.25f;
// Adds the closers and their animator to the popup object.
void Install(platform::GameObject* popup, bool banner = false);
}  // namespace PopupAnimations
