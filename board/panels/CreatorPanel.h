#pragma once
#include "board/panels/Panel.h"

// A spawner layer of stage objects (food, spirals, time bombs, keys and their pairs).
class CreatorPanel : public Panel {};
