/*
 * Holds what all pieces share: set-up of a pooled object, default answers to burst and collection,
 * sprite and colour choice, the drop watchdog and touch input. Init clears what an earlier use
 * left behind and needs the renderer that Awake finds to show a sprite. Touch works through state
 * common to all pieces: a press stores Swap_A and arms SwitchStart, and entering a side neighbour
 * stores Swap_B and asks the match manager for the swap. The watchdog ends a run of side drops
 * once the cell has been idle long enough.
 */
#include "board/items/Item.h"

#include <string>

#include "board/Board.h"
#include "board/StageScreen.h"
#include "board/effects/EffectManager.h"
#include "board/items/JellyMon.h"
#include "core/enums/EnumRegistry.h"
#include "core/pool/ObjectPool.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/WaitFor.h"

// ItemDrop::Reset leaves this count alone, so a run of side drops outlasts a landing until it is
// cleared here.
void Item::ResetDropChain() { m_ItemDrop.consecutively = 0; }

void Item::ResetStatics() {
    // These are plain pointers shared by all pieces; left set, they would still refer to the
    // pieces of the last swap.
    Swap_A = nullptr;
    Swap_B = nullptr;
    SwitchingTouch = false;
    SwitchStart = false;
}

void Item::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    m_MatchMgr = MatchManager::Instance();
    m_UIMgr = StageScreen::Instance;
    m_EffectMgr = EffectManager::Instance;
    m_AbilityMgr = AbilityManager::Instance();
    SetVisible(true);
    m_Board = board;
    m_Value = val;
    // Without this a reused piece would report the combination goal of its earlier use in
    // MissionApply.
    m_Conbinetype = ItemType::None;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    // Set before any sprite is chosen, because SetSprite names this kind in its error message.
    m_ItemType = type;
    m_WarpPassCount = 0;
    ItemDestoryTime = 0.25f;
    m_ItemDrop.Reset();
    transform()->SetLocalScale(platform::Vector3::one());
    if (m_SpriteRender) m_SpriteRender->transform()->SetLocalPosition(platform::Vector3{0, 0, 0});
    transform()->SetLocalEulerZ(0);
    // This also stops a running watchdog before it can clear its own flag, so the flag is cleared
    // by hand on the next line.
    StopAllCoroutines();
    IsDropAnimCheck = false;
    if (color == ColorType::Rnd) {
        SetColorRandom();
    } else {
        SetColor(color);
    }
}

// A kind without a burst of its own leaves as a plain piece does: at once. Reporting nothing would leave its cell
// bursting for ever and the turn waiting on it.
void Item::Brust(Complete complete) {
    if (complete) complete();
}

void Item::Take(Complete complete) {
    if (complete) complete();
}

void Item::CombineBrust(ItemType combinetype, Complete /*complete*/) { m_Conbinetype = combinetype; }

void Item::MissionApply() {
    MissionKind kind = MissionKind::None;
    // A piece that took part in no combination holds None here and reports nothing; both line
    // directions count towards the same goal.
    switch (m_Conbinetype) {
        case ItemType::Line_X:
        case ItemType::Line_Y: kind = MissionKind::Rainbow_Line; break;
        case ItemType::Line_C: kind = MissionKind::Rainbow_Cross; break;
        case ItemType::Bomb: kind = MissionKind::Rainbow_Bomb; break;
        case ItemType::Rainbow: kind = MissionKind::Rainbow_Rainbow; break;
        default: return;
    }
    if (MissionManager* mission = MissionManager::Instance()) mission->MissionApply(gameObject(), MissionType::OrderS, kind);
}

void Item::Destroy() {
    if (ObjectPool::Instance) ObjectPool::Instance->Restore(gameObject());
}

void Item::SetSprite(int index) {
    if (index >= 0 && index < static_cast<int>(List_KindSprite.size())) {
        m_SpriteIndex = index;
        m_SpriteName = List_KindSprite[static_cast<size_t>(index)];
        if (m_SpriteRender) m_SpriteRender->SetSprite(m_SpriteName);
        return;
    }
    platform::Log::Error(std::string("이미지 갯수를 넘어가는 세팅 : ") + std::string(EnumRegistry::Name(m_ItemType)));
}

void Item::Awake() { m_SpriteRender = GetComponentInChildren<platform::SpriteRenderer>(true); }

void Item::SetVisible(bool visible) {
    m_Visible = visible;
    if (!m_SpriteRender) return;
    // A renderer on the piece's own object is switched, never the piece itself (that would return it to the pool).
    if (m_SpriteRender->gameObject() == gameObject()) m_SpriteRender->SetEnabled(visible);
    else m_SpriteRender->gameObject()->SetActive(visible);
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    // Colour value 3 shows sprite 2, while None keeps whatever sprite the piece already has.
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

void Item::SetColorRandom() { SetColor(GetColorRandom(true)); }

void Item::SetColorRandomOther() {
    const MatchManager* mm = MatchManager::Instance();
    // With fewer than two colours the redraw loop below could never find a different one and would
    // not end.
    if (!mm || mm->m_AppearColor.size() < 2) return;  // no other colour to draw
    ColorType c = GetColorRandom(true);
    while (c == m_Color) c = GetColorRandom(true);
    SetColor(c);
}

ColorType Item::GetColorRandom(bool includecrazycolor) const {
    const MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_AppearColor.empty()) return ColorType::None;
    const auto& colors = mm->m_AppearColor;
    int eligible = static_cast<int>(colors.size());
    const int p = mm->m_CrazyColorProb;
    // A chance below 1 lifts the limit on the last colour. With p = 3 the draws 0, 1 and 2 out of
    // 0..9 admit it, so among five colours it comes up in 3/10 of 1/5, or 6%, of the draws. If the
    // caller does not allow it and p is 1 or more, it is left out.
    const bool all = p < 1 || (includecrazycolor && platform::Random::RangeInclusive(0, 9) < p);
    // A single colour is kept even when it is the rare one, so the draw below has something to
    // pick.
    if (!all && eligible > 1) --eligible;
    return colors[platform::Random::Range(0, eligible)];
}

bool Item::CheackNeighbor(const Item* _item) const {
    if (!_item || !m_Board) return false;
    // Diagonal cells are not looked at, so dragging onto one starts no swap.
    for (SQR_DIR d : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        const Board* n = (*m_Board)[d];
        if (n && n->m_Item.Get() == _item) return true;
    }
    return false;
}

void Item::StopDropAnimCheck() {
    if (!IsDropAnimCheck) return;
    // Stops every coroutine on this piece, not just the watchdog; the test above spares the others
    // when no watchdog is running.
    StopAllCoroutines();
    IsDropAnimCheck = false;
    ResetDropChain();
}

platform::Routine Item::Co_DropAnimCheck() {
    IsDropAnimCheck = true;
    while (true) {
        co_await platform::WaitEndOfFrame();
        // A frame in which the cell is dropping leaves the counter as it is, neither lowering nor
        // refilling it.
        if (m_Board && m_Board->m_DropAnim) continue;
        // Starting from 2, the counter goes to 1, 0 and -1, so the chain ends on the third idle
        // frame.
        if (--permissibleFrame < 0) break;
    }
    IsDropAnimCheck = false;
    ResetDropChain();
}

void Item::OnDisable() { StopDropAnimCheck(); }

// ---- touch ------------------------------------------------------------------------------------------------------

bool Item::TouchAllowed() const {
    const MatchManager* mm = MatchManager::Instance();
    return mm && !mm->isCollectionTime && mm->m_MatchState == MatchState::Playing && mm->m_StepType == StepType::Wait;
}

void Item::OnTouchPress() {
    if (!TouchAllowed()) return;
    MatchManager* mm = MatchManager::Instance();
    switch (mm->m_TouchState) {
        case TouchState::Switching:
            // A second drag while a swap is moving would change the pair that swap and its effects still read.
            if (mm->IsSwitchingRun()) return;
            Swap_A = this;
            SwitchingTouch = false;
            // Arms the drag: until this is set, OnTouchEnter ignores pieces in swap mode.
            SwitchStart = true;
            break;
        case TouchState::CashItemUse:
            if (StageScreen* ui = StageScreen::Instance) ui->CashItemUse(m_Board);
            break;
        case TouchState::JellyMonDrop:
            Swap_A = this;
            SwitchingTouch = false;
            break;
    }
}

void Item::OnTouchEnter() {
    if (!TouchAllowed()) return;
    MatchManager* mm = MatchManager::Instance();
    switch (mm->m_TouchState) {
        case TouchState::Switching:
            // A piece that is no valid partner leaves the press armed, so the same drag can still
            // go on to a real neighbour.
            if (!SwitchStart || Swap_A == this || !Swap_A || !Swap_A->CheackNeighbor(this)) return;
            Swap_B = this;
            SwitchingTouch = true;
            // Disarmed before the request, so one press leads to one swap at most, however far the
            // drag goes on.
            SwitchStart = false;
            mm->Switching(Swap_A, Swap_B);
            break;
        case TouchState::CashItemUse: break;
        case TouchState::JellyMonDrop:
            if (Swap_A == this) return;
            Swap_B = this;
            // Marks that the touch has left the pressed piece; the press had set it to false.
            SwitchingTouch = true;
            break;
    }
}

void Item::OnTouchRelease() {
    if (!TouchAllowed()) return;
    switch (MatchManager::Instance()->m_TouchState) {
        // Once released, entering another piece does nothing until a new press arms the drag
        // again.
        case TouchState::Switching: SwitchStart = false; break;
        case TouchState::CashItemUse: break;
        case TouchState::JellyMonDrop: JellyMon::JellyMonDrop(m_Board); break;
    }
}
