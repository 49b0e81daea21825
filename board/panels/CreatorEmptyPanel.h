#pragma once
#include "board/panels/Panel.h"

// Marks a cell as a spawner fed like the top row.
class CreatorEmptyPanel : public Panel {};
