/*
 * Checks the shape search on small hand-written grids, without a stage or a driver. GridOf turns
 * text into the finder's grid, Find returns the shapes seen from the marked cells, and each shape
 * is compared by rule, created piece, origin, target and size. The last two tests look closer, at
 * the order of a shape's cells and at the arm test that separates a bomb from a cross.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/enums/EnumRegistry.h"
#include "engine/match/MatchFinder.h"

namespace {

// A grid from rows of whitespace-separated tokens (missing cells are empty). A token is `.` (no piece) or a colour
// letter R Y G B P O; lower case marks the cell for examination; `!` after it: the piece may not burst; `~`: the
// piece may not match now (falling or bursting); `+`: the piece holds a piece to come.
MatchFinder::Grid GridOf(const std::string& text) {
    // Value-initialised, so cells the text does not mention start with zeroed or default members.
    MatchFinder::Grid grid{};
    std::istringstream rows(text);
    std::string row;
    int y = 0;
    while (std::getline(rows, row)) {
        std::istringstream cells(row);
        std::string token;
        int x = 0;
        // Only lines holding a token count as rows: a blank line does not advance y.
        bool any = false;
        while (cells >> token) {
            any = true;
            // Cells are stored row by row, so the text must keep to nine tokens a row and nine
            // rows.
            MatchFinder::Cell& c = grid[static_cast<size_t>(x + 9 * y)];
            static const std::string letters = "RYGBPO";
            const size_t colour = letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(token[0]))));
            if (colour != std::string::npos) {
                // The position in the letter list plus one gives the colour: R is at 0 and becomes
                // 1, O is at 5 and becomes 6. A dot is not found and leaves the cell without a
                // piece.
                c.color = static_cast<ColorType>(colour + 1);
                c.matchable = true;
                c.brust = true;
                c.marked = std::islower(static_cast<unsigned char>(token[0])) != 0;
            }
            // Flags are read after the letter has set its defaults, so they can switch those off
            // again; r!~ would be marked, yet neither burstable nor matchable.
            for (char m : token.substr(1)) {
                if (m == '!') c.brust = false;
                if (m == '~') c.matchable = false;
                if (m == '+') c.haveNextItem = true;
            }
            ++x;
        }
        if (any) ++y;
    }
    return grid;
}

// Index of a cell as the finder counts it: At(2, 2) is 2 + 9 * 2 = 20.
int At(int x, int y) { return x + 9 * y; }

// What one found shape must report. The rule that matched and the piece it creates are separate
// because they differ for lines: a row of four passes as Line_X and creates a Line_Y.
struct Expected {
    ItemType pass;
    ItemType created;
    int origin;
    int target;  // -1: no piece
    size_t cells;
};

// One grid and its shapes in the order Find must return them; an empty list means that nothing may
// be found.
struct Case {
    const char* name;
    const char* grid;
    std::vector<Expected> shapes;
};

// Text for failure messages, so a mismatch shows the whole shape and not just the field that
// differs.
std::string Describe(const MatchFinder::Shape& s) {
    std::ostringstream out;
    out << EnumRegistry::Name(s.pass) << " from " << s.origin << " -> " << EnumRegistry::Name(s.created) << " at "
        << s.target << " (" << s.cells.size() << " cells)";
    return out.str();
}

// Several grids fit more than one rule and so pin down which one wins: a crossed row of five stays
// a rainbow, and a 2 x 4 block is a line, not a butterfly. The cell count covers the runs through
// the origin, so the crossed row has 5 + 3 = 8 cells, while the lower row of the block is left
// out.
const Case kCases[] = {
    {"three in a row creates nothing", "R r R", {{ItemType::Normal, ItemType::None, At(1, 0), -1, 3}}},
    {"three in a column creates nothing", "r\nR\nR", {{ItemType::Normal, ItemType::None, At(0, 0), -1, 3}}},
    {"four in a row creates a column line", "r R R R", {{ItemType::Line_X, ItemType::Line_Y, 0, 0, 4}}},
    {"four in a column creates a row line",
     "B\nB\nb\nB",
     {{ItemType::Line_Y, ItemType::Line_X, At(0, 2), At(0, 2), 4}}},
    {"five in a row creates a rainbow", "R R r R R", {{ItemType::Rainbow, ItemType::Rainbow, At(2, 0), At(2, 0), 5}}},
    {"five in a column creates a rainbow", "g\nG\nG\nG\nG", {{ItemType::Rainbow, ItemType::Rainbow, 0, 0, 5}}},
    {"five in a row crossed by a column is still a rainbow",
     ". . R\n. . R\nR R r R R\n. . R",
     {{ItemType::Rainbow, ItemType::Rainbow, At(2, 2), At(2, 2), 8}}},
    {"L with its corner marked, arms right and down, is a bomb",
     "y Y Y\nY\nY",
     {{ItemType::Bomb, ItemType::Bomb, 0, 0, 5}}},
    {"L with its corner marked, arms left and up, is a bomb",
     ". . Y\n. . Y\nY Y y",
     {{ItemType::Bomb, ItemType::Bomb, At(2, 2), At(2, 2), 5}}},
    {"T of three and three is a cross", "P p P\n. P\n. P", {{ItemType::Line_C, ItemType::Line_C, 1, 1, 5}}},
    {"plus is a cross", ". O\nO o O\n. O", {{ItemType::Line_C, ItemType::Line_C, At(1, 1), At(1, 1), 5}}},
    {"2 x 2 square is a butterfly", "r R\nR R", {{ItemType::Butterfly, ItemType::Butterfly, 0, 0, 4}}},
    {"2 x 4 block seen from its top row is a column line",
     "r R R R\nR R R R",
     {{ItemType::Line_X, ItemType::Line_Y, 0, 0, 4}}},
    {"L seen from an arm cell is a plain line of that arm",
     "Y Y y\nY\nY",
     {{ItemType::Normal, ItemType::None, At(2, 0), -1, 3}}},
    {"unburstable marked cell passes the piece to the first burstable cell",
     "r! R R R",
     {{ItemType::Line_X, ItemType::Line_Y, 0, At(1, 0), 4}}},
    {"marked cell holding a piece to come passes the new piece on",
     "R r+ R R",
     {{ItemType::Line_X, ItemType::Line_Y, 1, 0, 4}}},
    {"match of pieces that may not burst creates no piece", "r! R! R! R!", {{ItemType::Line_X, ItemType::Line_Y, 0, -1, 4}}},
    {"overlapping shapes are both found",
     "r R R\n. . R\n. . r",
     {{ItemType::Normal, ItemType::None, 0, -1, 3}, {ItemType::Normal, ItemType::None, At(2, 2), -1, 3}}},
    {"a line with two marked cells is found once", "r R R R r", {{ItemType::Rainbow, ItemType::Rainbow, 0, 0, 5}}},
    {"a falling piece breaks the run", "R R~ R r", {}},
    {"unmarked lines are not examined", "R R R\n. . .\nG G G", {}},
    {"different colours do not match", "r Y R", {}},
};

}  // namespace

TEST(MatchFinder, FindsEachShapeWithItsPieceAndCell) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<MatchFinder::Shape> found = MatchFinder::Find(GridOf(c.grid));
        // Has to stop the test on a wrong count, since the loop below indexes the expected shapes
        // by the found ones. The message describes the first shape only when there is one.
        ASSERT_EQ(found.size(), c.shapes.size()) << (found.empty() ? std::string() : Describe(found[0]));
        for (size_t i = 0; i < found.size(); ++i) {
            const Expected& e = c.shapes[i];
            EXPECT_EQ(found[i].pass, e.pass) << Describe(found[i]);
            EXPECT_EQ(found[i].created, e.created) << Describe(found[i]);
            EXPECT_EQ(found[i].origin, e.origin) << Describe(found[i]);
            EXPECT_EQ(found[i].target, e.target) << Describe(found[i]);
            EXPECT_EQ(found[i].cells.size(), e.cells) << Describe(found[i]);
        }
    }
}

TEST(MatchFinder, MatchListIsRowRunThenOriginThenColumnRun) {
    // Corner at (1, 1): row cells left then right, the corner, column cells up then down.
    const auto found = MatchFinder::Find(GridOf(". B\nB b B\n. B"));
    ASSERT_EQ(found.size(), 1u);
    // The origin is listed once although both runs pass through it. The order matters to the cases
    // above where the new piece moves on: r! R R R lists cells 1, 2, 3, 0, and cell 1 takes it.
    EXPECT_EQ(found[0].cells, (std::vector<int>{At(0, 1), At(2, 1), At(1, 1), At(1, 0), At(1, 2)}));
}

// The mask has one bit for each side with an arm: 1 left, 2 right, 4 below, 8 above. A bomb needs
// exactly one horizontal and one vertical bit, so 2 | 4 = 6 qualifies, while the T with 1 | 2 | 4
// = 7 does not.
TEST(MatchFinder, BombNeedsEachArmOnOneSide) {
    struct MaskCase {
        const char* grid;
        int origin;
        int mask;
        bool bomb;
    };
    const MaskCase cases[] = {
        {"r R R\nR\nR", At(0, 0), 2 | 4, true},             // right, below
        {"R R r\n. . R\n. . R", At(2, 0), 1 | 4, true},     // left, below
        {". . R\n. . R\nR R r", At(2, 2), 1 | 8, true},     // left, above
        {"R\nR\nr R R", At(0, 2), 2 | 8, true},             // right, above
        {"R r R\n. R\n. R", At(1, 0), 1 | 2 | 4, false},    // T
        {". R\nR r R\n. R", At(1, 1), 1 | 2 | 4 | 8, false},  // plus
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.grid);
        const MatchFinder::Grid grid = GridOf(c.grid);
        std::vector<int> lx, ly;
        // The two runs are collected separately because both the mask and the rules judge the row
        // and the column on their own.
        MatchFinder::RunX(grid, c.origin, lx);
        MatchFinder::RunY(grid, c.origin, ly);
        EXPECT_EQ(MatchFinder::SideMask(c.origin, lx, ly), c.mask);
        EXPECT_EQ(MatchFinder::Qualifies(ItemType::Bomb, c.origin, lx, ly), c.bomb);
        // The cross rule accepts every grid here, corners included. The L cases in the table above
        // still come out as bombs, so Find must let the bomb rule win over the cross.
        EXPECT_TRUE(MatchFinder::Qualifies(ItemType::Line_C, c.origin, lx, ly));
    }
}
