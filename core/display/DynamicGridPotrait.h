#pragma once
#include "core/display/DynamicGridLand.h"

// The portrait form of DynamicGridLand.
class DynamicGridPotrait : public DynamicGridLand {
protected:
    platform::Vector2 BaseSize() const override { return {620, 830}; }
};
