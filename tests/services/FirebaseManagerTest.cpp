/*
 * Checks how the analytics manager composes event names, parameters and values from a stage
 * number. Each test sends through the shared manager and compares the newest entry of its list of
 * sent events, which the fixture empties beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/FirebaseManager.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"

namespace {

class Analytics : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        FirebaseManager::Instance().ClearSentEvents();
    }
    // Refers to an entry inside the manager's own list, so an event must have been sent first and
    // the result should be read before the next one goes out.
    const AnalyticsEvent& Last() const { return FirebaseManager::Instance().SentEvents().back(); }
};

}  // namespace

// Five digits are a minimum width: 12 gains three zeros, while 10001 already fills it.
TEST_F(Analytics, StageCategoryIsPaddedToFiveDigits) {
    EXPECT_EQ(FirebaseManager::GetCategoryStage(0), "Stage_00000");
    EXPECT_EQ(FirebaseManager::GetCategoryStage(12), "Stage_00012");
    EXPECT_EQ(FirebaseManager::GetCategoryStage(9999), "Stage_09999");
    EXPECT_EQ(FirebaseManager::GetCategoryStage(10001), "Stage_10001");
}

TEST_F(Analytics, ParameterAndValueTakeTheCategoryByTheirKind) {
    FirebaseManager& fb = FirebaseManager::Instance();
    // The lambdas capture nothing, so they convert to plain function pointers and receive the
    // manager as an argument. For stage 12 the category replaces behavior and precedes score but
    // leaves gold alone; text under user carries it at the end of the value.
    const struct {
        void (*send)(FirebaseManager&);
        AnalyticsEvent want;
    } cases[] = {
        {[](FirebaseManager& f) { f.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "begin", 12); },
         {"STAGE", "Stage_00012", "begin", 0, false}},
        {[](FirebaseManager& f) { f.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::score, 4500, 12); },
         {"STAGE", "Stage_00012_score", "", 4500, true}},
        {[](FirebaseManager& f) { f.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::gold, 30, 12); },
         {"STAGE", "gold", "", 30, true}},
        {[](FirebaseManager& f) { f.logEvent(FB_EVENT_NAME::STAGE_LEVEL, FB_EVENT_PARAM_NAME::user, "load", 7); },
         {"STAGE_LEVEL", "user", "loadStage_00007", 0, false}},
        {[](FirebaseManager& f) { f.logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "RewardBox", -1); },
         {"AD", "location", "RewardBox", 0, false}},
        {[](FirebaseManager& f) { f.LogEvent_Collection(FB_EVENT_PARAM_NAME::move, 3); },
         {"collection", "move", "move_3Stage_00003", 0, false}},
    };
    for (const auto& c : cases) {
        c.send(fb);
        EXPECT_EQ(Last(), c.want) << c.want.name << " " << c.want.paramName;
    }
}

TEST_F(Analytics, CheatModeMarksTheEventName) {
    GameManager* gm = MakeObject("GameManager")->AddComponent<GameManager>();
    // Must be set before sending, since the name is marked when the event is logged.
    gm->isCheatModeOn = true;
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "play", 3);
    EXPECT_EQ(Last().name, "STAGE_test");
    FirebaseManager::Instance().LogScreen("ThreeMatch Screen ", 3);
    EXPECT_EQ(FirebaseManager::Instance().SentEvents().size(), 1u);  // the screen hook sends nothing
}
