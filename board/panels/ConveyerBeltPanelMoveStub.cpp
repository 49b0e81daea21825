#include "board/panels/ConveyerBeltPanel.h"

// Temporary: the belt's moves arrive with the belt rules; until then a turn moves nothing and ends at once.
void ConveyerBeltPanel::ConveyerBeltInItSetting(float /*conveyerBeltSpeed*/) {}
void ConveyerBeltPanel::ConveyerBeltMove(std::function<void()> complete) {
    if (complete) complete();
}
void ConveyerBeltPanel::ConveyerBeltStop() {}
