/*
 * Runs purchases from the buying call, or from a purchase event handed straight to the listener,
 * to the goods they leave in the player's data. A test sets gold, booster counts and flags, steps
 * frames while the local store answers, then compares the game data with the values in
 * SecurityPlayerPrefs and the store's list of unconfirmed purchases. The fixture leaves the
 * purchase listener out, so each test adds it once its store configuration or waiting purchases
 * are in place. Store calls, cloud requests and tracked revenue pile up in static lists, so counts
 * are taken relative to an earlier size or after a reset.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "economy/purchase/AD_Free.h"
#include "economy/purchase/Restore.h"
#include "economy/shop/SpecialItemPop.h"
#include "economy/shop/Specialitem.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/flow/Loading.h"
#include "ui/popups/NoticePop.h"

namespace {

using platform::Store;

class Purchase : public ShopFixture {
protected:
    // Buys `kind` and steps until the store's answer has been handled.
    void Buy(ProductKind kind) {
        // AddPurchaser must have run first, as `purchaser` is null until then. The answer arrives
        // on a later frame, so a check placed right after this call would still see the old
        // values.
        purchaser->BuyProduct(kind);
        Step(2);
    }
    std::vector<int> Boosters() const { return gm->m_GameData->MyItemCnt; }
};

// One listener serves all cases, so everything a case can change is put back before the next
// purchase. Cases with the shop open and closed are mixed because both ways of granting must end
// on the same totals.
TEST_F(Purchase, EachProductGrantsItsOwnGoods) {
    struct Case {
        ProductKind kind;
        bool shopOpen;
        int gold;                 // added to the player's gold
        int boosters;             // added to each booster count
        bool adFree;
    };
    // Worked example: gold_1 takes 100 gold to 2100 and leaves the boosters at 1, while package_1
    // takes the gold to 3100 and each booster count to 2.
    const Case cases[] = {
        {ProductKind::gold_1, true, 2000, 0, false},    {ProductKind::gold_2, true, 10000, 0, false},
        {ProductKind::gold_6, true, 400000, 0, false},  {ProductKind::gold_3, false, 28000, 0, false},
        {ProductKind::package_1, false, 3000, 1, false}, {ProductKind::package_4, true, 180000, 50, false},
        {ProductKind::free_ads, false, 0, 0, true},
    };
    AddPurchaser();
    for (const Case& c : cases) {
        SCOPED_TRACE(InAppPurchaser::GetProductId(c.kind));
        // Memory and the stored value are set together because both are compared below. Without
        // this the second case would start from the 2100 gold of the first.
        gm->m_GameData->MyGold = 100;
        SecurityPlayerPrefs::SetInt("MyGold", 100);
        gm->m_GameData->MyItemCnt = {1, 1, 1};
        gm->m_GameData->AdsFreeChk = false;
        gm->m_GameData->Packageitem1buychk = gm->m_GameData->Packageitem4buychk = false;
        pm->shoppopchk = c.shopOpen;
        // The request list keeps growing from case to case, so the cloud save is recognised as
        // exactly one entry more than before this purchase.
        const size_t saves = GPGS_Manager::Requests().size();
        Buy(c.kind);
        EXPECT_EQ(Gold(), 100 + c.gold);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 100 + c.gold);
        EXPECT_EQ(Boosters(), std::vector<int>(3, 1 + c.boosters));
        EXPECT_EQ(gm->m_GameData->AdsFreeChk, c.adFree);
        EXPECT_TRUE(Store::Unconfirmed().empty()) << "answered Complete";
        // This has to be an ASSERT: the next line reads the last request, which would be undefined
        // on an empty list.
        ASSERT_EQ(GPGS_Manager::Requests().size(), saves + 1) << "saved to the cloud after the grant";
        EXPECT_EQ(GPGS_Manager::Requests().back().name, "tl_sd");
    }
    // Each case leaves one revenue record, loyalty to the order of purchase, so the front one
    // belongs to gold_1 with its 2.29 EUR from Prices(). The ASSERT also guards the call to
    // front().
    ASSERT_EQ(platform::Attribution::TrackedRevenue().size(), std::size(cases));
    const platform::Attribution::Revenue& first = platform::Attribution::TrackedRevenue().front();
    EXPECT_DOUBLE_EQ(first.revenue, 2.29);
    EXPECT_EQ(first.currency, "EUR");
    EXPECT_THAT(first.transactionId, ::testing::MatchesRegex("[0-9a-f]{32}")) << "128 random bits";
}

// Goods close to the largest count stop there, whichever way the purchase is granted.
TEST_F(Purchase, GoodsNearTheLargestCountStopThere) {
    constexpr int Most = std::numeric_limits<int>::max();
    AddPurchaser();
    // gold_6 is tried by both routes, with the shop open and closed; package_4 adds the booster
    // counts, which need the same limit as gold.
    const struct {
        ProductKind kind;
        bool shopOpen;
    } cases[] = {{ProductKind::gold_6, true}, {ProductKind::gold_6, false}, {ProductKind::package_4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << InAppPurchaser::GetProductId(c.kind) << (c.shopOpen ? " in the shop" : ""));
        // Only ten below the limit, so adding the 400000 of gold_6 with plain int arithmetic would
        // overflow, which is undefined behaviour. The grant has to clamp before or instead of such
        // a sum.
        gm->m_GameData->MyGold = Most - 10;
        SecurityPlayerPrefs::SetInt("MyGold", Most - 10);
        gm->m_GameData->MyItemCnt = {Most - 1, Most, 5};
        gm->m_GameData->Packageitem4buychk = false;
        pm->shoppopchk = c.shopOpen;
        Buy(c.kind);
        EXPECT_EQ(Gold(), Most);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), Most);
        if (c.kind == ProductKind::package_4) {
            // package_4 adds 50 to each count: Most - 1 and Most both end on Most, while 5 becomes
            // 55. Each count is therefore limited separately.
            EXPECT_EQ(Boosters(), (std::vector<int>{Most, Most, 55}));
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", 0), Most);
        }
    }
    // The shop's count-up ends on the total.
    StepSeconds(3.f);
    EXPECT_EQ(Shop()->m_nowgold->text(), std::to_string(Most));
}

// With the clock inside hot time, gold_2 pays 12000 instead of the 10000 it pays in the quiet
// hours.
TEST_F(Purchase, HotTimePaysTheSaleAmount) {
    HotClock();
    AddPurchaser();
    pm->shoppopchk = true;
    gm->m_GameData->MyGold = 0;
    Buy(ProductKind::gold_2);
    EXPECT_EQ(Gold(), 12000);
}

TEST_F(Purchase, AFailedCancelledOrWaitingPaymentGrantsNothing) {
    AddPurchaser();
    pm->shoppopchk = true;
    Loading* overlay = MakeObject("Loading")->AddComponent<Loading>();
    // Defer comes last on purpose: its payment is still waiting when the loop ends and is settled
    // below.
    for (Store::Outcome outcome : {Store::Outcome::Fail, Store::Outcome::Cancel, Store::Outcome::Defer}) {
        Store::Config config = Prices();
        config.outcome = outcome;
        Store::Configure(config);
        gm->m_GameData->MyGold = 500;
        // Raised by hand for each outcome, because a failed or cancelled payment hides it and the
        // next pass would otherwise start with it hidden.
        overlay->m_isShow = true;
        Buy(ProductKind::gold_1);
        EXPECT_EQ(Gold(), 500);
        EXPECT_EQ(overlay->m_isShow, outcome == Store::Outcome::Defer) << "a failure hides the overlay";
    }
    // The waiting payment goes through later and pays once.
    Store::SettleDeferred();
    Step(2);
    EXPECT_EQ(Gold(), 2500);
    EXPECT_TRUE(Store::Unconfirmed().empty());
}

TEST_F(Purchase, WithoutAnInitialisedStoreNothingIsSoldAndPricesStayNull) {
    Store::Config off = Prices();
    // Must be configured before AddPurchaser, since the listener asks the store to initialise
    // while that helper steps.
    off.initialises = false;
    Store::Configure(off);
    AddPurchaser();
    EXPECT_FALSE(InAppPurchaser::IsInitialized());
    EXPECT_EQ(purchaser->LocalePrice(ProductKind::gold_1), "null");
    purchaser->BuyProduct(ProductKind::gold_1);
    // The call list holds nothing but the initialisation, which shows that BuyProduct gave up
    // before reaching the store.
    EXPECT_EQ(Store::Calls(), std::vector<std::string>{"Initialize"});
    Open(AD_Free::Slot);
    EXPECT_EQ(Pop<AD_Free>(AD_Free::Slot)->btn_label->text(), "$1.99") << "the scene's text stays";
}

TEST_F(Purchase, PricesComeFromTheStoreAndUnknownKindsAnswerNull) {
    AddPurchaser();
    EXPECT_EQ(purchaser->LocalePrice(ProductKind::gold_1), "€2.29");
    EXPECT_EQ(purchaser->LocalePrice(ProductKind::free_ads), "€2.49");
    // Values cast from numbers with no product behind them must give a fixed answer, "null" for a
    // price and an empty string for an id.
    EXPECT_EQ(purchaser->LocalePrice(static_cast<ProductKind>(205)), "null");
    EXPECT_EQ(InAppPurchaser::GetProductId(static_cast<ProductKind>(7)), "");
    EXPECT_EQ(InAppPurchaser::GetProductKind("package3_33000"), ProductKind::package_3);
    // The loyalty product gold_6000_gpp shares the kind gold_1 with the ordinary pack, so the kind
    // alone does not tell how much gold an id pays.
    EXPECT_EQ(InAppPurchaser::GetProductKind("gold_6000_gpp"), ProductKind::gold_1);
    // A product the store does not sell cannot be bought.
    Store::Config config = Prices();
    config.unavailable = {"gold_28000"};
    Store::Configure(config);
    // The catalogue is changed after the first listener has initialised, so that one is destroyed
    // and a new one initialises against the changed catalogue.
    platform::Destroy(purchaser->gameObject());
    Step();
    AddPurchaser();
    purchaser->BuyProduct(ProductKind::gold_3);
    EXPECT_EQ(Store::Calls().back(), "Initialize");
}

TEST_F(Purchase, ARemoveAdvertsPurchaseClosesTheOfferAndMarksTheShopRow) {
    AddPurchaser();
    // Clears the calls recorded so far, so that the list compared below contains just what the
    // purchase caused.
    LocalAdProvider::Reset();
    Open(AD_Free::Slot);
    auto* offer = Pop<AD_Free>(AD_Free::Slot);
    EXPECT_EQ(offer->btn_label->text(), "€2.49");
    offer->BuyClick();
    Step(2);
    EXPECT_TRUE(gm->m_GameData->AdsFreeChk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("addfreechk", false));
    EXPECT_EQ(LocalAdProvider::Calls(), std::vector<std::string>{"DestroyBanner"});
    // The grant itself closes the offer; the closing has to be played to its end before the slot
    // counts as closed.
    FinishClose();
    EXPECT_FALSE(pm->IsOpen(AD_Free::Slot));
    EXPECT_TRUE(Shop()->m_Adfree->m_restorebg->activeSelf());
}

TEST_F(Purchase, AHeldLoyaltyPurchaseIsGrantedOnceWhenTheGameIsReady) {
    // Both purchases are put in the store before the listener exists, so it meets them on
    // initialising, as after a run that ended before confirming them. The transaction id is kept
    // for the repeated delivery at the end.
    const std::string held = Store::AddUnconfirmed("gold_6000_gpp");
    Store::AddUnconfirmed("gold_20000_gpp");
    // Holds the grant back: the listener may know of the purchases but must not pay until this
    // turns true.
    gm->isInit = false;
    AddPurchaser();
    gm->m_GameData->MyGold = 0;
    EXPECT_TRUE(purchaser->RemainPendingPurchase());
    // Meanwhile only the purchase notice may open.
    Push(Popup_Manager::SlotOption);
    StepSeconds(0.3f);
    EXPECT_TRUE(pm->OpenSlots.empty());

    purchaser->CheckPendingPurchases();
    StepSeconds(1.f);
    EXPECT_EQ(Gold(), 0) << "not before the game manager is initialised";
    gm->isInit = true;
    // Waits out both delays that lie between the game being ready and the grant, plus a small
    // margin.
    StepSeconds(Popup_Manager::ParentsDelay + InAppPurchaser::PendingPassDelay + 0.1f);
    // Both held packs are paid in one go, 6000 + 20000, and a single login is enough for the two.
    EXPECT_EQ(Gold(), 26000);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 26000);
    EXPECT_FALSE(purchaser->RemainPendingPurchase());
    EXPECT_TRUE(Store::Unconfirmed().empty()) << "both confirmed to the store";
    EXPECT_EQ(platform::GamesService::LoginCount(), 1);

    // Each purchase shows its notice, one after the other.
    auto* notice = Pop<NoticePop>(Popup_Manager::SlotPurchaseNotice);
    ASSERT_TRUE(pm->IsOpen(Popup_Manager::SlotPurchaseNotice));
    EXPECT_EQ(notice->notice_txt->text(), "Use Google Play Point : 2000\nGet Coin : 6000");
    notice->ButtonClick();
    FinishClose();
    // The second notice opens only after the first has closed. Both use the same popup object, so
    // its text is read after the opening delay, when it has been replaced.
    ASSERT_TRUE(StepUntil([&] { return pm->IsOpen(Popup_Manager::SlotPurchaseNotice); }, 60));
    StepSeconds(Popup_Manager::ParentsDelay + 0.05f);
    EXPECT_EQ(notice->notice_txt->text(), "Use Google Play Point : 5500\nGet Coin : 20000");

    // The next start delivers nothing again; a delivery of a granted transaction pays nothing.
    platform::Destroy(purchaser->gameObject());
    Step();
    AddPurchaser();
    EXPECT_FALSE(purchaser->RemainPendingPurchase());
    platform::PurchaseEvent again;
    again.purchasedProduct.definition.id = "gold_6000_gpp";
    again.purchasedProduct.transactionID = held;
    // A transaction already paid is still answered Complete, so the store can drop it, but it
    // joins no pending list and the gold stays at 26000.
    EXPECT_EQ(purchaser->ProcessPurchase(again), platform::PurchaseProcessingResult::Complete);
    EXPECT_FALSE(purchaser->RemainPendingPurchase());
    EXPECT_EQ(Gold(), 26000);
}

// Events are handed to ProcessPurchase directly, because the same transaction id must arrive
// twice. The id decides, not the product: the second delivery is answered Complete and the gold
// stays at 10000 instead of 20000.
TEST_F(Purchase, AGoldPackDeliveredAgainIsPaidOnce) {
    AddPurchaser();
    pm->shoppopchk = true;
    gm->m_GameData->MyGold = 0;
    platform::PurchaseEvent e;
    e.purchasedProduct.definition.id = "gold_10000";
    e.purchasedProduct.transactionID = "store-77";
    EXPECT_EQ(purchaser->ProcessPurchase(e), platform::PurchaseProcessingResult::Complete);
    EXPECT_EQ(purchaser->ProcessPurchase(e), platform::PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), 10000);
    // The record outlives the run: it is in the secure store.
    EXPECT_TRUE(InAppPurchaser::WasGranted("store-77"));
    // Looks into the stored text itself, since WasGranted alone could be answered from memory.
    EXPECT_NE(SecurityPlayerPrefs::GetString(InAppPurchaser::GrantedKey).find("store-77"), std::string::npos);
}

TEST_F(Purchase, APackageIsSoldOnceAndStaysClosed) {
    AddPurchaser();
    gm->m_GameData->MyGold = 0;
    gm->m_GameData->MyItemCnt = {0, 0, 0};
    pm->shoppopchk = true;  // bought over the shop: only the package's goods are paid
    Open(SpecialItemPop::Slot);
    auto* pop = Pop<SpecialItemPop>(SpecialItemPop::Slot);
    // The second row sells package_2, hence the price of package2_11000 and the flag
    // Packageitem2buychk further down.
    Specialitem* row = pop->rows[1];
    EXPECT_EQ(row->price->text(), "€10.99");
    EXPECT_EQ(row->itemsetcnt->text(), "Set x 5");
    EXPECT_FALSE(row->closebg->activeSelf());
    row->SpecialbuyClick();
    Step(2);
    EXPECT_EQ(Gold(), 15000);
    EXPECT_EQ(Boosters(), (std::vector<int>{5, 5, 5}));
    // The flag is kept in memory and in the secure store; the row's cover and close button appear
    // and its price disappears in the same step.
    EXPECT_TRUE(gm->m_GameData->Packageitem2buychk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("Packageitem2buychk", false));
    EXPECT_TRUE(row->closebg->activeSelf());
    EXPECT_TRUE(row->closebutton->gameObject()->activeSelf());
    EXPECT_FALSE(row->price->gameObject()->activeSelf());
    // A second tap starts no purchase.
    const size_t calls = Store::Calls().size();
    row->SpecialbuyClick();
    Step(2);
    EXPECT_EQ(Store::Calls().size(), calls);
    EXPECT_EQ(Gold(), 15000);
}

}  // namespace
