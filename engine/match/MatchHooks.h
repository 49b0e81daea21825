#pragma once

// Calls into neighbouring areas of the turn (gravity, goal pictures) that the matching pass drives. Each call is
// made when the callee offers the operation and is skipped while it does not, so the pass builds and runs whichever
// of those areas are present.
namespace MatchHooks {

// Refills the chain that ends at the drop-start cell `cell`.
template <class B>
void GravityDrop(B* cell) {
    if constexpr (requires { cell->GravityDropItemRow(nullptr); }) cell->GravityDropItemRow(nullptr);
}

// Restarts the fly-in order of the goal pictures.
template <class G>
void SequenceInit(G* goals) {
    if constexpr (requires { goals->SequenceInit(); }) goals->SequenceInit();
}

}  // namespace MatchHooks
