#pragma once

// One step of an achievement ladder: its points, its ladder (an AchievementType number) and its threshold.
struct GPGSAchivement {
    int index = 0;
    int point = 0;
    int type = 0;
    int value = 0;
};
