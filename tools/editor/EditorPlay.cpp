/*
 * Records the stage and set to play; a later request replaces an earlier one.
 */
#include "tools/editor/EditorPlay.h"

void EditorPlay::Request(int stageNumber, int setNumber) {
    stage = stageNumber;
    set = setNumber;
}
