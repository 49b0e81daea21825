#include "board/Board.h"

// Temporary: the pull source arrives with the gravity rules.
Board* Board::GetDropBoard() const { return RealDrop(); }
