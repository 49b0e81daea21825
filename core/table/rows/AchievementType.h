#pragma once

// The achievement ladders; GPGSAchivement.type holds one of these as a number.
enum class AchievementType : int { Stage = 0, Star = 1, Combo = 2, Score = 3, LevelupCollection = 4 };
