#pragma once
#include "engine/steps/BaseStep.h"

// The goal check: match again, clear, fail or wait.
class MissionStep : public BaseStep {};
