/*
 * Fills a goal icon from a MissionInfo: the kind is looked up in a sprite table, and the count
 * decides whether the label or the check mark is visible. SetInfo sets up the whole icon; SetLabel
 * can then be called alone as the count changes.
 */
#include "ui/stage/GoalItem.h"

#include <array>

#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {

// Index = goal kind.
constexpr std::array<const char*, 41> kGoalSprites = {
    "",
    "item_01", "item_02", "item_03", "item_04", "item_05", "item_06",
    "item_donut", "item_spiral", "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01",
    "panel_cracker_rnd", "panel_bottle_01", "panel_s_tree_03",
    "Mission_L", "Mission_LL", "Mission_C", "Mission_LC", "Mission_CC",
    "Mission_B", "Mission_LB", "Mission_BC", "Mission_BB",
    "item_rainbow", "Mission_LR", "Mission_CR", "Mission_BR", "Mission_RR",
    "Mission_TimeBomb", "panel_wafer_01",
    "Food_01", "Food_02", "Food_03", "Food_04", "Food_05", "Food_06",
    "Mission_Bear", "panel_icecream_01", "panel_jam", "panel_Stele"};

}  // namespace

std::string GoalItem::GetMissionSpriteName(MissionKind kind) {
    const int k = static_cast<int>(kind);
    // The table has 41 entries, so kinds 1 to 40 have a picture. The test also keeps negative
    // kinds from becoming huge indices in the cast.
    if (k < 1 || k >= static_cast<int>(kGoalSprites.size())) return {};
    return kGoalSprites[static_cast<size_t>(k)];
}

void GoalItem::SetInfo(const MissionInfo& info, int /*index*/) {
    m_Info = info;
    SetSprite(info.kind);
    if (m_Label) m_Label->gameObject()->SetActive(true);
    if (m_Check) m_Check->gameObject()->SetActive(false);
    // Comes after the two SetActive calls because it has the last word: a goal with count 0 starts
    // with its check mark.
    SetLabel(info.count, false);
    transform()->SetLocalPosition(m_LocalPos);
}

void GoalItem::SetSprite(MissionKind kind) {
    if (m_Sprite) m_Sprite->SetSpriteName(GetMissionSpriteName(kind));
}

void GoalItem::SetLabel(int num, bool per) {
    // A percentage never counts as met here: 0 with `per` still reads "0%".
    const bool met = num <= 0 && !per;
    if (m_Label) {
        m_Label->gameObject()->SetActive(!met);
        if (!met) m_Label->SetText(std::to_string(num) + (per ? "%" : ""));
    }
    if (m_Check) m_Check->gameObject()->SetActive(met);
}
