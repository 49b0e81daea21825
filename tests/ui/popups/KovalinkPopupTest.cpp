/*
 * Checks the points popup: how granted points and watched adverts change its counters, how those
 * are stored and restored, and when the advert button is covered. The fixture supplies a fixed UTC
 * time that a test can move forward. Values are compared on the labels, in the save and in the
 * player preferences, since the popup has to keep all three in step.
 */
#include <chrono>

#include "PopupFixture.h"
#include "platform/widgets/UILabel.h"
#include "ui/kovalink/Kovalink_Popup.h"

namespace {

using namespace std::chrono;
using Type = Kovalink_Popup::KL_Type;

class KovalinkPopupTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        GameManager::ForgetNetworkTime();
        GameManager::DeviceClock = [this] { return now; };
        popup = Pop<Kovalink_Popup>(Kovalink_Popup::Slot);
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        // The clock lambda points at this fixture, so it is removed before the fixture is
        // destroyed.
        GameManager::DeviceClock = nullptr;
        GameManager::ForgetNetworkTime();
        PopupFixture::TearDown();
    }
    // A missing label yields a text that matches no expectation, so the test fails with a message
    // and does not crash.
    static std::string Text(const platform::UILabel* l) { return l ? l->text() : "<no label>"; }
    bool Covered() const { return popup->_KL_Point_AD_Button_Cover->activeSelf(); }

    // 2026-12-14 09:00 UTC.
    GameManager::UtcTime now = sys_days{year{2026} / 12 / 14} + hours{9};
    Kovalink_Popup* popup = nullptr;
};

TEST_F(KovalinkPopupTest, GrantedPointsAddUpByKindAndDay) {
    Open(Kovalink_Popup::Slot);
    EXPECT_EQ(Text(popup->_User_SN), "-100");
    // Stage points count towards the stage, daily and total figures, advert points towards the
    // last two: 2 and 3 give stage 2, daily 5 and total 5.
    popup->SetPoint(Type::Stage, 2, false);
    popup->SetPoint(Type::AD, 3, false);
    EXPECT_EQ(Text(popup->_Daily_KL_Point_Label), "5/100 KL");
    EXPECT_EQ(Text(popup->_Daily_Stage_KL_Point_Label), "2 KL");
    EXPECT_EQ(Text(popup->_Total_KL_Point_Label), "5 KL");
    EXPECT_EQ(gm->m_GameData->MyKLPoint, 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(Kovalink_Popup::TotalKey, 0), 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(Kovalink_Popup::DailyStagePointKey, 0), 2);
    EXPECT_FALSE(Covered());
    // The service granted fewer than asked: today's limit is reached.
    popup->SetPoint(Type::AD, 1, true);
    // The third argument covers the button even at 6 of 100 points, and the granted point is still
    // added.
    EXPECT_TRUE(Covered());
    EXPECT_EQ(Text(popup->_Daily_KL_Point_Label), "6/100 KL");
}

TEST_F(KovalinkPopupTest, TheFifthAdvertOfTheDayCoversTheButtonAndANewDayStartsOver) {
    Open(Kovalink_Popup::Slot);
    popup->SetPoint(Type::Stage, 4, false);
    // An advert that ended without success leaves the count at 0, so the four calls below reach 4
    // and the next one reaches 5.
    popup->EndCallback(false);
    EXPECT_EQ(Text(popup->_Daily_KL_Show_AD_Count_Label), "[ 0 / 5 ]");
    for (int i = 0; i < 4; ++i) popup->EndCallback(true);
    EXPECT_FALSE(Covered());
    popup->EndCallback(true);
    EXPECT_TRUE(Covered());
    EXPECT_EQ(Text(popup->_Daily_KL_Show_AD_Count_Label), "[ 5 / 5 ]");
    // Past UTC midnight the first opening shows the day's counters at 0; the total stays.
    now += hours{16};
    // The popup is closed and opened again because the new day is taken up on opening.
    Back();
    FinishClose();
    Open(Kovalink_Popup::Slot);
    EXPECT_EQ(Text(popup->_Daily_KL_Point_Label), "0/100 KL");
    EXPECT_EQ(Text(popup->_Daily_Stage_KL_Point_Label), "0 KL");
    EXPECT_EQ(Text(popup->_Daily_KL_Show_AD_Count_Label), "[ 0 / 5 ]");
    EXPECT_EQ(Text(popup->_Total_KL_Point_Label), "4 KL");
    EXPECT_FALSE(Covered());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(Kovalink_Popup::ResetDayKey, 0), 15);
}

TEST_F(KovalinkPopupTest, TheCountersComeBackFromTheStoreAndResetClearsThemAll) {
    SecurityPlayerPrefs::SetInt(Kovalink_Popup::DailyPointKey, 7);
    SecurityPlayerPrefs::SetInt(Kovalink_Popup::DailyStagePointKey, 3);
    SecurityPlayerPrefs::SetInt(Kovalink_Popup::DailyAdCountKey, 5);
    // The stored day equals the clock's day, 14, so the counters are kept; a different day would
    // start them at 0.
    SecurityPlayerPrefs::SetInt(Kovalink_Popup::ResetDayKey, 14);
    // The total shown comes from the save, while the daily figures come from the preferences.
    gm->m_GameData->MyKLPoint = 40;
    Open(Kovalink_Popup::Slot);
    EXPECT_EQ(Text(popup->_Daily_KL_Point_Label), "7/100 KL");
    EXPECT_EQ(Text(popup->_Total_KL_Point_Label), "40 KL");
    EXPECT_TRUE(Covered());
    popup->Reset_KL();
    EXPECT_EQ(Text(popup->_Total_KL_Point_Label), "0 KL");
    EXPECT_EQ(Text(popup->_Daily_KL_Point_Label), "0/100 KL");
    EXPECT_EQ(gm->m_GameData->MyKLPoint, 0);
    // The default of -1 tells a stored 0 apart from a key that is absent.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(Kovalink_Popup::DailyAdCountKey, -1), 0);
    EXPECT_FALSE(Covered());
}

TEST_F(KovalinkPopupTest, TheBackKeyClosesIt) {
    Open(Kovalink_Popup::Slot);
    ASSERT_TRUE(Shown(Kovalink_Popup::Slot));
    Back();
    FinishClose();
    EXPECT_FALSE(Shown(Kovalink_Popup::Slot));
}

}  // namespace
