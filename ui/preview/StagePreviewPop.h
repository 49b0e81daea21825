#pragma once
#include <array>
#include <functional>

#include "platform/object/Ref.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform
class StagePreview;
class StageItem;

// The stage preview shown before a stage from the map (slot 39): the board in miniature, its goals and moves,
// the boosters to take along, and the play button.
class StagePreviewPop : public BackClickPop {
public:
    static constexpr int Slot = 39;
    static constexpr int GoalSlots = 4;
    static constexpr int Boosters = 3;

    // Starts the stage (1-based) with the chosen boosters; unset, the game switches to the stage screen and starts it.
    static inline std::function<void(int stage, const std::array<bool, Boosters>& chosen)> play;

    int stage = 1;
    std::array<bool, Boosters> chosen{};
    StagePreview* preview = nullptr;
    platform::UILabel *titletxt = nullptr, *MovesCount = nullptr;
    std::array<platform::UISprite*, GoalSlots> goals{};
    std::array<platform::UILabel*, GoalSlots> goalCounts{};
    std::array<platform::GameObject*, Boosters> boosterChecks{};
    std::array<platform::UILabel*, Boosters> boosterCounts{};

    // Opens the preview of stage `stageNumber` (1-based); with the map node tapped for it, Play starts the stage
    // through the node.
    static void Open(int stageNumber, StageItem* node = nullptr);
    // Puts the preview between a tapped map node and its stage (the slot builder calls it: the popup itself
    // comes up only when first shown).
    static void InstallMapHook();
    platform::Ref<StageItem> node;
    void Init() override;
    void PlayClick();
    void BoosterClick(int kind);
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);

protected:
    void Awake() override;
    void OnDestroy() override;
};
