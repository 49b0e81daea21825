#pragma once
#include "platform/object/Component.h"

// The drop-arrow display of one cell.
class GravityDisplayer : public platform::Component {
public:
    // While set the stage uses the plain top-to-bottom fall and the arrows are not replayed.
    static inline bool useDefaultGravity = false;
    // Plays the arrow once.
    void Play() { ++PlayCount; }
    int PlayCount = 0;
};
