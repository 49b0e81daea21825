#pragma once
#include "platform/object/Component.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform
class GameResultPop;

// The result's truck bonus, run by the events of the food truck's animation: the gold bonus's sprite shows while
// it plays, and its end starts the result's gold bonus animation.
class FoodTruckAbility : public platform::Component {
public:
    GameResultPop* m_gameresultpop = nullptr;
    platform::GameObject* goldplus = nullptr;
    platform::Animator* ani = nullptr;

    void goldplusstart();
    void goldplusend();
    void abilityend();
};
