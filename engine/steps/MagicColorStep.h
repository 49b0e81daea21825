#pragma once
#include "engine/steps/BaseStep.h"

// Recolours the pieces on magic-colour cells once per player move.
class MagicColorStep : public BaseStep {};
