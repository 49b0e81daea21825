#pragma once
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace platform {

// Pointer and back-key input. Backends (and tests) queue raw events; frame step 1 delivers them in order to
// the colliders' PointerHandler components (see PointerHandler for who gets what). One pointer is followed.
class Input {
public:
    // Queue a raw event at a screen pixel (origin top-left, y down).
    // A press or release names its button (PointerButton); the press and its release use the same button.
    static void InjectPress(const Vector2& screen, int button = 0);
    static void InjectMove(const Vector2& screen);
    static void InjectRelease(const Vector2& screen, int button = 0);
    // A turn of the mouse wheel (up is positive), seen as the reading of the frame it is delivered in.
    static void InjectWheel(float amount);
    // The Left Control key went down or up.
    static void InjectLeftControl(bool held);
    // The same at a world point, mapped to the screen through the main camera (Camera::Main).
    static void InjectPressWorld(const Vector2& world);
    static void InjectMoveWorld(const Vector2& world);
    static void InjectReleaseWorld(const Vector2& world);
    // Queue a press of the back key (Escape in a window).
    static void InjectBack();
    // Queue a press of a character key: a lowercase letter or a digit (others are ignored).
    static void InjectKey(char key);

    // Queue typed text (UTF-8, as a text-input event of the window brings it) and the editing keys of a text
    // field; they are seen during the frame they are delivered in.
    enum class TextKey { Backspace, Enter };
    static void InjectText(std::string_view utf8);
    static void InjectTextKey(TextKey key);

    // Delivers the queued events now (the frame loop calls this in step 1; tests may call it directly).
    static void Deliver();
    // Forgets queued events, the held pointer and the back-key state (a world shutting down).
    static void Reset();

    // True during the frame in which the back key was pressed.
    static bool BackKeyDown();
    // True during the frame in which that character key (a lowercase letter or a digit) was pressed.
    static bool KeyDown(char key);
    // The text typed during this frame, in order, and whether an editing key was pressed during it.
    static const std::string& TypedText();
    static bool TextKeyDown(TextKey key);
    // The pointer's last screen position, and whether it is held.
    static Vector2 PointerPosition();
    static bool PointerHeld();
    // This frame's mouse-wheel reading (0 without a turn).
    static float WheelDelta();
    // Whether Left Control is held.
    static bool LeftControlHeld();
};

}  // namespace platform
