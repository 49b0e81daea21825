#pragma once
#include <string>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "economy/rewards/OncePerStage.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class Transform;
class TweenPosition;
class TweenScale;
class UIBinder;
class UISprite;
}  // namespace platform

// The gift-box popup of slot 57: for one rewarded advert per opening its box shakes, bursts open and places one
// piece (65 %) or two (35 %) on the board, their icons flying to the cells; then it closes and play resumes.
class ADPresentPopup : public BackClickPop {
public:
    static constexpr int Slot = 57;
    // Percent chances of one and of two pieces.
    static constexpr int adpresent_item_count_prob_one = 65;
    static constexpr int adpresent_item_count_prob_two = 35;
    enum class eBoxAnimationType { NORMAL = 0, SHAKE = 1, EXPLOSION = 2 };
    // Seconds the icons take to fly to their cells, and the pause before the pieces appear.
    static constexpr float IconFlySeconds = 0.6f;
    static constexpr float PieceDelay = 1.f;

    // One moving part of the box: its transform, position tween (from its rest place), rotation (degrees either
    // way of rest, swung by the tween library) and scale tween.
    struct TweenGroup {
        platform::Transform* transform = nullptr;
        platform::TweenPosition* position = nullptr;
        float rotation = 0;
        float rotationSeconds = 0;
        platform::TweenScale* scale = nullptr;
    };

    bool CanUse = true;
    bool is_playing_box_animation = false;
    bool is_playing_item_effect_animation = false;
    platform::GameObject* object_bg = nullptr;
    std::vector<platform::UISprite*> ui_sprite_items;
    TweenGroup object_tween_giftbox, object_tween_giftbox_top, object_tween_giftbox_bottom;
    platform::GameObject* effect_normal_box = nullptr;
    platform::GameObject* effect_shake_box = nullptr;
    platform::GameObject* effect_smoke_box = nullptr;
    float delay_animation = 1.f;
    float delay_item_effect = 1.f;
    std::vector<ItemType> randomItemTypes;
    std::vector<ColorType> randomColorTypes;
    eBoxAnimationType boxAnimation = eBoxAnimationType::NORMAL;

    // Finds its parts in the popup's layout and builds their tweens.
    void Bind(platform::UIBinder& b);
    void Init() override;
    void OnClickBox();
    void completeFullAdShow(bool _isSuccess);
    void setBoxAnimation(eBoxAnimationType type);
    static int GetRandomCount();
    static ItemType GetItemType();
    static ColorType GetAppearColorType();
    // Draws the pieces (one or two) and shows their icons.
    void GetSpecialItem();
    static std::string GetItemString(ItemType type, ColorType color);
    void ItemEffect(const std::vector<platform::Vector3>& boardPositions);
    // Closes the popup and resumes play.
    void OnClickSkip();
    void BackButtonClick() override { OnClickSkip(); }

private:
    platform::Routine BoxRoutine();
    platform::Routine CloseRoutine();
    void ResetGroup(TweenGroup& g, bool position, bool rotation, bool scale);
    OncePerStage grant;
    int askTicket = -1;
    bool closing = false;
};
