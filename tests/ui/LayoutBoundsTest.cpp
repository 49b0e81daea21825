#include <string>

#include "platform/object/GameObject.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIWidget.h"
#include "support/FrameDriver.h"

namespace {
using platform::Vector2;

// Shipped screens and popups built from their layouts, measured in the interface's own units.
class LayoutBounds : public FrameDriver {
protected:
    platform::GameObject* Load(const char* name, platform::Transform* parent = nullptr) {
        const platform::UILayout::Result r = platform::UILayout::Load(name, parent);
        EXPECT_TRUE(r) << r.error;
        if (r.root) r.root->SetActive(true);
        return r.root;
    }
    static platform::UIWidget* Widget(platform::GameObject* root, const std::string& name) {
        platform::UIBinder b(root, "layout");
        auto* w = b.Get<platform::UIWidget>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // True when the two widgets' rectangles share any area.
    static bool Overlap(platform::UIWidget* a, platform::UIWidget* b) {
        if (!a || !b) return true;
        Vector2 amin, amax, bmin, bmax;
        a->WorldCorners(amin, amax);
        b->WorldCorners(bmin, bmax);
        return amin.x < bmax.x && bmin.x < amax.x && amin.y < bmax.y && bmin.y < amax.y;
    }
};
}  // namespace

// Texts that appear together over a popup's pictures and over the screen under it keep out of each other's way.
TEST_F(LayoutBounds, TimersAndStripsKeepClearOfWhatTheyWouldCover) {
    platform::GameObject* stage = Load("ThreeMatch");
    ASSERT_NE(stage, nullptr);
    platform::GameObject* result = Load("Popup_GameResult", stage->transform());
    platform::GameObject* shop = Load("Popup_Shop", stage->transform());
    ASSERT_TRUE(result && shop);
    Step(2);
    struct Case {
        platform::GameObject* root;
        const char* a;
        platform::GameObject* otherRoot;
        const char* b;
    };
    const Case cases[] = {
        {shop, "freecointime", shop, "freecointitle"},        // the free-gold countdown and its label
        {result, "_RemainTime", result, "SpecialIcon"},      // the gift's cool-down and its icon
        {result, "_RemainTime", result, "SpecialVideo"},
        {result, "MoneyBar", stage, "GoalBox"},               // the player's gold and the stage's goals
        {result, "MoneyBar", stage, "MoveBox"},
        {result, "MoneyBar", result, "_StarRewardBox"},
        {result, "MoneyBar", result, "collection"},
    };
    for (const Case& c : cases) EXPECT_FALSE(Overlap(Widget(c.root, c.a), Widget(c.otherRoot, c.b))) << c.a << " over " << c.b;
}
