#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/starreward/StarRewardBox.h"
#include "economy/starreward/UI_StarRewardPopup.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {
using Item = StarRewardBox::RandomItemType;
using Button = UI_StarRewardPopup::ButtonType;

// A star box with its count label, over the popup slots, with a three-row price table 3, 5, 8.
class StarBox : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        TableDataManager::Instance()->m_StarRewardlist = {{0, 3}, {1, 5}, {2, 8}};
        platform::GameObject* o = MakeObject("StarBox");
        box = o->AddComponent<StarRewardBox>();
        label = MakeObject("Count", o->transform())->AddComponent<platform::UILabel>();
        box->_StartCountLabel = label;
        gd().MyGold = 0;
        gd().MyItemCnt = {0, 0, 0};
        Step();
    }
    GameData& gd() { return *gm->m_GameData; }
    UI_StarRewardPopup* view() const { return box->_StarRewardPopup; }
    bool PopupShown() const { return Shown(StarRewardBox::Slot); }
    bool ButtonShown(Button b) const { return view()->ButtonObject(b)->activeSelf(); }
    void Click(Button b) {
        for (auto& action : view()->Button(b)->onClick) action();
    }
    // Opens the popup and the box, and plays the opening to its end.
    void OpenBox(bool advert, uint32_t seed) {
        box->Init(advert);
        box->ReSetCallback(advert);
        box->OnClickReward(advert);
        platform::Random::SetSeed(seed);
        Click(Button::Open);
        StepSeconds(UI_StarRewardPopup::OpenSeconds + 0.1f);
    }
    // Gold and boosters the drawn prizes are worth with their amounts.
    std::vector<int> Worth() const {
        std::vector<int> w = {0, 0, 0, 0};
        w[static_cast<size_t>(box->_RandomItem)] += box->_RewardItemCount;
        w[static_cast<size_t>(box->_RandomItem_2)] += box->_RewardItemCount_2;
        return w;
    }
    std::vector<int> Held() { return {gd().MyGold, gd().MyItemCnt[0], gd().MyItemCnt[1], gd().MyItemCnt[2]}; }
    // A seed whose opening draws `a` then `b`.
    uint32_t SeedDrawing(Item a, Item b) {
        for (uint32_t seed = 1; seed < 500; ++seed) {
            platform::Random::SetSeed(seed);
            const int x = platform::Random::Range(0, 4), y = platform::Random::Range(0, 4);
            if (x == static_cast<int>(a) && y == static_cast<int>(b)) return seed;
        }
        return 0;
    }

    StarRewardBox* box = nullptr;
    platform::UILabel* label = nullptr;
};

// Each star-mode opening spends the current row's price, pays both prizes and moves one row on; the last row
// repeats. The label shows stars over price, the end callback runs once per taking, everything is stored.
TEST_F(StarBox, StarOpeningsSpendTheRowPayThePrizesAndClimbToTheLastRow) {
    gd().MyRewardStar = 30;
    struct Step { int price; int rowAfter; };
    const Step steps[] = {{3, 1}, {5, 2}, {8, 2}, {8, 2}};
    int stars = 30;
    uint32_t seed = 11;
    for (const Step& s : steps) {
        SecurityPlayerPrefs::Save();
        OpenBox(false, seed++);
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(label->text(), std::to_string(stars) + "/" + std::to_string(s.price));
        int ended = 0;
        box->_EndRewardCallback = [&ended] { ++ended; };
        std::vector<int> expected = Held();
        const std::vector<int> worth = Worth();
        for (size_t k = 0; k < worth.size(); ++k) expected[k] += worth[k];
        Click(Button::Get);
        stars -= s.price;
        EXPECT_EQ(Held(), expected);
        EXPECT_EQ(gd().MyRewardStar, stars);
        EXPECT_EQ(box->_CurIndex, s.rowAfter);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StarRewardBox::RewardIndexKey), s.rowAfter);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyRewardStar"), stars);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), gd().MyGold);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(box->_EndRewardCallback);
        EXPECT_FALSE(PopupShown());
        EXPECT_TRUE(box->_isEnd);
    }
}

// The same seed draws the same two prizes; the prizes show at the animation's middle with their pictures and
// amounts, and its end swaps Open for Get and ShowAD side by side.
TEST_F(StarBox, TheOpeningIsSeededAndItsEventsShowPrizesThenButtons) {
    gd().MyRewardStar = 3;
    const uint32_t seed = SeedDrawing(Item::Gold, Item::Bomb);
    ASSERT_NE(seed, 0u);
    box->Init(false);
    box->ReSetCallback(false);
    box->OnClickReward(false);
    EXPECT_TRUE(ButtonShown(Button::Open));
    EXPECT_FALSE(ButtonShown(Button::Get));
    platform::Random::SetSeed(seed);
    Click(Button::Open);
    Step();
    Step();
    EXPECT_EQ(box->_RandomItem, Item::Gold);
    EXPECT_EQ(box->_RandomItem_2, Item::Bomb);
    EXPECT_FALSE(view()->_ItemSprite->transform()->parent()->gameObject()->activeSelf());
    StepSeconds(UI_StarRewardPopup::MiddleAt);
    EXPECT_TRUE(view()->_ItemSprite->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(view()->_ItemSprite->spriteName(), "gold_02");
    EXPECT_EQ(view()->_ItemSprite_2->spriteName(), "UI_Icon_CrossBomb");
    EXPECT_EQ(view()->_ItemCount->text(), "+100");
    EXPECT_EQ(view()->_ItemCount_2->text(), "+1");
    EXPECT_FALSE(ButtonShown(Button::Get));
    StepSeconds(UI_StarRewardPopup::OpenSeconds);
    EXPECT_FALSE(ButtonShown(Button::Open));
    EXPECT_TRUE(ButtonShown(Button::Get));
    EXPECT_TRUE(ButtonShown(Button::ShowAD));
    EXPECT_EQ(view()->ButtonObject(Button::Get)->transform()->localPosition().x, -130);
    EXPECT_EQ(view()->ButtonObject(Button::ShowAD)->transform()->localPosition().x, 130);
}

// A watched advert doubles both prizes once (two gold prizes: 200, then 400) and leaves Get alone, centred; a failed
// one changes nothing.
TEST_F(StarBox, TheAdvertDoublesBothPrizesOnceAndAFailedOneChangesNothing) {
    const uint32_t seed = SeedDrawing(Item::Gold, Item::Gold);
    ASSERT_NE(seed, 0u);
    struct Case { LocalAdProvider::Outcome outcome; int gold; bool adShown; };
    for (const Case c : {Case{LocalAdProvider::Outcome::Fail, 200, true}, Case{LocalAdProvider::Outcome::Grant, 400, false}}) {
        gd().MyRewardStar = 3;
        gd().MyGold = 0;
        SecurityPlayerPrefs::SetInt(StarRewardBox::RewardIndexKey, 0);
        OpenBox(false, seed);
        Adverts(true, c.outcome);
        Click(Button::ShowAD);
        StepSeconds(0.5f);
        Click(Button::ShowAD);
        StepSeconds(0.5f);
        EXPECT_EQ(ButtonShown(Button::ShowAD), c.adShown);
        EXPECT_TRUE(ButtonShown(Button::Get));
        if (!c.adShown) {
            EXPECT_EQ(view()->ButtonObject(Button::Get)->transform()->localPosition().x, 0);
            EXPECT_EQ(view()->_ItemCount->text(), "+200");
            EXPECT_EQ(Events("RewardBoxAD"), 1);
        }
        Click(Button::Get);
        EXPECT_EQ(gd().MyGold, c.gold);
    }
}

// Taking twice, or before the box is opened, grants nothing more, and the callback runs once; fewer stars than the
// price keep the popup closed, exactly the price opens it and leaves none.
TEST_F(StarBox, ABoxGrantsOnceAndOnlyWhenThePriceIsHeld) {
    gd().MyRewardStar = 2;
    box->Init(false);
    box->ReSetCallback(false);
    box->OnClickReward(false);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(box->isRewardReady());
    Click(Button::Get);
    EXPECT_EQ(gd().MyRewardStar, 2);

    gd().MyRewardStar = 3;
    EXPECT_TRUE(box->isRewardReady());
    OpenBox(false, 5);
    int ended = 0;
    box->_EndRewardCallback = [&ended] { ++ended; };
    Click(Button::Get);
    const std::vector<int> after = Held();
    Click(Button::Get);
    box->GetReward();
    box->GetADReward();
    EXPECT_EQ(Held(), after);
    EXPECT_EQ(gd().MyRewardStar, 0);
    EXPECT_EQ(box->_CurIndex, 1);
    EXPECT_EQ(ended, 1);
}

// In advert mode the box opens without stars; taking pays the prizes but spends no stars and keeps the row.
TEST_F(StarBox, TheAdvertModeBoxIsFreeAndKeepsTheRow) {
    gd().MyRewardStar = 0;
    SecurityPlayerPrefs::SetInt(StarRewardBox::RewardIndexKey, 1);
    OpenBox(true, 9);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(label->text(), "");
    int ended = 0;
    box->_EndADRewardCallback = [&ended] { ++ended; };
    std::vector<int> expected = Held();
    const std::vector<int> worth = Worth();
    for (size_t k = 0; k < worth.size(); ++k) expected[k] += worth[k];
    Click(Button::Get);
    Click(Button::Get);
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(gd().MyRewardStar, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StarRewardBox::RewardIndexKey), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(PopupShown());
}

// A stored row past the table's end prices as the last row.
TEST_F(StarBox, AStoredRowPastTheTableUsesTheLastPrice) {
    SecurityPlayerPrefs::SetInt(StarRewardBox::RewardIndexKey, 7);
    gd().MyRewardStar = 8;
    box->Init(false);
    EXPECT_EQ(label->text(), "8/8");
    EXPECT_TRUE(box->isRewardReady());
}
}  // namespace
