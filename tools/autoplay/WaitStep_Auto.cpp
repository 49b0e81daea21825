#include "tools/autoplay/WaitStep_Auto.h"

#include "engine/MatchManager.h"
#include "platform/time/Time.h"

void WaitStep_Auto::Step_Play() {
    WaitStep::Step_Play();
    // The live entry may have handed over to the shuffle: a move is asked for only while this step is current.
    if (MatchMgr->m_Step != this) return;
    hinttime = 0;
    MatchMgr->HintOffer();
}

void WaitStep_Auto::Step_Process() {
    if (MatchMgr->m_IsFocus) return;
    hinttime += platform::Time::deltaTime();
    if (hinttime < RequestInterval) return;
    hinttime = 0;
    MatchMgr->HintOffer();
}
