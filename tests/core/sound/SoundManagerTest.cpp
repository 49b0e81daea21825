/*
 * Checks how SoundManager comes up and how it hands out its pool of 30 sources. The clip list and
 * the stored switches are read while the manager is built, so the tests set both beforehand.
 * Effects then follow two rules that shape the steps taken here: a clip starts at most once per
 * frame, and a start needs a source that is not busy.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"

using namespace soundtest;

TEST_F(SoundFixture, ComingUpMakesThePooledSourcesAndRegistersPresentClips) {
    // The empty name becomes a null entry in the middle of the list, so a present clip comes after
    // a missing one.
    SoundManager* m = MakeManager({"pop", "", "drop"});
    ASSERT_EQ(m->AudioObjs.size(), 30u);
    platform::Transform* root = m->transform();
    ASSERT_EQ(root->childCount(), 30);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "AuidoSource0");
    EXPECT_EQ(root->GetChild(29)->gameObject()->name(), "AuidoSource29");
    // Pooled objects stay switched off until a sound is played on them.
    EXPECT_FALSE(root->GetChild(7)->gameObject()->activeSelf());

    // The missing clip keeps its place in the list, with no sources, but has no name to be found
    // by in Dic_Sound.
    EXPECT_EQ(m->m_List_Sound.size(), 3u);
    EXPECT_EQ(m->Dic_Sound.size(), 2u);
    EXPECT_EQ(m->Dic_Sound.at("drop")->List_Source.size(), 30u);
    EXPECT_TRUE(m->m_List_Sound[1]->List_Source.empty());
    EXPECT_FALSE(m->isBGMPlaying);
    EXPECT_EQ(m->curBGM, nullptr);
    EXPECT_EQ(SoundManager::Instance(), m);
}

TEST_F(SoundFixture, TheSwitchesAreReadFromTheStore) {
    struct Case {
        int storedBgm;  // -1: not stored
        int storedEffect;
        bool bgm;
        bool effect;
    };
    // Nothing stored means on. The mixed rows show that the two switches are read independently of
    // each other.
    const Case cases[] = {{-1, -1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}};
    for (const Case& c : cases) {
        platform::PlayerPrefs::Close();
        // Written before MakeManager, because the manager takes over the values as it comes up.
        if (c.storedBgm >= 0) SecurityPlayerPrefs::SetBool("isBGM", c.storedBgm == 1);
        if (c.storedEffect >= 0) SecurityPlayerPrefs::SetBool("isEffect", c.storedEffect == 1);
        SoundManager* m = MakeManager();
        EXPECT_EQ(m->isBGM, c.bgm) << c.storedBgm;
        EXPECT_EQ(m->isEffect, c.effect) << c.storedEffect;
        platform::DestroyImmediate(m->gameObject());
    }
}

TEST_F(SoundFixture, AnEffectPlaysOncePerFrameOnAFreeSource) {
    SoundManager* m = MakeManager();
    Step();
    m->PlayEffect("pop");
    m->PlayEffect("pop", false, 0.2f);
    // The second request falls in the same frame and is dropped, even though its volume differs.
    EXPECT_EQ(Plays("pop"), 1u);
    const platform::AudioSource* first = m->Dic_Sound.at("pop")->PlayAudio;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // A new frame lifts the once-per-frame limit, but at 0.3 s the first sound is still playing,
    // so another source has to be taken.
    Step();
    m->PlayEffect("pop", false, 0.5f);
    ASSERT_EQ(Plays("pop"), 2u);
    EXPECT_NE(m->Dic_Sound.at("pop")->PlayAudio, first);  // the first is still busy
    EXPECT_FLOAT_EQ(recorder->PlaysOf("pop")[1].volume, 0.5f);

    StepSeconds(0.5f);  // both have ended; the first source is free again
    m->PlayEffect("pop");
    EXPECT_EQ(m->Dic_Sound.at("pop")->PlayAudio, first);

    m->PlayEffect("no_such_clip");
    EXPECT_EQ(recorder->PlaysOf("no_such_clip").size(), 0u);
    // Names nothing answers are kept once each, music and effects alike, so a test can name them.
    m->PlayEffect("no_such_clip");
    m->PlayBGM("no_such_tune", true, false);
    // The clip was asked for twice and is listed once; the order is that of the first requests.
    EXPECT_EQ(m->UnknownNames, (std::vector<std::string>{"no_such_clip", "no_such_tune"}));
}

TEST_F(SoundFixture, EffectsOffSilencesEffectsButNotMusic) {
    SoundManager* m = MakeManager();
    m->isEffect = false;
    Step();
    m->PlayEffect("pop");
    m->PlayBGM("intro_bgm", true, false, 1.f);
    EXPECT_EQ(Plays("pop"), 0u);
    EXPECT_EQ(Plays("intro_bgm"), 1u);
    EXPECT_TRUE(m->isBGMPlaying);

    m->isBGM = false;
    m->PlayBGM("play_bgm1", true, false, 1.f);
    EXPECT_EQ(Plays("play_bgm1"), 0u);
    // With music switched off the request is ignored as a whole: the music already playing is
    // neither stopped nor replaced.
    EXPECT_EQ(m->curBGM, m->Dic_Sound.at("intro_bgm"));
}

TEST_F(SoundFixture, WithEverySourceBusyOnlyALoopingRequestGetsAnExtraSource) {
    SoundManager* m = MakeManager();
    // One start per frame is the limit for a clip, so filling 30 sources takes 30 frames. Looping
    // keeps them busy for the rest of the test.
    for (int i = 0; i < 30; ++i) {
        Step();
        m->PlayEffect("hum", true, 1.f);
    }
    ASSERT_EQ(PlayingNow(m, "hum"), 30);
    // Made after the pool is full, so the counts cover just the requests that find no free source.
    platform::LogCapture log;
    Step();
    m->PlayEffect("pop");
    // The second request needs its own frame; otherwise the once-per-frame rule could swallow it
    // and the count of two warnings would not hold.
    Step();
    m->PlayEffect("pop");
    EXPECT_EQ(Plays("pop"), 0u);
    // A busy moment (bonus time fires many effects at once) is routine: a warning, never an error.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다."));

    Step();
    // A looping request is warned about as well, but it is served from a new source.
    m->PlayEffect("hum", true, 0.7f);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 3);
    Sound* hum = m->Dic_Sound.at("hum");
    ASSERT_EQ(hum->List_Source.size(), 31u);
    EXPECT_EQ(hum->PlayAudio, hum->List_Source.back());
    EXPECT_EQ(hum->PlayAudio->gameObject()->name(), "MaxSoundOver");
    EXPECT_EQ(hum->PlayAudio->transform()->parent(), m->transform());
    EXPECT_TRUE(hum->PlayAudio->IsPlaying());
    // The extra source belongs to the clip that asked for it; the lists of other clips do not
    // grow.
    EXPECT_EQ(m->Dic_Sound.at("pop")->List_Source.size(), 30u);
}
