#pragma once
#include <string>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "economy/rewards/OncePerStage.h"
#include "platform/math/Vector3.h"
#include "ui/popups/BackClickPop.h"

class EnhancedAnimationSequences;
class Rocking;
namespace platform {
class Animator;
class GameObject;
class UIButton;
class UISprite;
class TweenPosition;
class TweenScale;
}  // namespace platform

// The gift box of the in-stage screen: it comes into view once the player has made a first move and, for a
// rewarded advert, opens and places one random special piece on the board, its icon flying to the cell. Used at
// most once per stage play; a failed advert leaves it usable.
class UI_ADPresent : public BackClickPop {
public:
    // The layout of the box, built under the object that carries this component.
    static constexpr const char* LayoutName = "UI_ADPresent";
    static constexpr const char* ClosedSprite = "Goldbox1";
    static constexpr const char* OpenSprite = "Goldbox2";
    static constexpr const char* BoxOpenFlag = "BoxOpen";
    // The opening animation's state and its length (its end raises RewardAnimation).
    static constexpr const char* OpenState = "Open";
    static constexpr float OpenSeconds = 0.6f;

    std::vector<platform::GameObject*> HideObjects;
    std::vector<platform::TweenPosition*> MoveItems;
    std::vector<platform::GameObject*> DeactiveObjectList;
    std::vector<platform::GameObject*> ActiveObjectList;
    EnhancedAnimationSequences* ClickAnimation = nullptr;
    platform::GameObject* _Effect = nullptr;
    Rocking* cover = nullptr;
    bool CanUse = true;
    bool Visible = false;
    // The box (scaled from 0 as it appears), its button, image, reward icon with its holder and animator.
    platform::GameObject* Box = nullptr;
    platform::UIButton* BoxButton = nullptr;
    platform::UISprite* BoxImage = nullptr;
    platform::UISprite* RewardIcon = nullptr;
    platform::TweenScale* AppearTween = nullptr;
    platform::Animator* BoxAnimator = nullptr;
    // The piece drawn by the last opening.
    ItemType drawnType = ItemType::None;
    ColorType drawnColor = ColorType::None;

    // Builds the box's layout under `holder` and puts the box on it; null (with `error`) when it does not load.
    static UI_ADPresent* Build(platform::GameObject* holder, std::string* error = nullptr);

    // Stage start: closed, hidden and usable.
    void Init() override;
    // Brings the box into view (once per stage).
    void AppearADRewardBox();
    // A tap on the box: asks for a rewarded advert while the stage is being played.
    void OnClickBox();
    void AdEndCallback(bool _isSuccess);
    void BoxOpenAnimation();
    // End of the opening animation: draws the piece, lets the board place it and flies its icon there.
    void RewardAnimation();
    // The cells the pieces will stand in: the icons' flight targets.
    void ItemEffect(const std::vector<platform::Vector3>& boardPositions);
    static ItemType GetItemType();
    static ColorType GetAppearColorType();
    static std::string GetItemString(ItemType type, ColorType color);
    static int GetRandomCount() { return 1; }
    // Both close the top popup and resume play.
    void OnClickSkip();
    void BackButtonClick() override { OnClickSkip(); }

private:
    void BuildAnimations();
    void ShowHideObjects(bool on);
    OncePerStage grant;
    int askTicket = -1;
};
