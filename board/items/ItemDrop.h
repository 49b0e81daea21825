#pragma once
#include <functional>

#include "core/enums/DROP_DIR.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

class Board;
class Item;

// The fall state of one piece (owned by the piece): its two speed curves, the acceleration, the side drops in a
// row and whether it is a fresh spawn or starts from rest; and the per-frame motion that carries it to a cell.
class ItemDrop {
public:
    static constexpr float C_StartSpeed = 8.8f;   // a fresh spawn's start speed, world units per second
    static constexpr float E_StartSpeed = 0.5f;   // a piece moving between cells starts from this speed
    static constexpr float MaxSpeed = 20.f;
    static constexpr float CreateAccelStep = 0.03f;  // a spawn's acceleration grows by this per frame
    static constexpr float RestAccelStep = 0.08f;    // a piece from rest: acceleration growth per frame
    static constexpr float MovingSpeedStep = 0.08f;  // later cells: speed growth per frame
    static constexpr float SideSpeedBase = 2.4f;     // a side drop starts at this plus the side drops in a row
    static constexpr float LostDistance = 10.f;      // farther than this from the target ends the move
    static constexpr float LeaveDistance = 0.2f;     // a piece leaving through a warp ends this close

    float C_Speed = C_StartSpeed;
    float E_Speed = E_StartSpeed;
    float Accel = 0;
    int consecutively = 0;
    bool CreateDrop = false;
    bool FirstBoardDrop = true;

    // Back to the start values (acceleration 0, both start speeds, not a spawn, from rest); keeps the side count.
    void Reset();
    // Takes the other piece's whole fall state.
    void Copy(const ItemDrop& other);
    // Advances one frame's speed: the spawn curve while CreateDrop, else the between-cells curve; returns it.
    float NextSpeed();

    // Moves `item` towards `des` every frame until it arrives (judged along `drop_Dir`), then snaps it there.
    // With a target cell `bd` it lands (sound "drop", state reset) when bd feeds no waiting cell, else keeps its
    // speed for the next cell; without one (a piece leaving through a warp) it ends within 0.2 of des. Then
    // calls onComplete. Runs on the piece.
    platform::Routine Co_ItemDrop(Item* item, platform::Vector3 des, bool Create, bool side, Board* bd,
                                  std::function<void()> onComplete, DROP_DIR drop_Dir);
    // Co_ItemDrop for a piece that already stands on `des`: the same landing within this call. Refused (false,
    // nothing done) when the piece stands anywhere else.
    bool LandInPlace(Item* item, platform::Vector3 des, bool Create, bool side, Board* bd,
                     const std::function<void()>& onComplete);
    // The piece has reached or passed `des` along the flow of `drop_Dir` (any other value: true).
    static bool Arrive(DROP_DIR drop_Dir, const Item* item, platform::Vector3 des);

private:
    // The start of a move: a spawn takes the spawn curve, a side drop its start speed.
    void Begin(bool Create, bool side);
    // The end of a move at `bd` (see Co_ItemDrop): the landing, or the speed kept for the next cell.
    void Land(Board* bd, bool side);
    static bool Arrived(DROP_DIR drop_Dir, platform::Vector3 p, platform::Vector3 des);
};
