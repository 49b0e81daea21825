#pragma once
#include "platform/object/Component.h"

class GameResultPop;

// On each result star: plays the star's animation when the star is shown and forwards its events to the popup.
class ResultStarAni : public platform::Component {
public:
    static constexpr float Length = 0.6f, EffectAt = 0.1f, GoldAt = 0.3f, NextAt = 0.5f;
    GameResultPop* m_gameresultpop = nullptr;
    void NextSartAni();
    void GoldPlusAni();
    void starEffect();
    // Adds the star's animator with its events to `star`.
    static void Install(platform::GameObject* star, GameResultPop* pop);

protected:
    void OnEnable() override;
};
