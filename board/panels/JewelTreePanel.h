#pragma once
#include "board/panels/Panel.h"

// A 2 x 2 jewel tree anchored at its top-left cell.
class JewelTreePanel : public Panel {};
