#pragma once
#include <functional>
#include <memory>

namespace platform {

class Backend;
class FrameClock;

// The frame loop. One Step is one frame, in this order: (1) backend events, queued pointer and key events
// (Input), then the input hooks, then the answers of outside services (Mailbox); (2) Start and Update of
// shown components; (3) routines whose wait ended; (4) delayed calls that are due; (5) tweens;
// (6) end-of-frame waits; (7) objects destroyed during the frame removed, a requested scene load done, the
// preference store written if changed; (8) draw hooks, then the backend draws and presents.
class World {
public:
    using Hook = std::function<void()>;

    // Starts a fresh world on the backend (headless when null); fixed 1/60 s steps unless the backend follows
    // real time. A running world is shut down first.
    static void Start(std::unique_ptr<Backend> backend = nullptr);
    // Destroys every object (with hooks), stops every routine and delayed call, runs the static resets, writes
    // the preference store and drops the backend and hooks. Time goes back to 0.
    static void Shutdown();
    static bool Running();
    // Steps one frame (starting a headless world when none runs). False once quitting was asked for.
    static bool Step();
    // Asks the loop to stop after the current frame (the game's quit, a closed window, a signal).
    static void RequestQuit();
    static bool QuitRequested();
    static Backend* GetBackend();

    // Callbacks run each frame in step 1 (input delivery) and step 8 (before the backend draws), in the order
    // added. The id removes them; removal inside a hook is safe.
    static int AddInputHook(Hook hook);
    static void RemoveInputHook(int id);
    static int AddDrawHook(Hook hook);
    static void RemoveDrawHook(int id);
};

}  // namespace platform
