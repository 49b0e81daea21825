#pragma once
#include "platform/object/Component.h"

// The continue offer (slot 4); chooses its text, offer and price from the two counts set before it opens.
class GameContinuePop : public platform::Component {
public:
    int continueType = 0;
    int failCnt = 0;
};
