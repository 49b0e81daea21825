/*
 * Shows one collection upgrade and carries out its purchase. CollectionPop calls Init or
 * IsMaxLevel with the table row for the current level; the item copies that row and fills its
 * widgets from it and from the saved resources. A click checks affordability again, spends the
 * resources, raises the matching level in GameData, saves, and then has CollectionPop refresh all
 * its rows, which calls back into Init here. Code after that refresh therefore sees the next
 * level's data in m_Data.
 */
#include "economy/collection/CollectionItem.h"

#include <algorithm>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "economy/collection/CollectionPop.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/AchievementType.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"

namespace {
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(platform::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void CollectionItem::Bind(platform::UIBinder& b, const std::string& prefix) {
    for (size_t k = 0; k < m_CollectCounts.size(); ++k)
        m_CollectCounts[k] = b.Get<platform::UILabel>(prefix + "Need_" + std::to_string(k));
    m_Title = b.Get<platform::UILabel>(prefix + "m_Title");
    label_desc = b.Get<platform::UILabel>(prefix + "label_desc");
    m_Count = b.Get<platform::UILabel>(prefix + "m_Count");
    m_Gold = b.Get<platform::UILabel>(prefix + "UpButton/m_Gold");
    sprite_gage_bar = b.Get<platform::UISprite>(prefix + "GaugeBack/sprite_gage_bar");
    m_BaseIcon = b.Get<platform::UISprite>(prefix + "m_BaseIcon");
    m_UpButtonCover = b.Object(prefix + "UpButton/m_UpButtonCover");
    m_MaxButtonCover = b.Object(prefix + "UpButton/m_MaxButtonCover");
    if (auto* up = b.Get<platform::UIButton>(prefix + "UpButton")) up->onClick.push_back([this] { OnClickUpButton(); });
}

// Writes "owned/needed" and tells whether the requirement is met: 3 owned of 5 shows "3/5" and
// returns false. A requirement of zero or less hides its label and counts as met.
bool CollectionItem::SettingCollect(int index, int myResource, int resource) {
    platform::UILabel* label = m_CollectCounts[static_cast<size_t>(index)].Get();
    SetText(label, std::to_string(myResource) + "/" + std::to_string(resource));
    if (resource <= 0) {
        if (label) label->gameObject()->SetActive(false);
        return true;
    }
    if (label) label->gameObject()->SetActive(true);
    return myResource >= resource;
}

void CollectionItem::settingGaugebar(int myResource, int resource) {
    platform::UISprite* bar = sprite_gage_bar.Get();
    if (!bar) return;
    // A requirement of zero or less fills the bar and avoids the division; otherwise 3 of 4 gives
    // 0.75, and 6 of 4 is capped at 1.
    bar->SetFillAmount(resource <= 0 ? 1.f : std::min(1.f, static_cast<float>(myResource) / static_cast<float>(resource)));
}

bool CollectionItem::Affordable() {
    const GameData* gd = Save();
    if (!gd || !m_Data) return false;
    // The three results are stored before being combined, because SettingCollect also updates the
    // labels; chaining the calls with && would skip the later labels after the first unmet
    // requirement.
    const bool a = SettingCollect(0, gd->Stage, m_Data->stage);
    const bool b = SettingCollect(1, gd->Making, m_Data->making);
    const bool c = SettingCollect(2, gd->Challenge, m_Data->challenge);
    // Gold must exceed the cost: for a cost of 500, 501 is enough and 500 is not.
    return a && b && c && gd->MyGold > m_Data->normal;
}

void CollectionItem::Init(const Collection* data, CollectionPop* parent) {
    m_CollectionPop = parent;
    Show(m_MaxButtonCover.Get(), false);
    max = false;
    if (!data) {
        // With no row the copy is dropped as well, so IsBuyEnableCheck stays false for the hidden
        // item.
        m_Data.reset();
        gameObject()->SetActive(false);
        return;
    }
    m_Data = *data;
    const bool affordable = Affordable();
    if (const GameData* gd = Save()) settingGaugebar(gd->Stage, data->stage);
    Show(m_UpButtonCover.Get(), !affordable);
    SetText(m_Gold.Get(), std::to_string(data->normal));
    SetText(m_Title.Get(), CollectionPop::TitleOf(*data));
    SetText(label_desc.Get(), TableDataManager::GetLocalizeText(index_label_desc));
    SetText(m_Count.Get(), std::to_string(data->reward));
    if (platform::UISprite* icon = m_BaseIcon.Get()) icon->SetSpriteName(data->icon);
    gameObject()->SetActive(true);
}

void CollectionItem::IsMaxLevel(const Collection* data, CollectionPop* parent) {
    // Init comes first because it clears both the cover and the flag that are set below.
    Init(data, parent);
    if (!data) return;
    Show(m_MaxButtonCover.Get(), true);
    max = true;
}

// Not a pure query: when there is a row below the maximum, Affordable rewrites the requirement
// labels too.
bool CollectionItem::IsBuyEnableCheck() { return m_Data && !max && Affordable(); }

void CollectionItem::OnClickUpButton() {
    // The cover is not the only guard: a click that reaches a covered button, or a second click while the
    // level-up still shows, buys nothing.
    if (m_CollectionPop && m_CollectionPop->EffectShown()) return;
    if (!IsBuyEnableCheck()) return;
    GameData* gd = Save();
    // A copy, because ItemAllUpdata below calls Init, which replaces or clears m_Data while
    // row.type is still in use.
    const Collection row = *m_Data;
    if (SoundManager* s = SoundManager::Instance()) {
        s->PlayEffect("button_click");
        s->PlayEffect("collectionup");
    }
    // A negative requirement counts as met, so it is clamped to zero here; subtracting -1 would
    // otherwise give the player one more.
    gd->Stage -= std::max(0, row.stage);
    gd->Making -= std::max(0, row.making);
    gd->Challenge -= std::max(0, row.challenge);
    gd->MyGold -= row.normal;
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
    switch (static_cast<eCollectionType>(row.type)) {
        case eCollectionType::AddMove: ++gd->AddMoveLevel; break;
        case eCollectionType::AddGold: ++gd->AddGoldLevel; break;
        case eCollectionType::AddScore: ++gd->AddScoreLevel; break;
        case eCollectionType::Panel:
            // The reward column serves as the panel's number in the key: a reward of 7 clears
            // "EditorItemP7".
            SecurityPlayerPrefs::SetBool("EditorItemP" + std::to_string(row.reward), false);
            ++gd->AddPanelLevel;
            break;
        default: break;
    }
    gd->SaveCollectionData();
    // Must follow the level change above, since the popup picks the rows to show from the saved
    // levels.
    if (m_CollectionPop) m_CollectionPop->ItemAllUpdata(row.type);
    if (GameManager* gm = GameManager::Instance()) gm->GPGS_AchivementUpdate(AchievementType::LevelupCollection);
    // By now m_Data holds the row of the new level, so the gauge measures what is left of the
    // stage resource against the next requirement.
    if (m_Data) settingGaugebar(gd->Stage, m_Data->stage);
}
