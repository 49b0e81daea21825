#pragma once
#include "platform/object/Component.h"

// The sound cues of the stage-clear animation, called by its events.
class csPlaySoundClearStageAnim : public platform::Component {
public:
    // 0 plays "ClearJewel", 1 plays "popup"; any other value plays nothing.
    void ClearSound(int num);
};
