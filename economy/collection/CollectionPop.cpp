/*
 * Runs the collection popup: it groups the upgrade table by type, gives each item the row for the
 * player's saved level, and shows an effect after a purchase. Bind creates the items, and Init
 * loads the table and refreshes them. A purchase in CollectionItem returns here through
 * ItemAllUpdata with its type, which refreshes the items and then opens the effect for the new
 * level. While that effect is up, EffectShown makes the items refuse clicks.
 */
#include "economy/collection/CollectionPop.h"

#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/collection/CollectionItem.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
const GameData* Save() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
void SetText(platform::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void CollectionPop::InitCollecction() {
    if (!m_Collections.empty()) return;
    // A row's position within its type is its level, so the table must list each type's rows in
    // ascending level order.
    for (const Collection& row : TableDataManager::Instance()->m_Collection) m_Collections[row.type].push_back(row);
}

const Collection* CollectionPop::Row(int type, int level) {
    const auto it = m_Collections.find(type);
    // Saved levels can lie past the end of the table; such a level gives null, which the callers
    // treat as no row.
    if (it == m_Collections.end() || level < 0 || level >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<size_t>(level)];
}

int CollectionPop::Levels(int type) {
    const auto it = m_Collections.find(type);
    return it == m_Collections.end() ? 0 : static_cast<int>(it->second.size());
}

std::string CollectionPop::TitleOf(const Collection& row) {
    std::string text = TableDataManager::GetLocalizeText(row.textindx);
    // Replaces only the first "{0}": with a reward of 5, "Moves +{0}" becomes "Moves +5". Text
    // without the mark is returned unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(row.reward));
    return text;
}

void CollectionPop::Init() {
    InitCollecction();
    // A type of -1 refreshes the rows without opening the effect.
    ItemAllUpdata(-1);
}

void CollectionPop::ItemAllUpdata(int type) {
    const GameData* gd = Save();
    if (!gd) return;
    // The order matters: the index is used both as the item's position and as the table type
    // passed to Row and Levels.
    const int levels[RowCount] = {gd->AddMoveLevel, gd->AddGoldLevel, gd->AddScoreLevel};
    for (int i = 0; i < RowCount && i < static_cast<int>(m_CollectionItem.size()); ++i) {
        CollectionItem* item = m_CollectionItem[static_cast<size_t>(i)];
        const Collection* row = Row(i, levels[i]);
        // With five rows in a type, level 3 still has a successor and gets Init; level 4 shows the
        // last row as maximum; level 5 has no row, and IsMaxLevel then hides the item.
        if (levels[i] + 1 < Levels(i)) item->Init(row, this);
        else item->IsMaxLevel(row, this);
    }
    // Same order as the indices CollectionItem passes to SettingCollect: Stage, Making, Challenge.
    const int resources[] = {gd->Stage, gd->Making, gd->Challenge};
    for (size_t k = 0; k < m_CollectCounts.size(); ++k) SetText(m_CollectCounts[k].Get(), std::to_string(resources[k]));
    if (type < 0 || type >= RowCount) return;
    // The levels were read after the purchase raised them, so the effect announces the row just
    // reached.
    if (const Collection* row = Row(type, levels[type]))
        OnEffect(row->icon, TitleOf(*row), TableDataManager::GetLocalizeText(InfoText + type));
}

bool CollectionPop::IsBuyEnableCheck() const {
    // The last row is not one of the bonuses the badge tells about.
    for (size_t i = 0; i + 1 < m_CollectionItem.size(); ++i)
        if (m_CollectionItem[i]->IsBuyEnableCheck()) return true;
    return false;
}

void CollectionPop::OnEffect(const std::string& sprName, const std::string& colTitle, const std::string& colInfo) {
    platform::GameObject* effect = m_Effect.Get();
    if (!effect) return;
    effect->SetActive(true);
    if (platform::UISprite* icon = m_EffectIcon.Get()) icon->SetSpriteName(sprName);
    SetText(m_EffectName.Get(), colTitle);
    SetText(m_EffectLabel.Get(), colInfo);
    // Ends a fade still running from an earlier effect; two fades would both set the panel's alpha
    // and make it flicker.
    StopAllCoroutines();
    StartCoroutine(FadeIn());
}

platform::Routine CollectionPop::FadeIn() {
    platform::UIPanel* panel = m_Effect.Get() ? m_Effect.Get()->GetComponent<platform::UIPanel>() : nullptr;
    if (!panel) co_return;
    // Unscaled time lets the fade run while the game is paused. The first pass sets alpha to 0, so
    // the panel starts out transparent.
    for (float t = 0; t < EffectFadeSeconds; t += platform::Time::unscaledDeltaTime()) {
        panel->SetAlpha(t / EffectFadeSeconds);
        co_await platform::WaitFrame();
    }
    // The loop ends without ever setting full alpha, so the last step is made here.
    panel->SetAlpha(1);
}

void CollectionPop::OffEffect() {
    if (platform::GameObject* effect = m_Effect.Get()) effect->SetActive(false);
}

bool CollectionPop::EffectShown() const { return m_Effect.Get() && m_Effect.Get()->activeSelf(); }

void CollectionPop::OnCloseButtonClick() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop();
}

void CollectionPop::BackButtonClick() {
    // The effect is hidden as well, so that it is not still up, blocking upgrades, when the popup
    // is next shown.
    OffEffect();
    OnCloseButtonClick();
}

void CollectionPop::Bind(platform::UIBinder& b) {
    for (int i = 0; i < RowCount; ++i) {
        const std::string prefix = "Row_" + std::to_string(i) + "/";
        platform::GameObject* o = b.Object("Row_" + std::to_string(i));
        // A layout without this row gets no item, which is why the refresh loop also checks the
        // size of m_CollectionItem.
        if (!o) continue;
        auto* item = o->AddComponent<CollectionItem>();
        // The same text index the effect uses for this type, so the row and its effect show the
        // same description.
        item->index_label_desc = InfoText + i;
        item->Bind(b, prefix);
        m_CollectionItem.push_back(item);
    }
    for (size_t k = 0; k < m_CollectCounts.size(); ++k)
        m_CollectCounts[k] = b.Get<platform::UILabel>("Resources/Count_" + std::to_string(k));
    m_Effect = b.Object("m_Effect");
    m_EffectIcon = b.Get<platform::UISprite>("m_Effect/m_EffectIcon");
    m_EffectName = b.Get<platform::UILabel>("m_Effect/m_EffectName");
    m_EffectLabel = b.Get<platform::UILabel>("m_Effect/m_EffectLabel");
    if (auto* veil = b.Get<platform::UIButton>("m_Effect/EffectVeil")) veil->onClick.push_back([this] { OffEffect(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { OnCloseButtonClick(); });
}
