/*
 * Starts the timed routines for special pieces, combinations and blocker blasts. Single pieces
 * mostly pass their arguments straight to a Co_ routine, while butterfly combinations first end
 * the cells of the swapped pair with ItemType::None, so that the pieces' own effects stay out, and
 * then start flights from cell B. The pair is read from the shared Item::Swap_A and Item::Swap_B,
 * so these entry points must be called while both still describe the swap being resolved.
 */
#include "engine/AbilityManager.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/ability/ButterflyTargets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"

namespace {

// The cells of the swapped pair: A holds the dragged piece, B the piece it was dragged onto (or null).
Board* SwapCellA() { return Item::Swap_A ? Item::Swap_A->m_Board : nullptr; }
Board* SwapCellB() { return Item::Swap_B ? Item::Swap_B->m_Board : nullptr; }

// Ends both pieces of the pair without their own effects, cell A first (a cell already bursting ignores it).
void ConsumePair(Board* a, Board* b) {
    if (a) a->CombineBrust(ItemType::None);
    if (b) b->CombineBrust(ItemType::None);
}

// The colour of the piece now on `board` (None without one).
ColorType PieceColor(const Board* board) {
    const Item* item = board ? board->m_Item.Get() : nullptr;
    return item ? item->m_Color : ColorType::None;
}

// The butterfly of the swapped pair (Swap_A first), or null.
const Item* SwapButterfly() {
    for (const Item* item : {Item::Swap_A, Item::Swap_B})
        if (item && item->m_ItemType == ItemType::Butterfly) return item;
    return nullptr;
}

// A line or cross swapped with a butterfly: the special piece's cell is consumed first, then the butterfly's.
void ConsumeSpecialThenButterfly(const Item* butterfly) {
    Board* a = SwapCellA();
    Board* b = SwapCellB();
    Board* fly = butterfly ? butterfly->m_Board : nullptr;
    // With the butterfly on cell A the order is B, then A; with it on cell B the order is A, then
    // B. Either way the special piece's cell goes first.
    ConsumePair(fly == a ? b : a, fly);
}

// Of the swapped pair, the piece that does not stand on `board`.
const Item* SwapPartner(const Board* board) {
    // Compares cells, not pieces, so the caller must pass the cell its own piece stands on now. If
    // neither piece stands there, Swap_A is returned.
    if (Item::Swap_A && Item::Swap_A->m_Board != board) return Item::Swap_A;
    if (Item::Swap_B && Item::Swap_B->m_Board != board) return Item::Swap_B;
    return nullptr;
}

}  // namespace

AbilityManager* AbilityManager::Instance() {
    // The scene is searched only while no runner is registered; a search that finds nothing is
    // repeated on the next call.
    if (!m_Instance) {
        if (platform::GameObject* go = platform::Scene::Current().Find("AbilityManager"))
            m_Instance = go->GetComponent<AbilityManager>();
    }
    return m_Instance;
}

void AbilityManager::Awake() { m_Instance = this; }

void AbilityManager::Start() {
    m_MatchMgr = MatchManager::Instance();
    m_EffectMgr = EffectManager::Instance;
}

void AbilityManager::OnDestroy() {
    // A newer runner that has registered itself in the meantime stays registered.
    if (m_Instance == this) m_Instance = nullptr;
}

// Single special pieces.
void AbilityManager::Ability_LineX(Board* board, ColorType color) { StartCoroutine(Co_Ability_LineX(board, color)); }
void AbilityManager::Ability_LineY(Board* board, ColorType color) { StartCoroutine(Co_Ability_LineY(board, color)); }
void AbilityManager::Ability_Cross(Board* board, ColorType color) { StartCoroutine(Co_Ability_Cross(board, color)); }
void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Complete complete) {
    // The callback is moved into the routine, and nothing here calls it, so the report depends on
    // the routine reaching that step.
    StartCoroutine(Co_Ability_Bomb(board, item, range, std::move(complete)));
}
void AbilityManager::Ability_Butterfly(Board* board, ColorType color, ItemType combine) {
    StartCoroutine(Co_Ability_Butterfly(board, color, combine));
}
void AbilityManager::Ability_BonusCross(Board* board) { StartCoroutine(Co_Ability_BonusCross(board)); }
void AbilityManager::Ability_BonusBomb(Board* board, int range) { StartCoroutine(Co_Ability_BonusBomb(board, range)); }

void AbilityManager::Ability_Rainbow(Board* board, Complete complete) {
    // m_MatchMgr is filled in Start, so a call before that needs the direct lookup.
    const MatchManager* mm = m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
    ColorType color = ColorType::None;
    // The upper bound is not drawn: five colours give an index from 0 to 4. Without a manager or
    // colours the routine gets None.
    if (mm && !mm->m_AppearColor.empty())
        color = mm->m_AppearColor[platform::Random::Range(0, static_cast<int>(mm->m_AppearColor.size()))];
    StartCoroutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

void AbilityManager::Ability_Ghost(Board* board, Complete complete, bool iscombine) {
    StartCoroutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

// Combinations.
void AbilityManager::Ability_ButterflyButterfly(Board* /*board*/, ColorType /*color*/) {
    // The parameters are unused; the swapped pair alone decides the cell and the colours.
    Board* b = SwapCellB();
    const ColorType dragged = Item::Swap_A ? Item::Swap_A->m_Color : ColorType::None;
    // Both colours are read before ConsumePair, since ending the cells can take away the piece
    // that PieceColor looks at.
    const ColorType onB = PieceColor(b);
    ConsumePair(SwapCellA(), b);
    // Two butterflies make three flights, all from cell B: two in the dragged piece's colour and
    // one in the colour of the piece found on B.
    StartCoroutine(Co_Ability_Butterfly(b, dragged, ItemType::Butterfly));
    StartCoroutine(Co_Ability_Butterfly(b, dragged, ItemType::Butterfly));
    StartCoroutine(Co_Ability_Butterfly(b, onB, ItemType::Butterfly));
}

void AbilityManager::Ability_LineXButterfly() {
    const Item* butterfly = SwapButterfly();
    ConsumeSpecialThenButterfly(butterfly);
    // The flight starts from cell B even when the butterfly stood on A, and carries the line's
    // kind to its target.
    StartCoroutine(Co_Ability_Butterfly(SwapCellB(), butterfly ? butterfly->m_Color : ColorType::None, ItemType::Line_X));
}

void AbilityManager::Ability_LineYButterfly() {
    const Item* butterfly = SwapButterfly();
    ConsumeSpecialThenButterfly(butterfly);
    StartCoroutine(Co_Ability_Butterfly(SwapCellB(), butterfly ? butterfly->m_Color : ColorType::None, ItemType::Line_Y));
}

void AbilityManager::Ability_CrossButterfly() {
    const Item* butterfly = SwapButterfly();
    ConsumeSpecialThenButterfly(butterfly);
    // Line_C is the cross kind, also used by Ability_RainbowCross.
    StartCoroutine(Co_Ability_Butterfly(SwapCellB(), butterfly ? butterfly->m_Color : ColorType::None, ItemType::Line_C));
}

void AbilityManager::Ability_BombButterfly(Board* /*board*/) {
    // Unlike the line and cross combinations, this one must not end both cells, so it does not use
    // ConsumeSpecialThenButterfly.
    const Item* butterfly = SwapButterfly();
    // The bomb's own cell is ended by the bomb's burst.
    if (butterfly && butterfly->m_Board) butterfly->m_Board->CombineBrust(ItemType::None);
    StartCoroutine(Co_Ability_Butterfly(SwapCellB(), butterfly ? butterfly->m_Color : ColorType::None, ItemType::Bomb));
}

void AbilityManager::Ability_LineLine() { StartCoroutine(Co_Ability_LineLine()); }
void AbilityManager::Ability_CrossLine() { StartCoroutine(Co_Ability_CrossLine()); }
void AbilityManager::Ability_BombLine(ColorType color, Complete complete) {
    StartCoroutine(Co_Ability_BombLine(color, std::move(complete)));
}
void AbilityManager::Ability_BombCross(ColorType color, Complete complete) {
    StartCoroutine(Co_Ability_BombCross(color, std::move(complete)));
}
void AbilityManager::Ability_BombBomb(Board* board, int range, Complete complete) {
    StartCoroutine(Co_Ability_BombBomb(board, range, std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Complete complete) {
    // The partner is found before the routine starts, because the swap pointers are shared and a
    // later swap may replace them. Without a partner the colour is None.
    const Item* partner = SwapPartner(board);
    StartCoroutine(Co_Ability_RainBowColorBrust(board, partner ? partner->m_Color : ColorType::None, std::move(complete)));
}

void AbilityManager::Ability_RainbowButterfly(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly, 0.8f));
}
void AbilityManager::Ability_RainbowLine(Board* board) {
    // The call does not tell row lines from column lines; it asks for Line_X in both cases.
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X, 0.8f));
}
void AbilityManager::Ability_RainbowCross(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C, 0.8f));
}
void AbilityManager::Ability_RainbowBomb(Board* board) {
    // The last argument is the routine's delay; bombs use 0.5, the other three changes 0.8.
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb, 0.5f));
}
void AbilityManager::Ability_RainbowRainbow(Board* board, Complete complete) {
    StartCoroutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

// The blocker blasts.
void AbilityManager::Ability_CakePanel(Board* board, Complete complete) {
    StartCoroutine(Co_Ability_CakePanel(board, std::move(complete)));
}
void AbilityManager::Ability_JellyMon(Board* board, int range, Complete complete) {
    StartCoroutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}
