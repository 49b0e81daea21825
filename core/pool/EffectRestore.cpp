/*
 * Starts the return timer whenever the effect is enabled.
 */
#include "core/pool/EffectRestore.h"

void EffectRestore::OnEnable() { ScheduleRestore(RestoreTime); }
