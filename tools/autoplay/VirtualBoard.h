#pragma once
#include <array>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/SQR_DIR.h"
#include "core/data/MatchDefine.h"

class Board;
class Item;

// The auto-play player's look-ahead board: for every cell the piece it holds after a candidate move
// (`VirtualItem`) and the temporary pieces made for it. The real cells, pieces and the pool's lent pieces stay as
// they are; temporary pieces go back to the pool at the next reset.
class VirtualBoard {
public:
    VirtualBoard() = default;
    ~VirtualBoard();
    VirtualBoard(const VirtualBoard&) = delete;
    VirtualBoard& operator=(const VirtualBoard&) = delete;

    // The cell's look-ahead piece (its real piece after a reset).
    Item* VirtualItem(const Board* bd) const;
    void SetVirtualItem(const Board* bd, Item* item);
    // The look-ahead piece becomes the real one; the cell's temporary pieces go back to the pool.
    void VirtualItemReset(const Board* bd);
    // The cell's look-ahead piece was set or a temporary piece made for it since its last reset.
    bool Touched(const Board* bd) const;
    // VirtualItemReset of every touched cell, from the highest cell index down.
    void ResetTouched();
    // A temporary piece of that kind and colour initialised for bd, kept until bd's next reset.
    Item* VirtualCreateItem(Board* bd, ItemType type, ColorType color);
    // The neighbour on side dir (U top, D bottom, L left, R right), else null.
    static Board* GetVirtualDrop(const Board* bd, DROP_DIR dir);
    // The cell's selected drop direction, and selecting one among its possible directions.
    static DROP_DIR VirtualDrop_Dir(const Board* bd);
    static void SetVirtualDrop_Dir(Board* bd, DROP_DIR dir);
    // The neighbour on the side of each possible drop direction, and of the selected one.
    static std::vector<Board*> VirtualDrops(const Board* bd);
    static Board* VirtualDrop(const Board* bd);
    // The cells beside that neighbour: top-left and top-right for U, bottom-right and bottom-left for D,
    // bottom-left and top-left for L, top-right and bottom-right for R.
    static Board* VirtualDropLeft(const Board* bd);
    static Board* VirtualDropRight(const Board* bd);
    // Look-ahead refill of the column that feeds bd, and of one empty cell.
    void VirtualMyGravityDropItemRow(Board* bd);
    void VirtualDropItem(Board* bd);
    // Temporary pieces lent right now (tests).
    int TemporaryCount() const;

    // The run of `color` from bd in `dir` on the real board: appends each cell to `boards` and returns `count`
    // plus the run's length; `isJam` picks up the first jam cell met.
    static int FindMatches_Dir_Recursive(Board* bd, ColorType color, SQR_DIR dir, bool& isJam,
                                         std::vector<Board*>& boards, int count);
    // The same walk comparing the look-ahead pieces' colours.
    int VirtualFindMatches_Dir_Recursive(Board* bd, ColorType color, SQR_DIR dir, bool& isJam,
                                         std::vector<Board*>& boards, int count) const;

private:
    static bool IsCreatorCell(const Board* bd);
    std::array<Item*, MatchDefine::CellCount> m_Items{};
    std::array<std::vector<Item*>, MatchDefine::CellCount> m_Created{};
    std::array<bool, MatchDefine::CellCount> m_Touched{};
    // The touched cells, in the order they were first touched since their reset.
    std::vector<const Board*> m_TouchedCells;
    void Touch(const Board* bd);
};
