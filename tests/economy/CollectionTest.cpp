#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/collection/CollectionEnableChecker.h"
#include "economy/collection/CollectionItem.h"
#include "economy/collection/CollectionPop.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/PopupFixture.h"

namespace {

// The collection popup over the popup slots, with a small table: moves in three levels (the second needing stage
// resources and challenge), gold in two, score in one (already the maximum).
class CollectionUpgrades : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        CollectionPop::m_Collections.clear();
        TableDataManager::Instance()->m_Collection = {
            {0, 0, 0, 0, 10, 0, 0, 100, "collection_move", 250},
            {1, 0, 1, 1, 30, 0, 2, 200, "collection_move", 250},
            {2, 0, 2, 2, 0, 0, 0, 0, "collection_move", 250},
            {3, 1, 0, 0, 0, 0, 0, 50, "collection_gold", 251},
            {4, 1, 10, 1, 0, 0, 0, 0, "collection_gold", 251},
            {5, 2, 0, 0, 0, 0, 0, 0, "collection_score", 252},
        };
        GameData& d = gd();
        d.AddMoveLevel = d.AddGoldLevel = d.AddScoreLevel = 0;
        d.Stage = d.Making = d.Challenge = 0;
        d.MyGold = 0;
        pop = Pop<CollectionPop>(CollectionPop::Slot);
        ASSERT_NE(pop, nullptr);
        ASSERT_EQ(pop->m_CollectionItem.size(), 3u);
    }
    void TearDown() override {
        CollectionPop::m_Collections.clear();
        PopupFixture::TearDown();
    }
    GameData& gd() { return *gm->m_GameData; }
    CollectionItem* Row(int i) const { return pop->m_CollectionItem[static_cast<size_t>(i)]; }
    static bool Visible(const platform::Ref<platform::GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }
    static bool Visible(const platform::Ref<platform::UILabel>& l) { return l.Get() && l.Get()->gameObject()->activeSelf(); }
    void ClickUp(int i) {
        platform::Transform* t = Row(i)->transform()->Find("UpButton");
        for (auto& action : t->gameObject()->GetComponent<platform::UIButton>()->onClick) action();
    }
    CollectionPop* pop = nullptr;
};

// The upgrade is uncovered only when every requirement holds and the gold is above the cost (equal is not enough);
// a requirement of 0 hides its label and never blocks; a type's last row shows the maximum cover.
TEST_F(CollectionUpgrades, TheCoversFollowTheRequirementsTheGoldAndTheLastRow) {
    struct Case { int stage, challenge, gold; bool moveCovered, goldCovered; };
    const Case cases[] = {
        {10, 0, 100, true, false},   // gold equal to the moves' cost
        {10, 0, 101, false, false},  // one more gold
        {9, 0, 101, true, false},    // one stage resource short
        {0, 0, 50, true, true},      // gold equal to the gold bonus' cost
    };
    for (const Case& c : cases) {
        gd().Stage = c.stage;
        gd().Challenge = c.challenge;
        gd().MyGold = c.gold;
        pop->Init();
        EXPECT_EQ(Visible(Row(0)->m_UpButtonCover), c.moveCovered) << c.stage << " " << c.gold;
        EXPECT_EQ(Visible(Row(1)->m_UpButtonCover), c.goldCovered) << c.gold;
        EXPECT_EQ(pop->IsBuyEnableCheck(), !c.moveCovered || !c.goldCovered);
    }
    gd().Stage = 9;
    pop->Init();
    EXPECT_TRUE(Visible(Row(0)->m_CollectCounts[0]));
    EXPECT_FALSE(Visible(Row(0)->m_CollectCounts[1]));
    EXPECT_FALSE(Visible(Row(0)->m_CollectCounts[2]));
    EXPECT_EQ(Row(0)->m_CollectCounts[0]->text(), "9/10");
    EXPECT_FLOAT_EQ(Row(0)->sprite_gage_bar->fillAmount(), 0.9f);
    EXPECT_EQ(Row(0)->m_Title->text(), "Extra Moves +0");
    EXPECT_EQ(Row(0)->m_Gold->text(), "100");
    // Score has one row: its maximum, never affordable, and not counted by the badge anyway.
    gd().MyGold = 100000;
    pop->Init();
    EXPECT_TRUE(Row(2)->isMax());
    EXPECT_TRUE(Visible(Row(2)->m_MaxButtonCover));
    EXPECT_FALSE(Row(2)->IsBuyEnableCheck());
    EXPECT_EQ(pop->m_CollectCounts[0]->text(), "9");
}

// An upgrade spends the requirements and the cost, stores them at once, moves the row to the next level and shows
// the new level on the effect panel; a second click while it shows, or one the player cannot pay, buys nothing.
TEST_F(CollectionUpgrades, AnUpgradeSpendsOnceAndClimbsTheLevels) {
    gd().Stage = 45;
    gd().Challenge = 3;
    gd().MyGold = 400;
    Open(CollectionPop::Slot);
    ClickUp(0);
    ClickUp(0);
    EXPECT_EQ(gd().AddMoveLevel, 1);
    EXPECT_EQ(gd().Stage, 35);
    EXPECT_EQ(gd().MyGold, 300);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), 300);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("AddMoveLevel"), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Stage"), 35);
    ASSERT_TRUE(pop->EffectShown());
    EXPECT_EQ(pop->m_EffectIcon->spriteName(), "collection_move");
    EXPECT_EQ(pop->m_EffectName->text(), "Extra Moves +1");
    EXPECT_EQ(pop->m_EffectLabel->text(), TableDataManager::GetLocalizeText(253));
    EXPECT_EQ(Row(0)->m_Title->text(), "Extra Moves +1");
    EXPECT_EQ(Row(0)->m_CollectCounts[2]->text(), "3/2");

    pop->OffEffect();
    ClickUp(0);
    EXPECT_EQ(gd().AddMoveLevel, 2);
    EXPECT_EQ(gd().Stage, 5);
    EXPECT_EQ(gd().Challenge, 1);
    EXPECT_EQ(gd().MyGold, 100);
    EXPECT_TRUE(Row(0)->isMax());

    // Past the maximum, and without the gold, a click (as if the cover were not there) spends nothing.
    pop->OffEffect();
    ClickUp(0);
    EXPECT_EQ(gd().AddMoveLevel, 2);
    EXPECT_EQ(gd().MyGold, 100);
    gd().MyGold = 50;
    pop->Init();
    ClickUp(1);
    EXPECT_EQ(gd().AddGoldLevel, 0);
    EXPECT_EQ(gd().MyGold, 50);
    gd().MyGold = 51;
    pop->Init();
    ClickUp(1);
    EXPECT_EQ(gd().AddGoldLevel, 1);
    EXPECT_EQ(gd().MyGold, 1);
    EXPECT_EQ(pop->m_EffectLabel->text(), TableDataManager::GetLocalizeText(254));
}

// The level table is built once: rows added to the design table later do not change it within the run.
TEST_F(CollectionUpgrades, TheLevelTableIsBuiltOnceInTableOrder) {
    pop->Init();
    ASSERT_EQ(CollectionPop::Levels(0), 3);
    EXPECT_EQ(CollectionPop::Row(1, 1)->reward, 10);
    EXPECT_EQ(CollectionPop::Row(1, 2), nullptr);
    TableDataManager::Instance()->m_Collection.push_back({6, 2, 500, 1, 0, 0, 0, 0, "collection_score", 252});
    pop->Init();
    EXPECT_EQ(CollectionPop::Levels(2), 1);
}

// The badge shows while an upgrade is affordable and hides again, checked on real time while its object shows.
TEST_F(CollectionUpgrades, TheBadgeFollowsWhatIsAffordable) {
    platform::GameObject* button = MakeObject("CollectionButton");
    platform::GameObject* badge = MakeObject("Badge", button->transform());
    platform::GameObject* plain = MakeObject("Plain", button->transform());
    button->SetActive(false);
    auto* checker = button->AddComponent<CollectionEnableChecker>();
    checker->collectionPop = pop;
    checker->m_NoticeSprite = badge;
    checker->m_spriteList = {plain};
    gd().MyGold = 51;
    button->SetActive(true);
    Step();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    gd().MyGold = 10;
    StepSeconds(CollectionEnableChecker::CheckSeconds + 0.1f);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
}
}  // namespace
