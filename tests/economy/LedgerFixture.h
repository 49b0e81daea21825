#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "platform/sdk/StoreLedger.h"
#include "platform/store/PlayerPrefs.h"

// The shop's purchase listener over a player's data folder on disk: the preference store and the local store's
// ledger live there.
class LedgerFixture : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        char pattern[] = "/tmp/tl-ledger-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        platform::PlayerPrefs::Open(folder);
    }
    void TearDown() override {
        platform::PlayerPrefs::Close();
        ShopFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::string LedgerPath() const { return folder + "/" + platform::StoreLedger::kFileName; }
    // The ledger as it is on disk.
    std::vector<platform::StoreLedger::Entry> OnDisk() const {
        std::ifstream in(LedgerPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<platform::StoreLedger::Entry> entries;
        if (in) {
            EXPECT_TRUE(platform::StoreLedger::Decode(text.str(), entries)) << text.str();
        }
        return entries;
    }
    // The game closes and comes back on the same folder: the listener goes, the store forgets what it held in
    // memory, the preference store is read again.
    void Restart() {
        if (purchaser) platform::Destroy(purchaser->gameObject());
        purchaser = nullptr;
        platform::Store::Reset();  // answers still in the post are never heard
        Step();
        platform::Store::Configure(Prices());
        platform::PlayerPrefs::Open(folder);
        gm->m_GameData->MyGold = SecurityPlayerPrefs::GetInt("MyGold", 0);
    }

    std::string folder;
};
