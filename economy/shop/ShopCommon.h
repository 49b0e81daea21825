#pragma once

// What the shop and package popups ask of the screen they are over.
namespace ShopCommon {
// True while a stage is the current screen.
bool InStage();
}  // namespace ShopCommon
