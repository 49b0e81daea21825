#pragma once

namespace platform {

class AudioClip;

// What plays sound: a set of voices, each playing at most one clip at a time. Chosen at start-up (Audio::SetBackend).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A new idle voice; ids are positive and never reused by one backend.
    virtual int CreateVoice() = 0;
    // Stops the voice and forgets it.
    virtual void DestroyVoice(int voice) = 0;
    // Starts the clip on the voice from its beginning (replacing what it played).
    virtual void Play(int voice, AudioClip& clip, bool loop, float volume) = 0;
    // Changes the voice's volume (0..1) at once, playing or not.
    virtual void SetVolume(int voice, float volume) = 0;
    // Stops the voice; stopping an idle voice does nothing.
    virtual void Stop(int voice) = 0;
    // True while the voice plays a clip (a looping clip plays until stopped).
    virtual bool IsPlaying(int voice) const = 0;
    // Pauses every voice, and voices started while paused, until resumed; backends without sound ignore it.
    virtual void SetPaused(bool) {}
    // Called once a frame with the frame number and the game time in seconds.
    virtual void Update(long frame, double time) = 0;
};

}  // namespace platform
