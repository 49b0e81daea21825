#include <string>

#include "PopupFixture.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "ui/popups/Banner_Pop.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/PopupMotion.h"

namespace {
class PopupMotionTest : public PopupFixture {
protected:
    platform::Vector3 At(int slot) const { return pm->SlotObject(slot)->transform()->localPosition(); }
    float Scale(int slot) const { return pm->SlotObject(slot)->transform()->localScale().x; }
    float Alpha(int slot) const { return pm->SlotObject(slot)->GetComponent<platform::UIPanel>()->alpha(); }
};
}  // namespace

// The motion block of a layout sets each move it names over the defaults; a fault names where it is.
TEST(PopupMotionPlanRead, ALayoutsMotionOverridesTheDefaultsAndFaultsAreNamed) {
    PopupMotionPlan s;
    ASSERT_TRUE(PopupMotionPlan::Read(R"({"name": "P", "motion": {"open": {"offset": [0, 200], "seconds": 0.4},
        "TO_TOP": {"offset": [10, 900], "scale": 0.5, "alpha": 0, "seconds": 0.6, "ease": "InOutSine"}}})", s));
    EXPECT_EQ(s.open.offset, (platform::Vector2{0, 200}));
    EXPECT_FLOAT_EQ(s.open.seconds, 0.4f);
    EXPECT_EQ(s.open.ease, PopupMotionPlan::Default().open.ease) << "what it does not name keeps its default";
    const PopupMotionPlan::Move& top = s.close[PopupMotionPlan::ToTop];
    EXPECT_EQ(top.offset, (platform::Vector2{10, 900}));
    EXPECT_FLOAT_EQ(top.scale, 0.5f);
    EXPECT_FLOAT_EQ(top.alpha, 0.f);
    EXPECT_FLOAT_EQ(top.seconds, 0.6f);
    EXPECT_EQ(top.ease, platform::Ease::InOutSine);
    EXPECT_FLOAT_EQ(s.close[PopupMotionPlan::ToBottom].seconds, PopupAnimations::CloseSeconds);

    struct Bad {
        const char* text;
        const char* named;
    };
    for (const Bad& b : {Bad{R"({"motion": {"TO_SIDE": {}}})", "TO_SIDE"},
                         Bad{R"({"motion": {"open": {"speed": 2}}})", "motion.open.speed"},
                         Bad{R"({"motion": {"TO_BOTTOM": {"ease": "Wobbly"}}})", "Wobbly"},
                         Bad{R"({"motion": {"TO_TOP": {"offset": [1]}}})", "motion.TO_TOP.offset"},
                         Bad{R"({"motion": {"TO_TOP": {"seconds": -1}}})", "motion.TO_TOP.seconds"}}) {
        std::string error;
        EXPECT_FALSE(PopupMotionPlan::Read(b.text, s, &error)) << b.text;
        EXPECT_NE(error.find(b.named), std::string::npos) << error;
    }
    EXPECT_TRUE(PopupMotionPlan::Read(R"({"name": "P"})", s));
    EXPECT_EQ(s.close[PopupMotionPlan::ToTop].offset, PopupMotionPlan::Default().close[PopupMotionPlan::ToTop].offset);
}

// Only the layout's own top-level "motion" counts, wherever it stands among the widget tree's members: a child or
// a text that holds the word, braces or quotes leaves it as it is.
TEST(PopupMotionPlanRead, OnlyTheTopLevelMotionCounts) {
    struct Case {
        const char* text;
        float openSeconds;  // 0: the default
    };
    for (const Case& c : {Case{R"({"name": "P", "children": [{"name": "motion", "motion": {"open": {"speed": 2}}}]})", 0},
                          Case{R"({"label": "a \"}\" {[ b", "motion": {"open": {"seconds": 0.7}}, "children": []})", 0.7f},
                          Case{R"( { "children": [{"motion": 1}], "motion" :
                                   {"open": {"seconds": 0.3, "offset": [0, 5]}} } )", 0.3f},
                          Case{R"({"name": "P", "text": "motion"})", 0}}) {
        PopupMotionPlan s;
        std::string error;
        ASSERT_TRUE(PopupMotionPlan::Read(c.text, s, &error)) << c.text << ": " << error;
        EXPECT_FLOAT_EQ(s.open.seconds, c.openSeconds > 0 ? c.openSeconds : PopupMotionPlan::Default().open.seconds) << c.text;
    }
    PopupMotionPlan s;
    EXPECT_FALSE(PopupMotionPlan::Read(R"({"motion": {"open": {"seconds": }}})", s)) << "a malformed motion still fails";
}

// A popup comes in from its opening pose to where its layout puts it, and each closing animation moves it the way
// its name says while the slot stays open; the slot closes when the move ends.
TEST_F(PopupMotionTest, PopupsMoveInAndOutAsTheirAnimationsSay) {
    gm->SetGameState(GAMESTATE::WorldMap);
    const int slot = 1;  // options
    Push(slot);
    StepSeconds(Popup_Manager::ParentsDelay + 0.02f);
    ASSERT_TRUE(Shown(slot));
    const PopupMotionPlan& plan = Pop<PopupMotion>(slot)->plan;
    EXPECT_LT(At(slot).y, 0.f) << "rising from below as it opens";
    EXPECT_LT(Alpha(slot), 1.f);
    StepSeconds(plan.open.seconds + 0.05f);
    EXPECT_NEAR(At(slot).y, 0.f, 1e-3);
    EXPECT_NEAR(Scale(slot), 1.f, 1e-3);
    EXPECT_NEAR(Alpha(slot), 1.f, 1e-3);

    struct Case {
        const char* what;
        std::function<void()> start;
        int dy;        // the way it moves: -1 down, +1 up, 0 neither
        int grows;     // +1 bigger, -1 smaller, 0 the same
        bool fades;
    };
    const Case cases[] = {
        {"TO_BOTTOM", [&] { Pop<Parent_Pop>(slot)->MoveToBottom(); }, -1, 0, false},
        {"TO_CONTINUE", [&] { Pop<Parent_Pop>(slot)->MoveToBottom_Continue(); }, -1, -1, true},
        {"COMEBACK_GAME", [&] { Pop<Parent_Pop>(slot)->ComeBackGame(); }, 0, 1, true},
        {"TO_TOP", [&] { Pop<Child_Pop>(slot)->MoveToTop(); }, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pm->Init();
        Open(slot);
        StepSeconds(plan.open.seconds + 0.05f);
        c.start();
        StepSeconds(PopupAnimations::CloseSeconds * 0.8f);
        EXPECT_TRUE(pm->IsOpen(slot)) << "still on its way out";
        const float y = At(slot).y, s = Scale(slot);
        if (c.dy < 0) EXPECT_LT(y, -100.f);
        if (c.dy > 0) EXPECT_GT(y, 100.f);
        if (c.dy == 0) EXPECT_NEAR(y, 0.f, 1.f);
        if (c.grows > 0) EXPECT_GT(s, 1.05f);
        if (c.grows < 0) EXPECT_LT(s, 0.95f);
        if (c.grows == 0) EXPECT_NEAR(s, 1.f, 1e-3);
        EXPECT_EQ(Alpha(slot) < 0.7f, c.fades);
        FinishClose();
        EXPECT_FALSE(pm->IsOpen(slot));
        EXPECT_FALSE(Shown(slot));
    }
}

// The length a layout writes for a closing move is the length of its animation: the end event waits for it.
TEST_F(PopupMotionTest, AWrittenLengthDelaysTheEndEvent) {
    gm->SetGameState(GAMESTATE::WorldMap);
    Open(1);
    Open(32);
    PopupMotionPlan slow = PopupMotionPlan::Default();
    slow.close[PopupMotionPlan::ToBottom].seconds = 0.6f;
    platform::GameObject* banner = MakeObject("Banner");
    PopupAnimations::Install(banner, true, &slow);
    banner->GetComponent<Banner_Pop>()->MoveToBottom(1);
    StepSeconds(0.4f);
    EXPECT_EQ(pm->popup_stack, (std::vector<int>{1, 32}));
    StepSeconds(0.25f);
    EXPECT_EQ(pm->popup_stack, std::vector<int>{1});
}
