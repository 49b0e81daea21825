/*
 * Runs one conveyer-belt cell through a belt turn in three stages: park, move, stop. Parking
 * shifts the cell's piece from `m_Item` to `CoveyerItem`, and moving fills `m_Item` from the slot
 * of the cell that feeds this one. The belts read each other's slots, so they must all be parked
 * before the first one moves, and they stop after the moves. Pieces change cells in the data at
 * once and only then glide there, so the board's state is ahead of the picture during a turn.
 */
#include "board/panels/ConveyerBeltPanel.h"

#include <cmath>
#include <memory>

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "core/data/DataManager.h"
#include "core/data/MatchDefine.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"

namespace {
constexpr float Pitch = MatchDefine::BoardWidth;
// From a cell's centre to its edge.
constexpr float Half = MatchDefine::BoardWidth * 0.5f;
// Depth offsets of pieces entering or leaving the board over a left or top edge, and over a right or bottom edge.
constexpr float NearEdgeDepth = 0.06f;
constexpr float FarEdgeDepth = 0.11f;

// One cell towards side `dir`.
platform::Vector3 Step(ConveyerBeltDir dir) {
    switch (dir) {
        case ConveyerBeltDir::Left: return {-Pitch, 0, 0};
        case ConveyerBeltDir::Top: return {0, Pitch, 0};
        case ConveyerBeltDir::Right: return {Pitch, 0, 0};
        case ConveyerBeltDir::Bottom: return {0, -Pitch, 0};
    }
    return {};
}

// Left gives 0.06 and Bottom 0.11; the caller adds it to both ends of a move, so the depth stays
// constant on the way.
float EdgeDepth(ConveyerBeltDir dir) {
    return dir == ConveyerBeltDir::Left || dir == ConveyerBeltDir::Top ? NearEdgeDepth : FarEdgeDepth;
}

void Show(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void ConveyerBeltPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    EndBoard = nullptr;
    m_ConveyerBeltSpeed = 1.2f;
    SetArrow(false);
    // `isStraight` still has its value from before this Init, so SetArrow reaches the arrows of
    // one shape only; all three are hidden here.
    Show(m_Active_1_1, false);
    Show(m_Active_1_2, false);
    Show(m_Active_2_1, false);
    const std::optional<ConveyerBeltInfo> info = DataManager::Deserialize<ConveyerBeltInfo>(addInfo);
    m_HasInfo = info.has_value();
    // An unreadable record is replaced by a default one, so nothing of an earlier record stays
    // behind in a reused panel.
    m_ConveyerBeltInfo = info.value_or(ConveyerBeltInfo{});
    Show(m_Mask, false);
    Show(m_Particle, false);
    if (!m_HasInfo) return;

    const ConveyerBeltInfo& b = m_ConveyerBeltInfo;
    isStraight = b.IsStraight();
    ShowSprite(isStraight ? 0 : 1);
    const platform::Vector3 euler = b.GetRotation();
    // For example, x = 180 and z = 90 give a flipped sprite turned to -90.
    if (m_SpriteRender) {
        // A half turn about the x axis mirrors the sprite top to bottom and reverses its turn on the screen.
        const bool mirrored = std::fabs(euler.x) > 90.f;
        m_SpriteRender->SetFlipY(mirrored);
        m_SpriteRender->transform()->SetLocalEulerZ(mirrored ? -euler.z : euler.z);
    }

    // A middle belt touches no open edge, so its mask and particle stay hidden.
    if (b.Type == ConveyerBeltType::Mid) return;
    // Pieces come in from outside at a `Start` belt and go out at an `End` belt; that side gets
    // the mask and the particle.
    const ConveyerBeltDir open = b.Type == ConveyerBeltType::Start ? b.Dir_In : b.Dir_Out;
    const platform::Vector3 cell = CellPos();
    if (platform::GameObject* mask = m_Mask.Get()) {
        platform::Vector3 at;
        // Each offset is the lower-left corner of the neighbouring cell on the open side: for
        // Left, that cell's centre is 2 * Half away, so its corner is at -3 * Half, -Half. The
        // right and bottom masks lie 0.05 deeper, the same difference as between the two edge
        // depths.
        switch (open) {
            case ConveyerBeltDir::Left: at = {-3 * Half, -Half, 0.1f}; break;
            case ConveyerBeltDir::Top: at = {-Half, Half, 0.1f}; break;
            case ConveyerBeltDir::Right: at = {Half, -Half, 0.15f}; break;
            case ConveyerBeltDir::Bottom: at = {-Half, -3 * Half, 0.15f}; break;
        }
        mask->SetActive(true);
        mask->transform()->SetPosition(cell + at);
    }
    if (platform::GameObject* particle = m_Particle.Get()) {
        platform::Vector3 at;
        float angle = 0;
        // The particle sits on the middle of the open edge; its angle grows by 90 from Left
        // through Bottom and Right to Top.
        switch (open) {
            case ConveyerBeltDir::Left: at = {-Half, 0, -0.2f}; angle = 0; break;
            case ConveyerBeltDir::Top: at = {0, Half, -0.2f}; angle = 270; break;
            case ConveyerBeltDir::Right: at = {Half, 0, -0.2f}; angle = 180; break;
            case ConveyerBeltDir::Bottom: at = {0, -Half, -0.2f}; angle = 90; break;
        }
        particle->SetActive(true);
        particle->transform()->SetPosition(cell + at);
        particle->transform()->SetEulerZ(angle);
    }
}

void ConveyerBeltPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    // The refusal is answered at once, so a caller waiting for it can go on.
    if (complete) complete(false, this);
}

void ConveyerBeltPanel::SetArrow(bool on) {
    if (!m_HasInfo) on = false;
    if (isStraight) {
        Show(m_Active_1_1, on);
        Show(m_Active_1_2, on);
    } else {
        Show(m_Active_2_1, on);
    }
}

Board* ConveyerBeltPanel::Side(ConveyerBeltDir dir) const {
    if (!m_Board) return nullptr;
    switch (dir) {
        case ConveyerBeltDir::Left: return m_Board->Left();
        case ConveyerBeltDir::Top: return m_Board->Top();
        case ConveyerBeltDir::Right: return m_Board->Right();
        case ConveyerBeltDir::Bottom: return m_Board->Bottom();
    }
    return nullptr;
}

void ConveyerBeltPanel::ConveyerBeltInItSetting(float conveyerBeltSpeed) {
    // A belt without its record keeps its piece in its cell.
    if (!m_HasInfo || !m_Board) return;
    m_ConveyerBeltSpeed = conveyerBeltSpeed;
    // The slot must take the piece before `m_Item` is reset, or the cell's reference to it would
    // be gone. An empty cell parks null, and the belt it feeds then has nothing to move.
    m_Board->CoveyerItem = m_Board->m_Item.Get();
    m_Board->m_Item.Reset();
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltStop() {
    SetArrow(false);
    Board* cell = m_Board;
    if (!cell) return;
    // A parked piece that no belt took (its next cell is no belt, or one that does not read) is not lost: it
    // stays in its cell, or leaves the board when another piece came in.
    Item* parked = cell->CoveyerItem.Get();
    // `Mid` and `End` belts rewrite `m_Board` on the piece they take, so a piece that still names
    // this cell was not taken by them.
    if (parked && parked->gameObject()->activeSelf() && parked->m_Board == cell) {
        if (!cell->m_Item) {
            cell->m_Item = parked;
            parked->transform()->SetPosition(cell->GetBoardPos());
        } else {
            parked->Destroy();
        }
    }
    cell->CoveyerItem.Reset();
}

void ConveyerBeltPanel::MovePiece(Item* piece, platform::Vector3 to, std::function<void()> arrived) const {
    platform::Transform* t = piece->transform();
    const platform::Vector3 from = t->position();
    // Depth is left out, so it does not slow the move: 0.6 units at 1.2 units per second take 0.5
    // s. A speed of zero or less gives time 0 instead of a division.
    const float distance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    const bool instant = StageTester::Instant() || m_ConveyerBeltSpeed <= 0;
    const float time = instant ? 0.f : distance / m_ConveyerBeltSpeed;
    // Called once, whether the move ends or the piece is taken back on its way.
    auto once = std::make_shared<std::function<void()>>(std::move(arrived));
    platform::TransformTweens::Move(t, to, time).SetEase(ConveyerBeltEase).OnKill([once] {
        // The shared pointer makes all copies of this callback empty the same function, and the
        // exchange empties it before the call, so a second kill finds nothing to run.
        if (*once) std::exchange(*once, nullptr)();
    });
}

void ConveyerBeltPanel::ConveyerBeltMove(std::function<void()> complete) {
    auto done = [complete] {
        if (complete) complete();
    };
    Board* cell = m_Board;
    // A belt that cannot take part still reports, so the turn does not wait for it.
    if (!m_HasInfo || !cell) return done();
    const ConveyerBeltInfo& b = m_ConveyerBeltInfo;
    const platform::Ref<Board> self(cell);
    // The piece moved in lies on its cell and is looked at again by the next matching pass.
    auto settle = [self](const platform::Ref<Item>& piece) {
        Board* c = self.Get();
        if (!c) return;
        // Moves over an edge end with the edge depth still on z; this puts the piece back at the
        // cell's own depth, unless the cell holds another piece by now.
        if (Item* p = piece.Get(); p && c->m_Item.Get() == p) p->transform()->SetPosition(c->GetBoardPos());
        c->m_MatchingCheck = true;
    };

    switch (b.Type) {
        case ConveyerBeltType::Start: {
            const Item* parked = EndBoard ? EndBoard->CoveyerItem.Get() : nullptr;
            if (!parked) return done();
            // The original stays in the slot of the `End` belt, which sends it off the board
            // itself, so a new piece is made here from its type, colour and value.
            Item* copy = cell->GenItem(parked->m_ItemType, parked->m_Color, parked->m_Value, false, false, true);
            if (!copy) return done();
            // GenItem is not given the monster's `m_EatCnt`, so it is copied separately.
            if (auto* monster = dynamic_cast<JellyMon*>(copy))
                if (const auto* original = dynamic_cast<const JellyMon*>(parked)) monster->CopyJellyMon(original->m_EatCnt);
            const float z = EdgeDepth(b.Dir_In);
            // With `Dir_In` Left the copy starts one cell to the left at depth +0.06 and slides to
            // the centre at that same depth.
            platform::Vector3 at = cell->GetBoardPos() + Step(b.Dir_In);
            at.z += z;
            copy->transform()->SetPosition(at);
            platform::Vector3 to = cell->GetBoardPos();
            to.z += z;
            const platform::Ref<Item> ref(copy);
            MovePiece(copy, to, [settle, ref, done] {
                settle(ref);
                done();
            });
            return;
        }
        case ConveyerBeltType::Mid: {
            Board* source = Side(b.Dir_In);
            Item* parked = source ? source->CoveyerItem.Get() : nullptr;
            if (!parked) return done();
            // The piece belongs to this cell before the tween starts; the source's slot still
            // refers to it, but its `m_Board` now tells ConveyerBeltStop to leave it alone.
            cell->m_Item = parked;
            parked->m_Board = cell;
            const platform::Ref<Item> ref(parked);
            MovePiece(parked, cell->GetBoardPos(), [settle, ref, done] {
                settle(ref);
                done();
            });
            return;
        }
        case ConveyerBeltType::End: {
            const float z = EdgeDepth(b.Dir_Out);
            Board* source = Side(b.Dir_In);
            if (Item* arriving = source ? source->CoveyerItem.Get() : nullptr) {
                // The cell's own piece is in `CoveyerItem`, so `m_Item` is free for the arriving
                // one while both are on screen.
                cell->m_Item = arriving;
                arriving->m_Board = cell;
                platform::Transform* t = arriving->transform();
                // The depth is added before MovePiece reads the start position, so the piece does
                // not drift in depth.
                t->SetPosition(t->position() + platform::Vector3{0, 0, z});
                platform::Vector3 to = cell->GetBoardPos();
                to.z += z;
                const platform::Ref<Item> ref(arriving);
                MovePiece(arriving, to, [settle, ref] { settle(ref); });
            }
            Item* leaving = cell->CoveyerItem.Get();
            if (!leaving) return done();
            platform::Transform* t = leaving->transform();
            t->SetPosition(t->position() + platform::Vector3{0, 0, z});
            platform::Vector3 to = cell->GetBoardPos() + Step(b.Dir_Out);
            to.z += z;
            const platform::Ref<Item> ref(leaving);
            MovePiece(leaving, to, [ref, done] {
                // The piece is destroyed one full cell beyond the edge; the reference may be empty
                // if it was removed earlier.
                if (Item* p = ref.Get()) p->Destroy();
                done();
            });
            return;
        }
    }
    // Reached only for a type outside the three cases; the turn still gets its answer.
    done();
}
