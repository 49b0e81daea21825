#pragma once
#include "engine/steps/BaseStep.h"

// Spawns a jelly bear on a bear-start cell by the stage's interval.
class BearSpawnStep : public BaseStep {};
