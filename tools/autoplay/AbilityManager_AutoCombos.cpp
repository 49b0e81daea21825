// The instant combinations of the auto-play tester: the wide sweeps, two bombs and the rainbow's.
#include <span>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "engine/MatchManager.h"
#include "platform/object/Ref.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "tools/autoplay/AbilityManager_Auto.h"

namespace {

// Rings around any cell reach past every edge of the grid by this one.
constexpr int RainbowPairRings = 8;

// Both lookups read the current swap pair and give null when a piece or its cell is gone. Routines
// keep the result in a local before they burst the pair, since the answer may differ afterwards.
Board* CellA() { return Item::Swap_A ? Item::Swap_A->m_Board : nullptr; }
Board* CellB() { return Item::Swap_B ? Item::Swap_B->m_Board : nullptr; }

// Either cell may be null, so callers can pass the swap lookups straight in.
void Consume(Board* first, Board* second) {
    if (first) first->CombineBrust(ItemType::None);
    if (second) second->CombineBrust(ItemType::None);
}

MatchManager* Driver(MatchManager* bound) { return bound ? bound : MatchManager::Instance(); }

void SetFreeze(MatchManager* bound, bool on) {
    if (MatchManager* mm = Driver(bound)) mm->SpecialEffect = on;
}

void BurstRing(const std::vector<Board*>& ring, bool jam) {
    for (Board* b : ring) {
        AbilityManager::RayBrust(b);
        if (jam) b->JamPanelCreate(0);
    }
}

// One direction and the three neighbouring cells that send a ray that way.
struct Ray {
    SQR_DIR dir;
    SQR_DIR from[3];
};

// Per ray direction, the neighbours of B's cell it starts from, in order.
constexpr Ray LineRays[] = {
    {SQR_DIR::TOP, {SQR_DIR::LEFT, SQR_DIR::TOP, SQR_DIR::RIGHT}},
    {SQR_DIR::BOTTOM, {SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT}},
    {SQR_DIR::RIGHT, {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::BOTTOM}},
    {SQR_DIR::LEFT, {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM}},
};
// The diagonal table. Each of the four directions starts from three neighbours, so a sweep has
// twelve rays; the one to the top left, for example, leaves from the cells above, to the left and
// to the top left.
constexpr Ray CrossRays[] = {
    {SQR_DIR::TOPLEFT, {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT}},
    {SQR_DIR::BOTTOMRIGHT, {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT}},
    {SQR_DIR::TOPRIGHT, {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT}},
    {SQR_DIR::BOTTOMLEFT, {SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT}},
};

}  // namespace

// Not a coroutine itself: it hands back the shared sweep's routine, which is why complete is moved
// into it. The colour plays no part.
platform::Routine AbilityManager_Auto::Co_Ability_BombLine(ColorType /*color*/, Complete complete) {
    return Co_WideSweep(false, std::move(complete));
}

platform::Routine AbilityManager_Auto::Co_Ability_BombCross(ColorType /*color*/, Complete complete) {
    return Co_WideSweep(true, std::move(complete));
}

platform::Routine AbilityManager_Auto::Co_WideSweep(bool diagonal, Complete complete) {
    SetFreeze(m_MatchMgr, true);
    // B's cell is looked up before the pair is consumed, because the rays start from its
    // neighbours afterwards.
    Board* b = CellB();
    Consume(CellA(), b);
    if (complete) complete();
    if (b) {
        const bool jam = b->m_IsJamBoard;
        // The twelve rays run as coroutines of their own and are not awaited. The freeze comes off
        // one frame later, whether or not they have finished.
        for (const Ray& ray : diagonal ? std::span<const Ray>(CrossRays) : std::span<const Ray>(LineRays))
            for (SQR_DIR from : ray.from) StartCoroutine(BigShot_Dir((*b)[from], ray.dir, jam));
    }
    co_await platform::WaitFrame();
    SetFreeze(m_MatchMgr, false);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_BombBomb(Board* /*board*/, int range, Complete complete) {
    Board* b = CellB();
    // Only B's cell is consumed here, and everything is centred on it; the board argument is
    // unused. Without that cell, complete still runs but no ring bursts.
    if (b) b->CombineBrust(ItemType::None);
    if (complete) complete();
    if (!b) co_return;
    const bool jam = b->m_IsJamBoard;
    // One ring per frame, each looked up just before it bursts, so a range of 3 takes three
    // frames.
    for (int r = 1; r <= range; ++r) {
        BurstRing(b->GetBoardAround(r, true), jam);
        co_await platform::WaitFrame();
    }
}

platform::Routine AbilityManager_Auto::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete) {
    co_await platform::WaitFrame();
    MatchManager* mm = Driver(m_MatchMgr);
    const bool jam = board && board->m_IsJamBoard;
    if (mm) {
        for (Board* b : mm->m_ListBoard) {
            const Item* piece = b->m_Item.Get();
            // The m_ItemBrusting test keeps the sweep from bursting a cell twice, for instance one
            // that an earlier burst in this same loop has already set off.
            if (!piece || piece->m_Color != color || b->m_ItemBrusting) continue;
            DirectBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
    }
    co_await platform::WaitFrame();
    if (board) DirectBrust(board);
    if (complete) complete();
}

platform::Routine AbilityManager_Auto::Co_Ability_RainBowChangeItem(Board* board, ItemType type, float /*delay*/) {
    SetFreeze(m_MatchMgr, true);
    MatchManager* mm = Driver(m_MatchMgr);
    Board* a = CellA();
    Board* b = CellB();
    // When board is A's cell the partner is B's; in every other case, including a missing B, it is
    // A's.
    Board* partner = board && b && board->Equals(a) ? b : a;
    const bool jam = b && b->m_IsJamBoard;
    // References and not raw pointers, because a frame passes after each change and a piece may be
    // gone by the time the bursts begin.
    std::vector<platform::Ref<Item>> changed;
    if (mm && partner) {
        // By index over the driver's cells; the list itself never changes during play.
        for (size_t i = 0; i < mm->m_ListBoard.size(); ++i) {
            Board* cell = mm->m_ListBoard[i];
            const Item* piece = cell->m_Item.Get();
            // Read again for each cell, since frames pass inside the loop. Once the partner's
            // piece is gone, no further cell is changed.
            const Item* other = partner->m_Item.Get();
            if (!piece || !other || cell->m_ItemBrusting || piece->m_Color != other->m_Color) continue;
            // Line_X stands for both line kinds here, so an existing Line_Y piece counts as the
            // same kind. Plain pieces and pieces of the wanted kind are replaced, and other
            // special pieces are left as they are.
            const bool sameKind =
                piece->m_ItemType == type || (type == ItemType::Line_X && piece->m_ItemType == ItemType::Line_Y);
            if (!dynamic_cast<const NormalItem*>(piece) && !sameKind) continue;
            ItemType kind = type;
            // One draw for each changed cell, and only for lines: 0 gives Line_Y, otherwise
            // Line_X. Drawing for skipped cells would shift the random sequence of a seeded run.
            if (type == ItemType::Line_X) kind = platform::Random::Range(0, 2) == 0 ? ItemType::Line_Y : ItemType::Line_X;
            if (Item* made = cell->GenItem(kind, piece->m_Color, 0, false, false, false)) changed.emplace_back(made);
            if (jam) cell->JamPanelCreate(0);
            // Only a changed cell costs a frame, because the skips above continue past this wait.
            co_await platform::WaitFrame();
        }
    }
    // All surviving pieces burst in one frame, in the order they were made, each at the cell it is
    // on now and not the one it was made for.
    for (const platform::Ref<Item>& piece : changed)
        if (Item* p = piece.Get(); p && p->m_Board) DirectBrust(p->m_Board);
    SetFreeze(m_MatchMgr, false);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::Co_Ability_RainbowRainbow(Board* board, Complete complete) {
    SetFreeze(m_MatchMgr, true);
    // Runs before the swap pair is looked up, so complete must leave Swap_A and Swap_B in place.
    if (complete) complete();
    Board* a = CellA();
    Board* b = CellB();
    Consume(board, board == a ? b : a);
    if (b) {
        const bool jam = b->m_IsJamBoard;
        // All eight rings burst in the same frame, unlike the two-bomb blast, which waits between
        // rings. The freeze therefore goes on and off without a frame in between.
        for (int r = 1; r <= RainbowPairRings; ++r) BurstRing(b->GetBoardAround(r, true), jam);
    }
    SetFreeze(m_MatchMgr, false);
    co_await platform::WaitFrame();
}
