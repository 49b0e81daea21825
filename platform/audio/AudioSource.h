#pragma once
#include "platform/object/Component.h"

namespace platform {

class AudioClip;

// Plays one clip at a time on a voice of the current backend: once or looping, at a volume. On a scene object it
// plays only while shown and stops when hidden; a source on no object (tools, tests) always plays.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // The clip the next Play starts; setting another clip does not stop the one playing.
    void SetClip(AudioClip* clip) { this->clip = clip; }
    AudioClip* Clip() const { return clip; }
    void SetLoop(bool loop) { this->loop = loop; }
    bool Loop() const { return loop; }
    // Volume, clamped to 0..1; applies at once to a clip that is playing.
    void SetVolume(float volume);
    float Volume() const { return volume; }

    // Starts the clip from its beginning; without a clip it stops instead. Refused (warning) while hidden.
    void Play();
    // Stops playing; nothing happens when idle.
    void Stop();
    // True while a clip plays (a one-shot clip stops by itself at its end).
    bool IsPlaying() const;
    // Length of the clip in seconds; negative when there is no clip or its length is unknown.
    float ClipLength() const;
    // The backend's voice id of this source (0 before first use); the recording backend reports by it.
    int Voice() const { return voice; }

protected:
    void OnDisable() override;

private:
    int EnsureVoice();

    AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.f;
    int voice = 0;
    unsigned generation = 0;
};

}  // namespace platform
