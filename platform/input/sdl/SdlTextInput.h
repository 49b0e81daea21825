#pragma once

namespace platform {

// Turns the window's text-input events (and Backspace, Return) into Input's text events. Install once after
// SDL's video is up; it watches the event queue, so the backend's own event loop needs no change.
class SdlTextInput {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace platform
