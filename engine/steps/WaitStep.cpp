/*
 * Idles between moves. Step_Play checks whether a shuffle is needed and shows the opening marks or
 * the advert box; Step_Process then runs two separate clocks, one for hints and one for the drop
 * arrows.
 */
#include "engine/steps/WaitStep.h"

#include "board/GravityDisplayer.h"
#include "engine/MatchManager.h"
#include "platform/time/Time.h"
#include "ui/UI_ThreeMatch.h"

void WaitStep::Step_Init() { focuscheck = true; }

void WaitStep::Step_Play() {
    // Does not return: the lines below still run after the step has changed.
    if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        MatchMgr->FocusShow();
        MatchMgr->ShowGravity();
    } else {
        if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->VisibleAdRewardBox();
        GravityShowTime = 0;
    }
    hinttime = 0;
    // Instant (the tester), the move is asked for at once, unless the entry handed over to the shuffle.
    if (instant && MatchMgr->m_Step == this) MatchMgr->HintOffer();
}

void WaitStep::Step_Process() {
    const float dt = platform::Time::deltaTime();
    // While a focus is shown the hint clock stands still but keeps its value.
    if (!MatchMgr->m_IsFocus) {
        hinttime += dt;
        if (hinttime >= hintDelay) {
            hinttime = 0;
            MatchMgr->HintOffer();
        }
    }
    if (MatchMgr->is_show_gravity && !instant) {
        GravityShowTime += dt;
        if (GravityShowTime > GravityReplay && !GravityDisplayer::useDefaultGravity) {
            GravityShowTime = 0;
            MatchMgr->ShowGravity();
        }
    }
}
