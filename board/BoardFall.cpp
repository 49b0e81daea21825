// The cell's half of the fall: taking a piece and starting its motion, and the warp transfer.
#include "board/Board.h"
#include "board/StageTester.h"
#include "board/items/Item.h"
#include "platform/object/Ref.h"

namespace {
constexpr platform::Vector3 WarpDepthStep{0, 0, 0.02f};
}

// This cell must be empty: its m_Item is overwritten, and a piece still in it would lose its
// place. The piece changes owner before it moves, so the source cell is free from the start of the
// fall.
void Board::ItemDrop(Board* from, bool side) {
    Item* piece = from ? from->m_Item.Get() : nullptr;
    if (!piece) return;
    m_Item = piece;
    from->m_Item.Reset();
    piece->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    Item* piece = m_Item.Get();
    if (!piece) return;
    // Raised before the motion starts, because under the tester the landing may come within the
    // call; raised afterwards, it would stay up.
    m_DropAnim = true;
    auto landed = [this] {
        ChangeDropDir(nullptr);
        m_MatchingCheck = true;
        m_DropAnim = false;
    };
    if (StageTester::Instant()) {
        piece->transform()->SetPosition(GetBoardPos());
        // Nothing to wait for: the motion starts (and, on the spot, ends) within this call.
        if (!piece->m_CreateAnim) {
            piece->StartDrop(GetBoardPos(), create, side, this, landed, Drop_Dir());
            return;
        }
    }
    StartCoroutine(piece->DropAnim(GetBoardPos(), create, side, this, landed, Drop_Dir()));
}

// Puts a copy of the piece at the warp entry into this cell. The original is left alone, and
// WarpInItemDestroy clears it away, so the copy has to be made first.
void Board::WarpOutItemCreate(Board* top) {
    const Item* source = top ? top->m_Item.Get() : nullptr;
    if (!source) return;
    Item* copy = GenItem(source->m_ItemType, source->m_Color, source->m_Value, false, false, true);
    if (!copy) return;
    copy->m_ItemDrop.Copy(source->m_ItemDrop);
    copy->m_WarpPassCount = source->m_WarpPassCount + 1;
    if (StageTester::Instant()) {
        copy->transform()->SetPosition(GetBoardPos());
        m_MatchingCheck = true;
        return;
    }
    // The copy starts one warp vector short of the cell and slides in.
    copy->transform()->SetPosition(GetBoardPos() - GetWarpDropVector());
    m_DropAnim = true;
    platform::Ref<Item> arriving(copy);
    StartCoroutine(copy->DropAnim(
        GetBoardPos() + WarpDepthStep, false, false, this,
        [this, arriving] {
            m_MatchingCheck = true;
            m_DropAnim = false;
            // Takes off the depth step that the motion's target carried.
            if (Item* p = arriving.Get()) p->transform()->SetPosition(GetBoardPos());
        },
        Drop_Dir()));
}

void Board::WarpInItemDestroy(Board* top) {
    Item* piece = top ? top->m_Item.Get() : nullptr;
    if (!piece) return;
    // The entry is freed before its piece has slid out; the piece then destroys itself when the
    // motion ends.
    top->m_Item.Reset();
    if (StageTester::Instant()) {
        piece->Destroy();
        return;
    }
    piece->transform()->SetPosition(top->GetBoardPos() + WarpDepthStep);
    platform::Ref<Item> leaving(piece);
    StartCoroutine(piece->DropAnim(
        top->GetBoardPos() + top->GetWarpDropVector(), false, false, nullptr,
        [leaving] {
            if (Item* p = leaving.Get()) p->Destroy();
        },
        Drop_Dir()));
}
