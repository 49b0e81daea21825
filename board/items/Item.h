#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/StageState.h"
#include "board/items/ItemDrop.h"
#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/MissionKind.h"
#include "core/enums/MissionType.h"
#include "platform/input/PointerHandler.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

class AbilityManager;
class Board;
class EffectManager;
class MatchManager;
class StageScreen;
namespace platform {
class SpriteRenderer;
}

// A piece: its kind, colour, value and behaviour flags, and the operations cells, steps and effects drive it by.
class Item : public platform::Component, public platform::PointerHandler {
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
    StageScreen* m_UIMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    AbilityManager* m_AbilityMgr = nullptr;
    // The first sprite renderer among the object's children (found when the object comes up).
    platform::SpriteRenderer* m_SpriteRender = nullptr;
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
    // The sprite index shown (-1: none chosen yet) and its sprite name ("" before the first choice).
    int m_SpriteIndex = -1;
    std::string m_SpriteName;
    // Shown unless SetVisible(false).
    bool m_Visible = true;
    // Drop watchdog: running, and the frames it still waits.
    bool IsDropAnimCheck = false;
    int permissibleFrame = 2;

    // The piece is a NormalItem (or made from one): the same answer as a cast, for the searches that ask it of
    // every cell.
    bool IsPlainPiece() const { return plainPiece; }

    // The two pieces of the current swap and the touch flags, shared by all pieces.
    static inline Item*& Swap_A = StageState::Current().Swap_A;
    static inline Item*& Swap_B = StageState::Current().Swap_B;
    static inline bool& SwitchingTouch = StageState::Current().SwitchingTouch;
    static inline bool& SwitchStart = StageState::Current().SwitchStart;
    // Subscribers take the pressed piece.
    static inline std::vector<std::function<void(Item*)>> OnItemClick;
    // Back to no swap and no touch (stage start, scene teardown).
    static void ResetStatics();

    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderS; }
    virtual int GetDestoryScore(bool /*combo*/) const { return DestoryScore; }
    // Prepares a pooled piece for `board` (not placed into the cell); colour Rnd draws a colour in play.
    virtual void Init(Board* board, ItemType type, ColorType color, int val, bool copy);
    // Bursts the piece; reports through `complete` exactly once (the base reports at once).
    virtual void Brust(Complete complete);
    // Collects the piece at a food exit; reports through `complete` exactly once (the base reports at once).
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

    // Touch. Each handler acts only while the stage is playing, idle (Wait) and not in collection time; a press
    // is also refused while a swap is still being animated. What it does depends on the driver's touch state:
    // swap mode turns a press and a drag onto a side neighbour into a swap request, booster mode applies the
    // booster to the pressed cell, jelly-monster mode makes a press and release on one piece a landing choice.
    virtual void OnTouchPress();
    // The held touch moved onto this piece.
    virtual void OnTouchEnter();
    // The touch that began on this piece was released.
    virtual void OnTouchRelease();
    // Pointer events on the piece's collider go to the touch handlers.
    void OnPress(const platform::PointerEvent&) override { OnTouchPress(); }
    void OnDragEnter(const platform::PointerEvent&) override { OnTouchEnter(); }
    void OnRelease(const platform::PointerEvent&) override { OnTouchRelease(); }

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
    // The motion of this piece into `bd` (or, without bd, away through a warp), started on a cell: waits while
    // the piece scales in, counts side drops, then moves it (ItemDrop::Co_ItemDrop) and calls onComplete at the
    // end; a piece whose object is hidden completes at once.
    platform::Routine DropAnim(platform::Vector3 des, bool Create, bool side, Board* bd,
                               std::function<void()> onComplete, DROP_DIR drop_Dir);
    // DropAnim once the piece has scaled in: counts side drops, then moves it (a piece already on `des` lands
    // within this call) and calls onComplete at the end; a piece whose object is hidden completes at once.
    void StartDrop(platform::Vector3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
                   DROP_DIR drop_Dir);
    // Counts one more side drop in a row and (re)arms the drop watchdog for 2 idle frames; true when it started it.
    bool StartDropAnimCheck();
    // Ends the drop watchdog (its routine stops and the side-drop chain count returns to 0).
    void StopDropAnimCheck();
    // The drop watchdog: waits until the cell has not been dropping for more than permissibleFrame frames,
    // then ends the side-drop chain.
    platform::Routine Co_DropAnimCheck();

protected:
    // Set by NormalItem's constructor.
    bool plainPiece = false;

    // Finds the sprite renderer.
    void Awake() override;
    // Returned to the pool: the drop watchdog stops.
    void OnDisable() override;

private:
    // The guard every touch handler checks first.
    bool TouchAllowed() const;
    // Ends the side-drop chain of the fall state.
    void ResetDropChain();
};
