#pragma once
#include "board/panels/Panel.h"

// A bottle cage opened by keys.
class BottleCagePanel : public Panel {};
