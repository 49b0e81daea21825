/*
 * Keeps one audio state for the whole program and forwards the frame loop's calls to the backend.
 * The clock and the pause flag are stored here as well, so a backend installed midway through
 * SetBackend is brought up to date.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace platform {
namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    unsigned generation = 1;
    long frame = 0;
    double time = 0.0;
    bool paused = false;
};
AudioState& State() {
    static AudioState state;
    return state;
}
}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    AudioState& s = State();
    s.backend = std::move(backend);
    // Raised for a null backend too; the next Backend call then creates the recording one without
    // raising it again.
    ++s.generation;
    if (s.backend) {
        s.backend->Update(s.frame, s.time);
        if (s.paused) s.backend->SetPaused(true);
    }
}

AudioBackend& Audio::Backend() {
    AudioState& s = State();
    if (!s.backend) {
        s.backend = std::make_unique<RecordingAudioBackend>();
        s.backend->Update(s.frame, s.time);
    }
    return *s.backend;
}

unsigned Audio::Generation() { return State().generation; }

void Audio::Update(long frame, double time) {
    AudioState& s = State();
    s.frame = frame;
    s.time = time;
    Backend().Update(frame, time);
}

void Audio::SetPaused(bool paused) {
    AudioState& s = State();
    // Pauses do not nest: one resume ends the pause however often it was requested.
    if (s.paused == paused) return;
    s.paused = paused;
    Backend().SetPaused(paused);
}

bool Audio::IsPaused() { return State().paused; }

long Audio::Frame() { return State().frame; }
double Audio::Time() { return State().time; }

}  // namespace platform
