/*
 * Checks how stages look: sprite names lead to drawings of their own, pieces are sorted above the
 * floor, and the camera takes in the board. Names are gathered in two ways, from the item and
 * panel templates and from the active renderers of loaded stages, and both sets go through
 * HasOwnDrawing. The camera test projects the corner cells to the screen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "core/data/DataManager.h"
#include "engine/MatchManager.h"
#include "engine/StageScene.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteBook.h"
#include "platform/render/SpriteRenderer.h"
#include "support/StageFixture.h"

namespace {

// The sprite names drawn on a board, with the cells that show them.
class StageSceneLooks : public StageFixture {
protected:
    // Every sprite name an active renderer in the scene shows.
    static std::set<std::string> NamesInPlay() {
        std::set<std::string> names;
        // Inactive renderers and those with an empty sprite name are passed over, as they
        // contribute no named drawing to the picture.
        for (auto* r : platform::Scene::Current().FindObjectsOfType<platform::SpriteRenderer>())
            if (r->isActiveAndEnabled() && !r->sprite().empty()) names.insert(r->sprite());
        return names;
    }
    // True when the name has a drawing of its own, not the placeholder or the catch-all of its family
    // ("Item_", "Panel_", "Effect_", ...).
    static bool HasOwnDrawing(const std::string& name) {
        bool known = false;
        const platform::SpriteRecipe r = platform::SpriteBook::Recipe(name, &known);
        if (!known) return false;
        // A name without an underscore belongs to no family, so being known is enough.
        const size_t underscore = name.find('_');
        if (underscore == std::string::npos) return true;
        // The catch-all is found by asking for a name made up from the family prefix: for
        // "Item_Red" that is "Item_Unknown". One difference in drawing, fill, texture or mark
        // makes the name count as having its own look.
        const platform::SpriteRecipe f = platform::SpriteBook::Recipe(name.substr(0, underscore + 1) + "Unknown");
        return !(f.drawing == r.drawing && f.fill == r.fill && f.texture == r.texture && f.mark == r.mark);
    }
};

// Going through the templates also covers sprites that no packaged stage happens to show. The set
// keeps each name once, so a missing drawing is reported a single time.
TEST_F(StageSceneLooks, EverySpriteOfEveryTemplateHasItsOwnDrawing) {
    std::set<std::string> names;
    for (const ItemObj& row : ItemManager::Instance->List_Item) {
        platform::GameObject* o = platform::Templates::Instantiate(row.m_ItemObj);
        ASSERT_NE(o, nullptr) << row.m_ItemObj;
        Item* item = o->GetComponent<Item>();
        ASSERT_NE(item, nullptr) << row.m_ItemObj;
        EXPECT_NE(item->m_SpriteRender, nullptr) << row.m_ItemObj << " has a sprite";
        names.insert(item->List_KindSprite.begin(), item->List_KindSprite.end());
    }
    for (const PanelObj& row : PanelManager::Instance->List_Panel) {
        platform::GameObject* o = platform::Templates::Instantiate(row.m_PanelObj);
        ASSERT_NE(o, nullptr) << row.m_PanelObj;
        // An item must have its Item component on the object itself, while a panel template may
        // spread several Panel components over its children, so all those found add their sprites.
        for (auto* p : o->GetComponentsInChildren<Panel>(true)) names.insert(p->List_Sprite.begin(), p->List_Sprite.end());
    }
    for (const std::string& name : names) EXPECT_TRUE(HasOwnDrawing(name)) << name;
}

TEST_F(StageSceneLooks, PackagedStagesShowOnlyNamedDrawingsAndPiecesLieAboveTheFloor) {
    int stages = 0;
    for (int n = 1; n <= 60; ++n) {
        std::optional<Stage> stage = DataManager::LoadStage(n, 0);
        // Numbers without a record are skipped. The count checked at the end keeps the test from
        // passing when hardly any stage could be loaded.
        if (!stage) continue;
        ++stages;
        LoadStage(*stage);
        Step(5);
        for (const std::string& name : NamesInPlay()) EXPECT_TRUE(HasOwnDrawing(name)) << "stage " << n << ": " << name;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const Item* item = ItemAt(x, y);
                if (!item || !item->m_SpriteRender) continue;
                for (const auto& panel : Cell(x, y)->m_ListPanel) {
                    const Panel* p = panel.Get();
                    // Only Default_Full panels are compared as floor; the order of other panel
                    // types against the piece is left open.
                    if (!p || !p->m_SpriteRender || p->m_PanelType != PanelType::Default_Full) continue;
                    EXPECT_GT(item->m_SpriteRender->sortingLayer(), p->m_SpriteRender->sortingLayer())
                        << "stage " << n << " cell " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GE(stages, 40);
}

TEST_F(StageSceneLooks, TheMainCameraShowsTheWholeBoard) {
    LoadStage(GridWith({}));
    const platform::Camera* eye = platform::Camera::Main();
    ASSERT_NE(eye, nullptr);
    // The four corners stand for the whole board: when their positions fall inside the 540 by 960
    // view, the positions between them do too.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{8, 0}, std::pair{0, 8}, std::pair{8, 8}}) {
        const platform::Vector2 p = eye->WorldToScreen(Cell(x, y)->GetBoardPos());
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 540);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 960);
    }
}

}  // namespace
