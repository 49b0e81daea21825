/*
 * Gives a whole stage one drop direction in one call.
 */
#include "core/data/Stage.h"

void Stage::CreateGravity(DROP_DIR dir) {
    DropDirs.assign(MatchDefine::CellCount, std::vector<DROP_DIR>{dir});
    isUseGravity = true;
}
