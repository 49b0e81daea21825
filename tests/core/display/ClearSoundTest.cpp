/*
 * Calls ClearSound with 0, 1, 2 and -1 on one component, then checks after a step that two of the
 * three loaded sounds played once each and "pop" never.
 */
#include <gtest/gtest.h>

#include "../sound/SoundFixture.h"
#include "core/display/csPlaySoundClearStageAnim.h"

namespace {

class ClearSoundTest : public soundtest::SoundFixture {};

TEST_F(ClearSoundTest, OnlyTheTwoCuesPlay) {
    MakeManager({"ClearJewel", "popup", "pop"});
    scene().BeginBuild();
    auto* cue = MakeObject("ClearAnim")->AddComponent<csPlaySoundClearStageAnim>();
    scene().EndBuild();
    for (int num : {0, 1, 2, -1}) cue->ClearSound(num);
    Step();
    EXPECT_EQ(Plays("ClearJewel"), 1u);
    EXPECT_EQ(Plays("popup"), 1u);
    EXPECT_EQ(Plays("pop"), 0u);
}

}  // namespace
