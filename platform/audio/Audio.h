#pragma once
#include <memory>

namespace platform {

class AudioBackend;

// The audio backend in use. Until one is set, a recording backend (silent) is used.
class Audio {
public:
    // Installs the backend; sources made for an earlier backend get a new voice on their next use.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    // Counts backend changes, so sources can tell that their voice belongs to an old backend.
    static unsigned Generation();
    // Advances the backend; called once a frame by the frame loop.
    static void Update(long frame, double time);
    // Pauses every sound (and sounds started meanwhile) until resumed; an advert on screen does.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static long Frame();
    static double Time();
};

}  // namespace platform
