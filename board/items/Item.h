#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/items/ItemDrop.h"
#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/MissionKind.h"
#include "core/enums/MissionType.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

class Board;
class MatchManager;
class UI_ThreeMatch;

// A piece: its kind, colour, value and behaviour flags, and the operations cells, steps and effects drive it by.
class Item : public platform::Component {
public:
    using Complete = std::function<void()>;

    std::vector<std::string> List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;
    bool HaveNextItem = false;
    MatchManager* m_MatchMgr = nullptr;
    UI_ThreeMatch* m_UIMgr = nullptr;
    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    int m_Value = 0;
    ItemType m_Conbinetype = ItemType::None;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    bool m_CreateAnim = false;
    int m_WarpPassCount = 0;
    float ItemDestoryTime = 0.25f;
    // The sprite index shown (-1: none chosen yet).
    int m_SpriteIndex = -1;

    // The two pieces of the current swap and the touch flags, shared by all pieces.
    static inline Item* Swap_A = nullptr;
    static inline Item* Swap_B = nullptr;
    static inline bool SwitchingTouch = false;
    static inline bool SwitchStart = false;
    // Back to no swap and no touch (stage start, scene teardown).
    static void ResetStatics();

    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderS; }
    virtual int GetDestoryScore(bool /*combo*/) const { return DestoryScore; }
    // Prepares a pooled piece for `board` (not placed into the cell); colour Rnd draws a colour in play.
    virtual void Init(Board* board, ItemType type, ColorType color, int val, bool copy);
    // Bursts the piece; reports through `complete` exactly once (the base reports nothing).
    virtual void Brust(Complete complete);
    // Collects the piece at a food exit (the base reports nothing).
    virtual void Take(Complete complete);
    // Whether this piece performs a combination with a partner of that kind.
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    // Performs the combination; the base only stores the partner kind.
    virtual void CombineBrust(ItemType combinetype, Complete complete);
    // Reports the piece to the goal keeper when it is removed after a burst.
    virtual void MissionApply();
    // Returns the piece object to the pool.
    virtual void Destroy();
    // Shows sprite `index`; an index beyond the sprites logs an error and keeps the sprite.
    virtual void SetSprite(int index);

    void SetVisible(bool visible);
    void SetColor(ColorType color);
    void SetColorRandom();
    // A colour in play other than the current one (the rare colour allowed).
    void SetColorRandomOther();
    // A uniformly drawn colour in play; the rare last colour only when allowed by the crazy-colour chance.
    ColorType GetColorRandom(bool includecrazycolor) const;
    // `_item` stands directly above, below, left or right of this piece's cell.
    bool CheackNeighbor(const Item* _item) const;

    // Gravity.
    ItemDrop m_ItemDrop;
    // The side-drop watch runs; frame ends it still waits while the piece's cell is not receiving a piece.
    bool IsDropAnimCheck = false;
    int permissibleFrame = 2;
    // The motion of this piece into `bd` (or, without bd, away through a warp), started on a cell: waits while
    // the piece scales in, counts side drops, then moves it (ItemDrop::Co_ItemDrop) and calls onComplete at the
    // end; a piece whose object is hidden completes at once.
    platform::Routine DropAnim(platform::Vector3 des, bool Create, bool side, Board* bd,
                               std::function<void()> onComplete, DROP_DIR drop_Dir);
    // Counts one more side drop in a row and (re)arms the watch for 2 idle frame ends; true when it started it.
    bool StartDropAnimCheck();
    // Ends a running watch at once (stops the piece's routines) and clears the side count.
    void StopDropAnimCheck();

protected:
    void OnDisable() override;
};
