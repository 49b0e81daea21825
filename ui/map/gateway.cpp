/*
 * Picks a gate's sprite by one-based name: index 0 gives "1_GateWay".
 */
#include "ui/map/gateway.h"

#include <string>

#include "platform/render/SpriteRenderer.h"

void gateway::gatewaybgsetting(int index) {
    if (platform::SpriteRenderer* bg = gatewaybg.Get()) bg->SetSprite(std::to_string(index + 1) + "_GateWay");
}
