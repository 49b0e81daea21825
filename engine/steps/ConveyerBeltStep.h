#pragma once
#include "engine/steps/BaseStep.h"

// Turns the conveyer belts once per player move.
class ConveyerBeltStep : public BaseStep {};
