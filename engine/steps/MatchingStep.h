#pragma once
#include "engine/steps/BaseStep.h"

// Drops, matches and bursts until the board has settled.
class MatchingStep : public BaseStep {};
