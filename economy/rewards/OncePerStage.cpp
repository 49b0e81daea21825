/*
 * Ask, Take and Granted first compare the match's play counter with the last one seen; a change
 * clears the grant and leaves tickets of the earlier play stale.
 */
#include "economy/rewards/OncePerStage.h"

#include "engine/MatchManager.h"

int OncePerStage::CurrentPlay() {
    const MatchManager* mm = MatchManager::Instance();
    return mm ? mm->m_StagePlay : 0;
}

void OncePerStage::Sync() {
    const int now = CurrentPlay();
    if (now == play) return;
    play = now;
    granted = false;
}

int OncePerStage::Ask() {
    Sync();
    return play;
}

bool OncePerStage::Take(int ticket) {
    Sync();
    if (ticket != play || granted) return false;
    granted = true;
    return true;
}

bool OncePerStage::Granted() {
    Sync();
    return granted;
}
