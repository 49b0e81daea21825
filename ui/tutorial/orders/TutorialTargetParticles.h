#pragma once
#include <vector>

#include "platform/object/Ref.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"
#include "ui/tutorial/orders/TutorialTargetParticlesInfo.h"

class TutorialItem;
namespace platform {
class GameObject;
}

// Strikes a lightning bolt from the object to each target (the Lightning kind) for its time.
class TutorialTargetParticles : public TutorialRecordOrder<TutorialTargetParticlesInfo> {
public:
    // The player's effect list entry of the bolt.
    static constexpr int LightningIndex = 10;
    static constexpr float BoltDepth = 0.1f;
    static constexpr float TargetScale = 1.39f;
    void Actor() override;
    void ResetOrder() override;
    void FindNextOrder() override;
    const char* TypeName() const override { return "TutorialTargetParticles"; }
    std::vector<TutorialItem*> targets;
    // The bolts lent and not given back yet.
    int LentBolts() const;

protected:
    std::string AddData() const override;

private:
    std::vector<platform::Ref<platform::GameObject>> bolts;
};
