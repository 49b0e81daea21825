/*
 * Checks small display components by building them on bare objects and reading the widgets they
 * change: root fit flags, grid sizes, list paragraphs, sprite visibility and alpha, label text and
 * font, and an animator switch. Each test sets fields inside the Build callback, so the values are
 * in place before the components come up together at EndBuild. Later effects are driven by hand,
 * either by stepping time or by switching the object off and on. Screen size and language are
 * static state shared by the tests, which is why the fixture puts them back.
 */
#include <gtest/gtest.h>

#include "core/display/AddUITextList.h"
#include "core/display/DynamicGridLand.h"
#include "core/display/DynamicGridPotrait.h"
#include "core/display/FitController.h"
#include "core/display/FontManager.h"
#include "core/display/ScaleAni.h"
#include "core/display/Text_Ani.h"
#include "core/display/UITextLocalize.h"
#include "core/display/spriteAlpha.h"
#include "core/table/TableDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITextList.h"
#include "support/FrameDriver.h"

using namespace platform;

namespace {

class DisplayComponentsTest : public FrameDriver {
protected:
    // The screen size and the table's language live in statics that outlast a test. Without this,
    // a test that ran after the fit or language test would start from whatever values the last
    // loop left behind.
    void TearDown() override {
        FrameDriver::TearDown();
        Screen::SetSize(540, 960);
        TableDataManager::ResetStatics();
    }
    // Builds an object whose components come up together, as a template's do.
    template <class Fill>
    GameObject* Build(const std::string& name, Fill fill) {
        scene().BeginBuild();
        GameObject* o = MakeObject(name);
        fill(o);
        scene().EndBuild();
        return o;
    }
};

TEST_F(DisplayComponentsTest, FitControllerFitsTheHeightOnlyForAListedShape) {
    struct Case {
        int w, h;
        bool fitsHeight;
    };
    // 1920/1080 equals the listed 16:9, so the height is fitted. 1920/1200 is 16:10 and not in the
    // list. 1080/1920 is 9:16, which shows that a listed pair doesn't count when width and height
    // are swapped. Exactly one of the two flags must be set each time.
    for (const Case& c : {Case{1920, 1080, true}, Case{1920, 1200, false}, Case{1080, 1920, false}}) {
        Screen::SetSize(c.w, c.h);
        UIRoot* root = nullptr;
        Build("Root", [&](GameObject* o) {
            o->AddComponent<Camera>()->SetOrthographicSize(1);
            root = o->AddComponent<UIRoot>();
            o->AddComponent<FitController>()->m_ListPPI_Ratio = {{4, 3}, {16, 9}};
        });
        EXPECT_EQ(root->fitHeight, c.fitsHeight) << c.w << "x" << c.h;
        EXPECT_EQ(root->fitWidth, !c.fitsHeight) << c.w << "x" << c.h;
    }
}

TEST_F(DisplayComponentsTest, DynamicGridsScaleCellsAndSpacingToTheirRectangle) {
    struct Case {
        bool portrait;
        Vector2 rect, cell, spacing;
    };
    // The template's cell is 100 x 100 with a spacing of 10 x 10. The landscape row expects a
    // factor of 2 across and 1 down, giving a 200 x 100 cell and 20 x 10 spacing. The portrait row
    // expects 0.5 across and 2 down. The axes therefore scale separately, and spacing uses the
    // same factors as the cell.
    const Case cases[] = {{false, {2360, 420}, {200, 100}, {20, 10}}, {true, {310, 1660}, {50, 200}, {5, 20}}};
    for (const Case& c : cases) {
        UIGrid* grid = nullptr;
        Build("Grid", [&](GameObject* o) {
            o->AddComponent<UIWidget>()->SetSize(c.rect);
            grid = o->AddComponent<UIGrid>();
            grid->cellSize = {100, 100};
            grid->spacing = {10, 10};
            if (c.portrait) {
                o->AddComponent<DynamicGridPotrait>();
            } else {
                o->AddComponent<DynamicGridLand>();
            }
        });
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.cell.x);
        EXPECT_FLOAT_EQ(grid->cellSize.y, c.cell.y);
        EXPECT_FLOAT_EQ(grid->spacing.x, c.spacing.x);
        EXPECT_FLOAT_EQ(grid->spacing.y, c.spacing.y);
        // Arranging again starts from the template's values, not the scaled ones.
        grid->GetComponent<DynamicGridLand>()->SetArrange();
        // If arranging worked on its own result, the landscape cell would grow from 200 to 400
        // here. The lookup by DynamicGridLand must also find the portrait component, so that one
        // has to stay derived from it.
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.cell.x);
    }
}

TEST_F(DisplayComponentsTest, AddUITextListAddsItsTextTwiceOnTheFirstShowingThenOnceAShowing) {
    UITextList* list = nullptr;
    GameObject* o = Build("Notice", [&](GameObject* o) {
        auto* label = o->AddComponent<UILabel>();
        label->SetText("Welcome back!");
        label->SetSize({400, 200});
        list = o->AddComponent<UITextList>();
        o->AddComponent<AddUITextList>();
    });
    // Coming up for the first time adds the text twice. The two showings that follow add one copy
    // each, which makes the four paragraphs expected below.
    EXPECT_EQ(list->paragraphCount(), 2);
    o->SetActive(false);
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(list->Paragraphs(), std::deque<std::string>(4, "Welcome back!"));
    EXPECT_FLOAT_EQ(list->scrollValue(), 0);

    list->paragraphHistory = 3;  // the list's limit bounds the copies
    o->SetActive(false);
    o->SetActive(true);
    // This showing would bring the count from four to five, but the limit of 3 was set after those
    // copies were added, so the older surplus has to go as well.
    EXPECT_EQ(list->paragraphCount(), 3);
}

TEST_F(DisplayComponentsTest, TextAniShowsOneBannerForTwoSecondsAndHidesAllForABadIndex) {
    Text_Ani* ani = nullptr;
    std::vector<UISprite*> sprites;
    GameObject* banner = Build("Banner", [&](GameObject* o) {
        ani = o->AddComponent<Text_Ani>();
        for (int i = 0; i < 3; ++i) {
            // The sprites are children of the banner object, so hiding the banner hides them too
            // without touching their own flags.
            sprites.push_back(MakeObject("Text" + std::to_string(i), o->transform())->AddComponent<UISprite>());
        }
        ani->text_spr = sprites;
    });
    // Reads each sprite's own active flag, not whether it is visible in the scene, so the answer
    // doesn't depend on the banner being active.
    auto shown = [&] {
        std::vector<bool> v;
        for (UISprite* s : sprites) v.push_back(s->gameObject()->activeSelf());
        return v;
    };
    ani->SetTextAni(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ani->sel_spr, sprites[1]);
    // 1.9 s and then 0.15 s put the two checks on either side of the two-second limit: still up at
    // 1.9, gone by 2.05.
    StepSeconds(1.9f);
    EXPECT_TRUE(banner->activeSelf());
    StepSeconds(0.15f);
    EXPECT_FALSE(banner->activeSelf());

    // The banner switched itself off above and has to be shown again before the next run. An index
    // below or past the list (-1, or 3 for three sprites) shows no sprite, yet the banner still
    // goes away after its two seconds.
    banner->SetActive(true);
    ani->SetTextAni(-1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    ani->SetTextAni(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    StepSeconds(2.05f);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(DisplayComponentsTest, SpriteAlphaStaysInvisibleForTheFirstTenthThenFadesIn) {
    UISprite* sprite = nullptr;
    Build("Fade", [&](GameObject* o) {
        sprite = o->AddComponent<UISprite>();
        o->AddComponent<spriteAlpha>();
    });
    Step();  // first run: alpha -1, drawn as 0
    EXPECT_FLOAT_EQ(sprite->alpha(), 0);
    // The checks fit an alpha that climbs by 10 a second from -1 and is drawn clamped to 0..1:
    // after 0.08 s it is -0.2 and drawn as 0, after 0.14 s about 0.4, and after 0.24 s past 1 and
    // drawn as 1. The middle check uses a wide range so that frame rounding can't break it.
    StepSeconds(0.08f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0);
    StepSeconds(0.06f);
    EXPECT_GT(sprite->alpha(), 0.2f);
    EXPECT_LT(sprite->alpha(), 0.8f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1);
}

TEST_F(DisplayComponentsTest, LabelsTakeTheirTextAndDisplayFontFromTheLanguage) {
    // Must be set before Build, because the components read the language while they come up.
    TableDataManager::currentLanguage = TableDataManager::Language::KO;
    UILabel* label = nullptr;
    GameObject* o = Build("Title", [&](GameObject* o) {
        label = o->AddComponent<UILabel>();
        o->AddComponent<UITextLocalize>()->index = 10;
        o->AddComponent<FontManager>();
    });
    EXPECT_EQ(label->text(), TableDataManager::GetLocalizeText(10));
    EXPECT_EQ(label->font(), "display_hangul");
    struct Case {
        TableDataManager::Language language;
        const char* font;
    };
    // Korean and English share one display font, while Japanese and French use the other. Changing
    // the language doesn't update a label by itself; the off and on switch below makes both
    // components apply it again.
    for (const Case& c : {Case{TableDataManager::Language::EN, "display_hangul"}, Case{TableDataManager::Language::JA, "display_latin"},
                          Case{TableDataManager::Language::FR, "display_latin"}}) {
        TableDataManager::currentLanguage = c.language;
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(label->font(), c.font);
        EXPECT_EQ(label->text(), TableDataManager::GetLocalizeText(10));
    }
    // Without a label both do nothing.
    Build("Bare", [](GameObject* o) {
        o->AddComponent<UITextLocalize>();
        o->AddComponent<FontManager>();
    });
}

TEST_F(DisplayComponentsTest, ScaleAniSetsAndClearsTheAnimatorSwitch) {
    Animator* animator = nullptr;
    ScaleAni* scale = nullptr;
    Build("Result", [&](GameObject* o) {
        animator = o->AddComponent<Animator>();
        scale = o->AddComponent<ScaleAni>();
    });
    // Both calls work on the same animator bool, one raising it and the other clearing it, so the
    // order here matters.
    scale->ScaleAnichk();
    EXPECT_TRUE(animator->GetBool("SCALE_CHK"));
    scale->Scaleidlechk();
    EXPECT_FALSE(animator->GetBool("SCALE_CHK"));
}

}  // namespace
