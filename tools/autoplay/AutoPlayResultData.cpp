/*
 * Books each cleared run into running counts and sums, from which the average is taken at the end.
 */
#include "tools/autoplay/AutoPlayResultData.h"

#include <algorithm>

void AutoPlayResultData::AddClear(int score, int stars, int movesLeft) {
    ++Success;
    MaxScore = std::max(MaxScore, score);
    if (MinScore == 0 || score < MinScore) MinScore = score;
    TotalScore += score;
    // Star counts outside 0..3 go to the nearest slot.
    ++StarCounts[static_cast<size_t>(std::clamp(stars, 0, 3))];
    MovesLeftSum += movesLeft;
    MovesLeftSquares += static_cast<int64_t>(movesLeft) * movesLeft;
}

void AutoPlayResultData::FinishAverage() {
    AverageScore = Success != 0 ? static_cast<float>(TotalScore / Success) : 0.f;
}
