#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

// The collection-bonus part of the in-stage screen.
class UIThreeMatchCollection : public platform::Component {
public:
    // The player's collection levels for moves, gold and score.
    std::vector<int> CollectionLevels = {0, 0, 0};
    // Flies the score-collection icon to the score label, adds the collection score and starts bonus time.
    void StartScoreAction();
    int ScoreActionCount = 0;

    // The icon's flight to the score label.
    static constexpr float ScoreFlightTime = 0.7f;

private:
    platform::Routine Co_ScoreAction();
};
