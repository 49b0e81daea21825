#include "ui/result/ResultMapProgress.h"

#include <iterator>

#include "core/save/GameData.h"
#include "ui/StageItemManager.h"

namespace {
int rewardStar = 0;
bool starChange = false;
constexpr int Parts = static_cast<int>(std::size(GameData::PartSize));
}  // namespace

int ResultMapProgress::StageCount(int part) {
    return part >= 0 && part < Parts ? GameData::PartSize[part] + 1 : 0;
}

int ResultMapProgress::MaxStage() {
    if (GameData::WorldStageCount)
        if (const int stages = GameData::WorldStageCount(); stages > 0) return stages;
    int total = 0;
    for (int p = 0; p < Parts; ++p) total += GameData::PartSize[p];
    return total;
}

bool ResultMapProgress::LastStage() {
    const StageItemManager* map = StageItemManager::Instance;
    return map && map->TotalnowStage >= MaxStage() - 1;
}

void ResultMapProgress::SetRewardStar(int stars) { rewardStar = stars; }
int ResultMapProgress::RewardStar() { return rewardStar; }
void ResultMapProgress::SetStarChange() { starChange = true; }
bool ResultMapProgress::StarChange() { return starChange; }
void ResultMapProgress::Reset() {
    rewardStar = 0;
    starChange = false;
}
