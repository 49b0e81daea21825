/*
 * Checks clip lookup, playing sources and the switch of backends without any sound device. Sources
 * play through the static Audio, whose backend here records plays and stops, and time moves only
 * when a test calls Audio::Update with a frame number and seconds. The text root, the clip table
 * and the backend are shared state, so the fixture replaces them before each test and puts back or
 * clears them after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"
#include "support/WaveFile.h"

using namespace platform;

namespace {

// A mono 16-bit wave of the given length at 8000 Hz, with an extra chunk before the data.
void WriteWave(const std::filesystem::path& path, float seconds) { WriteWaveFile(path, seconds, 8000, true, false); }

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = TextAssets::Root();
        // The test's own name is part of the folder name, so the tests of this class do not read
        // each other's sound files.
        root = std::filesystem::temp_directory_path() /
               ("tl_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Sound");
        TextAssets::SetRoot(root.string());
        AudioClips::Clear();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Audio takes ownership on the next line, so this pointer is only borrowed and is valid
        // until the backend is replaced.
        recorder = backend.get();
        Audio::SetBackend(std::move(backend));
        // Puts the clock back to frame 0, since an earlier test may have left it as far on as
        // frame 600.
        Audio::Update(0, 0.0);
    }
    void TearDown() override {
        Audio::SetBackend(nullptr);
        AudioClips::Clear();
        TextAssets::SetRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::string oldRoot;
    RecordingAudioBackend* recorder = nullptr;
};

}  // namespace

TEST_F(AudioTest, ClipsLoadFromTheSoundFolderByName) {
    WriteWave(root / "Sound" / "pop.wav", 0.5f);
    WriteWave(root / "Sound" / "both.wav", 0.25f);
    // With both files present the .ogg is chosen over the .wav. Its content is not real audio, and
    // the clip then reports its length as unknown rather than failing to load.
    std::ofstream(root / "Sound" / "both.ogg") << "not decoded here";

    AudioClip* pop = AudioClips::Get("pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->HasFile());
    EXPECT_NEAR(pop->Length(), 0.5f, 1e-4);
    // A second lookup gives the same object, so clips can be compared by pointer.
    EXPECT_EQ(AudioClips::Get("pop"), pop);

    AudioClip* both = AudioClips::Get("both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(std::filesystem::path(both->Path()).extension(), ".ogg");
    EXPECT_FALSE(both->LengthKnown());

    AudioClip* none = AudioClips::Get("no_such_clip");
    // A well-formed name without a file still gives a clip, one that has no file. Null is kept for
    // names that are empty, hold a path or start with a dot.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->HasFile());

    for (const char* bad : {"", "../pop", "a/b", ".hidden"}) EXPECT_EQ(AudioClips::Get(bad), nullptr) << bad;
}

TEST_F(AudioTest, OneShotEndsAfterItsLengthAndLoopPlaysUntilStopped) {
    AudioSource once, looping;
    once.SetClip(AudioClips::Define("tick", 0.5f));
    looping.SetClip(AudioClips::Define("hum", 0.5f));
    looping.SetLoop(true);
    looping.SetVolume(0.25f);
    once.Play();
    looping.Play();

    // 29 frames are about 0.483 s, just short of the 0.5 s clip; at frame 30 the time equals the
    // length and the voice counts as ended.
    Audio::Update(29, 29 / 60.0);
    EXPECT_TRUE(once.IsPlaying());
    Audio::Update(30, 30 / 60.0);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    Audio::Update(600, 10.0);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());

    // The three events are two plays and the one explicit stop. The tick that ran out by itself
    // adds none.
    ASSERT_EQ(recorder->Events().size(), 3u);
    const AudioEvent hum = recorder->PlaysOf("hum").at(0);
    EXPECT_TRUE(hum.loop);
    EXPECT_FLOAT_EQ(hum.volume, 0.25f);
    const AudioEvent& stop = recorder->Events().back();
    EXPECT_EQ(stop.kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(stop.frame, 600);
    EXPECT_DOUBLE_EQ(stop.time, 10.0);
}

// Headless play keeps no list of what was played (it would grow for as long as the game runs); only a test's
// recorder turns the list on. Voices play and end all the same.
TEST_F(AudioTest, WithoutARecorderNoEventIsKept) {
    // The flag is static and outlives this test, so the destructor turns it on again however the
    // test ends.
    struct RecorderOff {
        RecorderOff() { RecordingAudioBackend::KeepEvents = false; }
        ~RecorderOff() { RecordingAudioBackend::KeepEvents = true; }
    } off;
    AudioSource once;
    once.SetClip(AudioClips::Define("tick", 0.5f));
    for (int i = 0; i < 20; ++i) {
        once.Play();
        EXPECT_TRUE(once.IsPlaying());
        once.Stop();
    }
    once.Play();
    Audio::Update(30, 30 / 60.0);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(recorder->Events().empty());
}

TEST_F(AudioTest, VolumeChangesReachAPlayingVoice) {
    AudioSource source;
    source.SetClip(AudioClips::Define("bgm", 60.f));
    source.Play();
    source.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(recorder->VolumeOf(source.Voice()), 0.4f);
    // Volume is limited to 1, so 3 is stored as 1.
    source.SetVolume(3.f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.f);
}

TEST_F(AudioTest, AClipWithoutAFilePlaysSilentlyAndIsReportedOnce) {
    LogCapture log;
    AudioSource a, b;
    a.SetClip(AudioClips::Get("ghost_clip"));
    b.SetClip(AudioClips::Get("ghost_clip"));
    a.Play();
    b.Play();
    a.Play();
    EXPECT_TRUE(a.IsPlaying());
    // Each Play is recorded, even a second one on the same source, while the warning comes once
    // for the clip and not per source or per play.
    EXPECT_EQ(recorder->PlaysOf("ghost_clip").size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("ghost_clip"));

    a.SetClip(AudioClips::Get("other_ghost"));
    a.Play();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioTest, ASourceMovesToANewBackend) {
    AudioSource source;
    source.SetClip(AudioClips::Define("hum", 5.f));
    source.SetLoop(true);
    source.Play();
    ASSERT_TRUE(source.IsPlaying());

    auto fresh = std::make_unique<RecordingAudioBackend>();
    // The raw pointer is taken before the move empties the unique_ptr. After SetBackend the
    // fixture's recorder points to a replaced backend, so only this one may be read.
    RecordingAudioBackend* second = fresh.get();
    Audio::SetBackend(std::move(fresh));
    // The voice belonged to the old backend. The source does not carry it over by itself; it keeps
    // its clip and has to be played again.
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(second->PlaysOf("hum").size(), 1u);
}
