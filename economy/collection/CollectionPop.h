#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/table/rows/Collection.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform
class CollectionItem;

enum class eCollectionType : int { AddMove = 0, AddGold = 1, AddScore = 2, Panel = 3, Gold = 4 };

// The collection (slot 50): resources and gold buy levels of the three stage bonuses, extra moves at the start,
// bonus gold on a clear and bonus score at bonus time. Each level is a row of the collection table.
class CollectionPop : public BackClickPop {
public:
    static constexpr int Slot = 50;
    static constexpr int RowCount = 3;
    // Texts telling what each bonus does, by type (moves, gold, score).
    static constexpr int InfoText = 253;
    static constexpr float EffectFadeSeconds = 0.25f;

    // The levels of each type, in table order; built once per run from the table.
    static inline std::map<int, std::vector<Collection>> m_Collections;

    std::vector<CollectionItem*> m_CollectionItem;
    std::array<platform::Ref<platform::UILabel>, 3> m_CollectCounts{};
    platform::Ref<platform::GameObject> m_Effect;
    platform::Ref<platform::UISprite> m_EffectIcon;
    platform::Ref<platform::UILabel> m_EffectName, m_EffectLabel;

    void Bind(platform::UIBinder& b);
    void Init() override;
    void ItemAllUpdata(int type);
    bool IsBuyEnableCheck() const;
    void OnEffect(const std::string& sprName, const std::string& colTitle, const std::string& colInfo);
    void OffEffect();
    bool EffectShown() const;
    void OnCloseButtonClick();
    void BackButtonClick() override;
    // The level row of a type, or null past its list.
    static const Collection* Row(int type, int level);
    static int Levels(int type);
    // Text `textindx` with its "{0}" filled with `reward`.
    static std::string TitleOf(const Collection& row);

private:
    static void InitCollecction();
    platform::Routine FadeIn();
};
