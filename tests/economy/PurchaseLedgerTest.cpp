#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LedgerFixture.h"
#include "platform/log/Log.h"
#include "ui/flow/Loading.h"

namespace {

using platform::Store;
using platform::StoreLedger;
using State = StoreLedger::State;

class PurchaseLedger : public LedgerFixture {
protected:
    std::vector<std::string> Granted() const {
        std::vector<std::string> ids;
        std::istringstream in(SecurityPlayerPrefs::GetString(InAppPurchaser::GrantedKey));
        for (std::string line; std::getline(in, line);) ids.push_back(line);
        return ids;
    }
    void Configure(Store::Outcome outcome) {
        Store::Config config = Prices();
        config.outcome = outcome;
        Store::Configure(config);
    }
};

// The purchase is on disk before the store answers, and leaves it once the grant is saved.
TEST_F(PurchaseLedger, APurchaseIsWrittenDownBeforeItsAnswerAndStruckOffAfterItsGrant) {
    AddPurchaser();
    SecurityPlayerPrefs::SetInt("MyGold", 100);
    gm->m_GameData->MyGold = 100;
    purchaser->BuyProduct(ProductKind::gold_1);
    const std::vector<StoreLedger::Entry> taken = OnDisk();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].productId, "gold_2000");
    EXPECT_EQ(taken[0].state, State::Paid);
    EXPECT_THAT(taken[0].transactionId, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Gold(), 100) << "not granted before the answer";
    Step(2);
    EXPECT_EQ(Gold(), 2100);
    EXPECT_TRUE(OnDisk().empty());
    // The grant reached the disk with the transaction's record.
    platform::PlayerPrefs::Open(folder);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 2100);
    EXPECT_EQ(Granted(), std::vector<std::string>{taken[0].transactionId});
}

// What the ledger holds at a start is delivered again: a purchase never answered is granted then, one already
// granted (the game stopped between its save and the ledger's) pays nothing and is struck off.
TEST_F(PurchaseLedger, TheNextStartDeliversWhatTheLedgerHoldsAndPaysEachOnce) {
    AddPurchaser();
    gm->m_GameData->MyGold = 0;
    SecurityPlayerPrefs::SetInt("MyGold", 0);
    purchaser->BuyProduct(ProductKind::gold_1);  // taken, then the game goes before the answer
    const std::string unanswered = OnDisk().at(0).transactionId;
    Restart();
    EXPECT_EQ(OnDisk().size(), 1u);
    AddPurchaser();
    EXPECT_EQ(Gold(), 2000);
    EXPECT_TRUE(OnDisk().empty());

    // Granted and saved, but still on the ledger.
    StoreLedger ledger;
    ledger.Open(folder);
    ASSERT_TRUE(ledger.Add({unanswered, "gold_2000", State::Paid}));
    Restart();
    AddPurchaser();
    EXPECT_EQ(Gold(), 2000);
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 2000);
}

// A payment left waiting is kept on the ledger; by the next start it has gone through and is granted once.
TEST_F(PurchaseLedger, AWaitingPaymentOutlivesTheRunAndIsGrantedAtTheNextStart) {
    Configure(Store::Outcome::Defer);
    AddPurchaser();
    gm->m_GameData->MyGold = 0;
    purchaser->BuyProduct(ProductKind::gold_2);
    Step(2);
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].state, State::Waiting);
    EXPECT_TRUE(Store::Unconfirmed().empty()) << "not paid yet";
    Restart();
    AddPurchaser();
    EXPECT_EQ(Gold(), 10000);
    EXPECT_TRUE(OnDisk().empty());
}

// A held loyalty purchase stays on the ledger until its pass confirms it, across a restart.
TEST_F(PurchaseLedger, AHeldLoyaltyPurchaseStaysUntilConfirmed) {
    gm->isInit = false;
    const std::string id = Store::AddUnconfirmed("gold_4000_gpp");
    AddPurchaser();
    EXPECT_TRUE(purchaser->RemainPendingPurchase());
    Restart();
    AddPurchaser();
    ASSERT_TRUE(purchaser->RemainPendingPurchase()) << "delivered again";
    EXPECT_EQ(OnDisk().size(), 1u);
    gm->isInit = true;
    gm->m_GameData->MyGold = 0;
    purchaser->CheckPendingPurchases();
    StepSeconds(InAppPurchaser::PendingPassDelay + 0.2f);
    EXPECT_EQ(Gold(), 4000);
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_EQ(Store::Calls().back(), "ConfirmPendingPurchase " + id);
}

// An earlier run's purchase delivered while the title is still loading the player's data waits for them: granted
// at once, it would be added to the empty goods in memory and written over the stored ones.
TEST_F(PurchaseLedger, ADeliveryBeforeThePlayersDataAreLoadedWaitsForThem) {
    SecurityPlayerPrefs::SetInt("MyGold", 5000);
    SecurityPlayerPrefs::SetInt("MyItem0", 7);
    Store::AddUnconfirmed("gold_2000");
    Store::AddUnconfirmed("package_2200");
    gm->isInit = false;
    gm->m_GameData->MyGold = 0;  // what the title has before it loads the data
    gm->m_GameData->MyItemCnt = {0, 0, 0};
    AddPurchaser();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 5000);
    EXPECT_EQ(OnDisk().size(), 2u);
    gm->m_GameData->LoadData_PlayerPrefs(false);
    ASSERT_EQ(Gold(), 5000);
    gm->isInit = true;
    Step(2);
    EXPECT_EQ(Gold(), 5000 + 2000 + 3000);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 10000);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", 0), 8);
    EXPECT_TRUE(OnDisk().empty());
}

// A purchase the store cannot write down is refused before anything is charged.
TEST_F(PurchaseLedger, APurchaseThatCannotBeWrittenDownIsRefused) {
    AddPurchaser();
    Loading* overlay = MakeObject("Loading")->AddComponent<Loading>();
    overlay->m_isShow = true;
    gm->m_GameData->MyGold = 0;
    std::filesystem::create_directory(LedgerPath());  // the file cannot be put in place
    purchaser->BuyProduct(ProductKind::gold_1);
    Step(2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(overlay->m_isShow) << "answered as a failure";
    EXPECT_TRUE(Store::Unconfirmed().empty());
}

// A grant whose save fails stays with the store: the next start delivers it again, and pays it then because the
// grant never reached the disk.
TEST_F(PurchaseLedger, AGrantThatIsNotSavedIsDeliveredAgainAtTheNextStart) {
    AddPurchaser();
    SecurityPlayerPrefs::SetInt("MyGold", 300);
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    gm->m_GameData->MyGold = 300;
    // The preference store's temporary file cannot be made: every write fails, the file keeps the last save.
    const std::string blocker = folder + "/" + platform::PlayerPrefs::kFileName + ".tmp";
    std::filesystem::create_directories(blocker + "/in-the-way");
    platform::LogCapture quiet;
    purchaser->BuyProduct(ProductKind::gold_1);
    Step(2);
    EXPECT_EQ(Gold(), 2300) << "granted in this run";
    ASSERT_EQ(OnDisk().size(), 1u) << "kept with the store";

    Restart();  // the game goes; what it had not saved is gone
    std::filesystem::remove_all(blocker);
    ASSERT_EQ(Gold(), 300);
    AddPurchaser();
    EXPECT_EQ(Gold(), 2300);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 2300);
    EXPECT_TRUE(OnDisk().empty());
}

// A damaged ledger is set aside, never written over.
TEST_F(PurchaseLedger, ADamagedLedgerIsSetAside) {
    std::ofstream(LedgerPath()) << "{\"format\": \"tessaloom-store-ledger\", \"version\": 1, \"purchases\": [{";
    platform::LogCapture log;
    AddPurchaser();
    EXPECT_TRUE(std::filesystem::exists(LedgerPath() + ".damaged"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    purchaser->BuyProduct(ProductKind::gold_1);
    Step(2);
    EXPECT_TRUE(OnDisk().empty());
}

TEST(StoreLedgerText, RoundTripsAndRefusesWhatIsNotALedger) {
    const std::vector<StoreLedger::Entry> entries = {{"0a1b", "gold_2000", State::Paid},
                                                     {"ffee", "gold_4000_gpp", State::Waiting}};
    std::vector<StoreLedger::Entry> back;
    ASSERT_TRUE(StoreLedger::Decode(StoreLedger::Encode(entries), back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].transactionId, "ffee");
    EXPECT_EQ(back[1].productId, "gold_4000_gpp");
    EXPECT_EQ(back[1].state, State::Waiting);
    for (const char* text : {"", "[]", "{\"format\": \"tessaloom-store-ledger\", \"version\": 2, \"purchases\": []}",
                             "{\"format\": [], \"version\": 1, \"purchases\": []}",
                             "{\"format\": \"tessaloom-store-ledger\", \"version\": \"1\", \"purchases\": []}",
                             "{\"format\": \"tessaloom-store-ledger\", \"version\": 1}",
                             "{\"format\": \"tessaloom-store-ledger\", \"version\": 1, \"purchases\": "
                             "[{\"transaction\": \"a\", \"product\": \"b\", \"state\": \"gone\"}]}",
                             "{\"format\": \"tessaloom-store-ledger\", \"version\": 1, \"purchases\": "
                             "[{\"transaction\": \"\", \"product\": \"b\", \"state\": \"paid\"}]}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StoreLedger::Decode(text, back));
    }
}

}  // namespace
