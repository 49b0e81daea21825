#pragma once

// Calls into neighbouring areas of the turn that the matching pass drives. Each call is made when the callee
// offers the operation and is skipped while it does not, so the pass builds and runs whichever areas are present.
namespace MatchHooks {

// Restarts the fly-in order of the goal pictures.
template <class G>
void SequenceInit(G* goals) {
    if constexpr (requires { goals->SequenceInit(); }) goals->SequenceInit();
}

}  // namespace MatchHooks
