#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "FrameDriver.h"
#include "core/data/Stage.h"

class AbilityManager;
class Board;
class Border;
class GameManager;
class Item;
class MatchManager;
class MissionManager;
class Popup_Manager;
class SoundManager;
class UI_ThreeMatch;

// Builds a stage record from a compact text grid: 9 rows of 9 whitespace-separated cell tokens.
//
// A token is a base character followed by modifiers.
//   base  .  full cell, random-colour plain piece      R Y G B P O  full cell, plain piece of that colour
//         -  full cell, no piece                        #  solid block (no piece)
//         _  gap cell (empty layer, no piece)           C  creator-empty cell (no piece)
//   drop  ^ v < >  fed from above, below, the left, the right (several: several directions, first selected)
//         *  drop-list marker
//   marks iN warp entry of pair N,  oN warp exit of pair N,  rN ring of colour N (1..6)
// Any drop modifier makes the record carry its own drop directions (isUseGravity), the other cells [U].
// The six colours are in play; goals and moves are left to the test.
Stage StageFromText(std::string_view grid);

// A scene with the stage driver, the piece and layer factories, the goal keeper, the in-stage screen, the popups
// and every template the cells need; stepped frame by frame.
class StageFixture : public FrameDriver {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the stage of `stage` (through StartGame of a record) and steps one frame.
    void LoadStage(const Stage& stage);
    void LoadStage(std::string_view grid) { LoadStage(StageFromText(grid)); }

    // The in-stage screen and the goal popup components the scene is built with (tests may record through them).
    virtual UI_ThreeMatch* AddScreen(platform::GameObject* object);
    virtual void AddMissionPop(platform::GameObject* slot);
    // The stage driver component the scene is built with (tests may record through a subclass).
    virtual MatchManager* AddDriver(platform::GameObject* object);
    // The goal keeper and effect runner components the scene is built with (the game's own by default).
    virtual MissionManager* AddMissions(platform::GameObject* object);
    virtual AbilityManager* AddAbility(platform::GameObject* object);
    // Called inside the scene build after the stage scene's objects (to add more).
    virtual void AddExtras() {}

    MatchManager& Driver() const;
    Board* Cell(int x, int y) const;
    Item* ItemAt(int x, int y) const;

    GameManager* game = nullptr;
    UI_ThreeMatch* screen = nullptr;
    Popup_Manager* popups = nullptr;
    MissionManager* missions = nullptr;
    Border* border = nullptr;
    MatchManager* driver = nullptr;
    SoundManager* sound = nullptr;
};

// A grid text of `fill` tokens with the listed cells replaced: {x, y, token}.
struct CellToken {
    int x, y;
    const char* token;
};
std::string GridWith(std::initializer_list<CellToken> cells, const char* fill = ".");
