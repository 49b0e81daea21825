#pragma once
// Drawing order of the world map's scenery (sorting layers of the world group), back to front.
namespace MapLook {
constexpr int Backdrop = -100;
constexpr int Ground = -90;
constexpr int Road = -80;
constexpr int Decoration = -70;
constexpr int Node = -50;
constexpr int NodeLabel = -49;
constexpr int Stars = -48;
constexpr int GoldBox = -47;
constexpr int Gate = -46;
constexpr int Arrival = -42;
constexpr int Truck = -40;
constexpr int Cloud = -30;
constexpr int DragArea = -1000;
// Node sizes in map units.
constexpr float NodeSize = 112.f;
constexpr float StarSize = 38.f;
constexpr float StarDrop = 60.f;
constexpr float GoldBoxSize = 72.f;
constexpr float GateSize = 150.f;
constexpr float TruckSize = 120.f;
constexpr float TruckRise = 62.f;
}  // namespace MapLook
