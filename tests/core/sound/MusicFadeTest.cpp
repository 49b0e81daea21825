/*
 * Steps a SoundManager frame by frame and checks what its music fades do to source volume, play
 * state and flags. PlayBGM with its third argument true opens a fade that later frames carry out,
 * so the tests count frames from the call: the old music is silenced by 0.5 s, the new one starts
 * at 0.51 s and reaches its volume at 1.02 s. With no music before, those times shrink to 0.01 s
 * and 0.52 s. Starts are read from the recorder, current volumes from the source.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

using namespace soundtest;

namespace {
// Frames are 1/60 s: a due time t is reached on frame ceil(t × 60) after the call.
constexpr int FramesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.999); }
}  // namespace

TEST_F(SoundFixture, AFadeInWithNoMusicStartsAtOneHundredthAndEndsAtFiftyTwoHundredths) {
    SoundManager* m = MakeManager();
    Step();
    m->PlayBGM("intro_bgm", true, true, 0.8f);
    // The flag goes up within the call, yet nothing plays until the next frame carries the fade
    // on.
    EXPECT_TRUE(m->isFading);
    EXPECT_EQ(Plays("intro_bgm"), 0u);
    Step();
    ASSERT_EQ(Plays("intro_bgm"), 1u);  // 0.01 s lies within the first frame
    EXPECT_FLOAT_EQ(recorder->PlaysOf("intro_bgm")[0].volume, 0.f);
    EXPECT_TRUE(recorder->PlaysOf("intro_bgm")[0].loop);
    EXPECT_EQ(m->curBGM, m->Dic_Sound.at("intro_bgm"));
    EXPECT_TRUE(m->isBGMPlaying);

    platform::AudioSource* source = m->curBGM->PlayAudio;
    float last = source->Volume();
    // One frame has already passed, so the loop covers frames 2 to 31; the step after it is frame
    // 32, the first one at or past 0.52 s. The volume may stand still between frames but may not
    // fall, and it stays below the target until the end.
    for (int f = 2; f < FramesFor(0.52); ++f) {
        Step();
        EXPECT_GE(source->Volume(), last);
        last = source->Volume();
        EXPECT_LT(last, 0.8f);
        EXPECT_TRUE(m->isFading);
    }
    Step();
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
    EXPECT_FALSE(m->isFading);
}

TEST_F(SoundFixture, ACrossFadeStopsTheOldMusicAtHalfASecondAndRaisesTheNewOneByOneAndTwoHundredths) {
    SoundManager* m = MakeManager();
    Step();
    m->PlayBGM("intro_bgm", true, false, 1.f);
    Step();
    m->PlayBGM("intro_bgm", true, true, 1.f);  // already playing: untouched
    EXPECT_FALSE(m->isFading);
    EXPECT_EQ(Plays("intro_bgm"), 1u);

    platform::AudioSource* old = m->curBGM->PlayAudio;
    m->PlayBGM("play_bgm1", true, true, 1.f);
    // Taken right after the call, so the frame differences below count from the moment the fade
    // was asked for.
    const int start = platform::Time::frameCount();
    float last = old->Volume();
    // Runs through frame 29. The old music must get strictly quieter on each of these frames and
    // remain curBGM until it has stopped.
    while (platform::Time::frameCount() - start < FramesFor(0.5) - 1) {
        Step();
        EXPECT_LT(old->Volume(), last);
        last = old->Volume();
        EXPECT_TRUE(old->IsPlaying());
        EXPECT_EQ(m->curBGM, m->Dic_Sound.at("intro_bgm"));
    }
    Step();  // 0.5 s
    EXPECT_FALSE(old->IsPlaying());
    EXPECT_EQ(old->Clip(), nullptr);
    EXPECT_EQ(Plays("play_bgm1"), 0u);
    // 0.51 s is 30.6 frames, so the new music starts on frame 31, one frame after the old one
    // stopped; the two never sound together here.
    Step();  // 0.5167 s, past 0.51 s
    ASSERT_EQ(Plays("play_bgm1"), 1u);
    EXPECT_FLOAT_EQ(recorder->PlaysOf("play_bgm1")[0].volume, 0.f);
    EXPECT_EQ(m->curBGM, m->Dic_Sound.at("play_bgm1"));

    platform::AudioSource* fresh = m->curBGM->PlayAudio;
    // Runs through frame 61; the step after it is frame 62, where 1.02 s (61.2 frames) has passed
    // and the full volume is due.
    while (platform::Time::frameCount() - start < FramesFor(1.02) - 1) {
        Step();
        EXPECT_LT(fresh->Volume(), 1.f);
        EXPECT_TRUE(m->isFading);
    }
    Step();
    EXPECT_FLOAT_EQ(fresh->Volume(), 1.f);
    EXPECT_FALSE(m->isFading);
    EXPECT_EQ(PlayingNow(m, "intro_bgm"), 0);
}

TEST_F(SoundFixture, AnUnknownMusicNameStopsTheMusicWithAnError) {
    SoundManager* m = MakeManager();
    Step();
    m->PlayBGM("intro_bgm", true, false, 1.f);
    platform::LogCapture log;
    // The error is logged during the call itself, but with a fade the old music still gets its
    // half second to fall, hence the 0.6 s step before the state is checked.
    m->PlayBGM("no_such_bgm", true, true, 1.f);
    EXPECT_TRUE(log.Contains("clip이 없습니다. clip 이름을 확인하세요!"));
    StepSeconds(0.6f);
    EXPECT_EQ(m->curBGM, nullptr);
    EXPECT_FALSE(m->isBGMPlaying);
    EXPECT_FALSE(m->isFading);
    EXPECT_EQ(PlayingNow(m, "intro_bgm"), 0);

    m->PlayBGM("intro_bgm", true, false, 1.f);
    // Without a fade the unknown name stops the music within the call, so no frame is stepped
    // before the checks.
    m->PlayBGM("no_such_bgm", true, false, 1.f);
    EXPECT_EQ(PlayingNow(m, "intro_bgm"), 0);
    EXPECT_EQ(m->curBGM, nullptr);
}

TEST_F(SoundFixture, StopBGMFadesOverItsTimeOrStopsAtOnce) {
    SoundManager* m = MakeManager();
    Step();
    m->PlayBGM("intro_bgm", true, false, 1.f);
    platform::AudioSource* source = m->curBGM->PlayAudio;
    m->StopBGM(true, 1.f);
    // isBGMPlaying drops as soon as the stop is asked for, while the source goes on sounding until
    // the fade is over.
    EXPECT_FALSE(m->isBGMPlaying);
    StepSeconds(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(source->Volume(), 0.f);
    EXPECT_LT(source->Volume(), 1.f);
    StepSeconds(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(m->curBGM, nullptr);

    Step();
    m->PlayBGM("play_bgm2", true, false, 1.f);
    // With the first argument false the 0.5 s has no effect: source and curBGM are cleared before
    // the next frame.
    m->StopBGM(false, 0.5f);
    EXPECT_EQ(PlayingNow(m, "play_bgm2"), 0);
    EXPECT_EQ(m->curBGM, nullptr);
}

TEST_F(SoundFixture, SwitchingBackDuringAStopFadeKeepsTheNewMusic) {
    SoundManager* m = MakeManager();
    Step();
    m->PlayBGM("intro_bgm", true, false, 1.f);
    m->StopBGM(true, 0.5f);
    // Five frames are about 0.08 s, well inside the 0.5 s stop fade, so the same music is asked
    // for again while it is still falling.
    Step(5);
    m->PlayBGM("intro_bgm", true, true, 1.f);
    // One second reaches past the end of the first stop fade, which must not silence the music or
    // clear curBGM after the second request.
    StepSeconds(1.f);
    EXPECT_EQ(PlayingNow(m, "intro_bgm"), 1);
    EXPECT_EQ(m->curBGM, m->Dic_Sound.at("intro_bgm"));
    EXPECT_TRUE(m->isBGMPlaying);
    ASSERT_NE(m->curBGM->PlayAudio, nullptr);
    EXPECT_TRUE(m->curBGM->PlayAudio->IsPlaying());
}

// A fade that starts while another runs ends the running one; whatever music it already started stops, so only
// the last music asked for plays in the end.
TEST_F(SoundFixture, ASecondFadeEndsTheRunningOneAndOnlyTheLastMusicPlays) {
    struct Case {
        bool musicBefore;     // a music plays before the first switch
        float secondAfter;    // seconds between the two switches
    };
    // The delays fall in different phases. Without earlier music, 0.1 s and 0.3 s both land while
    // play_bgm1 is rising. With it, 0.2 s lands while intro_bgm is falling, and 0.6 s and 0.8 s
    // land after play_bgm1 started at 0.51 s.
    const Case cases[] = {{false, 0.1f}, {false, 0.3f}, {true, 0.2f}, {true, 0.6f}, {true, 0.8f}};
    for (const Case& c : cases) {
        SoundManager* m = MakeManager();
        Step();
        if (c.musicBefore) m->PlayBGM("intro_bgm", true, false, 1.f);
        Step();
        m->PlayBGM("play_bgm1", true, true, 1.f);
        StepSeconds(c.secondAfter);
        m->PlayBGM("play_bgm2", true, true, 0.9f);
        // Two seconds leave room for the longest fade, 1.02 s, and for a leftover of the first one
        // to show itself.
        StepSeconds(2.f);
        const std::string label = std::to_string(c.musicBefore) + " after " + std::to_string(c.secondAfter);
        EXPECT_EQ(PlayingNow(m, "intro_bgm"), 0) << label;
        EXPECT_EQ(PlayingNow(m, "play_bgm1"), 0) << label;
        EXPECT_EQ(PlayingNow(m, "play_bgm2"), 1) << label;
        EXPECT_EQ(m->curBGM, m->Dic_Sound.at("play_bgm2")) << label;
        EXPECT_FALSE(m->isFading) << label;
        ASSERT_NE(SourceOf(m, "play_bgm2"), nullptr);
        EXPECT_FLOAT_EQ(SourceOf(m, "play_bgm2")->Volume(), 0.9f) << label;
        // Removes this case's manager and its sources so that the next case begins with a new one.
        platform::DestroyImmediate(m->gameObject());
    }
}
