#pragma once
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/flow/UI_Base.h"

namespace platform {
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform

// The world-map screen root: on every arrival it greets the player with at most one popup and refreshes the
// map's labels and icons.
class UI_WorldMap : public UI_Base {
public:
    static UI_WorldMap* Instance() { return m_Instance; }

    static constexpr int SlotDailyReward = 0;
    static constexpr int SlotRemoveAdverts = 7;
    static constexpr int SlotRating = 8;
    static constexpr int SlotNotice = 33;
    static constexpr int SpecialNoticeStage = 29;
    static constexpr int SpecialNoticeText = 132;
    static constexpr float SpecialNoticeDelay = 1.f;
    // Past this map position the second package offer shows until packages 5 to 8 are all bought.
    static constexpr int PackageOfferStage = 28;
    static constexpr int RatingStages[3] = {24, 55, 104};

    // The layout file of the world map's screen.
    static constexpr const char* LayoutName = "UI_WorldMap";

    platform::Ref<platform::GameObject> ui_carport;
    platform::Ref<platform::UISprite> notice;
    platform::Ref<platform::UISprite> carporticon;
    // The map's labels and the icons the refresh shows or hides (the map's controls, WorldMapUI, share them).
    platform::Ref<platform::UILabel> MyGold;
    platform::Ref<platform::UILabel> MyStar;
    platform::Ref<platform::GameObject> missionicon;
    platform::Ref<platform::GameObject> package1;
    platform::Ref<platform::GameObject> package2;
    platform::Ref<platform::GameObject> leftUIList;
    platform::Ref<platform::GameObject> Share_icon;
    platform::Ref<platform::GameObject> MyStarGroup;
    platform::Ref<platform::GameObject> MySteminaGroup;

    // Finds the children the map uses in its built layout; false (with the layout's error logged) when one is
    // missing.
    bool Bind(platform::GameObject* layoutRoot);
    // The world-map entry: banner off, popups closed, the greeting popup, the refresh.
    void StartUI() override;
    void EndUI() override {}
    // Refreshes the labels and icons from the save model and the map position.
    void MyDataSetting();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Co_SpecialNotice();
    static inline UI_WorldMap* m_Instance = nullptr;
};
