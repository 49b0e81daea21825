#include <gtest/gtest.h>

#include <string>

#include "MapFixture.h"
#include "core/save/GameData.h"
#include "platform/widgets/UILabel.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

namespace {

class GoldCountUp : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        StartAt(0, 0);
        EnterMap();
    }
};

// At the end of the gold animation the label in view counts the gold: the shop's while the shop is open, else
// the world map's.
TEST_F(GoldCountUp, TheGoldAnimationsEndCountsTheLabelInView) {
    for (const bool shopOpen : {true, false}) {
        int shopCounts = 0;
        Popup_Manager::services.shopAddMyGold = [&] { ++shopCounts; };
        popups->shoppopchk = shopOpen;
        game->m_GameData->MyGold = 100;
        controls->GoldRefresh();
        controls->GoldSetting(60);
        StepSeconds(WorldMapUI::RewardGoldShowTime + 0.5f);
        EXPECT_EQ(shopCounts, shopOpen ? 1 : 0);
        EXPECT_EQ(controls->MyGold->text(), shopOpen ? "100" : "160") << shopOpen;
        Popup_Manager::services.shopAddMyGold = nullptr;
        game->m_isTouch = true;
    }
}

}  // namespace
