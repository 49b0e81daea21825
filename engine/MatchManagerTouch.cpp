/*
 * Starts a swap unless one is running, and keeps m_SwitchingRun raised until the swap routine
 * ends, whichever way it leaves.
 */
#include "board/items/Item.h"
#include "engine/MatchManager.h"

void MatchManager::Switching(Item* A, Item* B) {
    if (IsSwitchingRun() || !A || !B) return;
    StartCoroutine(Co_SwitchingRun(A, B));
}

platform::Routine MatchManager::Co_SwitchingRun(Item* A, Item* B) {
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(m_SwitchingRun);
    co_await Coroutine_Switching(A, B);
}
