#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace platform
class GoldBox;

// One stage node of the world map: its icon, number, stars and gold box; a tap (a press released without
// dragging the map) starts its stage.
class StageItem : public platform::Component, public platform::PointerHandler {
public:
    static constexpr int Stars = 3;
    // The template the map copies its nodes from.
    static constexpr const char* TemplateName = "StageItem";
    static constexpr const char* StarSound = "star_c";
    static constexpr const char* PlaySound = "play_click";

    platform::Ref<platform::SpriteRenderer> BG;
    platform::Ref<platform::TextRenderer> stageNumberLabel;
    std::array<platform::Ref<platform::SpriteRenderer>, Stars> star;
    std::array<platform::Ref<platform::SpriteRenderer>, Stars> starbg;
    platform::Ref<platform::GameObject> cgoldbox;
    platform::Ref<platform::GameObject> ogoldbox;
    int m_stageNumber = 0;
    int stagePart = 0;
    int m_MaxStar = 0;
    int m_nowStar = 0;
    int m_NeedStar = 0;
    int gold = 0;

    int StageNumber() const { return m_stageNumber; }
    void SetStageNumber(int n) { m_stageNumber = n; }
    int acquiredStar() const { return m_MaxStar; }
    int NeedStar() const { return m_NeedStar; }

    // The tap: plays the node's stage unless it is locked or the map's advance owns the map.
    void StageSelect();
    // A screen shown before a tapped node's stage (its preview): when set and it answers true it has taken the tap
    // and calls StartStage() itself later.
    static inline std::function<bool(StageItem&)> beforeStart;
    // Plays the node's stage (the tap's work once the node is known to be open).
    void StartStage();
    void StageNumberSetting();
    // Shows the three star backgrounds and stars 1 to cnt.
    void stagestarsetting(int cnt);
    // Shows stars 1 to cnt at once.
    void DirachiveStarSetting(int cnt);
    void aquiredStarSetting(int cnt);
    void BGSetting(const std::string& iconName, bool graychk);
    // Puts a closed gold box (and its hidden open one) under the node.
    void GoldBoxSetting();
    // Puts gate `index` on the node, labelled with the stars it asks for (m_NeedStar).
    void GateWaySetting(int index);
    void ChangeGoldBox();
    // Lights the stars from the shown count up to m_nowStar, one by one, with touch blocked; then `then`.
    platform::Routine StarDisplay(std::function<void()> then);

    void OnPress(const platform::PointerEvent& e) override;
    void OnRelease(const platform::PointerEvent& e) override;

    // Builds the node template (icon, number, stars) under `root`; registered by the map's builder.
    static void BuildTemplate(platform::GameObject& root);
};
