#include "engine/MatchManager.h"

// Temporary: the swap routine itself arrives with the swap rules; until then a swap request does nothing.
platform::Routine MatchManager::Coroutine_Switching(Item* /*A*/, Item* /*B*/) { co_return; }

// Temporary: possible moves, focus marks and hints arrive with the swap rules.
bool MatchManager::ShufflingCheck() { return false; }
void MatchManager::FocusShow() {}
void MatchManager::HintOffer() {}
