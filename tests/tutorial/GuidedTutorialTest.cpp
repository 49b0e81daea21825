#include <gtest/gtest.h>

#include <string>

#include "support/PlayHelper.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "engine/MatchManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/tutorial/TutorialInfos.h"
#include "ui/tutorial/TutorialSetUp.h"
#include "ui/tutorial/UIMask.h"

namespace {

class GuidedTutorial : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        TutorialSetUp::Build(screen);
        ASSERT_NE(TutorialManager::Instance, nullptr);
        ASSERT_TRUE(Tutorial().Root.Get());
    }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }
    static bool Shown(const platform::Ref<platform::GameObject>& o) { return o.Get() && o.Get()->activeInHierarchy(); }
    int NextText() const { return Tutorial().NextLabel->textNumber(); }
    // The stage tutorial of `stage` with the given pages, replacing any authored one.
    TutorialInfos* Author(int stage, std::vector<TutorialInfo> pages) {
        auto* infos = MakeObject("Authored")->AddComponent<TutorialInfos>();
        infos->m_Stage = stage;
        infos->TutorialInfo = std::move(pages);
        Tutorial().Start_TutoInfo.insert(Tutorial().Start_TutoInfo.begin(), infos);
        return infos;
    }
    static TutorialInfo NextPage() {
        TutorialInfo p;
        p.IsOnNextButton = true;
        return p;
    }
};

// Stage 1 through the player's own drags: the Next pages, then the swap page whose overlay refuses a drag outside
// its windows and lets the taught swap through (it is made to match), then the last page with the closing label.
TEST_F(GuidedTutorial, StageOneTeachesTheSwapThroughItsWindows) {
    ASSERT_TRUE(PlayStage(1));
    ASSERT_TRUE(Tutorial().IsPlay);
    EXPECT_EQ(Tutorial().PageIndex, 0);
    EXPECT_EQ(NextText(), TutorialManager::NextTextMore);
    EXPECT_TRUE(Shown(Tutorial().Btn_Next));
    EXPECT_TRUE(Shown(Tutorial().Btn_Skip));

    // A second Next during the slide-out is ignored: one page on, not two.
    Tutorial().OnClick_Next();
    Step();
    Tutorial().OnClick_Next();
    StepSeconds(0.5f);
    ASSERT_EQ(Tutorial().PageIndex, 1);
    EXPECT_TRUE(Tutorial().IsTouchTuto);
    EXPECT_FALSE(Shown(Tutorial().Btn_Next));
    ASSERT_EQ(Tutorial().List_Mask.size(), 4u);
    ASSERT_EQ(Tutorial().TouchPoints.size(), 2u);

    const int moves = MovesLeft();
    Drag(Cell(0, 0), Cell(1, 0));
    StepSeconds(0.5f);
    EXPECT_EQ(MovesLeft(), moves) << "a drag outside the windows is refused";
    EXPECT_EQ(Tutorial().PageIndex, 1);

    StepSeconds(1.1f);
    Drag(Cell(4, 6), Cell(4, 5));
    StepSeconds(0.6f);
    EXPECT_EQ(MovesLeft(), moves - 1) << "the taught swap goes through";
    ASSERT_TRUE(StepUntil([] { return TutorialManager::Instance->PageIndex == 2; }, 1200));
    EXPECT_TRUE(Tutorial().List_Mask.empty() == false || Tutorial().TouchPoints.empty());
    EXPECT_EQ(NextText(), TutorialManager::NextTextLast);
    Tutorial().OnClick_Next();
    StepSeconds(0.5f);
    EXPECT_FALSE(Tutorial().IsPlay);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Shown(Tutorial().Root));
}

// Skip, or the back key, while a page slides out cancels that page end: no page follows and the tutorial is over.
TEST_F(GuidedTutorial, SkipOrBackDuringTheSlideOutEndsTheTutorial) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "skip");
        Author(900, {NextPage(), NextPage(), NextPage()});
        Tutorial().StartTutorial(900);
        ASSERT_TRUE(Tutorial().IsPlay);
        Tutorial().OnClick_Next();
        Step();
        if (back) platform::Input::InjectBack();
        else Tutorial().OnClick_Skip();
        StepSeconds(1.f);
        EXPECT_FALSE(Tutorial().IsPlay);
        EXPECT_FALSE(Tutorial().PageEnding());
        EXPECT_EQ(Tutorial().PageIndex, 0);
        EXPECT_EQ(Tutorial().CurrentInfo, nullptr);
        EXPECT_FALSE(Shown(Tutorial().Root));
        EXPECT_EQ(popups->Top(), -1) << "the back key skipped instead of pausing";
        Tutorial().Start_TutoInfo.erase(Tutorial().Start_TutoInfo.begin());
    }
}

// Pages report the closing text on the last one and place Next and Skip by the page's flags.
TEST_F(GuidedTutorial, ButtonsAndLabelsFollowThePages) {
    TutorialInfo noNextFlag;
    Author(901, {NextPage(), noNextFlag, NextPage()});
    Tutorial().StartTutorial(901);
    struct Want {
        int text;
        platform::Vector3 skip;
    };
    const Want want[] = {{TutorialManager::NextTextMore, TutorialManager::ButtonRight},
                         {TutorialManager::NextTextMore, TutorialManager::ButtonCentre},
                         {TutorialManager::NextTextLast, TutorialManager::ButtonRight}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(Tutorial().PageIndex, page);
        EXPECT_EQ(NextText(), want[page].text);
        EXPECT_EQ(Tutorial().Btn_Next.Get()->transform()->localPosition(), TutorialManager::ButtonRight);
        EXPECT_EQ(Tutorial().Btn_Skip.Get()->transform()->localPosition(), want[page].skip);
        Tutorial().OnClick_Next();
        StepSeconds(0.5f);
    }
    EXPECT_FALSE(Tutorial().IsPlay);
}

// A window over cell (3, 4) of a board whose root stands at (-2.88, 2.88); its seeds colour the next new pieces.
TEST_F(GuidedTutorial, BoardWindowsSitOverTheirCells) {
    LoadStage(GridWith({}));
    driver->GameField.Get()->transform()->SetPosition({-2.88f, 2.88f, 0});
    TutorialInfo page;
    page.List_MaskBoard = {BoardInfo{true, {3.7f, 4.2f}, {}}};
    page.List_Seed = {ColorType::RED, ColorType::BLUE};
    Author(902, {page});
    Tutorial().StartTutorial(902);
    ASSERT_EQ(Tutorial().List_Mask.size(), 1u);
    const platform::Vector3 at = Tutorial().List_Mask[0].Get()->transform()->localPosition();
    EXPECT_NEAR(at.x, -105.45f, 1e-3);
    EXPECT_NEAR(at.y, -35.15f, 1e-3);
    ASSERT_EQ(Tutorial().TouchPoints.size(), 1u);
    EXPECT_NEAR(Tutorial().TouchPoints[0].x, -70.3f, 1e-3);
    EXPECT_NEAR(Tutorial().TouchPoints[0].y, 0.f, 1e-3);
    EXPECT_EQ(Tutorial().TouchPoints[0].z, TutorialManager::TouchDepth);
    EXPECT_TRUE(Tutorial().IsTouchTuto);
    EXPECT_TRUE(Board::isTutorialSeed);
    EXPECT_EQ(Board::List_Seed, (std::vector<ColorType>{ColorType::RED, ColorType::BLUE}));
    const UIMask* mask = Tutorial().List_Mask[0].Get()->GetComponent<UIMask>();
    EXPECT_EQ(mask->mesh().vertices[3], (platform::Vector3{70.3f, 70.3f, -1}));
    EXPECT_EQ(mask->mesh().triangles, (std::vector<int>{0, 3, 1, 2, 3, 0}));
    // Skipping gives the window back to the pool.
    Tutorial().OnClick_Skip();
    EXPECT_TRUE(Tutorial().List_Mask.empty());
    EXPECT_FALSE(mask->gameObject()->activeSelf());
}

// The clear tutorial of a stage runs once for the life of the stored data, even when skipped and after a restart.
TEST_F(GuidedTutorial, TheClearTutorialRunsOnceAcrossARestart) {
    const std::string key = std::string(TutorialManager::ClearKey) + "7";
    ASSERT_TRUE(Tutorial().existClearTutorial(7));
    EXPECT_FALSE(Tutorial().existClearTutorial(8));
    Tutorial().ClearTutorial(7);
    EXPECT_TRUE(Tutorial().IsPlay);
    EXPECT_TRUE(Tutorial().m_IsClear);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool(key));
    Tutorial().OnClick_Skip();

    // A fresh manager, as after a restart, reads the stored key.
    platform::GameObject* old = Tutorial().gameObject();
    platform::DestroyImmediate(old);
    ASSERT_EQ(TutorialManager::Instance, nullptr);
    TutorialSetUp::Build(screen);
    ASSERT_NE(TutorialManager::Instance, nullptr);
    EXPECT_FALSE(Tutorial().existClearTutorial(7));
    Tutorial().ClearTutorial(7);
    EXPECT_FALSE(Tutorial().IsPlay);
}

// A stage without a stage-start tutorial goes straight on to the collection sequence.
TEST_F(GuidedTutorial, AStageWithoutATutorialStartsNothing) {
    Tutorial().StartTutorial(2);
    EXPECT_FALSE(Tutorial().IsPlay);
    EXPECT_TRUE(Tutorial().isStageStartTuto);
    EXPECT_FALSE(Shown(Tutorial().Root));
}

}  // namespace

namespace {
struct Box {
    float x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
Box Around(platform::Vector3 centre, platform::Vector2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}
}  // namespace

// Every page of the shipped stage tutorials keeps its talk box and its character off the windows it points at; a
// page without windows talks about the board, so its box stays off the board's cells.
TEST_F(GuidedTutorial, TalkBoxesLeaveWhatTheyDescribeInSight) {
    std::vector<int> stages;
    for (const TutorialInfos* t : Tutorial().Start_TutoInfo) stages.push_back(t->m_Stage);
    ASSERT_FALSE(stages.empty());
    for (int stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_TRUE(PlayStage(stage));
        ASSERT_TRUE(Tutorial().IsPlay);
        const platform::Vector3 field = driver->GameField.Get()->transform()->position();
        const float fx = field.x / TutorialManager::CellWorld, fy = field.y / TutorialManager::CellWorld;
        const int pages = static_cast<int>(Tutorial().CurrentInfo->TutorialInfo.size());
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            ASSERT_TRUE(StepUntil([&] { return Tutorial().PageIndex == page && !Tutorial().PageEnding(); }, 120));
            StepSeconds(TutorialManager::TalkBoxInTime + 0.1f);
            platform::GameObject* talk = Tutorial().TalkBox.Get();
            const Box box = Around(talk->transform()->localPosition(), talk->GetComponent<platform::UIWidget>()->size());
            std::vector<Box> covers{box};
            // The character stands on the box's corner; it keeps off the windows.
            if (Shown(Tutorial().Character) && !Tutorial().List_Mask.empty()) {
                platform::GameObject* ch = Tutorial().Character.Get();
                covers.push_back(Around(talk->transform()->localPosition() + ch->transform()->localPosition(),
                                        ch->GetComponent<platform::UIWidget>()->size()));
            }
            std::vector<Box> described;
            for (const auto& w : Tutorial().List_Mask) {
                const platform::Vector3 at = w.Get()->transform()->localPosition();
                const platform::Vector2 size = w.Get()->GetComponent<UIMask>()->size;
                described.push_back({at.x, at.y, at.x + size.x, at.y + size.y});
            }
            if (described.empty())
                for (int y = 0; y < 9; ++y)
                    for (int x = 0; x < 9; ++x)
                        if (driver->GetBoard(x, y))
                            described.push_back(Around({(fx + x) * TutorialManager::CellLayer, (fy - y) * TutorialManager::CellLayer, 0},
                                                       {TutorialManager::CellLayer, TutorialManager::CellLayer}));
            for (size_t k = 0; k < covers.size(); ++k)
                for (const Box& d : described)
                    ASSERT_FALSE(covers[k].Meets(d)) << (k == 0 ? "the talk box" : "the character") << " covers ("
                                                     << d.x0 << ", " << d.y0 << ")";
            if (Tutorial().IsTouchTuto) Tutorial().TutorialPageEnd();
            else Tutorial().OnClick_Next();
        }
        Tutorial().OnClick_Skip();
        StepSeconds(0.5f);
    }
}
