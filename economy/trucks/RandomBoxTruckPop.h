#pragma once
#include "economy/trucks/TruckPopBase.h"

// The reveal of the truck a truck box gave (slot 37): the truck at once, then the stars one by one, the info rows
// and the OK button.
class RandomBoxTruckPop : public TruckPopBase {
public:
    static constexpr int Slot = 37;
    static constexpr float FirstWait = 0.5f, InfoWait = 0.5f, OkWait = 0.2f;

    void Bind(platform::UIBinder& b);
    void Init() override;
    // Closes the reveal; a new best truck takes the best truck's place.
    void Okclick();
    void BackButtonClick() override { Okclick(); }

private:
    platform::Routine CO_Reveal();
};
