#pragma once

struct PopupMotionPlan;
namespace platform {
class GameObject;
}

// The closing animations of a popup object: an animator with an idle pose and the closing states that move the
// popup as its motion says (a quarter second each unless its layout writes otherwise) and raise the end events of
// the popup's Parent_Pop and Child_Pop, or of a Banner_Pop, when they end.
namespace PopupAnimations {
constexpr float CloseSeconds = 0.25f;
// Adds the closers, their animator and the popup's motion (null: the motion of a popup that writes none).
void Install(platform::GameObject* popup, bool banner = false, const PopupMotionPlan* motion = nullptr);
}  // namespace PopupAnimations
