/*
 * Places the covers around the used rows: the edge of the playing area is worked out in board
 * units, carried over by BoardToInterface, and each sprite is then shifted outward by half its own
 * height.
 */
#include "ui/stage/UIBlock.h"

#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/stage/ScreenSpace.h"

namespace {

float WorldHeight(const platform::UISprite* s) {
    platform::Vector2 min, max;
    s->WorldCorners(min, max);
    return max.y - min.y;
}

}  // namespace

void UIBlock::Place() {
    MatchManager* mm = MatchManager::Instance();
    platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
    const float y = field ? field->transform()->position().y : 0.f;
    const int top = mm ? mm->TopEmptyCnt : 0;
    const int bottom = mm ? mm->BottomEmptyCnt : 0;
    if (Top_spr) {
        // The field's y is the centre of the top row, hence HalfCell. With y 0 and two empty rows
        // the edge is at 0.36 - 1.44 = -1.08.
        platform::Vector3 p = BoardToInterface({0, y + HalfCell - CellPitch * static_cast<float>(top), 0});
        p.y += WorldHeight(Top_spr) * 0.5f;
        Top_spr->transform()->SetPosition(p);
    }
    if (Bottom_spr) {
        // With y 0 and one empty row: 0.36 - 6.48 + 0.72 = -5.4.
        platform::Vector3 p =
            BoardToInterface({0, y + HalfCell - BoardHeight + CellPitch * static_cast<float>(bottom), 0});
        p.y -= WorldHeight(Bottom_spr) * 0.5f;
        Bottom_spr->transform()->SetPosition(p);
    }
}
