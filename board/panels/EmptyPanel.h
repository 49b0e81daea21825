#pragma once
#include "board/panels/Panel.h"

// The layer of a gap cell: no piece, never played.
class EmptyPanel : public Panel {};
