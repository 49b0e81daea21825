#pragma once

// What the stage result tells the world map's node keeper about the stage just cleared, and the map's stage counts
// it needs.
namespace ResultMapProgress {
// Stage points of map part `part` (its stages plus the junction with the next part).
int StageCount(int part);
// The number of stage nodes on the map.
int MaxStage();
// The frontier stage is the map's last stage.
bool LastStage();
// The best stars of the stage just played, for its node.
void SetRewardStar(int stars);
int RewardStar();
// The result raised the stars of a stage cleared before.
void SetStarChange();
bool StarChange();
void Reset();
}  // namespace ResultMapProgress
