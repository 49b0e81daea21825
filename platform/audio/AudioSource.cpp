#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace platform {

AudioSource::~AudioSource() {
    if (voice != 0 && generation == Audio::Generation()) Audio::Backend().DestroyVoice(voice);
}

int AudioSource::EnsureVoice() {
    if (voice == 0 || generation != Audio::Generation()) {
        voice = Audio::Backend().CreateVoice();
        generation = Audio::Generation();
    }
    return voice;
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    if (voice != 0 && generation == Audio::Generation()) Audio::Backend().SetVolume(voice, volume);
}

void AudioSource::Play() {
    if (gameObject() && !isActiveAndEnabled()) {
        Log::Warning("AudioSource on hidden object \"" + gameObject()->name() + "\" cannot play");
        return;
    }
    if (!clip) {
        Stop();
        return;
    }
    Audio::Backend().Play(EnsureVoice(), *clip, loop, volume);
}

void AudioSource::Stop() {
    if (voice != 0 && generation == Audio::Generation()) Audio::Backend().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return voice != 0 && generation == Audio::Generation() && Audio::Backend().IsPlaying(voice);
}

void AudioSource::OnDisable() { Stop(); }

float AudioSource::ClipLength() const { return clip ? clip->Length() : -1.f; }

}  // namespace platform
