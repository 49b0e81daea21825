#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITextList.h"

using namespace platform;

namespace {

// A vertical view of 400 × 400 units at the screen's centre over a grid of 3 × 10 cells of 100 (1000 tall).
class UIScrollTest : public widgettest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        GameObject* viewObject = Panel("View", 5);
        auto* panel = viewObject->GetComponent<UIPanel>();
        panel->SetClipping(true);
        panel->SetClipSize({400, 400});
        viewObject->AddComponent<UIWidget>()->SetSize({400, 400});
        view = viewObject->AddComponent<UIScrollView>();
        GameObject* content = MakeObject("Content", viewObject->transform());
        auto* gridRect = content->AddComponent<UIWidget>();
        gridRect->SetSize({300, 0});
        gridRect->SetPivot({0.5f, 1});
        content->transform()->SetLocalPosition({0, 200, 0});
        grid = content->AddComponent<UIGrid>();
        grid->maxPerLine = 3;
        for (int i = 0; i < 30; ++i) {
            auto* cell = Add<UISprite>("Cell" + std::to_string(i), content);
            cell->SetSpriteName("UI_Panel_Light");
            cell->SetSize({100, 100});
            cell->SetDepth(1);
            cells.push_back(cell);
        }
        auto* button = cells[4]->gameObject()->AddComponent<UIButton>();
        button->onClick.push_back([this] { ++clicks; });
        Step();
    }
    float ContentY() const { return view->content()->localPosition().y; }
    // Drags by `dy` screen pixels (down is positive) in steps of 20 pixels a frame, then releases.
    void Drag(Vector2 from, float dy) {
        Press(from);
        const int steps = static_cast<int>(std::abs(dy) / 20);
        for (int i = 1; i <= steps; ++i) Move({from.x, from.y + dy * i / steps});
        Release({from.x, from.y + dy});
    }

    UIScrollView* view = nullptr;
    UIGrid* grid = nullptr;
    std::vector<UISprite*> cells;
    int clicks = 0;
};

TEST_F(UIScrollTest, TheGridLaysCellsOutLeftToRightThenDown) {
    const Vector3 first = cells[0]->transform()->localPosition();
    const Vector3 fourth = cells[3]->transform()->localPosition();
    EXPECT_FLOAT_EQ(first.x, -100);
    EXPECT_FLOAT_EQ(first.y, -50);
    EXPECT_FLOAT_EQ(fourth.x, -100);
    EXPECT_FLOAT_EQ(fourth.y, -150);
    cells[0]->gameObject()->SetActive(false);  // hidden cells give up their place
    grid->spacing = {10, 10};
    Step();
    EXPECT_FLOAT_EQ(cells[1]->transform()->localPosition().x, -100);
    EXPECT_FLOAT_EQ(cells[2]->transform()->localPosition().x, 10);
    EXPECT_FLOAT_EQ(cells[4]->transform()->localPosition().y, -160);
}

TEST_F(UIScrollTest, DraggingMovesTheContentWithThePointerAndItKeepsGoingAfterRelease) {
    // Up by 150 pixels = 200 units, and one frame of momentum in the frame of the release.
    Drag({270, 600}, -150);
    const float released = ContentY();
    EXPECT_GT(released - 200, 200);
    EXPECT_LT(released - 200, 240);
    EXPECT_GT(view->velocity().y, 0);
    StepSeconds(0.5f);
    EXPECT_GT(ContentY(), released + 5);  // momentum
    StepSeconds(2);
    EXPECT_EQ(view->velocity().y, 0);
    EXPECT_EQ(view->Overshoot().y, 0);
    EXPECT_EQ(clicks, 0);

    // With the game's touch gate off the view does not follow the pointer.
    UIEvents::SetTouchGate([] { return false; });
    const float settled = ContentY();
    Drag({270, 600}, -150);
    EXPECT_EQ(ContentY(), settled);
}

TEST_F(UIScrollTest, ContentPulledPastItsEndSpringsBackAndCellsOutsideTheClipTakeNoTouch) {
    Drag({270, 400}, 200);  // 267 units down past the top: the content follows at half pace
    EXPECT_LT(ContentY(), 200 - 100);
    EXPECT_GT(ContentY(), 200 - 267 * 0.5f - 30);
    EXPECT_GT(view->Overshoot().y, 0);
    StepSeconds(1);
    EXPECT_NEAR(ContentY(), 200, 0.01f);

    // Cell 4 (second row, middle) sits inside the view; a tap on it clicks, a drag that starts on it does not.
    const Vector2 cell = CenterPixel(cells[4]);
    Tap(cell);
    EXPECT_EQ(clicks, 1);
    Drag(cell, -100);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(view->dragMoved());

    // Scrolled so the cell lies above the clip: touching where it is draws nothing and clicks nothing.
    StepSeconds(2);
    view->SetScrollValue(0.55f);
    Step();
    const Vector2 hidden = CenterPixel(cells[4]);
    ASSERT_LT(hidden.y, 480 - 200 * 0.75f - 50 * 0.75f);
    ASSERT_GT(hidden.y, 0);
    Tap(hidden);
    EXPECT_EQ(clicks, 1);
    // Cells wholly outside the clip are left out; those across its edge are drawn clipped.
    const std::vector<DrawItem> items = Items();
    EXPECT_EQ(items.size(), 15u);  // rows 3 to 7: the view shows 330..730 units of the content
    for (const DrawItem& d : items) EXPECT_TRUE(d.clipped);
}

TEST_F(UIScrollTest, TheScrollBarFollowsTheView) {
    auto* track = Add<UISprite>("Bar");
    track->SetSize({16, 400});
    auto* thumb = Add<UISprite>("Thumb", track->gameObject());
    auto* bar = track->gameObject()->AddComponent<UIScrollBar>();
    view->scrollBar = bar;
    Step();
    EXPECT_NEAR(bar->barSize(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_NEAR(thumb->transform()->localPosition().y, 200 - 80, 1e-3f);
    view->SetScrollValue(0.5f);
    Step();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(ContentY(), 200 + 300, 1e-2f);
    EXPECT_NEAR(thumb->transform()->localPosition().y, 0, 1e-2f);
}

TEST_F(UIScrollTest, ATextListKeepsItsNewestParagraphsAndTheBarPicksTheLines) {
    auto* label = Add<UILabel>("List");
    label->SetSize({200, 60});  // three lines of 20
    label->SetFontSize(20);
    auto* list = label->gameObject()->AddComponent<UITextList>();
    list->paragraphHistory = 3;
    auto* track = Add<UISprite>("ListBar");
    track->SetSize({16, 60});
    Add<UISprite>("Thumb", track->gameObject());
    auto* bar = track->gameObject()->AddComponent<UIScrollBar>();
    list->Attach(bar);
    for (const char* p : {"one", "two", "three", "four"}) list->Add(p);
    EXPECT_EQ(list->Paragraphs(), (std::deque<std::string>{"two", "three", "four"}));
    EXPECT_EQ(label->text(), "two\nthree\nfour");

    // 0.55 × 20 = 11 units a character: 18 characters a line.
    list->Add("a paragraph long enough to wrap twice over");
    EXPECT_EQ(list->Lines().size(), 2u + 3u);
    EXPECT_EQ(label->text(), "three\nfour\na paragraph long ");
    bar->SetValue(1);
    EXPECT_EQ(label->text(), "a paragraph long \nenough to wrap \ntwice over");
    EXPECT_NEAR(bar->barSize(), 3.f / 5, 1e-4f);
}

}  // namespace
