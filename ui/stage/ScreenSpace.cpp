/*
 * Converts by way of the screen: the board camera projects the point to it and the interface
 * camera takes it back to its own world. If either camera is missing, x and y pass through
 * unchanged.
 */
#include "ui/stage/ScreenSpace.h"

#include "platform/render/Camera.h"
#include "ui/GameManager.h"

platform::Vector3 BoardToInterface(const platform::Vector3& boardWorld) {
    GameManager* gm = GameManager::Instance();
    platform::Camera* board = gm ? gm->MatchCamera.Get() : nullptr;
    platform::Camera* ui = gm ? gm->UICamera.Get() : nullptr;
    if (!board || !ui) return {boardWorld.x, boardWorld.y, 0};
    const platform::Vector2 p = ui->ScreenToWorld(board->WorldToScreen(boardWorld));
    return {p.x, p.y, 0};
}
