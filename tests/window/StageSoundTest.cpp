#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/GameClips.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/PlayHelper.h"

namespace {

// The SDL backend on a driver without a device, noting the name of every clip it is asked to start.
class ListeningBackend : public platform::AudioBackend {
public:
    explicit ListeningBackend(std::unique_ptr<platform::AudioBackend> inner_) : inner(std::move(inner_)) {}
    int CreateVoice() override { return inner->CreateVoice(); }
    void DestroyVoice(int voice) override { inner->DestroyVoice(voice); }
    void Play(int voice, platform::AudioClip& clip, bool loop, float volume) override {
        played.push_back(clip.Name());
        if (!clip.HasFile()) withoutFile.push_back(clip.Name());
        inner->Play(voice, clip, loop, volume);
    }
    void SetVolume(int voice, float volume) override { inner->SetVolume(voice, volume); }
    void Stop(int voice) override { inner->Stop(voice); }
    bool IsPlaying(int voice) const override { return inner->IsPlaying(voice); }
    void Update(long frame, double time) override { inner->Update(frame, time); }

    std::vector<std::string> played;
    std::vector<std::string> withoutFile;

private:
    std::unique_ptr<platform::AudioBackend> inner;
};

bool IsMusic(const std::string& name) {
    const auto music = GameClips::Music();
    return std::find(music.begin(), music.end(), name) != music.end();
}

// Stage 1 played for its red goal by drags, with the game's clips through SDL's disk audio driver.
class StageSound : public PlayFixture {
protected:
    uint32_t Seed() const override { return 424242u; }
    void SetUp() override {
        // The disk driver without its delay mixes as fast as the frames are stepped, so clips end in step with
        // the game's clock rather than the wall clock.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        auto sdl = platform::SdlAudioBackend::Open();
        if (!sdl) GTEST_SKIP() << "the disk audio driver does not open";
        auto listening = std::make_unique<ListeningBackend>(std::move(sdl));
        ears = listening.get();
        platform::Audio::SetBackend(std::move(listening));
        platform::AudioClips::Clear();
        PlayFixture::SetUp();
        RemakeSoundManager();
    }
    // The fixture's manager knows a few silent clips; the game's own scene gives it every clip. The new manager
    // reads the stored switches as it comes up.
    void RemakeSoundManager() {
        if (sound) platform::DestroyImmediate(sound->gameObject());
        scene().BeginBuild();
        sound = MakeObject("SoundManager")->AddComponent<SoundManager>();
        for (std::string_view name : GameClips::Names()) sound->List_Sound.push_back(platform::AudioClips::Get(name));
        scene().EndBuild();
    }
    void TearDown() override {
        PlayFixture::TearDown();
        platform::Audio::SetBackend(nullptr);
        platform::AudioClips::Clear();
    }

    // Plays stage 1 by drags, preferring red pieces, until it ends.
    void PlayOut() { PlayStageOneToItsClear(); }

    size_t First(const std::string& name, size_t from = 0) const {
        auto it = std::find(ears->played.begin() + static_cast<long>(from), ears->played.end(), name);
        return static_cast<size_t>(it - ears->played.begin());
    }

    ListeningBackend* ears = nullptr;
};

}  // namespace

TEST_F(StageSound, APlayedStageSoundsItsSwapsPopsCombosAndClearInOrder) {
    platform::LogCapture log;
    PlayOut();
    EXPECT_FALSE(log.Contains("Audio:")) << log.Text();
    const std::vector<std::string>& p = ears->played;
    EXPECT_TRUE(ears->withoutFile.empty()) << "first clip without a file: " << ears->withoutFile.front();
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(p.front() == "play_bgm1" || p.front() == "play_bgm2") << p.front();
    const size_t swap = First("blockchange"), pop = First("combo1", swap);
    EXPECT_LT(swap, p.size()) << "the first swap sounds";
    EXPECT_LT(pop, p.size()) << "a match pops after the swap";
    const bool cascade = std::any_of(p.begin(), p.end(), [](const std::string& n) { return n == "combo2"; });
    EXPECT_TRUE(cascade) << "a second wave of the same move sounds one step higher";
    const size_t bonus = First("bonus_time", pop);
    EXPECT_LT(bonus, p.size()) << "bonus time is announced";
    EXPECT_LT(First("clear_bgm", bonus), p.size()) << "and its tune follows";
}

TEST_F(StageSound, WithTheStoredEffectSwitchOffOnlyTheMusicSounds) {
    SecurityPlayerPrefs::SetBool(SoundManager::EffectSwitchKey, false);
    RemakeSoundManager();
    PlayOut();
    for (const std::string& name : ears->played) EXPECT_TRUE(IsMusic(name)) << name;
    EXPECT_LT(First("clear_bgm"), ears->played.size()) << "the music switch is still on";
}

TEST_F(StageSound, WithTheStoredMusicSwitchOffOnlyTheEffectsSound) {
    SecurityPlayerPrefs::SetBool(SoundManager::BGMSwitchKey, false);
    RemakeSoundManager();
    PlayOut();
    for (const std::string& name : ears->played) EXPECT_FALSE(IsMusic(name)) << name;
    EXPECT_LT(First("bonus_time"), ears->played.size()) << "the effect switch is still on";
}
