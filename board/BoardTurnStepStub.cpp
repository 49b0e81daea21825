#include "board/Board.h"

// Temporary: the pull source and the food delivery arrive with the gravity and burst rules.
Board* Board::GetDropBoard() const { return RealDrop(); }
void Board::Take() {}
