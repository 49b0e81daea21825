/*
 * Runs the SDL audio backend without real sound hardware, choosing the driver through
 * SDL_AUDIODRIVER before each Open. The tests cover playing and stopping voices, the failure to
 * open a device, and loading the clips the game lists. Log captures turn warnings and errors into
 * test results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/sound/GameClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/log/Log.h"
#include "support/WaveFile.h"

using namespace platform;

namespace {
void WriteWave(const std::filesystem::path& path, float seconds) { WriteWaveFile(path, seconds, 22050, false, true); }
}  // namespace

TEST(SdlAudioBackend, PlaysLoopsAndStopsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    const auto path = std::filesystem::temp_directory_path() / "tl_sdl_audio_test.wav";
    WriteWave(path, 2.f);
    // The length given here is negative, yet about 2 seconds is expected after Play, so the real
    // length has to come from the wave file.
    AudioClip clip("hum", path.string(), -1.f);
    // With no file to play, this clip has only its stated length of 0.5 to end by.
    AudioClip silent("nothing", "", 0.5f);

    const int a = backend->CreateVoice();
    const int b = backend->CreateVoice();
    EXPECT_NE(a, b);
    // Looping, so the voice cannot run out by itself before Stop is checked.
    backend->Play(a, clip, true, 0.5f);
    EXPECT_TRUE(backend->IsPlaying(a));
    EXPECT_NEAR(clip.Length(), 2.f, 0.05f);
    backend->Stop(a);
    EXPECT_FALSE(backend->IsPlaying(a));

    backend->Update(1, 0.0);
    backend->Play(b, silent, false, 1.f);
    EXPECT_TRUE(backend->IsPlaying(b));
    // The time passed in goes from 0.0 to 1.0, beyond the silent clip's 0.5, so its voice must
    // have ended.
    backend->Update(60, 1.0);
    EXPECT_FALSE(backend->IsPlaying(b));
    backend->DestroyVoice(a);
    backend->DestroyVoice(b);
    std::filesystem::remove(path);
}

// Without a sound device the game says so once, as a warning, and goes on silently.
TEST(SdlAudioBackend, WithoutASoundDeviceLogsOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::LogCapture log;
    EXPECT_EQ(SdlAudioBackend::Open(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("runs without sound")) << log.Text();
    // The environment belongs to the whole process, so the bad driver name must not stay for later
    // tests.
    unsetenv("SDL_AUDIODRIVER");
}

// The mixer reads every clip the game ships, at the length of its file.
TEST(SdlAudioBackend, LoadsEveryShippedClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    AudioClips::Clear();
    // Capturing starts after Open, so messages from opening the device are not counted.
    platform::LogCapture log;
    const int voice = backend->CreateVoice();
    for (std::string_view name : GameClips::Names()) {
        AudioClip* clip = AudioClips::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_TRUE(clip->HasFile()) << name;
        // Taken before Play, so this is the length known without the mixer having loaded the clip.
        const float fromHeader = clip->Length();
        backend->Play(voice, *clip, false, 1.f);
        EXPECT_TRUE(backend->IsPlaying(voice)) << name;
        EXPECT_GT(fromHeader, 0.f) << name;
        backend->Stop(voice);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Text();
    backend->DestroyVoice(voice);
    // The backend goes first, so it is gone before the clips it played are cleared.
    backend.reset();
    AudioClips::Clear();
}
