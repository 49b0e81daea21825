#pragma once
#include "platform/object/Component.h"

class GameResultPop;

// On the collection-bonus gold animation: plays it when shown; its end hides it and adds the bonus to the label.
class GoldPlueAni : public platform::Component {
public:
    static constexpr float Length = 0.8f;
    GameResultPop* m_gameresultpop = nullptr;
    void truckgoldplusaniend();
    static void Install(platform::GameObject* object, GameResultPop* pop);

protected:
    void OnEnable() override;
};
