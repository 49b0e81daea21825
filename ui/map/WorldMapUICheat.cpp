// WorldMapUI: the developer panel, shown only with the cheat switch.
#include <algorithm>
#include <charconv>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/save/SSD.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "platform/widgets/UIInputField.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/WorldMapUI.h"

namespace {
constexpr int CheatScore = 9999;
constexpr int CheatStars = 3;
constexpr int CheatGold = 10000;
constexpr const char* CollectionKeys[] = {"AddMoveLevel", "AddGoldLevel", "AddScoreLevel", "AddPanelLevel",
                                          "Normal", "Stage", "Making", "Challenge"};

template <class T>
bool Parse(const platform::Ref<platform::UIInputField>& field, T& out) {
    const platform::UIInputField* f = field.Get();
    if (!f) return false;
    const std::string& s = f->value();
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}
}  // namespace

// Clears stages 1 to N − 1: the position moves on part by part while whole parts fit, and stops in the first part
// that does not; every cleared stage gets a three-star record.
void WorldMapUI::cheatClearStage() {
    int n = 0;
    if (!Parse(ui_input_stage_num, n)) return;
    const StageItemManager* map = StageItemManager::Instance;
    GameManager* gm = GameManager::Instance();
    if (!map || !gm) return;
    int r = n - 1;
    if (r <= 0) return;
    // The frontier stays on a node of the map: at most every stage but the last is cleared.
    r = std::min(r, map->MaxStage - 1);
    if (r <= 0) return;
    const int cleared = r;
    int p = 0;
    const int parts = static_cast<int>(map->StageCount.size());
    for (; p < parts - 1; ++p) {
        const int c = map->StageCount[static_cast<size_t>(p)] - 1;
        if (r < c) break;
        r -= c;
    }
    SecurityPlayerPrefs::DeleteAll();
    GameData& data = *gm->m_GameData;
    for (int stage = 1; stage <= cleared; ++stage) {
        SSD record;
        record.BestScore = CheatScore;
        record.BestStartCnt = CheatStars;
        data.SSD_Save(stage, record);
        data.SetBestStarCount(stage, CheatStars, false);
    }
    SecurityPlayerPrefs::SetInt("CurrenPart", p);
    SecurityPlayerPrefs::SetInt("CurrentStage", r);
    data.MyGold = CheatGold;
    SecurityPlayerPrefs::SetInt("MyGold", data.MyGold);
    SecurityPlayerPrefs::Save();
    platform::World::RequestQuit();
}

void WorldMapUI::chageTimeScale() {
    float scale = 0;
    if (Parse(ui_input_timescale_num, scale) && scale >= 0.f) platform::Time::SetTimeScale(scale);
}

void WorldMapUI::OnClickCollettionResetButton() {
    for (const char* key : CollectionKeys) SecurityPlayerPrefs::SetInt(key, 0);
}
