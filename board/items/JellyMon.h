#pragma once
#include <string>
#include <vector>

#include "board/StageState.h"
#include "board/items/Item.h"
#include "core/anim/SpriteFrameAnim.h"
#include "platform/object/Ref.h"

namespace platform {
class Animator;
class GameObject;
}

// The jelly monster: eats the pieces of the matches it takes part in until it is full; a full one is selected by
// a tap and then lands on the cell the player taps next, blasting it. It is never burst itself.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;

    // Template data: eating frames per colour, full-body sprites per colour, and the parts they go on.
    std::vector<std::string> List_EatSprite_1, List_EatSprite_2, List_EatSprite_3, List_EatSprite_4,
        List_EatSprite_5, List_EatSprite_6;
    std::vector<std::string> List_FullBody, List_FullArm, List_FullHead;
    // Head, body, arm, arm of the full body.
    std::vector<platform::SpriteRenderer*> m_FullBodyList;
    platform::GameObject* m_Body = nullptr;
    platform::GameObject* m_FullBody = nullptr;
    platform::Animator* m_FullBodyAnim = nullptr;
    platform::GameObject* TouchEffect = nullptr;
    // Entry colour - 1 holds that colour's eating frames (filled when the object comes up).
    std::vector<std::vector<std::string>> List_EatAnim;
    SpriteFrameAnim SpriteAnim;

    int m_EatCnt = 0;
    // An eating animation may be running.
    bool EatAnim = true;
    // The selected full jelly monster, whether one is flying, and whether none has turned full yet.
    static inline JellyMon*& m_BurstJellyMon = StageState::Current().m_BurstJellyMon;
    static inline bool& JellyMon_Fly = StageState::Current().JellyMon_Fly;
    static inline bool firstFullJellyMon = true;
    // Back to no selection and nothing flying.
    static void ResetStatics();

    JellyMon();

    // Full once it has eaten MaxEatCnt pieces.
    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    // Counts one eaten piece.
    void EatCount() { ++m_EatCnt; }
    // Plays the eating frames of its colour once, with its sound; the full look follows when they end.
    virtual void Animation_Eat();
    virtual void Animation_Fly();
    virtual void Animation_Stop();
    // The full-body parts show entry `index` of the full sprites.
    virtual void Animation_FullSet(int index);
    // Shows the full look in its colour and the touch effect.
    virtual void SetFullSprite();
    // A monster carried by a belt keeps its eaten count (full again when it was).
    void CopyJellyMon(int eatcnt);
    // A fresh monster has eaten nothing and clears any selection.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // While full: the full body instead of the base sprite. Either way the eating frames of entry `index`.
    void SetSprite(int index) override;
    // Never burst (its template keeps m_Brust off): waits a frame and reports nothing.
    void Brust(Complete complete) override;
    // The base release, then (a tap, not a drag, on a full monster while none flies) selects it or clears the
    // selection.
    void OnTouchRelease() override;

    // A tap in jelly-monster mode on the piece of `bd`: the selected monster flies there and blasts it; ignored
    // for a drag, while one flies, without a selection or when `bd` holds a jelly monster.
    static void JellyMonDrop(Board* bd);
    // The auto-play tester's drop: the full monster goes to `target` without flight or sound and blasts it on the
    // next tween update; ignored while a swap touch runs, while one flies, or when `target` holds a jelly monster.
    static void JellyMonDrop_Auto(Board* target);

protected:
    void Awake() override;
    void Update() override;

private:
    void FillEatAnim();
    void ShowFrame();
    // The end of the flight onto `bd`.
    void Land(Board* bd);
    // The end of a drop: `monster` lands on `cell`; when either is gone by then, the drop is let go and the
    // board takes swaps again.
    static void LandOrLetGo(const platform::Ref<JellyMon>& monster, const platform::Ref<Board>& cell);
    platform::Routine Co_Brust();
    platform::Routine Co_Tutorial();
};
