#pragma once
#include <array>
#include <optional>

#include "core/table/rows/Collection.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform
class CollectionPop;

// One upgrade row of the collection: the next level's requirements and cost, the gauge of the stage resource,
// the bonus, and the covers over the upgrade button (not affordable; at the maximum).
class CollectionItem : public platform::Component {
public:
    std::optional<Collection> m_Data;
    CollectionPop* m_CollectionPop = nullptr;
    std::array<platform::Ref<platform::UILabel>, 3> m_CollectCounts{};
    platform::Ref<platform::UILabel> m_Title, label_desc, m_Count, m_Gold;
    int index_label_desc = 0;
    platform::Ref<platform::UISprite> sprite_gage_bar, m_BaseIcon;
    platform::Ref<platform::GameObject> m_UpButtonCover, m_MaxButtonCover;

    bool isMax() const { return max; }
    // Binds the row's widgets under `prefix` ("Row_0/").
    void Bind(platform::UIBinder& b, const std::string& prefix);
    void Init(const Collection* data, CollectionPop* parent);
    void IsMaxLevel(const Collection* data, CollectionPop* parent);
    bool SettingCollect(int index, int myResource, int resource);
    void settingGaugebar(int myResource, int resource);
    bool IsBuyEnableCheck();
    // Spends the requirements and the cost and raises the row's level; checks again that it is affordable, so
    // nothing goes below zero, and does nothing while the level-up effect of an upgrade still shows.
    void OnClickUpButton();

private:
    bool Affordable();
    bool max = false;
};
