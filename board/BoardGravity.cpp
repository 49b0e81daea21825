// The cell's gravity operations; the decisions live in GravityPass and Spawner.
#include "board/Board.h"
#include "board/gravity/GravityPass.h"
#include "board/gravity/Spawner.h"

bool Board::GravityDropItemRow(Board* pb) { return GravityPass::DropItemRow(*this, pb); }
Board* Board::GetDropBoard() { return GravityPass::DropBoard(*this); }
bool Board::TopSpawnItem() { return Spawner::TopSpawnItem(*this); }
bool Board::CreatorSpawnItem(Board* top) { return Spawner::CreatorSpawnItem(*this, top); }
bool Board::CreatorSpawnItem_Side(Board* side) { return Spawner::CreatorSpawnItem_Side(*this, side); }
// The rule takes its cell by reference, so a null cell is answered here, with null, which
// ItemDrop_Auto and SideDropItem_Auto read as no side source.
Board* Board::SideDrop(Board* bd) { return bd ? GravityPass::SideDrop(*this, *bd) : nullptr; }
bool Board::IsCheckDropLine(const Board* side) const { return GravityPass::IsCheckDropLine(*this, side); }
bool Board::CheckLastDrop() const { return GravityPass::CheckLastDrop(*this); }
// Null stands for this cell itself; the landing callback in ItemDropAnim calls it that way.
void Board::ChangeDropDir(Board* cell) { GravityPass::ChangeDropDir(cell ? *cell : *this); }
