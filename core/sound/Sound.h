#pragma once
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class SoundManager;

// One clip of the game and the sources it may play on.
class Sound {
public:
    Sound(SoundManager* manager, platform::AudioClip* clip);

    platform::AudioClip* Clip = nullptr;
    // The pooled sources, plus any extra source made for this clip.
    std::vector<platform::AudioSource*> List_Source;
    // The source of this clip's latest play, or null.
    platform::AudioSource* PlayAudio = nullptr;
    // Game time of this clip's latest play request.
    float Nowtime = -1.f;

    // Plays the clip on the first free source; a second request within one frame plays nothing. With every source
    // busy an error is logged and only a looping request gets a new source of its own.
    void Play(bool loop, float volume);
    // Stops the clip's latest source, takes the clip off it and forgets it.
    void BGMStop();

private:
    SoundManager* manager;
    int requestFrame = -1;
};
