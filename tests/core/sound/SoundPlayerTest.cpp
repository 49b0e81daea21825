/*
 * Shows objects carrying a SoundPlayer and finds the frame on which the clip starts, for several
 * delays and with the automatic start turned off. One manager serves all the cases, so the
 * recorder is cleared between them.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/sound/SoundPlayer.h"

using namespace soundtest;

TEST_F(SoundFixture, ASoundPlayerPlaysItsClipWhenShown) {
    struct Case {
        float delay;
        bool ignore;
        int expectedFrame;  // frames after showing when the clip plays; -1 never
    };
    // A negative delay acts like none. 0.25 s at 60 frames a second is 15 frames.
    const Case cases[] = {{0.f, false, 0}, {-1.f, false, 0}, {0.25f, false, 15}, {0.f, true, -1}};
    MakeManager();
    for (const Case& c : cases) {
        recorder->ClearEvents();
        // Moves to a new frame, since a clip starts once per frame at most and the previous case
        // may have played this one in the current frame.
        Step();
        scene().BeginBuild();
        platform::GameObject* object = MakeObject("Cue");
        auto* player = object->AddComponent<SoundPlayer>();
        player->ClipName = "drop";
        player->Volume = 0.6f;
        player->Delay = c.delay;
        player->ignoreAutoEvent = c.ignore;
        // The fields are set before this call because the object is shown here; with no delay the
        // clip has started by the time it returns.
        scene().EndBuild();
        int playedAt = Plays("drop") ? 0 : -1;
        // Looks for up to 30 frames, twice the longest delay, before taking the clip as not
        // played.
        for (int f = 1; f <= 30 && playedAt < 0; ++f) {
            Step();
            if (Plays("drop")) playedAt = f;
        }
        EXPECT_EQ(playedAt, c.expectedFrame) << c.delay << " " << c.ignore;
        if (playedAt >= 0) {
            EXPECT_FLOAT_EQ(recorder->PlaysOf("drop")[0].volume, 0.6f);
            EXPECT_FALSE(recorder->PlaysOf("drop")[0].loop);
        }
        platform::DestroyImmediate(object);
    }
}
