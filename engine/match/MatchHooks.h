#pragma once

// Calls into neighbouring areas of the turn (gravity, ring pull, combo count, goal pictures) that the matching
// pass drives. Each call is made when the callee offers the operation and is skipped while it does not, so the
// pass builds and runs whichever of those areas are present.
namespace MatchHooks {

// Refills the chain that ends at the drop-start cell `cell`.
template <class B>
void GravityDrop(B* cell) {
    if constexpr (requires { cell->GravityDropItemRow(nullptr); }) cell->GravityDropItemRow(nullptr);
}

// Lets the rings pull the pieces they take.
template <class S>
void CheckRing(S* step) {
    if constexpr (requires { step->CheckRing(); }) step->CheckRing();
}

// One combo wave, with its sound.
template <class M>
void ComboPlus(M* driver) {
    if constexpr (requires { driver->ComboPlus(true); }) driver->ComboPlus(true);
}

// The end of a settling: the combo banner and the combo reset.
template <class M>
void ComboText(M* driver) {
    if constexpr (requires { driver->ComboText(); }) driver->ComboText();
}

// Restarts the fly-in order of the goal pictures.
template <class G>
void SequenceInit(G* goals) {
    if constexpr (requires { goals->SequenceInit(); }) goals->SequenceInit();
}

}  // namespace MatchHooks
