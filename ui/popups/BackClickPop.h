#pragma once
#include "platform/object/Component.h"

// A popup that answers the back key while it is the top popup.
class BackClickPop : public platform::Component {
public:
    virtual void BackButtonClick() {}
    // Run by the framework when the popup is shown (for slots that initialise).
    virtual void Init() {}
};
