#pragma once
#include <string>
#include <vector>

#include "board/items/CountedItem.h"
#include "core/anim/SpriteFrameAnim.h"

// The chameleon: takes another colour in play once per move, playing its change frames forwards in the old colour
// and backwards in the new one.
class ChameleonItem : public CountedItem<ChameleonItem> {
public:
    // The change frames of colours 1..6 (template data).
    std::vector<std::string> List_ChangeSprite_1, List_ChangeSprite_2, List_ChangeSprite_3, List_ChangeSprite_4,
        List_ChangeSprite_5, List_ChangeSprite_6;
    // Entry colour - 1 holds that colour's change frames (filled when the object comes up).
    std::vector<std::vector<std::string>> List_ChangeAnim;
    SpriteFrameAnim SpriteAnim;

    // Seconds the frames now set take after skipping `skipframe` of them (never negative).
    virtual float GetAnimTime(int skipframe) const;
    // Plays the change frames of the current colour forwards from frame `skipframe`, with its sound.
    virtual void Animation_Change(int skipframe);
    // Plays the change frames of the (new) current colour backwards, `skipframe` frames before the last.
    virtual void Animation_Change_Reverse(int skipframe);

    // Reports completion at once from a routine that ends a frame later.
    void Brust(Complete complete) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The change frames of the current colour (empty for a colour without any).
    const std::vector<std::string>& ChangeFrames();
    void FillChangeAnim();
    void ShowFrame();
    platform::Routine Co_Brust(Complete complete);
};
