// The cell burst pipeline of Board: piece bursts and their completion, the splash, layer hits, the score display,
// food delivery and jam.
#include <algorithm>
#include <memory>

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/items/Item.h"
#include "board/panels/CrackerPanel.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"

namespace {

// A mystery piece turns into its outcome this long after its burst.
constexpr float MysteryChangeDelay = 0.2f;
// A destroyed layer leaves its cell this much before twice its destroy time.
constexpr float PanelLeaveEarly = 0.05f;

// While the auto-play tester runs, the pipeline's own waits take no time.
bool Instant() { return StageTester::Instant(); }

// The piece still is the one that was taken (not returned to the pool meanwhile).
Item* Still(const platform::Ref<Item>& piece) { return piece.SameOccupant() ? piece.Get() : nullptr; }

bool IsCakeLayer(PanelType t) {
    return t == PanelType::Cake_A || t == PanelType::Cake_B || t == PanelType::Cake_C || t == PanelType::Cake_D;
}

bool IsJewelTreeLayer(PanelType t) {
    return t == PanelType::JewelTree_A || t == PanelType::JewelTree_B || t == PanelType::JewelTree_C ||
           t == PanelType::JewelTree_D;
}

}  // namespace

// ---- piece burst -----------------------------------------------------------------------------------------------

void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore) {
    // A delayed range burst waits first and looks at the cell afterwards, so it bursts whatever
    // lies there by then. The other path looks first and claims the piece for the whole delay.
    if (delay > 0 && rangebrust) {
        StartCoroutine(Co_RangeBrust(delay, sound, comboscore));
    } else {
        StartCoroutine(Co_ItemBrust(delay, sound, comboscore));
    }
}

// The cell is not marked during this wait, so its piece may still fall away or be replaced. Zero
// is passed on because the delay has been used up here.
platform::Routine Board::Co_RangeBrust(float delay, bool sound, bool comboscore) {
    co_await platform::WaitSeconds(delay);
    StartCoroutine(Co_ItemBrust(0, sound, comboscore));
}

// The burst runs in three stages: this claims the piece, StartItemBrust has it burst and collects
// its score, and Co_ItemBrustComplete empties or refills the cell. m_ItemBrusting stays up from
// the claim to the end of the last stage.
platform::Routine Board::Co_ItemBrust(float delay, bool sound, bool comboscore) {
    // Without a burstable piece the hit goes to the top layer, after the same delay a piece would
    // have had.
    if (!IsNowItemBrust()) {
        if (delay > 0) co_await platform::WaitSeconds(delay);
        PanelBrust(nullptr);
        co_return;
    }
    m_ItemBrusting = true;
    // Must be up before ShowSore_Init: the display waits on this flag, and with it down it could
    // finish with a score of 0 before the piece has reported.
    m_ItemScoreDelay = true;
    const platform::Ref<Item> piece(m_Item.Get());
    ShowSore_Init(this, piece->m_Color);
    if (delay > 0) {
        co_await platform::WaitSeconds(delay);
        // Two things can go wrong during the wait: the piece went back to the pool and may serve
        // elsewhere, or it is still in play but in another cell. Bursting it from here would be
        // wrong in both cases.
        if (!Still(piece) || m_Item.Get() != piece.Get()) {
            // The piece left during the delay: only the layer is hit.
            m_ItemScoreDelay = false;
            PanelBrust(nullptr);
            m_ItemBrusting = false;
            co_return;
        }
    }
    piece->m_BrustSound = sound;
    StartItemBrust(piece.Get(), comboscore, false);
}

// Callers raise m_ItemBrusting and m_ItemScoreDelay beforehand; the report below lowers the score
// flag and Co_ItemBrustComplete the other. With splash set, the layer under the piece is not hit,
// as the neighbour's splash is spent on the piece.
void Board::StartItemBrust(Item* piece, bool comboscore, bool splash) {
    const platform::Ref<Board> self(this);
    const platform::Ref<Item> ref(piece);
    // Held by shared pointer so that copies of the callback see the same flag.
    auto reported = std::make_shared<bool>(false);
    piece->Brust([self, ref, comboscore, splash, reported] {
        if (*reported) return;  // the piece reports once; a second report is ignored
        *reported = true;
        Board* b = self.Get();
        if (!b) return;
        if (Item* p = ref.Get()) b->m_BrustScore += p->GetDestoryScore(comboscore);
        // No wait lies between lowering this flag and PanelBrust raising the panel's, so
        // Co_ShowScore cannot slip in between and shows piece and layer as one sum.
        b->m_ItemScoreDelay = false;
        if (!splash) b->PanelBrust(nullptr);
        b->StartCoroutine(b->Co_ItemBrustComplete(ref));
    });
}

// Runs after the piece has reported. The piece is looked up anew after the waits, since it may
// have gone back to the pool in the meantime.
platform::Routine Board::Co_ItemBrustComplete(platform::Ref<Item> piece) {
    // A piece that itself bursts by splash does not pass the splash on; otherwise one burst could
    // run through a whole field of such pieces.
    if (Item* p = Still(piece); p && p->m_BrustArround && !p->ArountBrust) AroundBrust();

    Item* p = Still(piece);
    if (p && p->m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None) {
        // Read before the wait, because the piece may be gone after it and the outcome still needs
        // its colour.
        const ColorType color = p->m_Color;
        if (!Instant()) co_await platform::WaitSeconds(MysteryChangeDelay);
        MysteryChange(color);
        m_MatchingCheck = true;
    } else {
        // Colour and time are taken while the piece is known to be there. If it has already gone,
        // the cell goes on with no colour and no wait.
        const ColorType color = p ? p->m_Color : ColorType::None;
        const float wait = p ? p->ItemDestoryTime : 0.f;
        // The piece is hidden but stays in m_Item through the wait, so the cell does not count as
        // free while the burst is still showing.
        if (p) p->SetVisible(false);
        if (!Instant()) co_await platform::WaitSeconds(wait);

        if (Item* still = Still(piece)) {
            try {
                still->MissionApply();
            } catch (...) {
                // A failing goal report must not stop the cell from finishing its burst.
            }
        }
        // Relies on the order of ItemType: the kinds from Normal to Bomb inherit the colour of the
        // burst piece, while a Rainbow is made without one. A new kind placed between those two
        // would fall into the coloured group.
        const int next = static_cast<int>(m_NextItemType);
        if (next >= static_cast<int>(ItemType::Normal) && next <= static_cast<int>(ItemType::Bomb)) {
            GenItem(m_NextItemType, color, 0, false, true, false);
            m_MatchingCheck = true;
        } else if (m_NextItemType == ItemType::Rainbow) {
            GenItem(ItemType::Rainbow, ColorType::None, 0, false, true, false);
        } else if (m_NextItemType == ItemType::None) {
            // Only the burst piece leaves; a piece put into the cell meanwhile stays.
            if (Still(piece) && m_Item.Get() == piece.Get()) ItemDestroy();
        }
        // Any other kind to come keeps the hidden piece in the cell for whoever set it.
        m_NextItemType = ItemType::None;
    }

    BackToMatching();
    // Lowered last: until the replacement is in place, Take and Co_CombineBrust turn away from
    // this cell.
    m_ItemBrusting = false;
}

// The step is set only when another one is running, so several cells finishing in a row do not set
// Matching again over itself.
void Board::BackToMatching() {
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (mm && mm->m_StepType != StepType::Matching) mm->SetStep(StepType::Matching);
}

// ---- combination and food --------------------------------------------------------------------------------------

void Board::CombineBrust(ItemType combinetype) { StartCoroutine(Co_CombineBrust(combinetype)); }

// Follows Co_ItemBrust without a delay, but lets the piece burst in the way the combined kind asks
// for, and its score carries no combo. The finish is shared through Co_ItemBrustComplete.
platform::Routine Board::Co_CombineBrust(ItemType combinetype) {
    if (m_ItemBrusting) co_return;
    m_ItemBrusting = true;
    m_ItemScoreDelay = true;
    Item* piece = IsItemExist() ? m_Item.Get() : nullptr;
    ShowSore_Init(this, piece ? piece->m_Color : ColorType::None);
    if (!piece) {
        m_ItemScoreDelay = false;
        PanelBrust(nullptr);
        m_ItemBrusting = false;
        co_return;
    }
    const platform::Ref<Board> self(this);
    const platform::Ref<Item> ref(piece);
    auto reported = std::make_shared<bool>(false);
    piece->CombineBrust(combinetype, [self, ref, reported] {
        if (*reported) return;
        *reported = true;
        Board* b = self.Get();
        if (!b) return;
        if (Item* p = ref.Get()) b->m_BrustScore += p->GetDestoryScore(false);
        b->m_ItemScoreDelay = false;
        b->PanelBrust(nullptr);
        b->StartCoroutine(b->Co_ItemBrustComplete(ref));
    });
}

// Removes the piece as a delivery, not a burst: no layer is hit, no neighbour is splashed and
// m_NextItemType is not looked at. It uses m_ItemBrusting as its lock, so a burst under way blocks
// it and a second call does nothing.
void Board::Take() {
    if (m_ItemBrusting) return;
    Item* piece = IsItemExist() ? m_Item.Get() : nullptr;
    if (!piece) return;
    m_ItemBrusting = true;
    const platform::Ref<Board> self(this);
    const platform::Ref<Item> ref(piece);
    auto reported = std::make_shared<bool>(false);
    piece->Take([self, ref, reported] {
        if (*reported) return;
        *reported = true;
        Board* b = self.Get();
        if (!b) return;
        // Under the tester everything ends inside the report itself, without a coroutine and
        // without a score text.
        if (Instant()) {
            if (Item* p = Still(ref)) {
                p->SetVisible(false);
                p->MissionApply();
            }
            // MissionApply has run in between, so the cell is emptied only if it still holds this
            // very piece.
            if (Still(ref) && b->m_Item.Get() == ref.Get()) b->ItemDestroy();
            b->m_ItemBrusting = false;
            return;
        }
        b->StartCoroutine(b->Co_Take(ref));
    });
}

platform::Routine Board::Co_Take(platform::Ref<Item> piece) {
    float wait = 0;
    if (Item* p = Still(piece)) {
        p->SetVisible(false);
        p->MissionApply();
        // The score goes straight to the display and bypasses m_BrustScore, so it does not mix
        // with a burst sum this cell may be gathering.
        if (MatchManager* mm = MatchManager::Instance()) mm->ScoreTextShow(p->GetDestoryScore(false), this, p->m_Color);
        wait = p->ItemDestoryTime;
    }
    co_await platform::WaitSeconds(wait);
    if (Still(piece) && m_Item.Get() == piece.Get()) ItemDestroy();
    m_ItemBrusting = false;
}

// ---- splash and layers -----------------------------------------------------------------------------------------

void Board::AroundBrust() {
    List_Around.clear();
    for (Board* n : {Top(), Bottom(), Left(), Right()})
        if (n) List_Around.push_back(n);
    // The loop runs over a copy, because a burst started in it may lead back to this cell's
    // AroundBrust, which clears and refills List_Around.
    const std::vector<Board*> around = List_Around;
    for (Board* n : around) {
        // The piece takes the splash before the layer does: a neighbour with a splash-burstable
        // piece loses that piece and keeps its layer, and the layer's turn comes with a later
        // splash.
        if (n->IsNowItemBrust() && n->IsItemArountBrust()) {
            n->m_ItemBrusting = true;
            n->m_ItemScoreDelay = true;
            n->ShowSore_Init(n, n->m_Item->m_Color);
            n->StartItemBrust(n->m_Item.Get(), false, true);
        } else if (n->IsPanelArountBrust()) {
            n->PanelBrust(this);
        }
    }
}

// Hits the top layer, which is the last in m_ListPanel. A null arroundRoot means a direct hit, a
// cell means a splash from there. A hit that arrives while m_PanelBrusting is up is dropped, not
// queued.
void Board::PanelBrust(Board* arroundRoot) {
    if (m_PanelBrusting || m_ListPanel.empty()) return;
    Panel* top = m_ListPanel.back().Get();
    // Defence at 0 means the layer is worn out and about to leave, and -1 that it stays for good;
    // neither takes a hit.
    if (!top || !top->PanelBrust || top->Defence <= 0) return;
    if (arroundRoot && !top->ArountBrust) return;
    // A splash-burstable piece shields the blocker or floor under it.
    if (static_cast<int>(top->m_PanelType) > 0 && IsItemArountBrust()) return;

    m_PanelBrusting = true;
    // The counter outlasts the flag: m_PanelBrusting falls after the first wait of the completion,
    // the counter only once the layer has been dealt with.
    ++m_PanelBrusting_Ctn;
    m_PanelScoreDelay = true;
    ShowSore_Init(this, ColorType::None);
    const platform::Ref<Board> self(this);
    auto reported = std::make_shared<bool>(false);
    top->Brust(arroundRoot, [self, reported](bool accepted, Panel* panel) {
        if (*reported) return;
        *reported = true;
        Board* b = self.Get();
        if (!b) return;
        if (accepted && panel) b->m_BrustScore += panel->DestoryScore;
        b->m_PanelScoreDelay = false;
        // Only a layer worn down to exactly 0 leaves; -1 marks layers kept in place by design.
        const bool destroy = panel && panel->Defence == 0;
        // Started for a refused hit too, since the flag and the counter raised above have to be
        // taken back.
        b->StartCoroutine(b->Co_PanelBrustComplete(platform::Ref<Panel>(panel), accepted, destroy));
    });
}

platform::Routine Board::Co_PanelBrustComplete(platform::Ref<Panel> layer, bool accepted, bool destroy) {
    if (!accepted) {
        m_PanelBrusting = false;
        m_PanelBrusting_Ctn = std::max(0, m_PanelBrusting_Ctn - 1);
        co_return;
    }
    const float time = layer ? layer->PanelDestoryTime : 0.f;
    if (destroy && layer) layer->SetVisible(false);
    if (!Instant()) co_await platform::WaitSeconds(time);
    // From here a layer with Defence left can take its next hit, while one at 0 still refuses it.
    // With a destroy time of 0.3 the flag falls at 0.3 and the layer leaves at 0.3 + 0.25 = 0.55.
    m_PanelBrusting = false;
    if (!Instant()) co_await platform::WaitSeconds(time - PanelLeaveEarly);
    if (Panel* p = layer.Get()) {
        // Reported for each accepted hit, whether or not the layer is destroyed, and before
        // PanelDestroy hands the layer back to the pool.
        p->MissionApply();
        if (destroy) PanelDestroy(p);
    }
    m_MatchingCheck = true;
    m_PanelBrusting_Ctn = std::max(0, m_PanelBrusting_Ctn - 1);
    BackToMatching();
}

void Board::PanelDestroy(PanelType type) {
    for (const auto& p : m_ListPanel) {
        if (Panel* panel = p.Get(); panel && panel->m_PanelType == type) {
            PanelDestroy(panel);
            // Has to return at once: the call has erased an entry of the list this loop is
            // walking. One layer goes per call, the lowest of its type.
            return;
        }
    }
}

void Board::PanelDestroy(Panel* panel) {
    if (!panel) return;
    auto it = std::find_if(m_ListPanel.begin(), m_ListPanel.end(),
                           [panel](const platform::Ref<Panel>& p) { return p.Get() == panel; });
    // Taken out of the list before it goes to the pool, so the cell does not keep a layer that may
    // be handed out again. A layer not found here is still given back.
    if (it != m_ListPanel.end()) m_ListPanel.erase(it);
    if (ObjectPool* pool = ObjectPool::Instance) pool->Restore(panel->gameObject());
}

// ---- score display ---------------------------------------------------------------------------------------------

void Board::ShowSore_Init(Board* cell, ColorType color) {
    // One display per cell at a time. Scores that come in while it waits add to m_BrustScore and
    // appear with the colour of the first caller.
    if (ScoreShowing) return;
    ScoreShowing = true;
    StartCoroutine(Co_ShowScore(platform::Ref<Board>(cell), color));
}

platform::Routine Board::Co_ShowScore(platform::Ref<Board> cell, ColorType color) {
    while (m_ItemScoreDelay || m_PanelScoreDelay) co_await platform::WaitFrame();
    // A piece worth 60 over a layer worth 20 shows as a single 80. A hit that brought nothing
    // shows no text.
    if (m_BrustScore > 0) {
        if (MatchManager* mm = MatchManager::Instance()) mm->ScoreTextShow(m_BrustScore, cell.Get(), color);
    }
    m_BrustScore = 0;
    ScoreShowing = false;
}

// ---- jam -------------------------------------------------------------------------------------------------------

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (m_IsJamBoard) return;
    if (delay > 0 && !Instant()) {
        StartCoroutine(Co_JamPanelCreate(delay));
    } else {
        JamPanelCreateNow();
    }
}

platform::Routine Board::Co_JamPanelCreate(float delay) {
    co_await platform::WaitSeconds(delay);
    JamPanelCreateNow();
}

void Board::JamPanelCreateNow() {
    // Tested again here because the delayed path arrives some time after the request, when the
    // cell may have changed or been jammed.
    if (m_IsJamBoard || !IsJamPanelPossible()) return;
    GenPanel(PanelType::Jam, -1, 0, std::string());
    if (Panel* jam = GetPanel(PanelType::Jam)) jam->Create();
}

// Tells whether jam can go on through this cell. It does so where jam can be laid, and also where
// IsPanelNeverMission holds, though nothing is laid there.
bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    // Read before the jam is laid, since the new layer may change the answer.
    const bool possible = IsJamPanelPossible();
    if (possible) JamPanelCreate(0);
    return possible || IsPanelNeverMission();
}

// ---- counts for the auto-play tester ---------------------------------------------------------------------------

bool Board::ItemSameKind(MissionKind kind) const { return IsItemExist() && m_Item->GetMissionKind() == kind; }

// Counts layers, not cells: two layers of the asked kind in this cell give 2.
int Board::PanelSameKind(MissionKind kind) const {
    int n = 0;
    for (const auto& p : m_ListPanel)
        if (const Panel* panel = p.Get(); panel && panel->GetMissionKind() == kind) ++n;
    return n;
}

bool Board::ItemAroundSameKind(MissionKind kind) const {
    const Item* piece = m_Item.Get();
    return piece && piece->ArountBrust && piece->GetMissionKind() == kind;
}

int Board::PanelAroundSameKind(MissionKind kind, ColorType color) const {
    int n = 0;
    for (const auto& p : m_ListPanel) {
        const Panel* panel = p.Get();
        if (!panel || !panel->ArountBrust) continue;
        if (panel->GetMissionKind() == MissionKind::Cracker) {
            // A cracker breaks only under a splash of its own colour, whatever kind is asked for.
            const auto* cracker = dynamic_cast<const CrackerPanel*>(panel);
            // With a red splash a red cracker counts 1 and a blue one 0, even if crackers are not
            // the kind asked for.
            if (cracker && cracker->Color == color) ++n;
        } else if (panel->GetMissionKind() == kind) {
            ++n;
        }
    }
    return n;
}

int Board::PanelAroundBrustCount() const {
    int n = 0;
    for (const auto& p : m_ListPanel)
        if (const Panel* panel = p.Get(); panel && panel->ArountBrust) ++n;
    return n;
}

// Layers at -1 are left out, as PanelBrust does not wear them down; the jewel tree count below
// makes no such exception.
int Board::CakePanelBrustCount() const {
    int n = 0;
    for (const auto& p : m_ListPanel)
        if (const Panel* panel = p.Get(); panel && IsCakeLayer(panel->m_PanelType) && panel->Defence != -1) ++n;
    return n;
}

int Board::JewelTreePanelBrustCount() const {
    int n = 0;
    for (const auto& p : m_ListPanel)
        if (const Panel* panel = p.Get(); panel && IsJewelTreeLayer(panel->m_PanelType)) ++n;
    return n;
}

// Goes by the PanelBrust setting alone, so a layer whose Defence is already 0 or -1 is counted as
// well.
int Board::PanelBrustCount() const {
    int n = 0;
    for (const auto& p : m_ListPanel)
        if (const Panel* panel = p.Get(); panel && panel->PanelBrust) ++n;
    return n;
}
