#pragma once
#include "platform/object/Ref.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform

// The gold-box gift (slot 9): pays the gold of the box just opened on the world map as it opens; the map
// counts it into its gold label once the gift closes.
class Special_Gift : public BackClickPop {
public:
    static constexpr int Slot = 9;
    static constexpr int TitleText = 8, InfoText = 9, ButtonText = 10;

    platform::Ref<platform::UILabel> gold_label, title, info, btn;

    void Init() override;
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);
};
