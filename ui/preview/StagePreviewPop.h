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
// the booster to take along, and the play button.
class StagePreviewPop : public BackClickPop {
public:
    static constexpr int Slot = 39;
    static constexpr int GoalSlots = 4;
    static constexpr int Boosters = 3;

    int stage = 1;
    // The booster taken along (-1: none): one owned and open booster at a time, armed when the stage first waits for the
    // player's move, so the player's first tap on the board uses it.
    int chosen = -1;
    StagePreview* preview = nullptr;
    platform::UILabel *titletxt = nullptr, *MovesCount = nullptr;
    std::array<platform::UISprite*, GoalSlots> goals{};
    std::array<platform::UILabel*, GoalSlots> goalCounts{};
    std::array<platform::GameObject*, Boosters> boosterChecks{};
    std::array<platform::UILabel*, Boosters> boosterCounts{};
    // Each booster's button and icon sprites.
    std::array<std::array<platform::UISprite*, 2>, Boosters> boosterSprites{};

    // Opens the preview of stage `stageNumber` (1-based); with the map node tapped for it, Play starts the stage
    // through the node.
    static void Open(int stageNumber, StageItem* node = nullptr);
    // Puts the preview between a tapped map node and its stage (the slot builder calls it: the popup itself
    // comes up only when first shown).
    static void InstallMapHook();
    platform::Ref<StageItem> node;
    void Init() override;
    void PlayClick();
    // Takes booster `kind` along, or leaves it when it was chosen; a booster the player has none of is refused.
    void BoosterClick(int kind);
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);

protected:
    void Awake() override;
    void OnDestroy() override;
};
