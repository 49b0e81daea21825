#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/rewards/ADPresentPieces.h"
#include "economy/rewards/ADPresentPopup.h"
#include "economy/rewards/RewardBox.h"
#include "economy/rewards/UI_ADPresent.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "services/FirebaseManager.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/OneButtonPopup.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr const char* kPlainGrid = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .)";

const FreeBox kGold{0, FreeBox::GoldType, "gold_01", 50, 30, 0, 0, 0};
const FreeBox kBooster{1, FreeBox::BoosterType, "booster_02", 5, 10, 0, 0, 0};
const FreeBox kMoves{2, FreeBox::MovesType, "move_03", 3, 20, 0, 70, 0};

// The real in-stage screen with its balloon and gift box over a plain stage, the desktop advert provider granting
// every advert one frame after it is shown.
class AdvertRewards : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        ASSERT_TRUE(screen->built()) << screen->layoutError();
        balloon = screen->m_RewardBox;
        gift = screen->m_ADPresent;
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(gift, nullptr);
        LocalAdProvider::Reset();
        AdManager::routes = {};
        Rows({kGold, kBooster, kMoves});
        // Rainbows only: colourless, so a placed gift never lines up and bursts on its own.
        TableDataManager::Instance()->m_ADPresents = {{0, ItemType::Rainbow, "rainbow", 10, 10}};
        ADPresentData::total_prob = 10;
        Save().MyGold = 0;
        Save().MyItemCnt = {0, 0, 0};
    }
    void TearDown() override {
        LocalAdProvider::Reset();
        AdManager::routes = {};
        TableDataManager::Instance()->m_FreeBoxlist.clear();
        TableDataManager::Instance()->m_ADPresents.clear();
        ADPresentData::total_prob = 0;
        StageFixture::TearDown();
    }
    static void Rows(std::vector<FreeBox> rows) { TableDataManager::Instance()->m_FreeBoxlist = std::move(rows); }
    GameData& Save() const { return *game->m_GameData; }
    Stage PlainStage() const {
        Stage s = StageFromText(kPlainGrid);
        s.isOrderNMission = true;
        s.missionInfo = {{MissionType::OrderN, MissionKind::Red, 99}};
        s.limit_Move = 20;
        return s;
    }
    // Starts stage `index` and waits until the board awaits the first move.
    void Play(int index) {
        Driver().m_StageIndex = index;
        LoadStage(PlainStage());
        Driver().SetMatchState(MatchState::Playing);
        ASSERT_TRUE(StepUntil([&] { return Driver().m_Step && Driver().m_StepType == StepType::Wait; }, 240));
    }
    // Restarts the stage in play at once, before the next frame delivers any advert answer.
    void RestartNow() { Driver().StartGame(std::optional<Stage>(PlainStage())); }
    bool Armed() const { return balloon->Count < balloon->MaxCount; }
    bool BalloonShown() const { return balloon->m_RewardBoxObj->activeInHierarchy(); }
    // Flies the balloon offering `row` and taps it; the offer (popup 45) is open.
    void OfferAndAccept(const FreeBox& row) {
        Rows({row});
        balloon->PlayRewardBox(false);
        balloon->OnRewardBoxClick();
        ASSERT_TRUE(TwoImageButtonPopup::OKButtonAction);
        auto ok = std::move(TwoImageButtonPopup::OKButtonAction);
        TwoImageButtonPopup::OKButtonAction = nullptr;
        ok();
    }
    int Specials() const {
        int n = 0;
        for (const Board* b : Driver().m_ListBoard)
            if (const Item* item = b->m_Item.Get()) n += item->m_ItemType != ItemType::Normal;
        return n;
    }
    const Board* RainbowCell() const {
        for (const Board* b : Driver().m_ListBoard)
            if (const Item* item = b->m_Item.Get(); item && item->m_ItemType == ItemType::Rainbow) return b;
        return nullptr;
    }

    static int Events(const std::string& location) {
        int n = 0;
        for (const AnalyticsEvent& e : FirebaseManager::Instance().SentEvents()) n += e.textValue == location;
        return n;
    }

    RewardBox* balloon = nullptr;
    UI_ADPresent* gift = nullptr;
};

// Stage starts arm the balloon by a 7 % roll only past stage index 30: a seeded run of stages at 30 never arms it,
// one at 31 arms it in about 7 in 100, each armed balloon with a first delay of 30 to 119 s.
TEST_F(AdvertRewards, StagesPastThirtyArmTheBalloonInAboutSevenPercentOfStarts) {
    for (const int index : {30, 31}) {
        Driver().m_StageIndex = index;
        int armed = 0;
        constexpr int Starts = 300;
        for (int i = 0; i < Starts; ++i) {
            LoadStage(PlainStage());
            if (!Armed()) continue;
            ++armed;
            EXPECT_GE(balloon->m_StartDelayTiem, 30);
            EXPECT_LT(balloon->m_StartDelayTiem, 120);
            EXPECT_FALSE(BalloonShown());
        }
        if (index == 30) EXPECT_EQ(armed, 0);
        else EXPECT_TRUE(armed >= 9 && armed <= 36) << armed << " of " << Starts;
    }
    // Many more arming rolls of the balloon's own show (its object enabled) settle on 7 %.
    int armed = 0;
    constexpr int Shows = 5000;
    for (int i = 0; i < Shows; ++i) {
        screen->RewardBoxObj->SetActive(false);
        screen->RewardBoxObj->SetActive(true);
        armed += Armed();
    }
    EXPECT_NEAR(armed / static_cast<double>(Shows), 0.07, 0.01);
}

// The first delay counts only while the board waits for a move in the Playing state; then the balloon flies once:
// to the middle in 7 s, hovering, on to the far side from 14 s, gone after 21 s, never again in the stage.
TEST_F(AdvertRewards, TheDelayCountsOnlyWhileTheBoardWaitsInPlayAndTheBalloonFliesOnce) {
    Play(31);
    balloon->Count = 0;
    balloon->m_Time = 0;
    balloon->m_StartDelayTiem = 30;
    // The driver stands still so the test sets its step and state.
    driver->SetEnabled(false);
    const struct {
        StepType step;
        MatchState state;
        bool counts;
    } cases[] = {
        {StepType::Wait, MatchState::Playing, true},       {StepType::Matching, MatchState::Playing, false},
        {StepType::Mission, MatchState::Playing, false},   {StepType::Shuffling, MatchState::Playing, false},
        {StepType::Wait, MatchState::PrepareGame, false},  {StepType::Wait, MatchState::Shuffling, false},
        {StepType::Wait, MatchState::BonusTime, false},    {StepType::Wait, MatchState::GameFail, false},
    };
    for (const auto& c : cases) {
        balloon->m_Time = 0;
        Driver().m_StepType = c.step;
        Driver().m_MatchState = c.state;
        StepSeconds(5);
        if (c.counts) EXPECT_NEAR(balloon->m_Time, 5.f, 0.05f);
        else EXPECT_EQ(balloon->m_Time, 0.f) << static_cast<int>(c.step) << " " << static_cast<int>(c.state);
    }
    // 20 s of play, 40 s of animations and the goal banner, 9 s of play: 29 s counted, no flight yet.
    balloon->m_Time = 0;
    auto phase = [&](StepType step, MatchState state, float seconds) {
        Driver().m_StepType = step;
        Driver().m_MatchState = state;
        StepSeconds(seconds);
    };
    phase(StepType::Wait, MatchState::Playing, 20);
    phase(StepType::Matching, MatchState::Playing, 20);
    phase(StepType::Wait, MatchState::PrepareGame, 20);
    phase(StepType::Wait, MatchState::Playing, 9);
    EXPECT_FALSE(balloon->isPaly);
    EXPECT_FALSE(BalloonShown());
    phase(StepType::Wait, MatchState::Playing, 1.2f);
    ASSERT_TRUE(balloon->isPaly);
    EXPECT_TRUE(BalloonShown());
    EXPECT_EQ(balloon->Count, 1);
    EXPECT_EQ(balloon->m_StartDelayTiem, 33) << "each flight adds the extension";
    EXPECT_EQ(Events("adballoon_exposure"), 1);
    const float y0 = balloon->m_ShaftObj->transform()->localPosition().y;
    EXPECT_NEAR(balloon->m_ShaftObj->transform()->localPosition().x, RewardBox::SideX, 25.f) << "just set off";
    EXPECT_LE(std::fabs(y0), RewardBox::HeightBand / 2);
    StepSeconds(7.1f);
    const platform::Vector3 middle = balloon->m_ShaftObj->transform()->localPosition();
    EXPECT_NEAR(middle.x, 0.f, 1.f);
    StepSeconds(6.5f);
    EXPECT_NEAR(balloon->m_ShaftObj->transform()->localPosition().x, 0.f, 1.f) << "it hovers until 14 s";
    StepSeconds(7.6f);
    EXPECT_FALSE(balloon->isPaly);
    EXPECT_FALSE(BalloonShown());
    EXPECT_NEAR(balloon->m_ShaftObj->transform()->localPosition().x, -RewardBox::SideX, 1.f);
    StepSeconds(200);
    EXPECT_FALSE(balloon->isPaly) << "one flight per arming";
    EXPECT_EQ(balloon->Count, 1);
}

// The prize is drawn by the rows' weights in table order, the running sums filled as it goes; with every weight 0
// the last row is drawn; the move-mode draw reads the second weights.
TEST_F(AdvertRewards, PrizesAreDrawnByTheirWeights) {
    platform::Random::SetSeed(7);
    std::array<int, 3> drawn{};
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i) {
        balloon->ChooseCurrentReward(false);
        ++drawn[static_cast<size_t>(balloon->m_CurrentReward.index)];
    }
    const std::vector<FreeBox>& rows = TableDataManager::Instance()->m_FreeBoxlist;
    EXPECT_EQ(rows[0].accumulateRate1, 30);
    EXPECT_EQ(rows[1].accumulateRate1, 40);
    EXPECT_EQ(rows[2].accumulateRate1, 60);
    EXPECT_NEAR(drawn[0], Draws / 2, 150);  // 30 of 60
    EXPECT_NEAR(drawn[1], Draws / 6, 100);  // 10 of 60
    EXPECT_NEAR(drawn[2], Draws / 3, 150);  // 20 of 60
    for (int i = 0; i < 20; ++i) {
        balloon->ChooseCurrentReward(true);
        EXPECT_EQ(balloon->m_CurrentReward.index, 2) << "only the moves row weighs in the move draw";
    }
    Rows({{0, 0, "gold_01", 50, 0, 0, 0, 0}, {1, 2, "move_05", 5, 0, 0, 0, 0}});
    for (int i = 0; i < 10; ++i) {
        balloon->ChooseCurrentReward(false);
        EXPECT_EQ(balloon->m_CurrentReward.index, 1);
    }
}

// Each prize kind is granted by a watched advert: gold (with its notice, stored), one booster whatever the row's
// amount (stored, its button lit for 2 s and its count shown) and extra moves. A declined advert grants nothing.
TEST_F(AdvertRewards, EachPrizeKindIsGrantedByAWatchedAdvert) {
    Play(31);
    OfferAndAccept(kGold);
    EXPECT_EQ(popups->popup_index, TwoImageButtonPopup::Slot) << "the offer opened";
    EXPECT_EQ(TwoImageButtonPopup::ImageName, "gold_01");
    EXPECT_EQ(TwoImageButtonPopup::Count, 50);
    EXPECT_EQ(Save().MyGold, 0) << "nothing before the advert's end";
    EXPECT_EQ(Events("RewardBox"), 1) << "the tap's advert choice";
    Step();
    EXPECT_EQ(Save().MyGold, 50);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), 50);
    EXPECT_EQ(popups->popup_index, OneImageButtonPopup::Slot);
    EXPECT_EQ(OneImageButtonPopup::Count, 50);
    EXPECT_TRUE(game->m_adsRewardchk);

    Play(31);
    OfferAndAccept(kBooster);
    Step();
    EXPECT_EQ(Save().MyItemCnt, (std::vector<int>{0, 1, 0})) << "one booster, though the row says 5";
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem1"), 1);
    EXPECT_TRUE(screen->m_ItmeEffect[1]->activeSelf());
    EXPECT_EQ(screen->List_CashItemLabel[1]->text(), "1");
    StepSeconds(RewardBox::HighlightSeconds + 0.1f);
    EXPECT_FALSE(screen->m_ItmeEffect[1]->activeSelf());

    Play(31);
    const int moves = Driver().m_CSD->limit_Move;
    OfferAndAccept(kMoves);
    Step();
    EXPECT_EQ(Driver().m_CSD->limit_Move, moves + 3);

    Play(31);
    LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = LocalAdProvider::Outcome::Decline});
    OfferAndAccept(kGold);
    Step(3);
    EXPECT_EQ(Save().MyGold, 50) << "a declined advert grants nothing";
}

// Without an advert ready the balloon adds its own notice (popup 42) to the facade's.
TEST_F(AdvertRewards, WithoutAnAdvertTheBalloonAddsItsNotice) {
    Play(31);
    LocalAdProvider::Configure({.rewardReady = false});
    OfferAndAccept(kGold);
    StepSeconds(0.3f);
    EXPECT_TRUE(popups->IsOpen(OneButtonPopup::Slot));
    EXPECT_EQ(OneButtonPopup::TitleIndex, RewardBox::NoAdTitleText);
    EXPECT_EQ(OneButtonPopup::NoticeIndex, RewardBox::NoAdNoticeText);
    EXPECT_EQ(Save().MyGold, 0);
}

// An advert's end that arrives after the stage was restarted grants nothing, nor does a second end of the same
// advert; the restarted stage's own balloon still pays once.
TEST_F(AdvertRewards, TheBalloonPaysOncePerStagePlayEvenForALateAdvertEnd) {
    Play(31);
    OfferAndAccept(kGold);
    RestartNow();
    Step();
    EXPECT_EQ(Save().MyGold, 0) << "the end of the old play's advert";
    AdManager::GameReward();
    EXPECT_EQ(Save().MyGold, 0) << "and again";
    Driver().SetMatchState(MatchState::Playing);
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 240));
    OfferAndAccept(kGold);
    Step();
    EXPECT_EQ(Save().MyGold, 50);
    AdManager::GameReward();
    Step();
    EXPECT_EQ(Save().MyGold, 50) << "a second end of the same advert";
}

// The gift box shows the second time the board waits in a stage; its advert opens it and one drawn piece appears
// on a cell while its icon flies there. A late advert end after a restart opens nothing, and each play's box pays
// once.
TEST_F(AdvertRewards, TheGiftBoxPlacesOnePiecePerStagePlayEvenForALateAdvertEnd) {
    Play(31);
    platform::GameObject* box = gift->Box;
    EXPECT_FALSE(gift->Visible) << "not at the first wait";
    EXPECT_EQ(box->transform()->localScale().x, 0.f);
    Driver().SetStep(StepType::Wait);
    EXPECT_TRUE(gift->Visible);
    StepSeconds(0.6f);
    EXPECT_NEAR(box->transform()->localScale().x, 1.f, 1e-3f);

    gift->OnClickBox();
    EXPECT_FALSE(gift->CanUse);
    RestartNow();
    Step();
    StepSeconds(3);
    EXPECT_EQ(Specials(), 0) << "the end of the old play's advert";
    EXPECT_TRUE(gift->CanUse);
    EXPECT_FALSE(gift->Visible);

    Driver().SetMatchState(MatchState::Playing);
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 240));
    Driver().SetStep(StepType::Wait);
    gift->OnClickBox();
    Step();
    StepSeconds(UI_ADPresent::OpenSeconds + 0.05f);
    EXPECT_EQ(gift->BoxImage->spriteName(), UI_ADPresent::OpenSprite);
    platform::TweenPosition* icon = gift->MoveItems.front();
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->GetComponent<platform::UISprite>()->spriteName(), "item_rainbow");
    StepSeconds(3);
    ASSERT_EQ(Specials(), 1);
    const Board* cell = RainbowCell();
    ASSERT_NE(cell, nullptr);
    // The icon flew to the cell's place on the interface.
    const platform::Vector2 cellPixel = game->MatchCamera->WorldToScreen(cell->GetBoardPos());
    const platform::Vector2 iconPixel = game->UICamera->WorldToScreen(icon->transform()->parent()->TransformPoint(icon->to));
    EXPECT_NEAR(cellPixel.x, iconPixel.x, 1.f);
    EXPECT_NEAR(cellPixel.y, iconPixel.y, 1.f);
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "landed";
    EXPECT_FALSE(gift->CanUse);

    AdManager::GameReward();
    gift->OnClickBox();
    Step();
    StepSeconds(3);
    EXPECT_EQ(Specials(), 1) << "a second end, a second tap: one piece per play";
}

// A failed advert leaves the gift box usable; the box asks only while the stage is being played.
TEST_F(AdvertRewards, AFailedAdvertLeavesTheGiftBoxUsable) {
    Play(31);
    Driver().SetStep(StepType::Wait);
    LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = LocalAdProvider::Outcome::Fail});
    gift->OnClickBox();
    EXPECT_FALSE(gift->CanUse);
    Step();
    EXPECT_TRUE(gift->CanUse);
    LocalAdProvider::Configure({.rewardReady = false});
    gift->OnClickBox();
    EXPECT_TRUE(gift->CanUse) << "no advert ready";
    Driver().m_MatchState = MatchState::BonusTime;
    LocalAdProvider::Configure({});
    gift->OnClickBox();
    EXPECT_TRUE(gift->CanUse) << "ignored outside play";
    EXPECT_EQ(Specials(), 0);
}

// The gift-box popup (slot 57) built from its layout over the stage.
class GiftBoxPopup : public AdvertRewards {
protected:
    void SetUp() override {
        AdvertRewards::SetUp();
        if (HasFatalFailure()) return;
        platform::GameObject* slot = popups->SlotObject(ADPresentPopup::Slot);
        ASSERT_NE(slot, nullptr);
        const platform::UILayout::Result built = platform::UILayout::Load(
            "Popup_ADPresent", slot->transform(), [&](platform::UIBinder& b) {
                popup = slot->AddComponent<ADPresentPopup>();
                popup->Bind(b);
            });
        ASSERT_TRUE(built) << built.error;
    }
    void Open() {
        popups->popup_index = ADPresentPopup::Slot;
        popups->Popup_Push();
        StepSeconds(0.3f);
    }
    ADPresentPopup* popup = nullptr;
};

// One advert per opening: the box shakes, bursts open, places its pieces on the board as their icons fly there,
// then the popup closes and play goes on. A second tap asks for nothing; no advert ready closes it at once.
TEST_F(GiftBoxPopup, OneAdvertPerOpeningPlacesItsPiecesAndCloses) {
    Play(31);
    Open();
    ASSERT_TRUE(popups->IsOpen(ADPresentPopup::Slot));
    EXPECT_TRUE(popup->CanUse);
    EXPECT_EQ(popup->boxAnimation, ADPresentPopup::eBoxAnimationType::NORMAL);
    EXPECT_TRUE(popup->effect_normal_box->activeSelf());
    popup->OnClickBox();
    popup->OnClickBox();
    EXPECT_EQ(LocalAdProvider::Calls().size(), 1u) << "one attempt per opening";
    Step();
    EXPECT_TRUE(popup->is_playing_box_animation);
    EXPECT_EQ(popup->boxAnimation, ADPresentPopup::eBoxAnimationType::SHAKE);
    EXPECT_TRUE(popup->effect_shake_box->activeSelf());
    StepSeconds(popup->delay_animation + 0.05f);
    EXPECT_EQ(popup->boxAnimation, ADPresentPopup::eBoxAnimationType::EXPLOSION);
    const size_t pieces = popup->randomItemTypes.size();
    ASSERT_TRUE(pieces == 1 || pieces == 2);
    for (size_t i = 0; i < popup->ui_sprite_items.size(); ++i) {
        EXPECT_EQ(popup->ui_sprite_items[i]->gameObject()->activeSelf(), i < pieces) << i;
        if (i < pieces) EXPECT_EQ(popup->ui_sprite_items[i]->spriteName(), "item_rainbow");
    }
    StepSeconds(popup->delay_animation + 0.05f);
    EXPECT_FALSE(popup->object_bg->activeSelf());
    EXPECT_TRUE(popup->is_playing_item_effect_animation) << "the icons fly";
    StepSeconds(ADPresentPopup::PieceDelay + popup->delay_item_effect + 1.f);
    EXPECT_EQ(Specials(), static_cast<int>(pieces));
    EXPECT_FALSE(popups->IsOpen(ADPresentPopup::Slot)) << "closed after the flight";
    EXPECT_EQ(Driver().m_MatchState, MatchState::Playing);

    LocalAdProvider::Configure({.rewardReady = false});
    Open();
    EXPECT_FALSE(popups->IsOpen(ADPresentPopup::Slot)) << "no advert ready";
}

// The icons of the gift pieces by kind and colour; butterflies have one only in the popup.
TEST(ADPresentPieces, IconNamesArePieceAndColourInLowerCase) {
    const struct {
        ItemType type;
        ColorType color;
        bool popup;
        const char* name;
    } cases[] = {
        {ItemType::Line_X, ColorType::RED, false, "item_01_line_x"},
        {ItemType::Line_Y, ColorType::BLUE, false, "item_04_line_y"},
        {ItemType::Line_C, ColorType::ORANGE, false, "item_06_line_c"},
        {ItemType::Bomb, ColorType::GREEN, false, "item_03_bomb"},
        {ItemType::Rainbow, ColorType::None, false, "item_rainbow"},
        {ItemType::Butterfly, ColorType::PURPLE, false, ""},
        {ItemType::Butterfly, ColorType::PURPLE, true, "item_butterfly5_01"},
        {ItemType::Normal, ColorType::RED, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ADPresentPieces::GetItemString(c.type, c.color, c.popup), c.name) << static_cast<int>(c.type);
}

// The popup variant draws one piece in 65 % and two in 35 % of its openings.
TEST(ADPresentPopupDraw, OneOrTwoPiecesBySixtyFiveToThirtyFive) {
    platform::Random::SetSeed(11);
    int ones = 0;
    constexpr int Openings = 10000;
    for (int i = 0; i < Openings; ++i) ones += ADPresentPopup::GetRandomCount() == 1;
    EXPECT_NEAR(ones / static_cast<double>(Openings), 0.65, 0.015);
}

}  // namespace
