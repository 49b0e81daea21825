/*
 * Opens the shop and package popups and compares what they show and pay with the tables, the
 * store's prices and the player's data. Clock, language and purchase listener are set before a
 * popup opens, since its rows are filled from them. Clicks and result calls then change the gold
 * or boosters, and frames are stepped until the labels have caught up.
 */
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "economy/purchase/Restore.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/SpecialItemPop.h"
#include "economy/shop/SpecialItemPop2.h"
#include "economy/shop/Specialitem2.h"
#include "economy/shop/SuperSale.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {

class ShopScreen : public ShopFixture {
protected:
    // Shop() alone only finds the popup; opening it is what fills the rows and sets the shop flag.
    ShopPop* OpenShop() {
        Open(ShopPop::Slot);
        return Shop();
    }
    const std::string& GoldText() const { return Shop()->m_nowgold->text(); }
};

// GoldSetting books the whole grant at once and only the label climbs frame by frame. So the
// stored gold is checked immediately, while the coin button and font size show whether counting is
// still going on.
TEST_F(ShopScreen, TheCountUpStepsByTheGrantsSizeAndEndsOnTheTotal) {
    struct Case {
        int grant, step, frames;
    };
    // 5000 and 5001 sit on either side of a change of step, from 200 to 1000. A grant of 90 in
    // steps of 20 takes five frames and reads 1100 before settling on 1090; 5001 takes six and
    // reads 7000 before 6001.
    for (const Case c : {Case{90, 20, 5}, Case{5000, 200, 25}, Case{5001, 1000, 6}, Case{500000, 50000, 10}}) {
        SCOPED_TRACE(c.grant);
        ShopPop* shop = OpenShop();
        gm->m_GameData->MyGold = 1000;
        shop->GoldSetting(c.grant);
        const int total = 1000 + c.grant;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), total);
        EXPECT_EQ(shop->movegab, c.step);
        EXPECT_EQ(GoldText(), std::to_string(1000 + c.step)) << "the first step shows at once";
        EXPECT_FALSE(shop->buycoin->activeSelf());
        EXPECT_FLOAT_EQ(shop->m_nowgold->fontSize(), ShopPop::CountFontSize);
        // One frame fewer than the count, because GoldSetting has already shown the first step.
        Step(c.frames - 1);
        EXPECT_EQ(GoldText(), std::to_string(1000 + c.step * c.frames)) << "the last step may pass the total";
        // The extra frame corrects any overshoot to the exact total and restores the normal font
        // and the button.
        Step();
        EXPECT_EQ(GoldText(), std::to_string(total));
        EXPECT_FLOAT_EQ(shop->m_nowgold->fontSize(), ShopPop::GoldFontSize);
        EXPECT_TRUE(shop->buycoin->activeSelf());
        shop->ExitClick();
        FinishClose();
    }
}

TEST_F(ShopScreen, RowsShowAmountsBadgesAndPrices) {
    struct Case {
        bool hot;
        TableDataManager::Language language;
        bool store;
    };
    // The pass without a store has to come first: the listener added for the second stays alive,
    // and the table prices could then no longer be checked.
    for (const Case c : {Case{true, TableDataManager::Language::JA, false}, Case{false, TableDataManager::Language::EN, true}}) {
        SCOPED_TRACE(c.hot);
        c.hot ? HotClock() : QuietClock();
        TableDataManager::currentLanguage = c.language;
        if (c.store) AddPurchaser();
        ShopPop* shop = OpenShop();
        EXPECT_TRUE(pm->shoppopchk);
        ASSERT_EQ(shop->rows.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const ShopItem* row = shop->rows[static_cast<size_t>(i)];
            const ShopList& table = TableDataManager::m_ShopList[static_cast<size_t>(i)];
            EXPECT_EQ(row->itemindex, i);
            EXPECT_EQ(row->shopsale->activeSelf(), c.hot);
            // A row shows either its sale part or its plain gold label, so these two are always
            // opposite.
            EXPECT_EQ(row->goldlabel->gameObject()->activeSelf(), !c.hot);
            if (c.hot) {
                EXPECT_EQ(row->beforesalegold->text(), std::to_string(table.gold));
                EXPECT_EQ(row->salegold->text(), std::to_string(table.salegold));
            } else {
                EXPECT_EQ(row->goldlabel->text(), std::to_string(table.gold));
            }
            EXPECT_EQ(row->bestvalue->gameObject()->activeSelf(), i == 5);
            EXPECT_EQ(row->mostpopular->activeSelf(), i == 1);
            // Product kinds run one ahead of the row index: row 0 is kind 1 and shows €2.29 from
            // the store. Without a listener the row falls back on the price text in the table.
            EXPECT_EQ(row->paylabel->text(), c.store ? platform::Store::FormatPrice(Prices().prices.at(
                                                           InAppPurchaser::GetProductId(static_cast<ProductKind>(i + 1))))
                                                     : table.price);
        }
        // The badge picture depends on the language, which is why the two passes differ in it as
        // well.
        EXPECT_EQ(shop->rows[5]->bestvalue->spriteName(),
                  c.language == TableDataManager::Language::JA ? "best_value_jp" : "best_value");
        EXPECT_EQ(shop->m_Adfree->itemindex, Restore::AdFreeRow);
        EXPECT_EQ(shop->m_Adfree->pricetxt->text(), c.store ? "€2.49" : "$1.99");
        shop->ExitClick();
        FinishClose();
        EXPECT_FALSE(pm->shoppopchk) << "closing the shop clears the flag";
    }
}

TEST_F(ShopScreen, AGoldPackBoughtInTheShopIsCountedThere) {
    AddPurchaser();
    gm->m_GameData->MyGold = 40;
    ShopPop* shop = OpenShop();
    shop->rows[0]->BuyCoinClick();
    Step(2);
    EXPECT_EQ(Gold(), 2040);
    // Two frames after the click the gold is already 2040 while the label is still climbing, so it
    // is only required to have left 40.
    EXPECT_NE(GoldText(), "40") << "counting up";
    Step(20);
    EXPECT_EQ(GoldText(), "2040");
}

TEST_F(ShopScreen, TheFreeCoinVideoPaysThroughTheShopAndStartsTheCoolDown) {
    ShopPop* shop = OpenShop();
    EXPECT_TRUE(shop->freecoinAnimator->GetBool(ShopPop::IdleAni));
    EXPECT_FALSE(shop->freecointime->gameObject()->activeSelf());
    gm->m_GameData->MyGold = 0;
    gm->m_GameData->FreeRewardnowindex = 0;  // 50 gold, then 300 s
    shop->freecoinclick();
    // The advert plays and reports back over these frames; the gold arrives through its result and
    // not through the click.
    Step(3);
    EXPECT_EQ(Gold(), 50);
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_TRUE(shop->freecoinAnimator->GetBool(ShopPop::IdleStop));
    EXPECT_TRUE(shop->freecointime->gameObject()->activeSelf());
    EXPECT_TRUE(shop->freecoin_cover->activeSelf());
    // The time is stored as well as held in memory, so the cool-down does not depend on this popup
    // staying open.
    EXPECT_GT(SecurityPlayerPrefs::GetLong("FreeCoinTime", 0), 0);
    EXPECT_FALSE(shop->freecointime->text().empty());
    // While the countdown shows, the button asks for no advert.
    const size_t shows = LocalAdProvider::Calls().size();
    shop->freecoinclick();
    EXPECT_EQ(LocalAdProvider::Calls().size(), shows);
    // A booster row of the schedule adds one booster of its kind.
    gm->m_GameData->FreeRewardnowindex = 1;
    gm->m_GameData->MyItemCnt = {0, 0, 0};
    // Calls the advert's result directly, as the button is still blocked by the countdown. Row 1
    // of the schedule pays the first booster, which is saved under MyItem0.
    shop->AdsRewardResult();
    EXPECT_EQ(gm->m_GameData->MyItemCnt, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", 0), 1);
    // The schedule opens the free-reward list.
    shop->freecoinlistclick();
    StepSeconds(0.3f);
    EXPECT_EQ(pm->Top(), ShopPop::SlotFreeRewardList);
}

TEST_F(ShopScreen, TheSecondPackagePopupShowsTableRowsAndGrantsBoosters) {
    AddPurchaser();
    Open(SpecialItemPop2::Slot);
    auto* pop = Pop<SpecialItemPop2>(SpecialItemPop2::Slot);
    ASSERT_EQ(pop->rows.size(), 4u);
    // This popup's rows start at table index 4, so row r shows table row r + 4.
    EXPECT_EQ(pop->rows[0]->tableindex, 4);
    EXPECT_EQ(pop->rows[0]->price->text(), "$4.99") << "no store product: the table's price";
    EXPECT_EQ(pop->rows[3]->itemsetcnt->text(), "60");
    gm->m_GameData->MyItemCnt = {0, 0, 0};
    // BuyResult takes the table index and not the row: 5 closes rows[1] and sets
    // Packageitem6buychk, whose number is one above the index. The boosters of 5 and 7 add up to
    // 60, 68 and 60.
    pop->BuyResult(5);
    pop->BuyResult(7);
    EXPECT_EQ(gm->m_GameData->MyItemCnt, (std::vector<int>{60, 68, 60}));
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("Packageitem6buychk", false));
    EXPECT_TRUE(pop->rows[1]->closebg->activeSelf());
    // A row that was not bought must stay open, which shows that only the matching row is closed.
    EXPECT_FALSE(pop->rows[0]->closebg->activeSelf());
}

TEST_F(ShopScreen, ThePackagePopupKeepsItsOwnTitleAndLeavesTheSecondPopupsText) {
    // The title is looked up by object name, including inactive objects, because the popup has not
    // been opened yet.
    platform::UILabel* title = nullptr;
    for (platform::UILabel* l : pm->SlotObject(SpecialItemPop::Slot)->GetComponentsInChildren<platform::UILabel>(true))
        if (l->gameObject()->name() == "titletxt") title = l;
    ASSERT_NE(title, nullptr);
    constexpr int LayoutTitle = 15;  // as a designer might set it
    // Set before opening, so any text number the popup writes on its title while opening would
    // show up as a difference.
    title->SetTextNumber(LayoutTitle);
    Open(SpecialItemPop::Slot);
    EXPECT_EQ(title->textNumber(), LayoutTitle);
}

// The expected texts are looked up in the table instead of being written out, so the check holds
// for whichever language is current.
TEST_F(ShopScreen, TheSuperSaleShowsItsTexts) {
    Open(SuperSale::Slot);
    const auto* sale = Pop<SuperSale>(SuperSale::Slot);
    EXPECT_EQ(sale->title->text(), TableDataManager::GetLocalizeText(15));
    EXPECT_EQ(sale->Button->text(), TableDataManager::GetLocalizeText(113));
}

}  // namespace
