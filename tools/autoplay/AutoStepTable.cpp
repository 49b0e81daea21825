/*
 * Swaps entries of the driver's step table for auto-play steps, once, when the component starts.
 * Install needs the table to exist already, and it can run while one of the replaced steps is
 * current.
 */
#include "tools/autoplay/AutoStepTable.h"

#include <memory>

#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "tools/autoplay/BearJumpStep_Auto.h"
#include "tools/autoplay/BearSpawnStep_Auto.h"
#include "tools/autoplay/ChameleonStep_Auto.h"
#include "tools/autoplay/ConveyerBeltStep_Auto.h"
#include "tools/autoplay/IceCreamStep_Auto.h"
#include "tools/autoplay/MagicColorStep_Auto.h"
#include "tools/autoplay/MatchingStep_Auto.h"
#include "tools/autoplay/WaitStep_Auto.h"

namespace {
template <class T>
void Put(MatchManager& driver, StepType type) {
    auto& slot = driver.m_DicStep[static_cast<size_t>(type)];
    // Must be read before the slot is reassigned: that destroys the old step, and m_Step would be
    // left pointing at freed memory.
    const bool current = driver.m_Step && driver.m_Step == slot.get();
    slot = std::make_unique<T>();
    // The new step reaches the driver through this pointer, so it is set before the step can
    // become current.
    slot->MatchMgr = &driver;
    if (current) driver.m_Step = slot.get();
}
}  // namespace

void AutoStepTable::Install(MatchManager& driver) {
    Put<WaitStep_Auto>(driver, StepType::Wait);
    Put<MatchingStep_Auto>(driver, StepType::Matching);
    Put<IceCreamStep_Auto>(driver, StepType::IceCream);
    Put<ConveyerBeltStep_Auto>(driver, StepType::ConveyerBelt);
    Put<ChameleonStep_Auto>(driver, StepType::Chameleon);
    Put<MagicColorStep_Auto>(driver, StepType::MagicColor);
    Put<BearJumpStep_Auto>(driver, StepType::BearJump);
    Put<BearSpawnStep_Auto>(driver, StepType::BearSpawn);
}

void AutoStepTable::Start() {
    if (MatchManager* driver = gameObject()->GetComponent<MatchManager>()) Install(*driver);
}
