/*
 * Tests the cross-promotion panel that offers other games before the app goes on loading. Building
 * the panel, Init, the choice of games and the filling of the tiles run in that order, and onStart
 * is the way out of the panel. Whether Init shows tiles or goes straight on depends on a stored
 * first-launch key, so the tests set or delete that key themselves. Opened pages are caught by the
 * URL hook and clicks are made by running the button handlers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "services/crosspromo/MoreGame.h"
#include "services/crosspromo/Quorvane.h"
#include "support/FrameDriver.h"

namespace {

using Quorvane::OtherGame;
using Panel = Quorvane::Quorvane;

// Makes list entries from bare numbers: 7 becomes "Game 7" with package "com.example.g7".
// Repeating a number gives two entries with the same index, which one test needs.
std::vector<OtherGame> Games(std::initializer_list<int> indexes) {
    std::vector<OtherGame> games;
    for (int i : indexes) games.push_back({i, "Game " + std::to_string(i), "", "com.example.g" + std::to_string(i)});
    return games;
}

// Builds a fresh panel for each test without calling Init, so a test can still set the
// first-launch key or the culture beforehand.
class QuorvaneTest : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        platform::Device::Reset();
        std::string error;
        panel = Panel::Build(MakeObject("UI")->transform(), &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the panel
        // without checking it again.
        ASSERT_NE(panel, nullptr) << error;
        // Counts how often the panel hands control on, which is how the tests tell "went on" from
        // "is waiting for a click".
        panel->onStart = [this] { ++starts; };
        platform::UrlOpener::observer = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        platform::UrlOpener::observer = nullptr;
        platform::Device::Reset();
        FrameDriver::TearDown();
    }
    // Reads the tiles in child order, the same order as selected_games. It needs gamesObj to be
    // set, by Init or by hand.
    std::vector<Quorvane::MoreGame*> Tiles() const {
        std::vector<Quorvane::MoreGame*> tiles;
        for (platform::Transform* t : panel->gamesObj->transform()->Children())
            tiles.push_back(t->gameObject()->GetComponent<Quorvane::MoreGame>());
        return tiles;
    }
    // Runs the handlers as a press would, with no input or frame involved. A null button fails the
    // test and returns from this helper, not from the caller.
    static void Click(platform::UIButton* b) {
        ASSERT_NE(b, nullptr);
        for (auto& f : b->onClick) f();
    }

    Panel* panel = nullptr;
    int starts = 0;
    std::vector<std::string> opened;
};

TEST_F(QuorvaneTest, TheFirstLaunchGoesStraightOnAndTheNextShowsTheTiles) {
    // Prefs outlive a single test, so the key is deleted to get a true first launch.
    platform::PlayerPrefs::DeleteKey(Panel::FirstLaunchKey);
    panel->Init();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(panel->ParentObject->activeSelf());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Panel::FirstLaunchKey, -1), 0);
    EXPECT_TRUE(panel->selected_games.empty());

    std::string error;
    // A second panel plays the next launch: the key now holds 0, so Init shows the tiles this
    // time.
    Panel* second = Panel::Build(MakeObject("UI2")->transform(), &error);
    ASSERT_NE(second, nullptr) << error;
    // Tiles() and Click work through this member, so it must point at the new panel, which also
    // needs its own onStart.
    panel = second;
    panel->onStart = [this] { ++starts; };
    panel->Init();
    // Still 1 from the first panel. With the tiles up, Init must not go on by itself.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(panel->ParentObject->activeSelf());
    // The packaged list: this game is number 3 and never offered; the essential games always are.
    EXPECT_EQ(panel->myGameIndex, 3);
    ASSERT_EQ(panel->selected_games.size(), static_cast<size_t>(Panel::TileCount));
    for (int essential : {1, 5, 6}) EXPECT_NE(std::count(panel->selected_games.begin(), panel->selected_games.end(), essential), 0);
    EXPECT_EQ(std::count(panel->selected_games.begin(), panel->selected_games.end(), 3), 0);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), static_cast<size_t>(Panel::TileCount));
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tile i stands for selected_games[i]; index, icon and package all have to come from that
        // same game.
        EXPECT_EQ(tiles[i]->index, panel->selected_games[i]);
        EXPECT_EQ(tiles[i]->iconImage->spriteName(), Quorvane::MoreGame::IconName(panel->selected_games[i]));
        EXPECT_FALSE(tiles[i]->package.empty());
    }
    // A tile opens its game's store page; start hides the panel and runs the loading once.
    Click(tiles[0]->gameObject()->GetComponent<platform::UIButton>());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], platform::Settings::GetString("crossPromotion.storeDetailsUrl") + tiles[0]->package);
    Click(panel->start);
    // One from the first launch plus one from this click.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(panel->ParentObject->activeSelf());
}

// The choice is partly random, so the checks are rules that hold for any draw: the size, no game
// twice, this game left out, and each other essential present once.
TEST_F(QuorvaneTest, TheTileChoiceKeepsTheEssentialsAndDrawsTheRest) {
    struct Case {
        const char* name;
        std::vector<OtherGame> games;
        int mine;
        std::vector<int> essential;
        size_t expected;
    };
    // The expected size follows from the lists. Sixteen games without number 4 leave 15, cut to 12
    // tiles. With game 5 as this game, {1, 2, 5, 6} leaves three. For {2, 3} the essentials 1, 5
    // and 6 are added although the list lacks them, giving five, and an empty list still gives
    // those three.
    const Case cases[] = {
        {"more games than tiles", Games({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), 4, {1, 5, 6}, 12},
        {"fewer games than tiles: all of them", Games({1, 2, 5, 6, 7}), -1, {1, 5, 6}, 5},
        {"this game is essential: left out", Games({1, 2, 5, 6}), 5, {1, 5, 6}, 3},
        {"an essential game missing from the list stays", Games({2, 3}), -1, {1, 5, 6}, 5},
        {"an empty list", {}, -1, {1, 5, 6}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed : {1u, 2u, 3u}) {
            // Seeding before each draw makes a failure repeatable.
            platform::Random::SetSeed(seed);
            const auto chosen = Panel::GetRandomIndexes(c.games, c.mine, c.essential, Panel::TileCount);
            EXPECT_EQ(chosen.size(), c.expected);
            // A set drops repeats, so equal sizes mean that no number was chosen twice.
            EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), chosen.size()) << "a game twice";
            EXPECT_EQ(std::count(chosen.begin(), chosen.end(), c.mine), 0);
            for (int e : c.essential)
                if (e != c.mine) EXPECT_EQ(std::count(chosen.begin(), chosen.end(), e), 1);
        }
    }
    // The order is drawn too: over a few seeds the essentials do not always lead.
    std::set<int> firsts;
    // If the essentials always came first, the first entry could take just three values: 1, 5 or
    // 6. More than three different ones over these 19 seeds shows that the whole order is
    // shuffled.
    for (uint32_t seed = 1; seed < 20; ++seed) {
        platform::Random::SetSeed(seed);
        firsts.insert(Panel::GetRandomIndexes(Games({1, 2, 3, 4, 5, 6, 7}), -1, {1, 5, 6}, 12).front());
    }
    EXPECT_GT(firsts.size(), 3u);
}

TEST_F(QuorvaneTest, ATileWithTwoGamesOfItsNumberStaysAsItWas) {
    // Init is not called here, so the container and both lists are filled in by hand before
    // SetData.
    panel->gamesObj = panel->gameObject()->transform()->Find("GAMES")->gameObject();
    panel->games = Games({1, 2, 2});
    // The first tile asks for number 2, which two entries share, and the second for number 1,
    // which has one. A tile is filled when there is exactly one match, so the first keeps index 0
    // and no icon.
    panel->selected_games = {2, 1};
    panel->SetData();
    const auto tiles = Tiles();
    EXPECT_EQ(tiles[0]->index, 0);
    EXPECT_EQ(tiles[0]->iconImage, nullptr);
    EXPECT_EQ(tiles[1]->index, 1);
}

TEST_F(QuorvaneTest, ThePointsTextFollowsTheCountryAndTheButtonsOpenTheirPages) {
    // A stored 0 marks the first launch as done, so Init builds the panel's content instead of
    // going straight on.
    platform::PlayerPrefs::SetInt(Panel::FirstLaunchKey, 0);
    platform::Device::SetCultureName("ko-KR");
    panel->Init();
    const std::string korean = panel->txtPlayPoints->text();
    EXPECT_NE(korean, Panel::PointsTextOutsideKorea);
    platform::Device::SetCultureName("en-GB");
    // The culture is read when the text is set, so changing it shows nothing until SetText runs
    // again.
    panel->SetText();
    EXPECT_EQ(panel->txtPlayPoints->text(), Panel::PointsTextOutsideKorea);
    // One letter is too short to hold a region, so the code must come back empty and not read past
    // the end.
    platform::Device::SetCultureName("k");
    EXPECT_EQ(Panel::GetCountryCode(), "");
    Click(panel->moreGames);
    Click(panel->playPoints);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], panel->iosUrl) << "the desktop is not Android";
    EXPECT_EQ(opened[1], platform::Settings::GetString("crossPromotion.pointsEnrollUrl"));
    Click(panel->exit);
    // Leaving by the exit button also hands control on, so the app continues whichever way the
    // panel is closed.
    EXPECT_EQ(starts, 1);
}

}  // namespace
