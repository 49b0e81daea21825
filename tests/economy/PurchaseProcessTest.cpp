#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuyerProcess.h"
#include "ShopFixture.h"
#include "platform/sdk/StoreLedger.h"
#include "platform/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreLedger;
constexpr int PackGold = 2000;  // gold_2000 with the shop closed

// What a data folder holds: the gold and granted transactions of the save, and the store's ledger.
struct Saved {
    int gold = 0;
    std::vector<std::string> granted;
    std::vector<StoreLedger::Entry> ledger;
    bool ledgerReadable = true;
    bool Holds(const std::string& id) const {
        for (const StoreLedger::Entry& e : ledger)
            if (e.transactionId == id) return true;
        return false;
    }
};

class PurchaseProcess : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        char pattern[] = "/tmp/tl-buyers-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override {
        platform::PlayerPrefs::Close();
        ShopFixture::TearDown();
        if (!root.empty()) fs::remove_all(root);
    }
    // Reads a folder no process is using.
    static Saved Read(const std::string& folder) {
        Saved s;
        platform::PlayerPrefs::Open(folder);
        s.gold = SecurityPlayerPrefs::GetInt("MyGold", 0);
        std::istringstream list(SecurityPlayerPrefs::GetString(InAppPurchaser::GrantedKey));
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) s.granted.push_back(line);
        platform::PlayerPrefs::Close();
        const std::string path = folder + "/" + StoreLedger::kFileName;
        if (fs::exists(path)) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            s.ledgerReadable = StoreLedger::Decode(text.str(), s.ledger);
        }
        return s;
    }
    // Runs a buyer to its end.
    static bool RunBuyer(const std::string& folder, const std::string& journal, int purchases) {
        BuyerProcess buyer(folder, journal, purchases);
        return buyer.started() && buyer.Wait();
    }
    // The purchases a buyer has written down as taken.
    static int Took(const std::string& journal) {
        int n = 0;
        for (const std::string& line : BuyerProcess::Journal(journal)) n += line.rfind("took ", 0) == 0;
        return n;
    }
    std::string root;
};

// The child's side (started by the cases below through BuyerProcess).
TEST_F(PurchaseProcess, DISABLED_Buyer) {
    const char* folder = std::getenv(BuyerProcess::FolderVariable);
    const char* journal = std::getenv(BuyerProcess::JournalVariable);
    const char* count = std::getenv(BuyerProcess::CountVariable);
    if (!folder || !journal || !count) GTEST_SKIP() << "started by the purchase-process cases only";
    root.clear();  // not this child's to remove
    platform::PlayerPrefs::Open(folder);
    gm->m_GameData->MyGold = SecurityPlayerPrefs::GetInt("MyGold", 0);
    AddPurchaser();  // what the ledger holds is delivered and granted here
    BuyerProcess::Append(journal, "ready");
    for (int i = 0, n = std::atoi(count); i < n; ++i) {
        const size_t before = platform::Store::Unconfirmed().size();
        purchaser->BuyProduct(ProductKind::gold_1);
        const std::vector<std::string> ids = platform::Store::Unconfirmed();
        ASSERT_EQ(ids.size(), before + 1) << "taken and written down before the answer";
        BuyerProcess::Append(journal, "took " + ids.back());
        Step(2);
    }
    platform::PlayerPrefs::Close();
    BuyerProcess::Append(journal, "done");
}

// Two runs in turn on one folder, then a run on the folder and one on a copy of it: every purchase gets a
// transaction of its own, so none is taken for one granted before.
TEST_F(PurchaseProcess, RunsInTurnAndOnACopiedFolderEachPayTheirOwnPurchases) {
    const std::string a = root + "/a", b = root + "/b";
    ASSERT_TRUE(RunBuyer(a, root + "/j1", 1));
    ASSERT_TRUE(RunBuyer(a, root + "/j2", 1));
    Saved first = Read(a);
    EXPECT_EQ(first.gold, 2 * PackGold);
    ASSERT_EQ(first.granted.size(), 2u);
    EXPECT_NE(first.granted[0], first.granted[1]);
    EXPECT_TRUE(first.ledger.empty());

    fs::copy(a, b, fs::copy_options::recursive);
    ASSERT_TRUE(RunBuyer(a, root + "/j3", 1));
    ASSERT_TRUE(RunBuyer(b, root + "/j4", 1));
    const Saved onA = Read(a), onB = Read(b);
    EXPECT_EQ(onA.gold, 3 * PackGold);
    EXPECT_EQ(onB.gold, 3 * PackGold);
    ASSERT_EQ(onA.granted.size(), 3u);
    ASSERT_EQ(onB.granted.size(), 3u);
    std::set<std::string> all(onA.granted.begin(), onA.granted.end());
    all.insert(onB.granted.back());
    EXPECT_EQ(all.size(), 4u) << "the copy's purchase has its own transaction";
}

// A buyer killed at random moments, over and over, on one folder: after each kill the ledger and the save agree,
// every purchase the store took is granted exactly once, and the next start delivers what the ledger still held.
TEST_F(PurchaseProcess, KilledAtRandomMomentsEveryTakenPurchaseIsGrantedExactlyOnce) {
    constexpr int Kills = 80;
    constexpr int PerRun = 16;
    const std::string data = root + "/data";
    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);

    // A whole run first: how long a buyer takes, so the kills spread over its start and its purchases.
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunBuyer(data, root + "/journal-whole", PerRun));
    const auto whole = std::chrono::steady_clock::now() - t0;

    std::set<std::string> taken, granted;
    for (const std::string& line : BuyerProcess::Journal(root + "/journal-whole"))
        if (line.rfind("took ", 0) == 0) taken.insert(line.substr(5));
    Saved last = Read(data);
    granted.insert(last.granted.begin(), last.granted.end());
    ASSERT_EQ(granted, taken);

    int killedBeforeReady = 0, deliveredAgain = 0, grantedStillListed = 0, finishedFirst = 0;
    // Even runs are killed at a moment from the start on, within a window that follows how far the runs get;
    // odd runs once they have taken a chosen number of purchases, a moment later.
    long long window = std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
    std::uniform_int_distribution<int> purchases(0, PerRun - 1), lag(0, 3000);
    for (int k = 0; k < Kills; ++k) {
        SCOPED_TRACE(testing::Message() << "run " << k);
        const std::string journal = root + "/journal-" + std::to_string(k);
        bool endedFirst = false;
        {
            BuyerProcess buyer(data, journal, PerRun);
            ASSERT_TRUE(buyer.started());
            if (k % 2) {
                const int n = purchases(rng);
                while (buyer.Running() && Took(journal) < n) std::this_thread::sleep_for(std::chrono::microseconds(200));
                std::this_thread::sleep_for(std::chrono::microseconds(lag(rng)));
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(
                    std::uniform_int_distribution<long long>(0, window)(rng)));
            }
            if (buyer.Running()) buyer.Kill();
            else endedFirst = true;
        }
        finishedFirst += endedFirst;
        const std::vector<std::string> lines = BuyerProcess::Journal(journal);
        const bool ready = std::find(lines.begin(), lines.end(), "ready") != lines.end();
        const Saved now = Read(data);
        ASSERT_TRUE(now.ledgerReadable);
        for (const std::string& line : lines)
            if (line.rfind("took ", 0) == 0) taken.insert(line.substr(5));
        for (const StoreLedger::Entry& e : now.ledger) taken.insert(e.transactionId);
        for (const std::string& id : now.granted) {
            EXPECT_TRUE(taken.count(id)) << id << " granted but never taken";
            if (now.Holds(id)) ++grantedStillListed;
        }
        granted.insert(now.granted.begin(), now.granted.end());
        for (const std::string& id : taken)
            EXPECT_TRUE(granted.count(id) || now.Holds(id)) << id << " taken, then lost";
        EXPECT_EQ(now.gold, PackGold * static_cast<int>(granted.size())) << "each grant paid once";
        if (ready) {
            for (const StoreLedger::Entry& e : last.ledger)
                EXPECT_FALSE(now.Holds(e.transactionId)) << "delivered again at the start and struck off";
            deliveredAgain += static_cast<int>(last.ledger.size());
        } else {
            ++killedBeforeReady;
        }
        if (k % 2 == 0) window = endedFirst ? window * 3 / 4 : ready ? window : window * 5 / 4;
        last = now;
        if (HasFailure()) break;
    }

    // A last run with no purchases takes what is left.
    ASSERT_TRUE(RunBuyer(data, root + "/journal-last", 0));
    const Saved end = Read(data);
    if (!last.ledger.empty()) deliveredAgain += static_cast<int>(last.ledger.size());
    granted.insert(end.granted.begin(), end.granted.end());
    EXPECT_TRUE(end.ledger.empty());
    EXPECT_EQ(granted, taken);
    EXPECT_EQ(end.gold, PackGold * static_cast<int>(taken.size()));
    std::printf("[ counts   ] %d runs, %d of them killed (%d before the buyer was ready) and %d ended first; "
                "%zu purchases taken, %zu granted, %d delivered again at a start, %d seen granted while still on the "
                "ledger\n",
                Kills, Kills - finishedFirst, killedBeforeReady, finishedFirst, taken.size(), granted.size(),
                deliveredAgain, grantedStillListed);
}

}  // namespace
