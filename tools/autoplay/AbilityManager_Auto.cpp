// The instant rays, lines, cross, bombs and butterflies of the auto-play tester.
#include "tools/autoplay/AbilityManager_Auto.h"

#include <cmath>
#include <vector>

#include "board/Board.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"

namespace {

constexpr int BonusCrossReach = 2;  // the cell and its diagonal neighbour
constexpr int CarriedBombRange = 1;
constexpr float RadToDeg = 57.29578f;
constexpr float FlyScale = 2.0f;
constexpr float FlyDepth = 1.0f;  // units nearer the camera

// The cell stops a ray after taking its hit: it holds a spiral piece or a tree layer.
bool StopsRay(const Board* b) {
    return (b->m_Item && b->m_Item->m_ItemType == ItemType::Spiral) || b->GetPanel(PanelType::S_Tree);
}

// A cell a butterfly acts on is neither matched, burst nor dropped into meanwhile.
void Reserve(Board* b) { b->m_ItemBrusting = b->m_PanelBrusting = b->m_DropAnim = true; }
void Release(Board* b) { b->m_ItemBrusting = b->m_PanelBrusting = b->m_DropAnim = false; }

void ReturnToPool(const platform::Ref<Item>& piece) {
    if (!piece.SameOccupant()) return;
    platform::GameObject* object = piece->gameObject();
    if (ObjectPool::Instance)
        ObjectPool::Instance->Restore(object);
    else
        object->SetActive(false);
}

Board* CellA() { return Item::Swap_A ? Item::Swap_A->m_Board : nullptr; }
Board* CellB() { return Item::Swap_B ? Item::Swap_B->m_Board : nullptr; }

}  // namespace

// ---- rays ---------------------------------------------------------------------------------------------------------

platform::Routine AbilityManager_Auto::Shot_Dir(Board* board, SQR_DIR dir, bool jam) {
    if (!board) co_return;
    for (Board* b : board->GetBoardDir(dir, 0)) {
        const bool stop = StopsRay(b);
        RayBrust(b);
        if (stop) break;
        jam = b->JamPanelCreateCountinue(jam);
    }
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::BigShot_Dir(Board* board, SQR_DIR dir, bool jam) {
    const int d = static_cast<int>(dir);
    if (d < 1 || d > 8 || !board) co_return;
    const std::vector<Board*> ray = board->GetBoardDir(dir, 0);
    for (Board* b : ray) {
        const bool stop = StopsRay(b);
        RayBrust(b);
        if (stop) co_return;
        jam = b->JamPanelCreateCountinue(jam);
        co_await platform::WaitFrame();
    }
}

// ---- lines, cross, bomb ---------------------------------------------------------------------------------------------

platform::Routine AbilityManager_Auto::Co_Ability_LineX(Board* board, ColorType /*color*/) {
    const bool jam = board->m_IsJamBoard;
    StartCoroutine(Shot_Dir(board->Left(), SQR_DIR::LEFT, jam));
    StartCoroutine(Shot_Dir(board->Right(), SQR_DIR::RIGHT, jam));
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_LineY(Board* board, ColorType /*color*/) {
    const bool jam = board->m_IsJamBoard;
    StartCoroutine(Shot_Dir(board->Top(), SQR_DIR::TOP, jam));
    StartCoroutine(Shot_Dir(board->Bottom(), SQR_DIR::BOTTOM, jam));
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_Cross(Board* board, ColorType /*color*/) {
    const bool jam = board->m_IsJamBoard;
    StartCoroutine(Shot_Dir(board->TopLeft(), SQR_DIR::TOPLEFT, jam));
    StartCoroutine(Shot_Dir(board->TopRight(), SQR_DIR::TOPRIGHT, jam));
    StartCoroutine(Shot_Dir(board->BottomLeft(), SQR_DIR::BOTTOMLEFT, jam));
    StartCoroutine(Shot_Dir(board->BottomRight(), SQR_DIR::BOTTOMRIGHT, jam));
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_LineLine() {
    Board* a = CellA();
    Board* b = CellB();
    if (!b) co_return;
    const ColorType color = b->m_Item ? b->m_Item->m_Color : ColorType::None;
    if (a) a->CombineBrust(ItemType::None);
    b->CombineBrust(ItemType::None);
    Ability_LineX(b, color);
    Ability_LineY(b, color);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_Bomb(Board* board, Item* /*item*/, int range, Complete complete) {
    if (complete) complete();
    const bool jam = board->m_IsJamBoard;
    for (int r = 1; r <= range; ++r) {
        for (Board* b : board->GetBoardAround(r, true)) {
            RayBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
        co_await platform::WaitFrame();
    }
}

// ---- butterfly ----------------------------------------------------------------------------------------------------

platform::Routine AbilityManager_Auto::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    Board* target = GetFlyTargetBoard(bd->m_IsJamBoard);
    if (!target) co_return;
    const platform::Ref<Item> fly(bd->CreateItem(ItemType::Butterfly, color));
    if (Item* f = fly.Get()) {
        if (auto* butterfly = dynamic_cast<ButterFlyItem*>(f)) butterfly->Animation_Fly();
        platform::Transform* t = f->transform();
        platform::Vector3 p = t->position();
        p.z -= FlyDepth;
        t->SetPosition(p);
        const platform::Vector3 way = target->GetBoardPos() - p;
        t->SetEulerZ(std::atan2(way.y, way.x) * RadToDeg - 90.0f);
        t->SetLocalScale({FlyScale, FlyScale, FlyScale});
    }
    Reserve(target);
    Release(target);
    if (bd->m_IsJamBoard) target->JamPanelCreate(0);
    switch (combine) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
            ScoringBrust(target);
            if (combine == ItemType::Line_X) StartCoroutine(Co_Ability_LineX(target, color));
            if (combine == ItemType::Line_Y) StartCoroutine(Co_Ability_LineY(target, color));
            if (combine == ItemType::Line_C) StartCoroutine(Co_Ability_Cross(target, color));
            ReturnToPool(fly);
            break;
        case ItemType::Bomb:
            Reserve(target);
            StartCoroutine(Co_Ability_Bomb(target, fly.Get(), CarriedBombRange, [target, fly] {
                Release(target);
                ScoringBrust(target);
                ReturnToPool(fly);
            }));
            break;
        default:
            ScoringBrust(target);
            ReturnToPool(fly);
            break;
    }
    co_await platform::WaitFrame();
}

// ---- bonus pieces -------------------------------------------------------------------------------------------------

platform::Routine AbilityManager_Auto::Co_Ability_BonusCross(Board* board) {
    for (SQR_DIR d : {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT}) {
        const std::vector<Board*> ray = board->GetBoardDir(d, BonusCrossReach);
        for (size_t k = 0; k < ray.size(); ++k)
            ray[k]->Brust(true, (BC_adddelay + SerialBrustDelay) * static_cast<float>(k), true, false);
    }
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_BonusBomb(Board* board, int /*range*/) {
    co_await platform::WaitFrame();
    for (Board* b : {board->Top(), board->Bottom(), board->Left(), board->Right()})
        if (b) RayBrust(b);
}
