#include "engine/StageStatics.h"

#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/JellyBearItem.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/steps/BaseStep.h"
#include "engine/steps/MatchingStep.h"
#include "platform/object/StaticResets.h"

void StageStatics::Register() {
    static const int id = platform::StaticResets::Register(&StageStatics::Reset);
    (void)id;
}

void StageStatics::Reset() {
    Item::ResetStatics();
    // Live counts: every copy is back in the pool (or gone) whenever the resets run.
    SpiralItem::m_Count = DonutItem::m_Count = TimeBombItem::m_Count = MysteryItem::m_Count = 0;
    ChameleonItem::m_Count = KeyItem::m_Count = FoodItem::m_Count = JellyBearItem::m_Count = 0;
    IceCreamPanel::m_Count = IceCreamCreatorPanel::m_Count = 0;
    IceCreamPanel::m_IceCreamBrust = false;
    BaseStep::isItemStep = false;
    Board::ResetStatics();
    // Matching.
    MatchingStep::MatchBrust = false;
    // A finished cake's blast.
    AbilityManager::IsCakeAbility = false;
    // Jelly monster.
    JellyMon::ResetStatics();
    // The per-move event: time bombs join it again as the new stage places them.
    MatchManager::SwitchingApply.clear();
}
