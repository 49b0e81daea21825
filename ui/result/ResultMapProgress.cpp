/*
 * Passes the result's stars to the map through StageItemManager::Instance and answers stage counts
 * from it. Without a map the setters do nothing, RewardStar gives 0 and StarChange false, while
 * the counts fall back to GameData.
 */
#include "ui/result/ResultMapProgress.h"

#include <iterator>

#include "core/save/GameData.h"
#include "ui/StageItemManager.h"

namespace {
constexpr int Parts = static_cast<int>(std::size(GameData::PartSize));
}  // namespace

// The map's own counts once its roads are built; before that (a stage played without the map) the save model's.
int ResultMapProgress::StageCount(int part) {
    const StageItemManager* map = StageItemManager::Instance;
    if (map && part >= 0 && part < static_cast<int>(map->StageCount.size())) return map->StageCount[static_cast<size_t>(part)];
    // The junction adds one: a part size of 20 gives 21 points. A part outside the table gives 0.
    return part >= 0 && part < Parts ? GameData::PartSize[part] + 1 : 0;
}

int ResultMapProgress::MaxStage() {
    // Sources are tried in order: the built map, then WorldStageCount if it is set and positive,
    // then the sum of the part sizes, without junctions.
    if (const StageItemManager* map = StageItemManager::Instance; map && map->MaxStage > 0) return map->MaxStage;
    if (GameData::WorldStageCount)
        if (const int stages = GameData::WorldStageCount(); stages > 0) return stages;
    int total = 0;
    for (int p = 0; p < Parts; ++p) total += GameData::PartSize[p];
    return total;
}

bool ResultMapProgress::LastStage() {
    StageItemManager* map = StageItemManager::Instance;
    if (!map) return false;
    if (map->MaxStage > 0) {
        // Must run before laststagechk is read, as the flag is this check's answer.
        map->laststageitemhck();
        return map->laststagechk;
    }
    // TotalnowStage is compared as a zero-based index: with 100 stages this holds from 99 on.
    return map->TotalnowStage >= MaxStage() - 1;
}

void ResultMapProgress::SetRewardStar(int stars) {
    if (StageItemManager* map = StageItemManager::Instance) map->rewardstar = stars;
}
int ResultMapProgress::RewardStar() {
    const StageItemManager* map = StageItemManager::Instance;
    return map ? map->rewardstar : 0;
}
void ResultMapProgress::SetStarChange() {
    if (StageItemManager* map = StageItemManager::Instance) map->stagestarchange = true;
}
bool ResultMapProgress::StarChange() {
    const StageItemManager* map = StageItemManager::Instance;
    return map && map->stagestarchange;
}
void ResultMapProgress::Reset() {
    if (StageItemManager* map = StageItemManager::Instance) {
        map->rewardstar = 0;
        map->stagestarchange = false;
    }
}
