#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// One thing the recording backend was asked to do.
struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    long frame = 0;
    double time = 0.0;
    int voice = 0;
    std::string clip;
    bool loop = false;
    float volume = 1.f;
};

// The silent backend of tests and headless runs: keeps what was played and stopped, with frame and time stamps,
// while KeepEvents is on.
// A one-shot play lasts the clip's length (DefaultLength when unknown); a looping play lasts until stopped.
// A clip without a file is reported once in the log.
class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr float DefaultLength = 1.f;
    // Whether plays and stops are kept in Events (a test's recorder switches it on; headless play keeps none, so
    // a long run does not grow).
    static inline bool KeepEvents = false;

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, AudioClip& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Update(long frame, double time) override;

    const std::vector<AudioEvent>& Events() const { return events; }
    // The play requests of one clip, in order.
    std::vector<AudioEvent> PlaysOf(const std::string& clip) const;
    // The volume the voice was last given; 0 for an unknown voice.
    float VolumeOf(int voice) const;
    // The clip the voice plays now; empty when idle.
    std::string ClipOf(int voice) const;
    void ClearEvents() { events.clear(); }

private:
    struct Voice {
        std::string clip;
        bool playing = false;
        bool loop = false;
        float volume = 1.f;
        double endTime = 0.0;
    };
    std::map<int, Voice> voices;
    std::vector<AudioEvent> events;
    int nextVoice = 1;
    long frame = 0;
    double time = 0.0;
};

}  // namespace platform
