#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"
#include "ui/tutorial/orders/TutorialTargetParticlesInfo.h"

class TutorialItem;

// The targets gather onto the object over its time and vanish once its shared steps have ended.
class TutorialMatching : public TutorialRecordOrder<TutorialTargetParticlesInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    void FindNextOrder() override;
    const char* TypeName() const override { return "TutorialMatching"; }
    std::vector<TutorialItem*> targets;

protected:
    void Capture() override;
    void OnBaseEnd() override;
    std::string AddData() const override;

private:
    std::vector<platform::Vector3> starts;
};
