#pragma once
#include "engine/steps/BaseStep.h"

// The idle step: waits for the player's move.
class WaitStep : public BaseStep {};
