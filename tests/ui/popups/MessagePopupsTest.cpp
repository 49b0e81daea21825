/*
 * Checks the general message popups, which take their texts, images and actions from static fields
 * set before they are opened. A test fills the statics, opens a slot and reads the labels or
 * presses a button. Because statics outlive a popup, the tests also check that an action is
 * cleared after use. The notice popup differs: its text and two actions are handed to the instance
 * through notice_setting.
 */
#include "PopupFixture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/OneButtonPopup.h"

namespace {
void Language(TableDataManager::Language l) { TableDataManager::currentLanguage = l; }
}  // namespace

TEST_F(PopupFixture, MessagePopupsShowTheirTextsInTheLanguageInUse) {
    struct Case { TableDataManager::Language lang; const char* title; const char* notice; const char* confirm; };
    const Case cases[] = {{TableDataManager::Language::EN, "No Video", "Sorry, no video is ready yet. Please try again in a little while.", "Confirm"},
                          {TableDataManager::Language::JA, "動画がありません", nullptr, "確認"}};
    for (const Case& c : cases) {
        Language(c.lang);
        // The indexes must be set before Open, since the popup fills its labels from them.
        OneButtonPopup::TitleIndex = 149;
        OneButtonPopup::NoticeIndex = 150;
        // These four slots can be read through the same base type, so one pair of indexes serves
        // them all.
        for (int slot : {42, 43, 44, 45}) {
            pm->Init();
            Open(slot);
            auto* pop = Pop<OneButtonPopup>(slot);
            EXPECT_EQ(pop->TitleText->text(), c.title) << slot;
            EXPECT_EQ(pop->NoticeText->text(), TableDataManager::GetLocalizeText(150));
            if (c.notice) {
                EXPECT_EQ(pop->NoticeText->text(), c.notice);
            }
        }
        pm->Init();
        Open(60);
        EXPECT_EQ(Pop<GPP_NoticePop>(60)->title_txt->text(), c.confirm);
    }
}

TEST_F(PopupFixture, ImageAndCountLinesFollowTheStatics) {
    OneButtonPopup::TitleIndex = 279;
    // An index of -1 leaves the notice empty, and a count of -1 does the same for the count line.
    OneButtonPopup::NoticeIndex = -1;
    OneImageButtonPopup::ImageName = "";
    OneImageButtonPopup::Count = -1;
    Open(44);
    auto* one = Pop<OneImageButtonPopup>(44);
    EXPECT_EQ(one->NoticeText->text(), "");
    EXPECT_EQ(one->image.CountText->text(), "");
    EXPECT_FALSE(one->image.ImageRoot->activeSelf());
    pm->Init();
    OneImageButtonPopup::ImageName = "UI_Icon_Jewel";
    OneImageButtonPopup::Count = 5;
    Open(44);
    EXPECT_TRUE(one->image.ImageRoot->activeSelf());
    EXPECT_EQ(one->image.ImageSprite->spriteName(), "UI_Icon_Jewel");
    // Without a prefix of its own this popup writes the count with a plus sign, so 5 becomes +5.
    EXPECT_EQ(one->image.CountText->text(), "+5");
    // For the two-button popup the prefix takes the place of the plus sign: with x, the count 3
    // reads x3.
    for (const auto& [prefix, line] : {std::pair{"x", "x3"}, std::pair{"", "+3"}}) {
        pm->Init();
        TwoImageButtonPopup::CountString = prefix;
        TwoImageButtonPopup::Count = 3;
        Open(45);
        EXPECT_EQ(Pop<TwoImageButtonPopup>(45)->image.CountText->text(), line);
    }
}

TEST_F(PopupFixture, ActionsRunAtMostOncePerOpening) {
    int ok = 0, closed = 0;
    OneButtonPopup::OKButtonAction = [&] { ++ok; };
    Open(42);
    Pop<OneButtonPopup>(42)->OnOKClickButton();
    EXPECT_EQ(ok, 1);
    // The static is emptied when the action runs, so a later opening cannot run it again.
    EXPECT_FALSE(OneButtonPopup::OKButtonAction);
    // The back key closes a one-button popup without its action; a two-button popup runs its close action.
    OneButtonPopup::OKButtonAction = [&] { ++ok; };
    Open(42);
    Back();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(pm->IsOpen(42));
    OneButtonPopup::OKButtonAction = [&] { ++ok; };
    TwoButtonPopup::CloseButtonAction = [&] { ++closed; };
    Open(43);
    Back();
    FinishClose();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 1);
    // Closing by the back key also discards the OK action that was not chosen, so it cannot leak
    // into the next popup.
    EXPECT_FALSE(OneButtonPopup::OKButtonAction);
    EXPECT_TRUE(pm->popup_stack.empty());

    // A notice without actions only closes; with them, OK and cancel run their own.
    auto* notice = Pop<NoticePop>(33);
    // The notice is set up while it is still closed, and the text is there once it opens.
    notice->notice_setting("hello", nullptr, nullptr);
    Open(33);
    EXPECT_EQ(notice->notice_txt->text(), "hello");
    notice->ButtonClick();
    FinishClose();
    EXPECT_FALSE(pm->IsOpen(33));
    notice->notice_setting("again", [&] { ++ok; }, [&] { ++closed; });
    Open(33);
    // Cancel runs the second action and not the first: ok stays at 1 while closed goes from 1 to
    // 2.
    notice->ExitClick();
    FinishClose();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(pm->IsOpen(33));
}
