#pragma once
#include "platform/math/Vector3.h"

// Carries a point of the board's world (seen by the board camera) into the interface camera's world, z 0, so an
// interface element drawn there covers the same pixels.
platform::Vector3 BoardToInterface(const platform::Vector3& boardWorld);
