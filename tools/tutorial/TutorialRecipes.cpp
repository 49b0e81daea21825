/*
 * Scripts the demonstrations as small staged matches. A recipe lays out a board from rows of
 * letters and then gives its pieces orders, whose section numbers set the sequence: usually a swap
 * in 0, the match in 1, removal or a new piece in 2, and the effect after that. Author turns these
 * steps into calls on the tool and remembers the phase being filled. Build looks a stage up in the
 * table of All, empties the tool and runs the recipe on it.
 */
#include "tools/tutorial/TutorialRecipes.h"

#include <string>

#include "tools/tutorial/TutorialEditorManager.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialPase.h"
#include "ui/tutorial/orders/TutorialAlpha.h"
#include "ui/tutorial/orders/TutorialBounceAll.h"
#include "ui/tutorial/orders/TutorialMatching.h"
#include "ui/tutorial/orders/TutorialScale.h"
#include "ui/tutorial/orders/TutorialSwap.h"
#include "ui/tutorial/orders/TutorialTargetParticles.h"

namespace {

// Must equal the cell size in the tool, which spaces the items; here it is used to centre the
// board.
constexpr float Cell = 0.72f;
// The middle of the panels' board area, in world units above the panel's centre line.
constexpr float BoardCentreY = 0.85f;

// Effect list entries (1-based) the recipes use.
constexpr int FxBurst = 1, FxLineX = 2, FxBigCross = 6, FxBomb = 8;

// Positions in the player's Items list, passed on as itemIndex, so the values must follow that
// list's order.
enum Piece { Normal = 0, LineX = 1, LineY = 2, Bomb = 3, Rainbow = 4 };
// Positions in the player's Panels list. The tool places number 0 under a separate root, so Floor
// has to stay 0.
enum Layer { Floor = 0, IceCage = 1, Bread = 2 };

// A designer's shorthand over the tool: one phase of a w × h board, its pieces by a colour grid.
struct Author {
    TutorialEditorManager& tool;
    // The phase that Add and AddLayer fill; a new call of Phase replaces it.
    TutorialPase* pase = nullptr;
    int w = 0, h = 0;

    // Takes the column first although the grid is stored by rows. The result is null where the
    // board has no piece, and the grid keeps the starting layout: a swap order does not change it.
    TutorialItem* At(std::vector<std::vector<TutorialItem*>>& grid, int c, int r) { return grid[static_cast<size_t>(r)][static_cast<size_t>(c)]; }

    // Starts a phase; `rows` gives each cell's piece colour by letter (R Y G B P O), '.' for no piece, '#' for no cell.
    std::vector<std::vector<TutorialItem*>> Phase(const std::vector<std::string>& rows, int caption) {
        // Needs at least one row, and all rows as long as the first, which sets the width.
        h = static_cast<int>(rows.size());
        w = static_cast<int>(rows.front().size());
        std::vector<Point> cells;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] != '#') cells.push_back({c, r});
        // Puts the origin at cell (0, 0) so that the board is centred. For 5 × 3 cells that is x =
        // -1.44 and y = 0.85 + 0.72 = 1.57, which brings cell (2, 1) to (0, 0.85).
        pase = tool.AddPase(cells, -Cell * (w - 1) / 2.f, BoardCentreY + Cell * (h - 1) / 2.f, caption);
        std::vector<std::vector<TutorialItem*>> grid(static_cast<size_t>(h), std::vector<TutorialItem*>(static_cast<size_t>(w)));
        for (const Point& p : cells) tool.AddItem(pase, TutorialItemType::Panel, Floor, p.x, p.y, ColorType::None);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                // Both '.' and '#' give None and so no piece; they differ in that '.' has got a
                // floor above.
                const ColorType colour = Colour(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
                if (colour != ColorType::None) grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = Add(Normal, c, r, colour);
            }
        return grid;
    }
    static ColorType Colour(char ch) {
        switch (ch) {
            case 'R': return ColorType::RED;
            case 'Y': return ColorType::YELLOW;
            case 'G': return ColorType::GREEN;
            case 'B': return ColorType::BLUE;
            case 'P': return ColorType::PURPLE;
            case 'O': return ColorType::ORANGE;
            default: return ColorType::None;
        }
    }
    TutorialItem* Add(int piece, float c, float r, ColorType colour) {
        return tool.AddItem(pase, TutorialItemType::Item, piece, c, r, colour);
    }
    TutorialItem* AddLayer(int layer, float c, float r) {
        return tool.AddItem(pase, TutorialItemType::Panel, layer, c, r, ColorType::None);
    }
    // The default effect 0 names no entry, as the effect numbers start at 1.
    TutorialOrder* Order(TutorialItem* item, const char* kind, int section, float time, int effect = 0) {
        TutorialOrder* o = tool.AddOrder(item, kind, section, time);
        if (o) o->ParticleIndex = effect;
        return o;
    }
    // Piece a is the one that carries the order. The cast also covers a missing order: null stays
    // null and the target is skipped.
    void Swap(TutorialItem* a, TutorialItem* b, int section, float time) {
        if (auto* s = dynamic_cast<TutorialSwap*>(Order(a, "TutorialSwap", section, time))) s->target = b;
    }
    void Match(TutorialItem* centre, std::vector<TutorialItem*> others, int section, float time) {
        if (auto* m = dynamic_cast<TutorialMatching*>(Order(centre, "TutorialMatching", section, time, FxBurst)))
            m->targets = std::move(others);
    }
    void Pulse(TutorialItem* item, int section, float time) {
        if (auto* s = dynamic_cast<TutorialScale*>(Order(item, "TutorialScale", section, time))) {
            s->info.isPingPong = true;
            s->info.StartScale = 1.39f;
            s->info.EndScale = 1.7f;
        }
    }
    // A new special piece appears where a match was made.
    TutorialItem* Appear(int piece, int c, int r, ColorType colour, int section) {
        // The new piece is laid on a cell that the matched piece still occupies, so callers delete
        // that piece in the same section.
        TutorialItem* made = Add(piece, c, r, colour);
        Order(made, "TutorialProduce", section, 0.5f);
        Pulse(made, section, 0.5f);
        return made;
    }
};

void LinePiece(TutorialEditorManager& tool) {
    Author a{tool};
    auto g = a.Phase({"YBRGY", "RRGRB", "GYBYG"}, 1530);
    // The red piece from (2, 0) moves down into "RRGRB", which makes four reds in columns 0 to 3.
    TutorialItem* mover = a.At(g, 2, 0);
    a.Swap(mover, a.At(g, 2, 1), 0, 0.5f);
    a.Match(mover, {a.At(g, 0, 1), a.At(g, 1, 1), a.At(g, 3, 1)}, 1, 0.35f);
    a.Order(mover, "TutorialDelete", 2, 0.2f);
    TutorialItem* line = a.Appear(LineX, 2, 1, ColorType::RED, 2);
    a.Order(line, "TutorialEmphasis", 3, 1.0f, FxLineX);
    // The blue piece in the last column is all that remains of the row for the line effect to
    // clear.
    a.Order(a.At(g, 4, 1), "TutorialDelete", 3, 1.0f, FxBurst);
    a.Order(line, "TutorialDelete", 4, 0.8f);
}

void BombPiece(TutorialEditorManager& tool) {
    Author a{tool};
    auto g = a.Phase({"GBPYG", "YGPBR", "PPYPG", "BRGYB"}, 1531);
    // Moving the purple piece from (3, 2) to (2, 2) joins two purples on its left with two above
    // it, five in all.
    TutorialItem* mover = a.At(g, 3, 2);
    a.Swap(mover, a.At(g, 2, 2), 0, 0.5f);
    a.Match(mover, {a.At(g, 0, 2), a.At(g, 1, 2), a.At(g, 2, 0), a.At(g, 2, 1)}, 1, 0.35f);
    a.Order(mover, "TutorialDelete", 2, 0.2f);
    TutorialItem* bomb = a.Appear(Bomb, 2, 2, ColorType::PURPLE, 2);
    a.Order(bomb, "TutorialEmphasis", 3, 1.0f, FxBomb);
    // These cells and the next order cover what the match left of the 3 × 3 block around the bomb
    // at (2, 2).
    for (const auto& [c, r] : {std::pair{1, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}}) a.Order(a.At(g, c, r), "TutorialDelete", 3, 1.0f, FxBurst);
    // The yellow piece that began at (2, 2) stands at (3, 2) after the swap, so it belongs to the
    // block too.
    a.Order(a.At(g, 2, 2), "TutorialDelete", 3, 1.0f);
    a.Order(bomb, "TutorialDelete", 4, 0.8f);
}

void RainbowPiece(TutorialEditorManager& tool) {
    Author a{tool};
    auto g = a.Phase({"GYRPG", "RPBYR", "BBYBB", "YGRGP"}, 1532);
    // The blue piece drops from (2, 1) into the gap of "BBYBB" and completes five in a row.
    TutorialItem* mover = a.At(g, 2, 1);
    a.Swap(mover, a.At(g, 2, 2), 0, 0.5f);
    a.Match(mover, {a.At(g, 0, 2), a.At(g, 1, 2), a.At(g, 3, 2), a.At(g, 4, 2)}, 1, 0.35f);
    a.Order(mover, "TutorialDelete", 2, 0.2f);
    TutorialItem* rainbow = a.Appear(Rainbow, 2, 2, ColorType::None, 2);
    a.Order(rainbow, "TutorialEmphasis", 3, 0.8f);

    // A second phase with the same caption. From here on Add puts pieces into this phase, so the
    // orders must use h and no longer g.
    auto h = a.Phase({"GYRPG", "RPYBY", "PBGRB", "YGRGP"}, 1532);
    TutorialItem* bow = a.Add(Rainbow, 2, 1, ColorType::None);
    a.Swap(bow, a.At(h, 2, 2), 0, 0.5f);
    // All five green pieces of the grid, among them the one at (2, 2) that the rainbow piece is
    // swapped with.
    std::vector<TutorialItem*> greens = {a.At(h, 0, 0), a.At(h, 4, 0), a.At(h, 2, 2), a.At(h, 1, 3), a.At(h, 3, 3)};
    if (auto* t = dynamic_cast<TutorialTargetParticles*>(a.Order(bow, "TutorialTargetParticles", 1, 0.8f))) {
        t->info.Type = TargetParticle::Lightning;
        // Copied and not moved, because the loop below still needs the list.
        t->targets = greens;
    }
    for (TutorialItem* green : greens) a.Order(green, "TutorialDelete", 2, 0.5f, FxBurst);
    a.Order(bow, "TutorialDelete", 2, 0.5f, FxBurst);
    a.Order(bow, "TutorialEmphasis", 3, 0.6f);
}

void TwoLines(TutorialEditorManager& tool) {
    Author a{tool};
    // The two dots leave (1, 1) and (2, 1) free for the line pieces, which the letters cannot
    // express.
    auto g = a.Phase({"YBGPY", "G..RB", "PYBGY"}, 1533);
    TutorialItem* row = a.Add(LineX, 1, 1, ColorType::RED);
    TutorialItem* column = a.Add(LineY, 2, 1, ColorType::BLUE);
    a.Swap(row, column, 0, 0.5f);
    a.Order(row, "TutorialEmphasis", 1, 2.4f, FxBigCross);
    a.Order(column, "TutorialDelete", 1, 0.3f);
    a.Order(row, "TutorialDelete", 2, 0.6f);
    (void)g;
}

void IceCages(TutorialEditorManager& tool) {
    Author a{tool};
    auto g = a.Phase({"YBRGY", "PRGRB", "GYBYG"}, 1534);
    // Covers the red piece at (3, 1), which is part of the match in row 1.
    TutorialItem* cage = a.AddLayer(IceCage, 3, 1);
    TutorialItem* mover = a.At(g, 2, 0);
    a.Swap(mover, a.At(g, 2, 1), 0, 0.5f);
    a.Match(mover, {a.At(g, 1, 1), a.At(g, 3, 1)}, 1, 0.35f);
    // Fades out in the same section and over the same time as the match, so cage and match end
    // together.
    if (auto* fade = dynamic_cast<TutorialAlpha*>(a.Order(cage, "TutorialAlpha", 1, 0.35f, FxBurst))) {
        fade->info.StartAlpha = 100;
        fade->info.EndAlpha = 0;
    }
    a.Order(mover, "TutorialDelete", 2, 0.6f);
}

void BreadBlocks(TutorialEditorManager& tool) {
    Author a{tool};
    auto g = a.Phase({"GBYRP", "YYB.G", "RP.GB"}, 1535);
    // Both breads fill dots of the grid and touch (2, 1), where the match is completed: one on its
    // right, one below.
    TutorialItem* bread1 = a.AddLayer(Bread, 3, 1);
    TutorialItem* bread2 = a.AddLayer(Bread, 2, 2);
    TutorialItem* mover = a.At(g, 2, 0);
    a.Swap(mover, a.At(g, 2, 1), 0, 0.5f);
    a.Match(mover, {a.At(g, 0, 1), a.At(g, 1, 1)}, 1, 0.35f);
    for (TutorialItem* bread : {bread1, bread2}) {
        if (auto* b = dynamic_cast<TutorialBounceAll*>(a.Order(bread, "TutorialBounceAll", 1, 0.4f))) b->info.LoopCount = 1;
        a.Order(bread, "TutorialAlpha", 2, 0.5f, FxBurst);
    }
    a.Order(mover, "TutorialDelete", 2, 0.5f);
    a.Order(mover, "TutorialEmphasis", 3, 0.5f);
}

}  // namespace

namespace TutorialRecipes {

// Entries hold stage, board width, board height and recipe. The size must agree with the letter
// rows in the recipe, as neither is derived from the other. The order is the one N and P step
// through, and the first entry is the editor's fallback.
const std::vector<Recipe>& All() {
    static const std::vector<Recipe> recipes = {
        {4, 5, 3, LinePiece}, {6, 5, 4, BombPiece}, {8, 5, 4, RainbowPiece},
        {10, 5, 3, TwoLines}, {11, 5, 3, IceCages}, {12, 5, 3, BreadBlocks},
    };
    return recipes;
}

// Empties the tool only once a recipe is found, so an unknown stage leaves the current
// demonstration in place.
bool Build(TutorialEditorManager& tool, int stage) {
    for (const Recipe& r : All()) {
        if (r.stage != stage) continue;
        tool.Clear();
        tool.Stage = r.stage;
        tool.PanelX = r.panelX;
        tool.PanelY = r.panelY;
        r.build(tool);
        return true;
    }
    return false;
}

}  // namespace TutorialRecipes
