#pragma once
#include "engine/steps/BaseStep.h"

// Recolours the chameleon pieces once per player move.
class ChameleonStep : public BaseStep {};
