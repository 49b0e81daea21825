#include "core/sound/Sound.h"

#include "core/sound/SoundManager.h"
#include "core/util/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace {
constexpr std::string_view AllBusyError = "MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.";
constexpr const char* OverflowObjectName = "MaxSoundOver";
}  // namespace

Sound::Sound(SoundManager* manager_, platform::AudioClip* clip) : Clip(clip), manager(manager_) {}

void Sound::Play(bool loop, float volume) {
    // Same frame, not same game time: while the game is paused time stands still but frames go on.
    if (requestFrame == platform::Time::frameCount()) return;
    requestFrame = platform::Time::frameCount();
    Nowtime = platform::Time::time();

    for (platform::AudioSource* source : List_Source) {
        if (!source || source->IsPlaying()) continue;
        if (source->gameObject()) source->gameObject()->SetActive(true);
        source->SetClip(Clip);
        source->SetLoop(loop);
        source->SetVolume(volume);
        source->Play();
        PlayAudio = source;
        return;
    }
    // Routine in a busy cascade (bonus time fires many at once): a warning, not an error.
    Debug::LogWarning(AllBusyError);
    if (!loop || !manager) return;
    platform::GameObject* extra = platform::GameObject::Create(OverflowObjectName, manager->transform());
    auto* source = extra->AddComponent<platform::AudioSource>();
    source->SetClip(Clip);
    source->SetLoop(true);
    source->SetVolume(volume);
    source->Play();
    PlayAudio = source;
    List_Source.push_back(source);
}

void Sound::BGMStop() {
    if (!PlayAudio) return;
    PlayAudio->Stop();
    PlayAudio->SetClip(nullptr);
    PlayAudio = nullptr;
}
