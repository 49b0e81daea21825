#pragma once

// One price step of the star-reward box: the reward stars it needs.
struct StarReward {
    int index = 0;
    int value = 0;
};
