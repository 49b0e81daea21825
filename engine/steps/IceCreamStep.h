#pragma once
#include "engine/steps/BaseStep.h"

// Spreads ice cream by the stage's intervals.
class IceCreamStep : public BaseStep {};
