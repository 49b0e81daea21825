#pragma once
#include "platform/object/Component.h"

// The car port's background: a tap on it lets go of the cursor's truck and hides the cursor. A truck that was
// being carried goes back on show where it stood.
class BGManager : public platform::Component {
public:
    void OnClick();
};
