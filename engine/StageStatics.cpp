#include "engine/StageStatics.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/IceCreamPanel.h"
#include "engine/steps/BaseStep.h"
#include "platform/object/StaticResets.h"

void StageStatics::Register() {
    static const int id = platform::StaticResets::Register(&StageStatics::Reset);
    (void)id;
}

void StageStatics::Reset() {
    Item::ResetStatics();
    BaseStep::isItemStep = false;
    Board::ResetStatics();
    IceCreamPanel::m_IceCreamBrust = false;
}
