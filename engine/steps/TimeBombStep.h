#pragma once
#include "engine/steps/BaseStep.h"

// Looks for an expired time bomb after a player move.
class TimeBombStep : public BaseStep {};
