#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/match/MoveFinder.h"

namespace {

int At(int x, int y) { return x + 9 * y; }

// A grid from rows of whitespace-separated tokens (missing rows and cells are empty cells). A token is `.` (a cell
// without a piece), `_` (no cell), `*` (a special piece that combines with another `*`) or a colour letter R Y G B P
// O (a plain piece), or a lower-case colour letter (a special piece of that colour that combines with `*` and with
// other specials); `~` after it: the piece is falling or bursting (it counts in no run); `!` after it: the piece
// cannot be swapped (a cage).
struct TextGrid {
    MoveFinder::Grid grid{};
    std::vector<bool> special = std::vector<bool>(81, false);
    MoveFinder::Combines combines = [this](int a, int b) { return special[static_cast<size_t>(a)] && special[static_cast<size_t>(b)]; };

    explicit TextGrid(const std::string& text) {
        for (MoveFinder::Cell& c : grid) c.exists = true;
        std::istringstream rows(text);
        std::string row;
        int y = 0;
        while (std::getline(rows, row)) {
            std::istringstream cells(row);
            std::string token;
            int x = 0;
            bool any = false;
            while (cells >> token) {
                any = true;
                MoveFinder::Cell& c = grid[static_cast<size_t>(At(x, y))];
                static const std::string letters = "RYGBPO";
                if (token[0] == '_') c.exists = false;
                if (token[0] == '*') {
                    c.swap = true;
                    special[static_cast<size_t>(At(x, y))] = true;
                }
                const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
                if (const size_t colour = letters.find(upper); colour != std::string::npos) {
                    c.color = static_cast<ColorType>(colour + 1);
                    c.swap = c.match = c.run = true;
                    if (upper != token[0]) special[static_cast<size_t>(At(x, y))] = true;
                }
                for (char m : token.substr(1)) {
                    if (m == '~') c.run = false;
                    if (m == '!') c.swap = false;
                }
                ++x;
            }
            if (any) ++y;
        }
    }
};

// Six colours laid out so that no swap makes a line: every colour is at least two cells from its next copy in a
// row, and in a column its copies stand two apart with foreign colours beside the cell between them.
std::string NoMoveBoard() {
    static const std::string letters = "RYGBPO";
    std::string out;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) out += std::string(1, letters[static_cast<size_t>((x + 3 * y) % 6)]) + " ";
        out += "\n";
    }
    return out;
}

std::vector<int> Cells(std::initializer_list<std::pair<int, int>> xy) {
    std::vector<int> out;
    for (auto [x, y] : xy) out.push_back(At(x, y));
    return out;
}

}  // namespace

TEST(MoveFinder, NoMoveIsFoundOnlyWhereNoSwapMakesALineOrACombination) {
    struct Case {
        const char* name;
        std::string grid;
        bool noMove;
    };
    const Case cases[] = {
        {"an empty board", "", true},
        {"the six-colour pattern", NoMoveBoard(), true},
        {"R R _ R: the third piece slides into the gap", "R R G R", false},
        {"a column R R G R", "R\nR\nG\nR", false},
        {"two pieces of a colour never make a line", "R R G", true},
        {"the piece that would move is caged", "R R G R!", true},
        {"the piece it would swap with is caged", "R R G! R", true},
        {"a falling piece counts in no run", "R~ R G R", true},
        {"the gap cell of the line holds no piece", "R R . R", true},
        {"two combining specials side by side", "* *", false},
        {"two specials apart", "* R *", true},
        {"a special beside a caged special", "* *!", true},
        {"a piece never lines up with the run it leaves", "R\nR\nR\nG", true},
    };
    for (const Case& c : cases) {
        TextGrid g(c.grid);
        EXPECT_EQ(MoveFinder::HasNoMove(g.grid, g.combines), c.noMove) << c.name;
    }
}

TEST(MoveFinder, ThePieceThatMovesAwayIsNeverCountedInItsOwnLine) {
    // R R R in a column; moving the lowest red down leaves two reds above its new cell.
    TextGrid g("G R\nG R\nB R\nG Y");
    EXPECT_FALSE(MoveFinder::IsPossibleMatch(g.grid, At(1, 3), ColorType::RED, SQR_DIR::TOP));
    // Arriving from the side instead, the same two reds above do count.
    EXPECT_TRUE(MoveFinder::IsPossibleMatch(g.grid, At(1, 3), ColorType::RED, SQR_DIR::LEFT));
    // A target cell that cannot be swapped never makes a line.
    TextGrid caged("G R\nG R\nB Y!");
    EXPECT_FALSE(MoveFinder::IsPossibleMatch(caged.grid, At(1, 2), ColorType::RED, SQR_DIR::LEFT));
}

TEST(MoveFinder, SwitchTargetsComeInSideOrderAndCombinationsOnlyWithoutALine) {
    std::vector<int> out;
    // The red at (2,2) makes a line moving up (row y=1), down (row y=3) and right (column x=3), not left.
    TextGrid lines(
        ". . . . .\n"
        "R R G . .\n"
        ". Y R Y .\n"
        ". . G R R\n"
        ". . . R .");
    MoveFinder::GetCanSwitching(lines.grid, At(2, 2), lines.combines, out);
    EXPECT_EQ(out, Cells({{2, 1}, {2, 3}, {3, 2}}));

    // A colourless special is offered its combinations, in side order; a cell without a piece is no partner.
    TextGrid specials(". * .\n* * *\n. . .");
    MoveFinder::GetCanSwitching(specials.grid, At(1, 1), specials.combines, out);
    EXPECT_EQ(out, Cells({{1, 0}, {0, 1}, {2, 1}}));

    // A red special that can make a line is offered only the line; without the line, its combination.
    TextGrid both(". * .\nY r .\nR . .\nR . .");
    MoveFinder::GetCanSwitching(both.grid, At(1, 1), both.combines, out);
    EXPECT_EQ(out, Cells({{0, 1}}));
    TextGrid comboOnly(". * .\nY r .\nR . .");
    MoveFinder::GetCanSwitching(comboOnly.grid, At(1, 1), comboOnly.combines, out);
    EXPECT_EQ(out, Cells({{1, 0}}));

    // Plain pieces around a colourless special give it nothing.
    TextGrid mixed(". R .\nR * R\n. . .");
    MoveFinder::GetCanSwitching(mixed.grid, At(1, 1), mixed.combines, out);
    EXPECT_TRUE(out.empty());
}

TEST(MoveFinder, TheHintSearchOrder) {
    struct Case {
        const char* name;
        const char* grid;
        std::vector<int> hint;
    };
    const Case cases[] = {
        {"a move up beats a move to the left",
         ". . . . . . . .\n"
         ". . . . . . . .\n"
         ". . . . . . . .\n"
         ". . . . . . . .\n"
         ". . . . B R R .\n"
         ". . . Y R . . .\n"
         ". . . R . . . .\n"
         ". . . R . . . .",
         Cells({{5, 4}, {6, 4}, {4, 5}})},
        {"a move up that completes a row and a column shows both runs and the piece",
         ". . . . .\n"
         ". . . . .\n"
         ". . . . R\n"
         ". . . . R\n"
         ". . R R B\n"
         ". . . . R",
         Cells({{3, 4}, {2, 4}, {4, 3}, {4, 2}, {4, 5}})},
        {"a move to the left beats a move down",
         ". . . . . . . .\n"
         ". . . . . . . .\n"
         ". . . . . . . .\n"
         ". . . R . . . .\n"
         ". . . R . . . .\n"
         ". . . Y R . . .\n"
         ". . . . G R R .",
         Cells({{3, 4}, {3, 3}, {4, 5}})},
        {"the last cell with a move is found first",
         "R R Y R\n"
         ". . . .\n"
         ". . . .\n"
         "G G B G",
         Cells({{1, 3}, {0, 3}, {3, 3}})},
        {"a line move beats a combination elsewhere", "R R Y R\n. . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . . . . . . * *",
         Cells({{1, 0}, {0, 0}, {3, 0}})},
        {"only a combination: the two specials", ". . .\n. . .\n. * *", Cells({{2, 2}, {1, 2}})},
        {"nothing to show", "R R G", {}},
    };
    std::vector<int> hint, x, y;
    for (const Case& c : cases) {
        TextGrid g(c.grid);
        MoveFinder::GetHintBoard(g.grid, g.combines, hint, x, y);
        EXPECT_EQ(hint, c.hint) << c.name;
    }
}
