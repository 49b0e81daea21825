#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Singleton.h"
#include "platform/object/Component.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class Sound;

// Plays every sound of the game by clip name: effects on MaxSound pooled sources, and one background music that
// can be switched with a 0.5 s cross-fade. The music and effect switches are stored settings.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int MaxSound = 30;
    static constexpr float BGMFadeTime = 0.5f;

    // While set, no effect plays whatever the switch says: the auto-play tester plays thousands of stages with
    // nobody listening (not stored; the tester's player sets and clears it).
    static inline bool Silent = false;

    bool isBGM = true;
    bool isEffect = true;
    bool isBGMPlaying = false;
    Sound* curBGM = nullptr;
    bool isFading = false;
    // Every clip of the game (scene data); when none is set, the clips found in the sound folder.
    std::vector<platform::AudioClip*> List_Sound;
    std::vector<std::unique_ptr<Sound>> m_List_Sound;
    std::map<std::string, Sound*, std::less<>> Dic_Sound;
    std::vector<platform::AudioSource*> AudioObjs;
    // The names asked for (effects and music) that no registered clip answers, in order of first request.
    std::vector<std::string> UnknownNames;

    SoundManager();
    ~SoundManager() override;

    // While effects are on (and not Silent), plays the registered clip of that name; an unregistered name plays
    // nothing.
    void PlayEffect(std::string_view clip, bool loop = false, float volume = 1.f);
    // Switches the music to the named clip (nothing while music is off or when it already plays); with useFade
    // the old music fades out over 0.5 s and the new one fades in. An unregistered name stops the music (error).
    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 1.f);
    // Stops the music, fading it out over fadetime seconds with useFade.
    void StopBGM(bool useFade = true, float fadetime = BGMFadeTime);

    // The stored switches' keys; the settings popups write them with SecurityPlayerPrefs::SetBool.
    static constexpr const char* BGMSwitchKey = "isBGM";
    static constexpr const char* EffectSwitchKey = "isEffect";

protected:
    void Awake() override;

private:
    void ReadSwitches();
    void CollectClips();
    void NoteUnknown(std::string_view clip);
    // Ends a running music switch; a music it already started is stopped.
    void KillFade();
    static platform::Routine Co_BGMSwitch(SoundManager* self, Sound* previous, Sound* next, bool loop, float volume);
    static platform::Routine Co_BGMFadeOut(SoundManager* self, Sound* sound, platform::AudioSource* source,
                                           float fadetime);

    platform::RoutineHandle fadeRoutine;
    Sound* fadeStarted = nullptr;
};
