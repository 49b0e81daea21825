#pragma once
#include "engine/steps/BaseStep.h"

// Moves the jelly bears up once per player move.
class BearJumpStep : public BaseStep {};
