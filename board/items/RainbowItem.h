#pragma once
#include "board/items/Item.h"
#include "platform/object/Ref.h"

class Rotate;
namespace platform {
class Animator;
}

// The rainbow piece: bursts every piece of one colour; combines with plain pieces, specials and most stage objects.
class RainbowItem : public Item {
public:
    // The sphere animator with its bool "Play" and the rotator (either may be absent).
    platform::Ref<platform::Animator> SphereAnimation;
    platform::Ref<::Rotate> Rotate;
    int BrustRotateSpeed = 720;
    int RotateSpeed = 60;

    MissionKind GetMissionKind() const override { return MissionKind::Rainbow; }
    // The base set-up, then sprite 0.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // The colour burst in a colour drawn from the colours in play; the runner reports completion.
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) const override { return IsCombinePartner(combinetype); }
    // The partner kinds a rainbow (and a ghost) combines with: plain pieces, specials but the bonus pieces and
    // the ghost, and the stage objects bear, time bomb, mystery, chameleon, jelly monster and key.
    static bool IsCombinePartner(ItemType combinetype);
    // Starts the combination with a partner of `combinetype`; any other kind completes at once.
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Its own report, then the report of the combination it performed.
    void MissionApply() override;

    // Turns the burst look on (sphere playing, fast spin) and off (sphere stopped; the spin stays).
    void OnBrustEffect();
    void offBrustEffect();
    // Shows the thunder look (sprite 1).
    void SetThunder() { SetSprite(1); }

protected:
    void OnDisable() override;

private:
    platform::Routine Co_OffBrustEffectAfter(float seconds);
    platform::Routine Co_CompleteNextFrame(Complete complete);
};
