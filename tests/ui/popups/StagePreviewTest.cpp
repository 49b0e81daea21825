/*
 * Draws hand-built stages through a StagePreview and checks the result by sprite name and
 * position. The fixture gives the preview short sprite lists of its own, so an expected name such
 * as "bread2" points to one drawing rule. Each test builds a Stage, passes it to Init as an
 * object, as JSON text or by stage index, then reads the 9 by 9 grid back through the fixture's
 * accessors. Several tests call Init repeatedly on one preview, so they also check that a new
 * drawing replaces the old one.
 */
#include <set>
#include <string>

#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"
#include "core/data/Stage.h"
#include "core/json/JsonWriter.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "support/StageFixture.h"
#include "ui/preview/StagePreview.h"
#include "ui/preview/StagePreviewItem.h"

namespace {
PanelData Layer(PanelType type, int defence = 0, std::string addData = "") {
    PanelData d;
    d.paneltype = type;
    d.defence = defence;
    d.addData = std::move(addData);
    return d;
}
// Serialises the two directions to JSON text, the form in which a belt layer carries them in
// addData.
std::string Belt(ConveyerBeltDir in, ConveyerBeltDir out) {
    ConveyerBeltInfo info;
    info.Dir_In = in;
    info.Dir_Out = out;
    return JsonWriter::Write(info, JsonWriter::Style::Compact);
}

// A preview with sprite lists of its own, so each drawing rule shows by name.
class StagePreviewTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        platform::GameObject* root = MakeObject("Root");
        preview = root->AddComponent<StagePreview>();
        // Root is the preview's own object here, so RootAt reads the offset that centring applies.
        preview->Root = root;
        // A colour picks its sprite by position in the list: YELLOW shows the second Normal entry,
        // "n2".
        preview->m_ItemSprits = {{ItemType::Normal, {"n1", "n2", "n3", "n4", "n5"}}, {ItemType::Bomb, {"b1"}}};
        // The last number is the index in a cell's Panels where that kind is drawn: the tests read
        // bread at 3 and belts at 1. The floor is read from DefaultPanel instead.
        preview->m_PanelSprits = {{PanelType::Default_Full, {"floorA", "floorB"}, 0},
                                  {PanelType::Bread_Block, {"bread1", "bread2", "bread3"}, 3},
                                  {PanelType::ConveyerBelt, {"beltStraight", "beltTurn"}, 1}};
    }
    // A stage with no piece anywhere and a floor on the cells for which `floor(x, y)` holds.
    template <class F>
    static Stage Floors(F floor) {
        Stage s;
        for (int c = 0; c < MatchDefine::CellCount; ++c) {
            // Every piece is set to None, so a test sees only the pieces it places itself.
            s.items[static_cast<size_t>(c)] = ItemType::None;
            // Cells are stored row by row, nine to a row: c = 21 is column 3, row 2.
            if (floor(c % 9, c / 9)) s.panels[static_cast<size_t>(c)].listinfo = {Layer(PanelType::Default_Full)};
        }
        return s;
    }
    // The grid is indexed row first, so y comes before x.
    StagePreviewItem* CellAt(int x, int y) const { return preview->m_ItemsList[static_cast<size_t>(y)][static_cast<size_t>(x)]; }
    std::string PieceAt(int x, int y) const { return StagePreviewItem::NameOf(CellAt(x, y)->Item); }
    std::string FloorAt(int x, int y) const { return StagePreviewItem::NameOf(CellAt(x, y)->DefaultPanel); }
    std::string LayerAt(int x, int y, int index) const {
        return StagePreviewItem::NameOf(CellAt(x, y)->Panels[static_cast<size_t>(index)]);
    }
    platform::Vector3 RootAt() const { return preview->Root->transform()->localPosition(); }
    StagePreview* preview = nullptr;
};
}  // namespace

TEST_F(StagePreviewTest, TheGridIsCentredOnTheCellsWithAFloor) {
    struct Case {
        const char* what;
        int left, right, top, bottom;  // the floor's columns and rows, inclusive; left > right: no floor
        float x, y;
    };
    // Columns 0 to 6 have their middle at column 3, one short of the board's middle column 4, so
    // the root moves one cell, 72, to the right. Rows 0 to 6 are likewise one row short, and since
    // y falls as rows go down, the root moves by -72.
    const Case cases[] = {
        {"columns 2 to 6", 2, 6, 0, 8, 0, 0},
        {"columns 0 to 6", 0, 6, 0, 8, 72, 0},
        {"rows 0 to 6", 0, 8, 0, 6, 0, -72},
        {"an empty board", 1, 0, 0, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same preview is drawn for each case, so the offset must be set afresh: the third
        // case expects x back at 0 after the second left it at 72.
        preview->Init(Floors([&](int x, int y) { return x >= c.left && x <= c.right && y >= c.top && y <= c.bottom; }));
        EXPECT_FLOAT_EQ(RootAt().x, c.x);
        EXPECT_FLOAT_EQ(RootAt().y, c.y);
    }
    // Still 81 after four drawings: Init must not add a second set of cells.
    EXPECT_EQ(preview->m_Items.size(), 81u);
    EXPECT_FLOAT_EQ(CellAt(3, 2)->transform()->localPosition().x, 3 * StagePreview::CellPitch);
    EXPECT_FLOAT_EQ(CellAt(3, 2)->transform()->localPosition().y, -2 * StagePreview::CellPitch);
}

TEST_F(StagePreviewTest, CellsShowTheirFloorLayersAndPiece) {
    Stage s = Floors([](int, int) { return true; });
    auto at = [](int x, int y) { return static_cast<size_t>(x + 9 * y); };
    s.items[at(0, 0)] = ItemType::Normal;
    s.colors[at(0, 0)] = ColorType::YELLOW;
    s.items[at(1, 0)] = ItemType::Normal;
    s.colors[at(1, 0)] = static_cast<ColorType>(6);  // a sixth colour with five sprites: entry 0
    s.items[at(2, 0)] = ItemType::Line_X;             // a kind without sprites shows none
    // Added on top of the floor layer. Defence counts from 1, so 2 shows the second bread sprite;
    // 7 in the next cell is beyond the three sprites and shows the first.
    s.panels[at(3, 0)].listinfo.push_back(Layer(PanelType::Bread_Block, 2));
    s.panels[at(4, 0)].listinfo.push_back(Layer(PanelType::Bread_Block, 7));
    s.panels[at(5, 0)].listinfo = {Layer(PanelType::Default_Full), Layer(PanelType::Bread_Block, 1),
                                   Layer(PanelType::Default_Empty)};
    // Bomb has a sprite in the fixture's list, so an empty piece here can only come from the empty
    // marking.
    s.items[at(5, 0)] = ItemType::Bomb;
    // Opposite sides make a straight belt, the first sprite; Left to Top in the next cell makes a
    // turn, the second.
    s.panels[at(6, 0)].listinfo.push_back(Layer(PanelType::ConveyerBelt, 0, Belt(ConveyerBeltDir::Left, ConveyerBeltDir::Right)));
    s.panels[at(7, 0)].listinfo.push_back(Layer(PanelType::ConveyerBelt, 0, Belt(ConveyerBeltDir::Left, ConveyerBeltDir::Top)));
    preview->Init(s);
    EXPECT_EQ(PieceAt(0, 0), "n2");
    EXPECT_EQ(PieceAt(1, 0), "n1");
    EXPECT_EQ(PieceAt(2, 0), "");
    EXPECT_EQ(FloorAt(0, 0), "floorA");
    EXPECT_EQ(FloorAt(1, 0), "floorB");  // a checkerboard by cell index
    EXPECT_EQ(LayerAt(3, 0, 3), "bread2");
    EXPECT_EQ(LayerAt(4, 0, 3), "bread1");
    EXPECT_EQ(FloorAt(5, 0), "") << "an empty marking after a blocker empties the cell";
    EXPECT_EQ(LayerAt(5, 0, 3), "");
    EXPECT_EQ(PieceAt(5, 0), "");
    EXPECT_EQ(LayerAt(6, 0, 1), "beltStraight");
    EXPECT_EQ(LayerAt(7, 0, 1), "beltTurn");
    EXPECT_FLOAT_EQ(CellAt(6, 0)->Panels[1]->transform()->localEulerZ(), 0);

    // Drawing again clears what the previous stage left.
    preview->Init(Floors([](int, int) { return false; }));
    EXPECT_EQ(LayerAt(3, 0, 3), "");
    EXPECT_EQ(PieceAt(0, 0), "");
}

// A record listing fewer than 81 cells does not load, so it draws like a missing one: an empty grid.
TEST_F(StagePreviewTest, AShortRecordIsAMissingRecord) {
    Stage s = Floors([](int, int) { return true; });
    preview->Init(s);
    // The full floor must be on show first, or the empty grid expected below would prove nothing.
    ASSERT_EQ(FloorAt(4, 4), "floorA");
    std::string text = JsonWriter::Write(s, JsonWriter::Style::Compact);
    const size_t items = text.find("\"items\"");
    ASSERT_NE(items, std::string::npos);
    // Cuts from just after the opening bracket through the first comma, leaving 80 items. The
    // panels still list every floor, so an empty grid shows that the whole record was refused.
    const size_t first = text.find('[', items) + 1;
    text.erase(first, text.find(',', first) + 1 - first);
    preview->Init(std::string_view(text));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(FloorAt(x, y), "") << x << "," << y;
}

// With the board's own templates the preview of a packaged stage shows the board's sprites.
TEST_F(StagePreviewTest, ThePackagedStageShowsTheBoardsSprites) {
    // Replaces the fixture's short lists, which is why the names below start with "Panel_Default_"
    // and "Item_".
    preview->FillFromTemplates();
    preview->StageIndex = 1;
    preview->Init();
    // Loaded separately to make sure the record exists; otherwise low counts could just mean a
    // missing stage.
    const std::optional<Stage> stage = DataManager::LoadStage(1);
    ASSERT_TRUE(stage);
    int floors = 0, pieces = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test.
            floors += FloorAt(x, y).rfind("Panel_Default_", 0) == 0 ? 1 : 0;
            pieces += PieceAt(x, y).rfind("Item_", 0) == 0 ? 1 : 0;
        }
    EXPECT_GT(floors, 40);
    EXPECT_GT(pieces, 0);
}

// Pieces whose colour the stage draws show the stage's own colours the way its board starts: mixed in every row and
// column, never three alike in a line, and only colours the stage lets appear.
TEST_F(StagePreviewTest, DrawnColoursLookLikeTheStartingBoard) {
    for (int colours : {3, 4, 5}) {
        SCOPED_TRACE(std::to_string(colours) + " colours");
        Stage s = Floors([](int, int) { return true; });
        s.items.fill(ItemType::Normal);
        s.colors.fill(ColorType::Rnd);
        s.appearColor = {};
        // Lets the first `colours` colours appear; with 3 the preview may show n1 to n3 only.
        for (int k = 0; k < colours; ++k) s.appearColor[static_cast<size_t>(k)] = true;
        preview->Init(s);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const std::string p = PieceAt(x, y);
                // Stops before p[1] is read from an empty name.
                ASSERT_FALSE(p.empty());
                // The digit in the sprite name is the colour's number: "n4" gives 4, which fails
                // when only 3 colours may appear.
                EXPECT_LE(p[1] - '0', colours) << x << "," << y << " shows " << p;
                // Looking only left and up is enough, because any run of three is caught at its
                // last cell.
                const bool rowLine = x >= 2 && PieceAt(x - 1, y) == p && PieceAt(x - 2, y) == p;
                const bool columnLine = y >= 2 && PieceAt(x, y - 1) == p && PieceAt(x, y - 2) == p;
                EXPECT_FALSE(rowLine || columnLine) << "a line ends at " << x << "," << y;
            }
        for (int line = 0; line < 9; ++line) {
            std::set<std::string> row, column;
            for (int k = 0; k < 9; ++k) {
                row.insert(PieceAt(k, line));
                column.insert(PieceAt(line, k));
            }
            // The no-line rule alone would allow a row of two alternating colours, so variety is
            // checked separately. With 3 colours, every row and column must show all of them.
            EXPECT_GE(row.size(), 3u) << "row " << line;
            EXPECT_GE(column.size(), 3u) << "column " << line;
        }
    }
}
