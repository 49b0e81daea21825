/*
 * Finds sounds by name in a table built in Awake and leaves the choice of a source to the Sound
 * object found. Effects go straight to Sound::Play, while music passes through curBGM,
 * isBGMPlaying and the fade state, which the public calls and the two coroutines share. A music
 * switch runs as one coroutine stepped each frame, and KillFade must end it before another change
 * of music touches that state. Volumes are computed from the time elapsed since a fade began, so a
 * slow frame does not lengthen it.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/Sound.h"
#include "core/util/Debug.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/store/TextAssets.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

using platform::AudioSource;

namespace {
constexpr std::string_view MissingClipError = "clip이 없습니다. clip 이름을 확인하세요!";
// Seconds after the old music has ended at which the next one starts, still silent, and then
// begins to rise.
constexpr float NextStartDelay = 0.01f;
constexpr float NextRiseDelay = 0.02f;
// Frame times are sums of 1/60 s steps; a due time within this margin counts as reached.
constexpr double TimeMargin = 1e-4;

// Out-quad, the default ease of the game's tweens.
float Ease(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return 1.f - (1.f - t) * (1.f - t);
}
// Eased share of a fade that is done, 0 before start and 1 from its end on. For start 0.52, length
// 0.5 and elapsed 0.77 half the time has passed, which eases to about 0.75. A length of 0 jumps
// straight to 1 and avoids the division.
float Progress(double elapsed, double start, float length) {
    if (length <= 0.f) return elapsed + TimeMargin >= start ? 1.f : 0.f;
    return Ease(static_cast<float>((elapsed - start + TimeMargin) / length));
}
}  // namespace

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::Awake() {
    ReadSwitches();
    isBGMPlaying = false;
    curBGM = nullptr;
    for (int i = 0; i < MaxSound; ++i) {
        platform::GameObject* child = platform::GameObject::Create("AuidoSource" + std::to_string(i), transform());
        AudioObjs.push_back(child->AddComponent<AudioSource>());
        // Pooled objects stay inactive until Sound::Play picks their source and activates them.
        child->SetActive(false);
    }
    if (List_Sound.empty()) CollectClips();
    // A null clip still gets a Sound, which keeps m_List_Sound in step with List_Sound, but it has
    // no sources and cannot be found by name.
    for (platform::AudioClip* clip : List_Sound) {
        auto sound = std::make_unique<Sound>(this, clip);
        if (clip) {
            sound->List_Source = AudioObjs;
            // emplace keeps the first entry when two clips share a name.
            Dic_Sound.emplace(clip->Name(), sound.get());
        }
        m_List_Sound.push_back(std::move(sound));
    }
}

void SoundManager::ReadSwitches() {
    isBGM = SecurityPlayerPrefs::GetBool(BGMSwitchKey, true);
    isEffect = SecurityPlayerPrefs::GetBool(EffectSwitchKey, true);
}

void SoundManager::CollectClips() {
    std::vector<std::string> names;
    // With the error code, a folder that is missing gives an empty loop instead of an exception.
    std::error_code ec;
    const std::filesystem::path folder = platform::TextAssets::Root() + "/Sound";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file(ec) && (ext == ".ogg" || ext == ".wav")) names.push_back(entry.path().stem());
    }
    // Directory order is unspecified, so sorting makes the list repeatable, and unique needs equal
    // names side by side. "drop.ogg" and "drop.wav" both give "drop", which is kept once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) List_Sound.push_back(platform::AudioClips::Get(name));
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume) {
    if (!isEffect || Silent) return;
    auto it = Dic_Sound.find(clip);
    if (it != Dic_Sound.end()) it->second->Play(loop, volume);
    else NoteUnknown(clip);
}

void SoundManager::NoteUnknown(std::string_view clip) {
    // Each unknown name is logged once, however often it is asked for.
    if (std::find(UnknownNames.begin(), UnknownNames.end(), clip) != UnknownNames.end()) return;
    UnknownNames.emplace_back(clip);
    platform::Log::Debug("Sound: no clip is registered under \"" + std::string(clip) + "\"");
}

void SoundManager::KillFade() {
    if (fadeRoutine) StopCoroutine(fadeRoutine);
    fadeRoutine = {};
    // Once the incoming music has started it is stopped here. Before that, the old music is left
    // as it is, perhaps partly faded, and curBGM still points to it for the caller to deal with.
    if (isFading && fadeStarted) {
        fadeStarted->BGMStop();
        if (curBGM == fadeStarted) {
            curBGM = nullptr;
            isBGMPlaying = false;
        }
    }
    fadeStarted = nullptr;
    isFading = false;
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!isBGM) return;
    if (isBGMPlaying && curBGM && curBGM->Clip && curBGM->Clip->Name() == clip) return;

    Sound* next = nullptr;
    if (auto it = Dic_Sound.find(clip); it != Dic_Sound.end()) {
        next = it->second;
    } else {
        NoteUnknown(clip);
        Debug::LogError(MissingClipError);
    }
    // Must come before curBGM is read below, because it may stop that music and clear the pointer.
    KillFade();

    if (!useFade) {
        StopBGM(false, BGMFadeTime);
        if (next) {
            next->Play(loop, volume);
            curBGM = next;
            isBGMPlaying = true;
        }
        return;
    }
    isFading = true;
    Sound* previous = isBGMPlaying && curBGM ? curBGM : nullptr;
    fadeRoutine = StartCoroutine(Co_BGMSwitch(this, previous, next, loop, volume));
}

// With an old music, that one fades from 0 to 0.5 s, the next starts silent at 0.51 and rises from
// 0.52 to 1.02. Without one, shift is 0 and the same steps fall at 0.01, 0.02 and 0.52.
platform::Routine SoundManager::Co_BGMSwitch(SoundManager* self, Sound* previous, Sound* next, bool loop,
                                             float volume) {
    const double start = platform::Time::timeAsDouble();
    const float shift = previous ? BGMFadeTime : 0.f;
    AudioSource* oldSource = previous ? previous->PlayAudio : nullptr;
    // Starts from the volume the source has now, so a music caught halfway through an earlier fade
    // goes on down without a jump.
    const float oldVolume = oldSource ? oldSource->Volume() : 0.f;
    bool oldStopped = previous == nullptr;
    bool nextStarted = false;
    const double end = next ? shift + NextRiseDelay + BGMFadeTime : shift;

    for (;;) {
        const double elapsed = platform::Time::timeAsDouble() - start;
        if (!oldStopped) {
            if (oldSource) oldSource->SetVolume(oldVolume * (1.f - Progress(elapsed, 0.0, BGMFadeTime)));
            if (elapsed + TimeMargin >= BGMFadeTime) {
                previous->BGMStop();
                oldStopped = true;
                if (!next) {
                    self->curBGM = nullptr;
                    self->isBGMPlaying = false;
                }
            }
        }
        // curBGM changes over here and not when the switch is requested; fadeStarted tells
        // KillFade which music to stop if the switch is cut short from now on.
        if (next && !nextStarted && elapsed + TimeMargin >= shift + NextStartDelay) {
            next->Play(loop, 0.f);
            self->curBGM = next;
            self->isBGMPlaying = true;
            self->fadeStarted = next;
            nextStarted = true;
        }
        if (nextStarted && next->PlayAudio && elapsed + TimeMargin >= shift + NextRiseDelay)
            next->PlayAudio->SetVolume(volume * Progress(elapsed, shift + NextRiseDelay, BGMFadeTime));
        if (elapsed + TimeMargin >= end && oldStopped && (nextStarted || !next)) break;
        co_await platform::WaitFrame();
    }
    // Clearing these marks the switch as finished; otherwise the next KillFade would stop a music
    // that has fully risen.
    self->isFading = false;
    self->fadeStarted = nullptr;
    self->fadeRoutine = {};
}

// The flag is cleared first, so a PlayBGM during the fade-out does not take this music for one
// still playing and starts the new one without waiting. KillFade may already have stopped and
// cleared curBGM, which is why the null check follows it.
void SoundManager::StopBGM(bool useFade, float fadetime) {
    isBGMPlaying = false;
    KillFade();
    if (!curBGM) return;
    if (useFade && curBGM->PlayAudio) {
        // The handle is not kept, so KillFade does not end this fade-out. curBGM stays set until
        // the routine finishes.
        StartCoroutine(Co_BGMFadeOut(this, curBGM, curBGM->PlayAudio, fadetime));
        return;
    }
    curBGM->BGMStop();
    curBGM = nullptr;
}

// Holds on to the source itself, since sound->PlayAudio may point to another one by the time the
// fade ends.
platform::Routine SoundManager::Co_BGMFadeOut(SoundManager* self, Sound* sound, AudioSource* source,
                                              float fadetime) {
    const double start = platform::Time::timeAsDouble();
    const float from = source->Volume();
    for (;;) {
        const double elapsed = platform::Time::timeAsDouble() - start;
        source->SetVolume(from * (1.f - Progress(elapsed, 0.0, fadetime)));
        if (elapsed + TimeMargin >= fadetime) break;
        co_await platform::WaitFrame();
    }
    // The music may have been switched meanwhile: stop only the source this fade took down.
    source->Stop();
    source->SetClip(nullptr);
    // If the sound has since been played on another source, its PlayAudio and curBGM belong to
    // that newer play and are left alone.
    if (sound->PlayAudio == source) {
        sound->PlayAudio = nullptr;
        if (self->curBGM == sound) self->curBGM = nullptr;
    }
}
