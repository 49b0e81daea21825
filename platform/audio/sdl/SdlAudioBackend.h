#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

// Plays clips through SDL2_mixer, one mixer channel per voice. A clip without a file (or one that fails to
// load) plays silently for its length and is reported once in the log.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null when it cannot be opened, with one warning logged (the sound libraries' own
    // messages while probing are kept off the console).
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, AudioClip& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetPaused(bool paused) override;
    void Update(long frame, double time) override;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkOf(AudioClip& clip);

    struct Voice {
        int channel = -1;
        bool silent = false;      // playing a clip that has no sound data
        bool silentLoop = false;
        double silentEnd = 0.0;
    };
    std::map<int, Voice> voices;
    std::map<std::string, Mix_Chunk*> chunks;  // by file path; null for a file that failed to load
    int nextVoice = 1;
    int channelsAllocated = 0;
    double time = 0.0;
    bool paused = false;
};

}  // namespace platform
