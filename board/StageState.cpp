#include "board/StageState.h"

#include <cstdio>
#include <cstdlib>

StageState& StageState::Current() {
    static StageState state;
    return state;
}

void StageState::Begin() { Current() = StageState{}; }

int StageState::CountSlot() {
    static int next = 0;
    if (next >= static_cast<int>(std::tuple_size_v<decltype(counts)>)) {
        std::fputs("StageState: more counted piece kinds than count slots\n", stderr);
        std::abort();
    }
    return next++;
}
