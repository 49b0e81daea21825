/*
 * Gathers sprite names, checks that each has a known recipe, and draws them all in a grid through
 * the SDL surface backend into one picture. The recipe check decides whether a sprite is missing;
 * the saved sheet is for the eye and only its saving is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/InterfaceSpriteNames.h"
#include "platform/render/SpriteBook.h"
#include "platform/render/sdl/SdlSurfaceBackend.h"

using namespace platform;

namespace {

// Every board and interface sprite on one sheet (written to the build folder, for looking at): each name
// draws its own picture, never the placeholder.
TEST(SpriteSheet, EverySpriteDrawsOnTheContactSheet) {
    SpriteBook::Reset();
    std::vector<std::string> names;
    // 14 kinds in 6 colours give 84 names.
    for (const char* kind : {"Normal", "LineX", "LineY", "LineC", "Bomb", "Butterfly", "Chameleon", "JellyMon",
                             "TimeBomb", "Spiral", "Mystery", "Key", "Donut", "JellyBear"}) {
        for (const char* colour : {"red", "yellow", "green", "blue", "purple", "orange"}) {
            names.push_back(std::string("Item_") + kind + "_" + colour);
        }
    }
    for (const char* n : {"Item_Rainbow", "Item_Ghost", "Item_BonusBomb", "Item_BonusCross", "Item_BonusLine",
                          "Item_Food1_red", "Panel_Default_0", "Panel_Default_1", "Panel_Fixed", "Panel_Bread_3",
                          "Panel_IceCage_2", "Panel_LollyCage_1", "Panel_Wafer_2", "Panel_Cracker_blue", "Panel_Jam",
                          "Panel_IceCreamCreator", "Panel_IceCream_2", "Panel_Creator", "Panel_Warp_In",
                          "Panel_MagicColor", "Panel_Ring_green", "Panel_ConveyerBelt_Straight",
                          "Panel_ConveyerBelt_Corner", "Panel_Cake", "Panel_Stele", "Panel_FoodArrive",
                          "Panel_JellyBearStart", "Effect_Line_red", "Effect_Glow_blue"}) {
        names.push_back(n);
    }
    for (const std::string& n : InterfaceSpriteNames()) names.push_back(n);

    const int cell = 64, columns = 16;
    // Rounds up so a part-filled last row still gets its height: 100 names give 115 / 16 = 7 rows.
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    DrawList list;
    list.width = columns * cell;
    list.height = rows * cell;
    DrawPass& pass = list.passes.emplace_back();
    // Half the height makes one unit one pixel. Rows run downwards in negative y, so the centre's
    // y is negative too: 7 rows are 448 high, with size 224 and centre (512, -224).
    pass.orthographicSize = list.height * 0.5f;
    pass.center = {list.width * 0.5f, -list.height * 0.5f};
    pass.clears = true;
    pass.background = Color::FromRgb(0x3a4060);
    for (size_t i = 0; i < names.size(); ++i) {
        bool known = false;
        SpriteBook::Recipe(names[i], &known);
        // EXPECT lets the loop go on, so one run names every unknown sprite.
        EXPECT_TRUE(known) << names[i];
        // The position matters: the board's own names have "Panel_" at 0, so they stay square.
        const bool wide = names[i].find("Panel_") == 4 || names[i].find("Button_") == 3 ||
                          names[i].find("Gauge_") == 3 || names[i].find("Field") == 3 || names[i] == "UI_Title";
        DrawItem& d = pass.items.emplace_back();
        d.name = names[i];
        // The row is a whole-number division before the half is added: index 17 is column 1, row
        // 1, centred at (96, -96).
        d.center = {(i % columns + 0.5f) * cell, -(i / columns + 0.5f) * cell};
        // Wide sprites get 60 by 38.4 and the others 58 by 58, which leaves a gap between
        // neighbours in the 64-pixel cells.
        d.size = wide ? Vector2{cell - 4.f, cell * 0.6f} : Vector2{cell - 6.f, cell - 6.f};
    }
    std::string why;
    auto backend = SdlSurfaceBackend::Create(&why);
    ASSERT_NE(backend, nullptr) << why;
    backend->Submit(list);
    const std::filesystem::path out = std::filesystem::path(TL_BINARY_DIR) / "sprite-book.png";
    EXPECT_TRUE(backend->SaveFrame(out.string()));
}

}  // namespace
