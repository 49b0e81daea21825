#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"

class CarPortTruck;

// Sits on a truck view's touch area: a press on a truck picks it up on the drag cursor, the release drops it, and
// while the cursor carries a truck, the pointer over this view marks it as the truck under the cursor.
class TruckScript : public platform::Component, public platform::PointerHandler {
public:
    CarPortTruck* m_carporttruck = nullptr;
    int m_carporttruckindex = 0;

    void OnPress(const platform::PointerEvent& e) override;
    void OnRelease(const platform::PointerEvent& e) override;
    void OnPointerEnter(const platform::PointerEvent& e) override;
    void OnPointerExit(const platform::PointerEvent& e) override;
};
