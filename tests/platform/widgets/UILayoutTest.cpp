/*
 * Loads interface layouts from files and from JSON text and checks the tree they build or the
 * error they report. A load returns a result that is true on success and carries the root, or else
 * an error text. An optional callback binds named children to widget pointers and can make the
 * load fail when one is missing. Failed loads are checked against the scene's object count, so
 * half-built trees can't stay behind unnoticed.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

using namespace platform;

namespace {

class UILayoutTest : public widgettest::WidgetFixture {
protected:
    // Counts every object in the scene, the fixture's own included, so it is only useful as a
    // before-and-after comparison.
    int ObjectCount() {
        int n = 0;
        // The lambda calls itself through the captured variable, which is why it needs a named
        // std::function and not auto.
        std::function<void(Transform*)> count = [&](Transform* t) {
            ++n;
            for (Transform* c : t->Children()) count(c);
        };
        for (Transform* r : scene().Roots()) count(r);
        return n;
    }
};

TEST_F(UILayoutTest, EveryShippedLayoutLoads) {
    const std::vector<std::string> names = UILayout::Shipped();
    // Without this an empty list would let the loop below pass without loading anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const UILayout::Result r = UILayout::Load(name);
        EXPECT_TRUE(r) << r.error;
        if (r) scene().DestroyImmediate(r.root);
    }
}

TEST_F(UILayoutTest, TheSampleBuildsItsTreeWithDepthsTextsAndBehaviour) {
    // Set before loading, so that the title's number 19 comes out as "text 19".
    UILocalization::SetSource([](int n) { return "text " + std::to_string(n); }, [] { return 1; });
    UIButton* ok = nullptr;
    UILabel* title = nullptr;
    UIScrollView* view = nullptr;
    const UILayout::Result r = UILayout::Load("Sample", nullptr, [&](UIBinder& b) {
        // Children can be asked for by bare name or by a path of names from the root.
        ok = b.Get<UIButton>("OkButton");
        title = b.Get<UILabel>("Popup/Title/TitleLabel");
        view = b.Get<UIScrollView>("ScrollView");
    });
    ASSERT_TRUE(r) << r.error;
    // The checks below dereference these pointers, so the test has to stop here if one was not
    // bound.
    ASSERT_TRUE(ok && title && view);
    EXPECT_EQ(title->text(), "text 19");
    EXPECT_EQ(view->content()->childCount(), 1);
    EXPECT_NE(r.root->GetComponent<UIRoot>(), nullptr);
    // The dimmer's panel sits exactly one depth below the popup's, so it covers what lies behind
    // the popup but not the popup itself.
    EXPECT_EQ(UIPanel::Find(r.root->transform()->Find("Dimmer/DimmerSprite")->gameObject())->depth(),
              UIPanel::Find(ok->gameObject())->depth() - 1);
    // Built inactive and shown at once when complete: every widget came up with its behaviour.
    EXPECT_TRUE(ok->isActiveAndEnabled());
    EXPECT_FALSE(view->content()->Find("Grid/Item0/Item0Icon") == nullptr);
}

TEST_F(UILayoutTest, AFaultyLayoutNamesTheFileAndTheChildAndLeavesNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each message starts with the file, then the path of names down to the faulty node. A node
    // without a name appears as "?" in that path.
    const Case cases[] = {
        {R"({"name":"Top","type":"panel","children":[{"name":"Box","type":"sprite","sprite":"Nope_Sprite"}]})",
         "UI/Bad.json: child 'Top/Box': unknown sprite 'Nope_Sprite'"},
        {R"({"name":"Top","children":[{"name":"Box","type":"slider"}]})", "UI/Bad.json: child 'Top/Box': unknown type 'slider'"},
        {R"({"name":"Top","children":[{"name":"Box","size":[1]}]})", "UI/Bad.json: child 'Top/Box': 'size' is not a pair of numbers"},
        {R"({"name":"Top","children":[{"type":"widget"}]})", "UI/Bad.json: child 'Top/?': a node has no name"},
        {R"({"name":"Top","children":[{"name":"T","type":"toggle","off":"Nope"}]})", "UI/Bad.json: child 'Top/T': unknown sprite 'Nope'"},
        {R"({"name":"Top")", "UI/Bad.json: not a layout"},
    };
    const int before = ObjectCount();
    for (const Case& c : cases) {
        const UILayout::Result r = UILayout::LoadText(c.json, "UI/Bad.json");
        EXPECT_FALSE(r);
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix and lets the loader add details after it.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        // The outer node is valid in most cases, so an object already made for it would show up
        // here.
        EXPECT_EQ(ObjectCount(), before);
    }

    // A class binding a child the file lacks refuses the layout too.
    const UILayout::Result r = UILayout::Load("Sample", nullptr, [](UIBinder& b) {
        b.Get<UIButton>("OkButton");
        b.Get<UIButton>("ShopButton");
        // This binding fails too, yet the error below names only ShopButton: the first failure is
        // the one reported.
        b.Get<UIButton>("Popup/Title");  // there, but no button
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "UI/Sample.json: child 'ShopButton' is missing");
    EXPECT_EQ(ObjectCount(), before);
    const UILayout::Result missing = UILayout::Load("NoSuchScreen");
    EXPECT_EQ(missing.error, "UI/NoSuchScreen.json: no such layout");
}

}  // namespace
