#pragma once
#include "platform/object/Component.h"

class GameResultPop;

// On the jewel animation: plays it when shown; its end hides it and shows the granted jewel.
class JewelPlueAni : public platform::Component {
public:
    static constexpr float Length = 0.8f;
    GameResultPop* m_gameresultpop = nullptr;
    void truckjewelplusaniend();
    static void Install(platform::GameObject* object, GameResultPop* pop);

protected:
    void OnEnable() override;
};
