// The effect runner's two-piece combinations: line pairs, cross with line, the bomb combinations, the rainbow's
// colour burst, its change-all combinations and rainbow with rainbow.
#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/effects/LineEffect.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/ability/SequenceParts.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

using Parts = SequenceParts;

// Wide sweeps of a bomb with a line or a cross.
constexpr float SweepLead = 0.1f;       // before the gathering glow
constexpr float SweepGather = 1.1f;     // gathering glow to the first sweep
constexpr float SweepBetween = 1.3f;    // first sweep to the second
constexpr float SweepTail = 0.3f;       // second sweep to the end of the freeze
// Two bombs and two rainbows.
constexpr float PairRiseTime = 0.3f;
constexpr float PairScale = 2.5f;
constexpr float PairLift = 1.0f;
constexpr float PairStepWait = 0.3f;
constexpr float SignBrightness = 1.0f;
constexpr float SignTime = 0.5f;
constexpr float BombPairRingWait = 0.1f;
constexpr float RainbowPairRingWait = 0.1f;
constexpr int RainbowPairRings = 8;  // ring 8 around any cell passes the grid edge
// Colour burst.
constexpr float RainbowLift = 2.0f;
constexpr float RainbowGrowTime = 0.2f;
constexpr float RainbowReadyWait = 0.4f;
constexpr float SparksDepth = -0.1f;
constexpr float SparksWait = 0.1f;
constexpr float PulsePeak = 1.5f;
constexpr float PulseHalf = 0.1f;
constexpr float ScanPause = 0.12f;
constexpr float ScanOverlap = 0.7f;  // taken off the scan's pauses before the burst walk
constexpr float WalkPause = 0.02f;
constexpr float RainbowShrinkTime = 0.3f;
constexpr float RainbowEndWait = 0.5f;
// Change-all.
constexpr float ChangeStep = 0.07f;
constexpr float ChangePulsePeak = 1.3f;
constexpr float ChangePulseTime = 0.4f;
constexpr int ChangePulseLoops = 2;
constexpr float ChangeHold = 0.6f;
constexpr float ChangeBurstStep = 0.05f;

// True at 0, 9, 18 and so on. The scan tests it after handling a cell, so the pause follows the
// first cell of each group of nine, not the last.
bool IsScanPause(int index) { return index % 9 == 0; }

// The dragged piece rises in front of the board and grows: the opening of the bomb and rainbow pairs (not shown
// instant).
void RaiseDragged(bool instant) {
    // This only starts the movement and doesn't wait. Callers follow it with PairStepWait, whose
    // 0.3 s equals PairRiseTime, so the piece has finished growing when SignDragged is called.
    Item* dragged = Item::Swap_A;
    if (!dragged || instant) return;
    Parts::Lift(dragged->transform(), PairLift);
    platform::TransformTweens::Scale(dragged->transform(), PairScale, PairRiseTime);
}

// Callers pass Fx(), which is null when instant, so nothing is shown then. With no dragged piece
// the effect is still called, with a null renderer.
void SignDragged(EffectManager* fx) {
    if (fx)
        fx->SignEffect(Item::Swap_A ? Item::Swap_A->m_SpriteRender : nullptr, SignBrightness, SignTime);
}

// The swap pair is global state. The sequences look up their cells once, before their first wait,
// and keep the pointers, so a later change of Swap_A or Swap_B can't move the centre of a running
// effect.
Board* CellA() { return Item::Swap_A ? Item::Swap_A->m_Board : nullptr; }
Board* CellB() { return Item::Swap_B ? Item::Swap_B->m_Board : nullptr; }

// Either cell may be null, so callers can pass a half-missing pair without testing it first.
void Consume(Board* a, Board* b) {
    if (a) a->CombineBrust(ItemType::None);
    if (b) b->CombineBrust(ItemType::None);
}

// This is a plain flag and not a count, so a sequence that sets it must clear it on each way out,
// including early returns.
void SetFreeze(AbilityManager* am, bool on) {
    if (MatchManager* mm = Parts::Driver(am)) mm->SpecialEffect = on;
}

// Bursts one ring in ray mode, each cell also taking jam when `jam`.
void BurstRing(const std::vector<Board*>& ring, bool jam) {
    // Entries are used without a null test, so a ring must hold existing cells only. The burst
    // comes before the jam on each cell.
    for (Board* b : ring) {
        AbilityManager::RayBrust(b);
        if (jam) b->JamPanelCreate(0);
    }
}

// The first cell may be null when cell B lies at the grid edge. BigShot_Dir returns at once for a
// null start, so the tables below need no edge tests.
struct Ray {
    Board* first;
    SQR_DIR dir;
};

}  // namespace

// ---- lines and crosses ------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_LineLine() { return Co_LinesFromB(false); }

platform::Routine AbilityManager::Co_Ability_CrossLine() { return Co_LinesFromB(true); }

// Both lines (and with `cross` the diagonal cross too) run from cell B in B's colour.
platform::Routine AbilityManager::Co_LinesFromB(bool cross) {
    Board* a = CellA();
    Board* b = CellB();
    if (!b) co_return;
    // The colour must be read before Consume, because the burst may take away the piece that
    // carries it.
    const ColorType color = Parts::PieceColor(b);
    // The rays start at B's neighbours and not on B itself, so B's own piece gets its burst from
    // this call.
    Consume(a, b);
    // The effects are started and not awaited: they run side by side, and this routine ends a
    // frame later while live rays are still travelling. Its end doesn't mark the end of the
    // effect.
    StartCoroutine(Co_Ability_LineX(b, color));
    StartCoroutine(Co_Ability_LineY(b, color));
    if (cross) StartCoroutine(Co_Ability_Cross(b, color));
    co_await platform::WaitFrame();
}

// ---- bomb with a line or a cross ----------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_BombLine(ColorType color, Complete complete) {
    return Co_BigSweep(color, std::move(complete), false);
}

platform::Routine AbilityManager::Co_Ability_BombCross(ColorType color, Complete complete) {
    return Co_BigSweep(color, std::move(complete), true);
}

// The wide sweep of a bomb swapped with a line (three rows, then three columns) or with a cross (three lines along
// one diagonal, then along the other), each ray running both ways from cell B.
platform::Routine AbilityManager::Co_BigSweep(ColorType color, Complete complete, bool diagonal) {
    SetFreeze(this, true);
    Board* a = CellA();
    Board* b = CellB();
    // Waits with false as second argument vanish when instant. There the whole sweep up to
    // SweepTail is launched without giving up the frame.
    co_await Wait(SweepLead, false);
    // Without cell B there is no centre to sweep from. The callback still runs and the freeze is
    // still lifted, so nothing that depends on them is left hanging.
    if (!b) {
        if (complete) complete();
        SetFreeze(this, false);
        co_return;
    }
    const platform::Vector3 pos = b->GetBoardPos();
    Sound("line_ready");
    // One line effect plays the whole charge and both shots; it returns 3 s after the second shot.
    platform::Ref<LineEffect> charge;
    // The effect is held by reference and looked up again after each wait, because it may be gone
    // by then. All later uses skip a missing effect and the bursts go on without it.
    if (EffectManager* fx = Fx()) charge = fx->GetLineEffect();
    if (LineEffect* line = charge.Get()) line->CombineBrust_Sprite1(pos, color, diagonal);
    co_await Wait(SweepGather, false);

    if (LineEffect* line = charge.Get())
        line->LineShotBigEffect(pos, color, diagonal ? LineType::CrossRT : LineType::LineX);
    Sound("bigshot");
    Consume(a, b);
    if (complete) complete();
    // Cell B alone decides whether the sweep spreads jam. Each ray gets its own copy of the flag
    // and updates it as it travels.
    const bool jam = b->m_IsJamBoard;
    // A ray includes its first cell. For rows, the cells above and below B start both a right and
    // a left ray, while B's own row starts at its two neighbours. On the diagonal, with B at (0,0)
    // and y upward, Top (0,1) going up-right and Left (-1,0) going down-left together form one
    // line, y = x + 1.
    const std::vector<Ray> first =
        diagonal ? std::vector<Ray>{{b->Top(), SQR_DIR::TOPRIGHT},       {b->Right(), SQR_DIR::TOPRIGHT},
                                    {b->TopRight(), SQR_DIR::TOPRIGHT},  {b->Bottom(), SQR_DIR::BOTTOMLEFT},
                                    {b->Left(), SQR_DIR::BOTTOMLEFT},    {b->BottomLeft(), SQR_DIR::BOTTOMLEFT}}
                 : std::vector<Ray>{{b->Top(), SQR_DIR::RIGHT}, {b->Right(), SQR_DIR::RIGHT}, {b->Bottom(), SQR_DIR::RIGHT},
                                    {b->Top(), SQR_DIR::LEFT},  {b->Left(), SQR_DIR::LEFT},   {b->Bottom(), SQR_DIR::LEFT}};
    // The same pattern turned by a quarter: Left and Right start both an upward and a downward
    // ray, and B's own column starts at Top and Bottom. On the diagonal, Top going up-left and
    // Right going down-right share the line x + y = 1.
    const std::vector<Ray> second =
        diagonal ? std::vector<Ray>{{b->Top(), SQR_DIR::TOPLEFT},          {b->Left(), SQR_DIR::TOPLEFT},
                                    {b->TopLeft(), SQR_DIR::TOPLEFT},      {b->Bottom(), SQR_DIR::BOTTOMRIGHT},
                                    {b->Right(), SQR_DIR::BOTTOMRIGHT},    {b->BottomRight(), SQR_DIR::BOTTOMRIGHT}}
                 : std::vector<Ray>{{b->Left(), SQR_DIR::TOP},    {b->Top(), SQR_DIR::TOP},       {b->Right(), SQR_DIR::TOP},
                                    {b->Left(), SQR_DIR::BOTTOM}, {b->Bottom(), SQR_DIR::BOTTOM}, {b->Right(), SQR_DIR::BOTTOM}};
    // Instant, all twelve start now, the second sweep's first.
    if (instant)
        for (const Ray& r : second) StartCoroutine(BigShot_Dir(r.first, r.dir, jam));
    for (const Ray& r : first) StartCoroutine(BigShot_Dir(r.first, r.dir, jam));
    if (LineEffect* line = charge.Get()) line->CombineBrust_Sprite2(pos, color, diagonal);
    co_await Wait(SweepBetween, false);

    // When instant, the second table has already been started above, so this guard keeps its rays
    // from running twice.
    if (!instant) {
        if (LineEffect* line = charge.Get())
            line->LineShotBigEffect(pos, color, diagonal ? LineType::CrossLT : LineType::LineY);
        Sound("bigshot");
        for (const Ray& r : second) StartCoroutine(BigShot_Dir(r.first, r.dir, jam));
    }
    // The freeze ends by the clock and not when the rays finish. Live it lasts 0.1 + 1.1 + 1.3 +
    // 0.3 = 2.8 s.
    co_await Wait(SweepTail, true);
    SetFreeze(this, false);
    co_await platform::WaitFrame();
}

// ---- two bombs ------------------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_BombBomb(Board* /*board*/, int range, Complete complete) {
    // The board argument is ignored and cell B is the centre. If B is missing, the opening and the
    // callback still run, and the routine returns before the rings.
    Board* b = CellB();
    Sound("rainbow_rainbow");
    RaiseDragged(instant);
    co_await Wait(PairStepWait, false);
    SignDragged(Fx());
    co_await Wait(PairStepWait, false);
    if (EffectManager* fx = Fx(); fx && b) fx->BombBigEffect(b->GetBoardPos());
    co_await Wait(PairStepWait, false);
    Sound("bomb");
    if (b) b->CombineBrust(ItemType::None);
    // The callback runs before the rings go off, so it means that the opening is over and not that
    // the effect has ended.
    if (complete) complete();
    if (!b) co_return;
    std::vector<std::vector<Board*>> rings;
    // The rings are all gathered before the first one bursts, so nothing the bursts change can
    // alter which cells are hit. A range below 1 gives no rings.
    for (int r = 1; r <= range; ++r) rings.push_back(b->GetBoardAround(r, true));
    const bool jam = b->m_IsJamBoard;
    for (const std::vector<Board*>& ring : rings) {
        BurstRing(ring, jam);
        co_await Wait(BombPairRingWait, true);
    }
}

// ---- rainbow ----------------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete) {
    // The waits in this routine are plain WaitSeconds calls and don't go through Wait, so they
    // keep their full length even when instant is set.
    MatchManager* mm = Parts::Driver(this);
    // The piece is held by reference because the sequence spans many waits. Each use looks it up
    // again and skips its part if the piece is gone.
    const platform::Ref<Item> rainbow(board ? board->m_Item.Get() : nullptr);
    if (Item* r = rainbow.Get()) {
        Parts::Lift(r->transform(), RainbowLift);
        platform::TransformTweens::Scale(r->transform(), PairScale, RainbowGrowTime).SetEase(platform::Ease::InOutBack);
    }
    Parts::Play("line_ready");
    co_await platform::WaitSeconds(RainbowReadyWait);

    platform::Ref<platform::GameObject> sparks;
    if (EffectManager* fx = Parts::Fx(this))
        if (Item* r = rainbow.Get()) sparks = fx->GetLightningEffect2(r->transform()->position(), SparksDepth);
    co_await platform::WaitSeconds(SparksWait);

    struct Chosen {
        Board* cell;
        platform::Ref<platform::GameObject> marker;
    };
    std::vector<Chosen> chosen;
    // Membership is decided once, in the scan. The burst walk asks only whether the cell was
    // chosen, so a piece of the right colour that arrives later in another cell is merely pulsed.
    auto isChosen = [&chosen](const Board* b) {
        return std::any_of(chosen.begin(), chosen.end(), [b](const Chosen& c) { return c.cell == b; });
    };
    float counter = 0;
    // Working on a copy keeps both walks on the same cells in the same order, even if the
    // manager's list changes during the waits.
    const std::vector<Board*> cells = mm ? mm->m_ListBoard : std::vector<Board*>{};
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        Board* b = cells[static_cast<size_t>(i)];
        if (Item* piece = b->m_Item.Get()) {
            // The rainbow's own cell is left out because this sequence already drives that piece's
            // scale.
            if (b != board) Parts::Pulse(piece, PulsePeak, PulseHalf);
            if (piece->m_ItemType != ItemType::Rainbow)
                if (EffectManager* fx = Parts::Fx(this)) fx->BlockEffect(b->GetBoardPos());
            if (piece->m_Color == color && !b->m_ItemBrusting && b != board) {
                EffectManager* fx = Parts::Fx(this);
                chosen.push_back({b, fx ? fx->GetRainbowEffect(piece->transform()) : nullptr});
            }
        }
        if (IsScanPause(i)) {
            Parts::Play("lightning");
            counter += ScanPause;
            co_await platform::WaitSeconds(ScanPause);
        }
    }
    // The time already spent in the scan is partly waited again. With 81 cells there are 9 pauses,
    // so counter is 1.08 and this wait lasts 0.38 s.
    co_await platform::WaitSeconds(counter - ScanOverlap);

    counter = 0;
    const bool jam = board && board->m_IsJamBoard;
    // The walk goes from the last cell to the first and has no wait inside, so the chosen cells
    // all burst in one frame.
    for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i) {
        Board* b = cells[static_cast<size_t>(i)];
        Item* piece = b->m_Item.Get();
        // A chosen cell that has lost its piece is passed over here. Its entry stays in the list,
        // and the loop after the walk returns its marker.
        if (!piece) continue;
        if (!isChosen(b)) {
            if (b != board) Parts::Pulse(piece, PulsePeak, PulseHalf);
            if (piece->m_ItemType != ItemType::Rainbow)
                if (EffectManager* fx = Parts::Fx(this)) fx->BlockEffect(b->GetBoardPos());
            continue;
        }
        // The position must be taken before DirectBrust, which may remove the piece.
        if (EffectManager* fx = Parts::Fx(this)) fx->RainBombEffect(piece->transform()->position());
        DirectBrust(b);
        // The search can't fail: isChosen held for this cell just above, and the list is local to
        // this routine.
        auto it = std::find_if(chosen.begin(), chosen.end(), [b](const Chosen& c) { return c.cell == b; });
        // SameOccupant guards against returning an object that no longer belongs to this
        // reference. Erasing the entry then leaves only unreturned markers in the list.
        if (it->marker.SameOccupant()) Parts::ReturnToPool(it->marker.Get());
        chosen.erase(it);
        if (jam) b->JamPanelCreate(0);
    }
    Parts::Play("bomb");
    co_await platform::WaitSeconds(WalkPause);

    for (Chosen& c : chosen)
        if (c.marker.SameOccupant()) Parts::ReturnToPool(c.marker.Get());
    chosen.clear();
    co_await platform::WaitSeconds(counter);

    if (Item* r = rainbow.Get())
        platform::TransformTweens::Scale(r->transform(), 0.0f, RainbowShrinkTime).SetEase(platform::Ease::InOutBack);
    co_await platform::WaitSeconds(RainbowEndWait);
    if (sparks.SameOccupant()) Parts::ReturnToPool(sparks.Get());
    if (complete) complete();
}

platform::Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type, float /*delay*/) {
    SetFreeze(this, true);
    MatchManager* mm = Parts::Driver(this);
    Board* a = CellA();
    Board* b = CellB();
    // The board argument is one cell of the swap and the partner is the other. The partner's piece
    // supplies the colour to convert.
    Board* partner = board == a ? b : a;
    const bool jam = b && b->m_IsJamBoard;
    std::vector<platform::Ref<Item>> changed;
    const std::vector<Board*> cells = mm ? mm->m_ListBoard : std::vector<Board*>{};
    for (Board* cell : cells) {
        const Item* piece = cell->m_Item.Get();
        // The partner is tested again for each cell because the loop waits between conversions.
        // Once its piece is gone, the remaining cells are left unconverted.
        if (!piece || cell->m_ItemBrusting || !partner || !partner->m_Item) continue;
        if (piece->m_Color != partner->m_Item->m_Color) continue;
        // Line_X as the wanted type covers both straight lines, so Line_Y pieces qualify too. For
        // Bomb, a matching bomb or a NormalItem is converted, and other kinds are left as they
        // are.
        const bool sameKind = piece->m_ItemType == type || (type == ItemType::Line_X && piece->m_ItemType == ItemType::Line_Y);
        if (!dynamic_cast<const NormalItem*>(piece) && !sameKind) continue;
        Sound("tm");
        ItemType kind = type;
        // The upper bound is excluded, so the draw is 0 or 1 and each converted piece gets its own
        // line direction.
        if (type == ItemType::Line_X) kind = platform::Random::Range(0, 2) == 0 ? ItemType::Line_Y : ItemType::Line_X;
        // The colour is read from the old piece while the call is being made. The old pointer must
        // not be used afterwards, since the new piece may have replaced it.
        Item* made = cell->GenItem(kind, piece->m_Color, 0, false, false, false);
        if (EffectManager* fx = Fx()) fx->ItemChangeEffect(cell->GetBoardPos());
        if (made) changed.emplace_back(made);
        if (jam) cell->JamPanelCreate(0);
        // Live, ten conversions take 0.7 s. When instant, each still costs one frame.
        co_await Wait(ChangeStep, true);
    }
    if (!instant)
        for (const platform::Ref<Item>& piece : changed)
            if (Item* p = piece.Get())
                platform::TransformTweens::Scale(p->transform(), ChangePulsePeak, ChangePulseTime)
                    .SetLoops(ChangePulseLoops, platform::LoopType::Yoyo);
    co_await Wait(ChangeHold, false);
    // Live the converted pieces go off one after another; instant, all in this frame.
    const float burstStep = instant ? 0.f : ChangeBurstStep;
    // The counter rises only for pieces that are really burst, so skipped ones leave no gap: the
    // live delays run 0, 0.05, 0.10 s and so on.
    int k = 0;
    for (const platform::Ref<Item>& piece : changed) {
        Item* p = piece.Get();
        if (!p || !p->m_Board) continue;
        // The pulse takes two loops of 0.4 s, but only 0.6 s is held before the bursts. It is
        // therefore still running and must be stopped before the piece goes.
        if (!instant) platform::TweenManager::Kill(p->transform());
        p->m_Board->Brust(false, burstStep * static_cast<float>(k++), true, false);
    }
    SetFreeze(this, false);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager::Co_Ability_RainbowRainbow(Board* board, Complete complete) {
    Board* a = CellA();
    Board* b = CellB();
    Board* r1 = board;
    // Either swapped cell may be passed in, and r2 becomes the other one. The opening effects play
    // on r2, while the rings below spread from cell B.
    Board* r2 = board == a ? b : a;
    SetFreeze(this, true);
    Sound("rainbow_rainbow");
    RaiseDragged(instant);
    co_await Wait(PairStepWait, false);
    SignDragged(Fx());
    co_await Wait(PairStepWait, false);
    if (EffectManager* fx = Fx(); fx && r2) fx->BombBigEffect(r2->GetBoardPos());
    co_await Wait(PairStepWait, false);
    if (EffectManager* fx = Fx(); fx && r2) fx->RainbowX2Effect(r2->GetBoardPos());
    // Here the callback comes before the two pieces are consumed, the reverse of the order in
    // Co_BigSweep, so it must not count on them being gone.
    if (complete) complete();
    Consume(r1, r2);
    Board* centre = b ? b : board;
    if (centre) {
        std::vector<std::vector<Board*>> rings;
        for (int r = 1; r <= RainbowPairRings; ++r) rings.push_back(centre->GetBoardAround(r, true));
        const bool jam = centre->m_IsJamBoard;
        for (const std::vector<Board*>& ring : rings) {
            BurstRing(ring, jam);
            // Live, the eight rings take 0.8 s. When instant, they all burst in one frame, unlike
            // the two-bomb rings, which take a frame each.
            co_await Wait(RainbowPairRingWait, false);
        }
    }
    SetFreeze(this, false);
    co_await platform::WaitFrame();
}
