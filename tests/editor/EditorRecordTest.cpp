/*
 * Drives the stage editor through the same operations its pointer, wheel and palette events use,
 * then compares the edited record, the saved files and the cells' visible state. A test opens a
 * stage, selects a palette entry and paints a stroke of cells; the cells write into the
 * controller's CSD record, which SaveStage turns into a file and LoadStage replaces. Cell numbers
 * run row by row, nine to a row, from 0 to 80. The tests share static state such as the palette
 * registry and the assets root, so the fixture restores it after each one. Separate tests cover
 * the row of play results on the stage screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "support/FrameDriver.h"
#include "core/data/DataManager.h"
#include "core/data/MatchDefine.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteBook.h"
#include "core/enums/EnumRegistry.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/widgets/UISprite.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UILabel.h"
#include "tools/editor/CompManager.h"
#include "tools/editor/DropComp.h"
#include "tools/editor/DropEBoard.h"
#include "tools/editor/EBoard.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/EditorScene.h"
#include "tools/editor/EtcComp.h"
#include "tools/editor/ItemComp.h"
#include "tools/editor/PanelComp.h"
#include "tools/editor/EditorStatusRow.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/UIEditorPlayingStatusButton.h"
#include "platform/object/GameObject.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that comparisons see each byte, line ends and byte order mark included.
// A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The editor scene over a scratch assets folder holding the packaged stages; everything is driven through the
// cells' and the controller's operations, nothing is drawn.
class EditorRecords : public FrameDriver {
protected:
    // The process number and test name keep parallel runs out of each other's folders. The
    // packaged root must be remembered before SetRoot replaces it, because it is the source of the
    // copies and TearDown puts it back.
    void SetUp() override {
        FrameDriver::SetUp();
        packaged = platform::TextAssets::Root();
        scratch = fs::temp_directory_path() / ("tl_editor_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run with the same process number may have left, as old
        // editor files would be found before the packaged ones.
        fs::remove_all(scratch);
        // The copy below creates only the last folder of its target path, so Data has to exist
        // first.
        fs::create_directories(scratch / "Data");
        fs::copy(fs::path(packaged) / "Data/Stage", scratch / "Data/Stage", fs::copy_options::recursive);
        fs::copy(fs::path(packaged) / "UI", scratch / "UI", fs::copy_options::recursive);
        fs::copy(fs::path(packaged) / "Render", scratch / "Render", fs::copy_options::recursive);
        platform::TextAssets::SetRoot(scratch.string());
        platform::Log::SetQuiet(true);
    }
    // The scene goes down while the scratch folder is still the root; only then are the statics
    // restored and the folder deleted. Left as they were, the templates, the lookup flag and the
    // root would carry over into the next test.
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Templates::Clear();
        DataManager::EditorFilesFirst = false;
        platform::TextAssets::SetRoot(packaged);
        platform::Log::SetQuiet(false);
        fs::remove_all(scratch);
    }
    // Has to come before Cell, Select, Kinds and Belt, which all work on the editor stored here.
    // Two frames pass before the editor is handed to the test.
    EditorManager& Open(int stage) {
        editor = EditorScene::Build(scene(), stage);
        EXPECT_NE(editor, nullptr);
        Step(2);
        return *editor;
    }
    EBoard& Cell(int index) { return *editor->GetEBoard(index); }
    // A missing entry is reported as a fatal failure here, but this ends only the helper, and the
    // calling test goes on with the earlier selection.
    void Select(Comp* c) {
        ASSERT_NE(c, nullptr);
        editor->SetSelectComp(c);
    }
    static PanelComp* Layer(PanelType t, int d) { return CompManager::GetPanelComp(t, d); }
    // Plays one stroke: the button goes down on the first cell, the pointer enters the others in
    // list order and the button comes up on the last. Button 0 is the left one, 1 the right one.
    // The list must hold at least one cell, because the last is read without a check.
    void Paint(std::initializer_list<int> cells, int button = 0) {
        bool first = true;
        for (int i : cells) {
            if (first) Cell(i).EventPointerDown(button);
            else Cell(i).EventPointerEnter();
            first = false;
        }
        Cell(*(cells.end() - 1)).EventPointerUp();
    }
    // Returns the layer kinds in the order they are stored, so comparisons with it also check the
    // order of the slots.
    std::vector<PanelType> Kinds(int index) const {
        std::vector<PanelType> out;
        for (const PanelData& d : editor->CSD->panels[static_cast<size_t>(index)].listinfo) out.push_back(d.paneltype);
        return out;
    }
    // Reads the belt from the record rather than from the cell, which shows that a stroke or a
    // wheel turn reached the data to be saved. A cell without a belt fails the test and gives
    // default values.
    ConveyerBeltInfo Belt(int index) {
        for (const PanelData& d : editor->CSD->panels[static_cast<size_t>(index)].listinfo)
            if (d.paneltype == PanelType::ConveyerBelt) return *DataManager::Deserialize<ConveyerBeltInfo>(d.addData);
        ADD_FAILURE() << "no belt at " << index;
        return {};
    }
    // Set 0 is the folder A.
    fs::path EditorFile(int stage) const { return scratch / "Data/Stage/A" / (std::to_string(stage) + ".txt"); }

    fs::path scratch;
    std::string packaged;
    EditorManager* editor = nullptr;
};

TEST_F(EditorRecords, EveryPackagedStageLoadsAndSavesBackAsThePackagedFile) {
    EditorManager& e = Open(1);
    int stages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(packaged) / "Data/Stage")) {
        if (entry.path().extension() != ".txt") continue;
        const int n = std::stoi(entry.path().stem().string());
        e.SetStage(0, n);
        ASSERT_TRUE(e.LoadStage()) << n;
        EXPECT_EQ(e.Status, "stage A/" + std::to_string(n) + " loaded") << "every stored entry has its palette entry";
        ASSERT_TRUE(e.SaveStage()) << n;
        // The editor writes a UTF-8 byte order mark in front; after those three bytes the file has
        // to equal the packaged one exactly.
        EXPECT_EQ(ReadFile(EditorFile(n)), "\xEF\xBB\xBF" + ReadFile(entry.path())) << "stage " << n;
        ++stages;
    }
    // Without a lower bound the test would also pass on an empty stage folder.
    EXPECT_GE(stages, 52);
}

TEST_F(EditorRecords, SaveLoadSaveIsByteForByteAndEditsReachTheFile) {
    EditorManager& e = Open(41);
    Select(Layer(PanelType::Cracker, 3));
    Paint({0, 1, 2});
    ASSERT_TRUE(e.SaveStage());
    const std::string first = ReadFile(EditorFile(41));
    // Replaces the record with what was just written, so the second save proves that reading and
    // writing lose nothing.
    ASSERT_TRUE(e.LoadStage());
    EXPECT_EQ(Kinds(1).back(), PanelType::Cracker) << "the editor's file is looked up before the packaged one";
    ASSERT_TRUE(e.SaveStage());
    EXPECT_EQ(ReadFile(EditorFile(41)), first);
}

// Covers the belt types a stroke assigns, the pictures that go with them and the rule that closes
// a loop. A loop closes only if start and end are neighbours and the start's input and the end's
// output point at each other; both then become Mid.
TEST_F(EditorRecords, BeltStrokesAndTheLoopRule) {
    Open(1);
    Select(Layer(PanelType::ConveyerBelt, 1));
    // Three cells left to right.
    Paint({10, 11, 12});
    struct Want {
        int cell;
        ConveyerBeltType type;
    };
    for (const Want& w : {Want{10, ConveyerBeltType::Start}, Want{11, ConveyerBeltType::Mid}, Want{12, ConveyerBeltType::End}}) {
        const ConveyerBeltInfo b = Belt(w.cell);
        EXPECT_EQ(b.Type, w.type) << w.cell;
        EXPECT_EQ(b.Dir_In, ConveyerBeltDir::Left) << w.cell;
        EXPECT_EQ(b.Dir_Out, ConveyerBeltDir::Right) << w.cell;
        // Each cell of a belt carries the number of the cell where its stroke began.
        EXPECT_EQ(b.WaropIndex, 10);
        EXPECT_EQ(Cell(w.cell).PanelUn_Img.spriteName, Cell(w.cell).ConveyerBelt1);
        EXPECT_EQ(Cell(w.cell).PanelUn_Img.rotation.z, 0.f);
    }
    // The second picture marks the open ends: at 10 for the start, at 70 for the end and hidden in
    // between.
    EXPECT_EQ(Cell(10).PanelUn_Img_Sub.position.x, 10.f);
    EXPECT_EQ(Cell(12).PanelUn_Img_Sub.position.x, 70.f);
    EXPECT_FALSE(Cell(11).PanelUn_Img_Sub.shown);

    // Around a square: the ends touch but do not face each other, so the belt stays open ...
    Paint({40, 41, 50, 49});
    // 40 is row 4, column 4, and 49 lies directly below it. The start still takes its input from
    // the left and the end gives its output to the right, so neither points at the other.
    EXPECT_EQ(Belt(40).Type, ConveyerBeltType::Start);
    EXPECT_EQ(Belt(40).Dir_In, ConveyerBeltDir::Left);
    EXPECT_EQ(Belt(49).Type, ConveyerBeltType::End);
    EXPECT_EQ(Belt(49).Dir_Out, ConveyerBeltDir::Right);
    // ... until the wheel turns the start's input and the end's output toward each other.
    Cell(40).Wheel(1, false);
    // A positive wheel step turns a side counterclockwise, here Left to Bottom; a negative step
    // turns it clockwise.
    EXPECT_EQ(Belt(40).Dir_In, ConveyerBeltDir::Bottom);
    EXPECT_EQ(Belt(40).Type, ConveyerBeltType::Start) << "one end facing is not enough";
    // Takes the end's output from Right to Top, toward cell 40, whose input already points down.
    Cell(49).Wheel(1, false);
    for (int i : {40, 41, 50, 49}) EXPECT_EQ(Belt(i).Type, ConveyerBeltType::Mid) << i;
    EXPECT_FALSE(Cell(40).PanelUn_Img_Sub.shown);
    EXPECT_FALSE(Cell(49).PanelUn_Img_Sub.shown);

    // Ends across a row break (the last cell of a row and the first of the next) never share a side.
    EXPECT_FALSE(EBoard::IsArroundBoard(8, 9));
    // 17 is 8 plus a row of nine, so it lies directly below.
    EXPECT_TRUE(EBoard::IsArroundBoard(8, 17));
    // Sides: the column decides first, whether or not the cells touch.
    EXPECT_EQ(EBoard::GeDirOtherBoard(40, 20), ConveyerBeltDir::Left);
    // Cell 20 lies in column 2, left of column 4, so its being two rows higher does not count. 76
    // and 31 share column 4 with 40, and there the row decides.
    EXPECT_EQ(EBoard::GeDirOtherBoard(40, 76), ConveyerBeltDir::Bottom);
    EXPECT_EQ(EBoard::GeDirOtherBoard(40, 31), ConveyerBeltDir::Top);
    EXPECT_EQ(EBoard::GetArroundDir(40, 41), ConveyerBeltDir::Right);
    EXPECT_EQ(EBoard::GetArroundDir(40, 31), ConveyerBeltDir::Top);
    EXPECT_EQ(EBoard::GetArroundDir(40, 49), ConveyerBeltDir::Bottom);
    // Cell 8 ends row 0 and cell 9 begins row 1: consecutive numbers, yet at opposite edges. The
    // belt between them must stay open however its ends are turned.
    Paint({8, 17, 18, 9});
    Cell(8).Wheel(-1, false);  // Left -> Top: faces nothing on the board
    EXPECT_EQ(Belt(8).Type, ConveyerBeltType::Start);
    EXPECT_EQ(Belt(9).Type, ConveyerBeltType::End);
}

// A belt taken off a cell leaves its record behind; closing a loop looks only at cells that hold a belt, so a
// start never joins the end of a belt that is gone.
TEST_F(EditorRecords, TheLoopLooksOnlyAtCellsHoldingABelt) {
    Open(1);
    Select(Layer(PanelType::ConveyerBelt, 1));
    Paint({40, 41});
    Cell(41).Wheel(-1, false);
    Cell(41).Wheel(-1, false);  // the end's output turned back toward the start: Right, Bottom, Left
    // These two checks fix the starting point: the record of cell 41 has to be an end that points
    // at 40, or the rest of the test would prove nothing.
    ASSERT_EQ(Belt(41).Dir_Out, ConveyerBeltDir::Left);
    ASSERT_EQ(Belt(41).Type, ConveyerBeltType::End);
    Select(Layer(PanelType::Cracker, 1));
    // Belts and crackers use the same slot of a cell, so the right button removes the belt
    // although the cracker entry is selected.
    Paint({41}, 1);  // the belt comes off; the cell's belt record stays as it was
    ASSERT_EQ(Kinds(41), std::vector<PanelType>{PanelType::Default_Full});
    Select(Layer(PanelType::ConveyerBelt, 1));
    // The new belt starts at 40 again but leads down, so that its start can be turned toward the
    // emptied cell 41.
    Paint({40, 49});
    Cell(40).Wheel(-1, false);
    Cell(40).Wheel(-1, false);  // the start's input toward the empty cell 41: Left, Top, Right
    // Input Right at 40 and the leftover output Left at 41 face each other. If the old record
    // counted, the start would turn into Mid and lose its end picture.
    EXPECT_EQ(Belt(40).Dir_In, ConveyerBeltDir::Right);
    EXPECT_EQ(Belt(40).Type, ConveyerBeltType::Start);
    EXPECT_EQ(Belt(49).Type, ConveyerBeltType::End);
    EXPECT_TRUE(Cell(40).PanelUn_Img_Sub.shown);
}

// Painting places the four quarters on the clicked cell, its right neighbour and the two cells
// below them; quarters that would leave the board are dropped. Cell 8 is in the last column, so
// only 8 and 17 are filled; 75 is in the last row, so only 75 and 76; the corner 80 keeps one,
// while 30 gets all four.
TEST_F(EditorRecords, CakesAndJewelTreesStayInsideTheBoard) {
    EditorManager& e = Open(1);
    (void)e;
    struct Case {
        PanelType first;
        int cell;
        std::vector<int> filled;
    };
    for (const Case& c : {Case{PanelType::Cake_A, 8, {8, 17}}, Case{PanelType::Cake_A, 75, {75, 76}},
                          Case{PanelType::JewelTree_A, 80, {80}}, Case{PanelType::JewelTree_A, 30, {30, 31, 39, 40}}}) {
        // Starts each case from the stored stage, so that quarters of the case before are not
        // counted.
        ASSERT_TRUE(editor->LoadStage());
        Select(Layer(c.first, c.first == PanelType::Cake_A ? 3 : 1));
        Paint({c.cell});
        int quarters = 0;
        for (int i = 0; i < MatchDefine::CellCount; ++i) {
            const PanelComp* under = Cell(i).PanelUn_Comp;
            // Relies on the enum listing the cake and jewel tree quarters together, from Cake_A to
            // JewelTree_D.
            const bool placed = under && (under->m_PanelType >= PanelType::Cake_A && under->m_PanelType <= PanelType::JewelTree_D);
            EXPECT_EQ(placed, std::find(c.filled.begin(), c.filled.end(), i) != c.filled.end()) << c.cell << " " << i;
            quarters += placed;
        }
        EXPECT_EQ(quarters, static_cast<int>(c.filled.size()));
    }
}

TEST_F(EditorRecords, StelesOfTheFiveShapesAndOverlapRefused) {
    Open(1);
    struct Case {
        int shape, cell;
        size_t cells;
    };
    // The sizes are, in columns by rows, 2x1, 1x2, 2x2, 3x2 and 2x3, counted right and down from
    // the cell. A stele that does not fit whole gives no cells: shape 4 fits at 69, row 7 and
    // column 6, but at 70 it would need a tenth column.
    for (const Case& c : {Case{1, 0, 2}, Case{1, 8, 0}, Case{2, 72, 0}, Case{2, 63, 2}, Case{3, 70, 4}, Case{3, 71, 0},
                          Case{4, 6, 6}, Case{4, 7, 0}, Case{4, 69, 6}, Case{4, 70, 0}, Case{5, 61, 6}, Case{5, 62, 0}, Case{5, 63, 0}})
        EXPECT_EQ(Cell(c.cell).GetSteleBoads(c.shape).size(), c.cells) << c.shape << " at " << c.cell;
    Select(Layer(PanelType::Stele, 4));
    Paint({10});
    for (int i : {10, 11, 12, 19, 20, 21}) {
        // All six cells store the number of the cell the stele was painted on, which ties them
        // together as one object.
        EXPECT_EQ(Cell(i).PanelB_Value, 10) << i;
        EXPECT_EQ(editor->CSD->panels[static_cast<size_t>(i)].listinfo[1].value, 10) << i;
    }
    Select(Layer(PanelType::Stele, 1));
    Paint({9});  // 9 and 10: 10 already holds a stele
    // The stele is refused as a whole: cell 9 stays empty although it was free itself.
    EXPECT_EQ(Cell(9).PanelB_Comp, nullptr);
}

// Saving drops the directions and the row lines of a stage that has no sideways gravity. This must
// happen on a copy, because the author may paint a sideways arrow next and would otherwise have
// lost the row lines already set.
TEST_F(EditorRecords, SavingWithoutGravityStripsOnlyTheWrittenCopy) {
    EditorManager& e = Open(1);
    // A row line set while the switch shows the Y lines.
    e.ToggleSwitch->SetValue(false);
    // The switch takes effect during the frame; from then on the boxes stand for the row lines, so
    // the next line changes row 2.
    Step();
    e.List_Toggle_Key[2]->SetValue(false, false);
    ASSERT_TRUE(e.SaveStage());
    // Skips the three bytes of the byte order mark before the text is read back.
    std::optional<Stage> written = DataManager::UnContractionStage(ReadFile(EditorFile(1)).substr(3));
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->isUseGravity);
    EXPECT_TRUE(written->DropDirs.empty());
    EXPECT_EQ(written->KeySpawnLineY, Stage().KeySpawnLineY) << "no sideways gravity: the row lines go as they start";
    EXPECT_EQ(e.CSD->DropDirs.size(), 81u) << "the record being edited keeps its directions";
    EXPECT_FALSE(e.CSD->KeySpawnLineY[2]) << "and its row lines";
    EXPECT_FALSE(e.List_Toggle_Key[2]->value());
    // Editing goes on: a sideways arrow, saved with the directions and the row lines.
    Select(CompManager::GetDropComp(DROP_DIR::L));
    // One sideways arrow is enough to make the whole stage use gravity, so the next save writes
    // all 81 direction lists and the row lines.
    Paint({30});
    ASSERT_TRUE(e.SaveStage());
    written = DataManager::UnContractionStage(ReadFile(EditorFile(1)).substr(3));
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->isUseGravity);
    ASSERT_EQ(written->DropDirs.size(), 81u);
    EXPECT_EQ(written->DropDirs[30], (std::vector<DROP_DIR>{DROP_DIR::U, DROP_DIR::L}));
    EXPECT_FALSE(written->KeySpawnLineY[2]);
    // Row 3 was not touched, so it shows that only the edited line changed.
    EXPECT_TRUE(written->KeySpawnLineY[3]);
    // Arrows painted on an emptied cell come back in the overlay's order.
    Paint({31}, 1);
    Select(CompManager::GetDropComp(DROP_DIR::L));
    Paint({31});
    Select(CompManager::GetDropComp(DROP_DIR::R));
    Paint({31});
    // L was painted before R but stands after it, so the record does not keep the order of
    // painting.
    EXPECT_EQ(e.CSD->DropDirs[31], (std::vector<DROP_DIR>{DROP_DIR::R, DROP_DIR::L}));
}

// The same nine boxes show either column or row lines, so each switch has to store one set before
// it shows the other. The second half checks the summary text beside the grid.
TEST_F(EditorRecords, SwitchingXYTwiceChangesNoLineAndTheSummaryCounts) {
    EditorManager& e = Open(20);
    // Column and row lines that differ, so that lines swapped or copied across show.
    e.CSD->foodSpawnLine[4] = true;
    e.CSD->foodSpawnLineY[4] = false;
    e.CSD->KeySpawnLineY = Stage::Filled<9>(false);
    // Brings the directly changed record into the boxes; otherwise the first switch would store
    // the old box values over it.
    e.ToggleBoxLoad();
    const Stage before = *e.CSD;
    ASSERT_NE(e.ToggleSwitch, nullptr);
    e.ToggleSwitch->SetValue(false);
    Step();
    EXPECT_FALSE(e.ToggleOn);
    EXPECT_FALSE(e.List_Toggle_Food[4]->value()) << "the boxes show the row lines";
    EXPECT_EQ(e.ToggleSwitchText->text(), "Y");
    e.ToggleSwitch->SetValue(true);
    Step();
    EXPECT_TRUE(e.List_Toggle_Food[4]->value());
    EXPECT_EQ(e.ToggleSwitchText->text(), "X");
    // Writes the boxes back, so the comparison covers the lines on display as well as those
    // already in the record.
    e.ToggleBoxSave();
    EXPECT_EQ(*e.CSD, before);

    e.SetStage(0, 1);
    ASSERT_TRUE(e.LoadStage());
    Select(Layer(PanelType::Default_Empty, -1));
    // Each cell gets a stroke of its own, which leaves the board without anything the summary
    // counts.
    for (int i = 0; i < MatchDefine::CellCount; ++i) Paint({i}, 1);  // the floor, with a random piece, everywhere
    EXPECT_EQ(e.TextInfoText(), "") << "plain pieces and floors are not counted";
    Select(Layer(PanelType::Cracker, 2));
    Paint({3, 4});
    EXPECT_EQ(e.TextInfoText(), "Cracker\n<color=yellow>2</color>\n");
}

TEST_F(EditorRecords, NewStageStoresTheDefaultsAndLeavesTheGridAlone) {
    EditorManager& e = Open(1);
    const Stage shown = *e.CSD;
    // Only changes the target of the next file operation; the grid still shows stage 1.
    e.SetStage(0, 77);
    ASSERT_TRUE(e.NewStage());
    EXPECT_EQ(*e.CSD, shown);
    const std::optional<Stage> fresh = DataManager::LoadEditorStage(77, 0);
    ASSERT_TRUE(fresh);
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        // The layer list holds just the plain floor, with defence -1, value 0 and no extra data.
        EXPECT_EQ(fresh->panels[static_cast<size_t>(i)].listinfo, (std::vector<PanelData>{{PanelType::Default_Full, -1, 0, {}}}));
        EXPECT_EQ(fresh->items[static_cast<size_t>(i)], ItemType::Normal);
        EXPECT_EQ(fresh->colors[static_cast<size_t>(i)], ColorType::Rnd);
    }
    EXPECT_EQ(fresh->TimeBombSpawnLine, Stage::Filled<9>(true));
    EXPECT_EQ(fresh->KeySpawnLine, Stage::Filled<9>(false));
    EXPECT_EQ(fresh->appearColor, Stage::Filled<6>(true));
    // The set letter and the stage number stay inside the stage folder.
    e.SetStage(40, -3);
    // Out-of-range numbers are pulled to the nearest allowed one: 40 becomes 25, the last letter
    // counted from 0, and -3 becomes stage 1.
    EXPECT_EQ(e.m_Set, 25);
    EXPECT_EQ(e.m_Stage, 1);
}

TEST_F(EditorRecords, AStageTheGameWouldRefuseIsNotPlayedAndSaysWhy) {
    EditorManager& e = Open(1);
    // Without a mission the stage cannot start, and the refusal has to reach the status line
    // instead of leaving the editor.
    e.CSD->missionInfo.clear();
    e.PlayGame();
    EXPECT_NE(e.Status.find("cannot be played"), std::string::npos) << e.Status;
}

// Walks through what the buttons, Control and the wheel do to single cells. The steps build on
// each other within one stage, so each group uses a cell of its own or first brings its cell into
// a known state.
TEST_F(EditorRecords, PaletteActionsOnOneCell) {
    EditorManager& e = Open(1);
    EBoard& c = Cell(40);
    // Left Control with a piece entry: the cell keeps no piece.
    Select(CompManager::GetItemComp(ItemType::Bomb, ColorType::RED));
    Paint({40});
    EXPECT_EQ(e.CSD->items[40], ItemType::Bomb);
    e.isControl = true;
    Paint({40}, 1);
    EXPECT_EQ(e.CSD->items[40], ItemType::None);
    EXPECT_EQ(e.CSD->colors[40], ColorType::None);
    e.isControl = false;
    Paint({40}, 1);  // no piece: nothing
    Select(CompManager::GetItemComp(ItemType::Bomb, ColorType::RED));
    Paint({40});
    Paint({40}, 1);  // without Control a random plain piece takes its place
    EXPECT_EQ(e.CSD->items[40], ItemType::Normal);
    EXPECT_EQ(e.CSD->colors[40], ColorType::Rnd);
    // A cracker on a gap puts the floor back under it; the cracker entry's right click empties the Under slot.
    Select(Layer(PanelType::Default_Empty, -1));
    Paint({41});
    // The gap takes the place of the floor; the two share one slot.
    EXPECT_EQ(Kinds(41), std::vector<PanelType>{PanelType::Default_Empty});
    Select(Layer(PanelType::Cracker, 1));
    Paint({41});
    EXPECT_EQ(Kinds(41), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Cracker}));
    Select(Layer(PanelType::ConveyerBelt, 1));
    Paint({42});
    Select(Layer(PanelType::Cracker, 1));
    Paint({42}, 1);
    EXPECT_EQ(Kinds(42), std::vector<PanelType>{PanelType::Default_Full});
    // Warps: the number turns with the wheel and Control, never below 0.
    Select(Layer(PanelType::Warp_In, 1));
    Paint({43});
    // Turning the wheel over a cell without a warp has to pass without effect.
    c.Wheel(-1, true);  // no warp on 40
    Cell(43).Wheel(-1, true);
    // The number starts at 0 and a downward step is held there, so the two upward steps that
    // follow give exactly 2.
    EXPECT_EQ(Cell(43).PanelT_Value, 0);
    Cell(43).Wheel(1, true);
    Cell(43).Wheel(1, true);
    EXPECT_EQ(e.CSD->panels[43].listinfo.back().value, 2);
    // Focus marks go to the record in the order marked, and come off again.
    Select(CompManager::GetEtcComp(EtcType::Focus));
    Paint({44});
    Paint({5});
    EXPECT_EQ(e.CSD->focus, (std::vector<int32_t>{44, 5}));
    Paint({44}, 1);
    EXPECT_EQ(e.CSD->focus, std::vector<int32_t>{5});
    // Selecting a drop entry shows every cell's arrows; another entry hides them.
    Select(CompManager::GetDropComp(DROP_DIR::D));
    // Cells 0 and 80, the first and the last, stand in for the whole board.
    EXPECT_TRUE(Cell(0).Drop_EBoard->gameObject()->activeSelf());
    Select(Layer(PanelType::Cracker, 1));
    EXPECT_FALSE(Cell(80).Drop_EBoard->gameObject()->activeSelf());
}

// A stage file may hold combinations the palette does not offer. The editor names them with their
// cells and carries them through a save, so opening and saving a stage does not lose data it
// cannot show.
TEST_F(EditorRecords, AStoredLayerWithoutAPaletteEntryIsReportedAndKept) {
    Stage s = *DataManager::LoadStage(1);
    s.panels[12].listinfo.push_back({PanelType::Ring, 9, 0, {}});
    s.items[13] = ItemType::Bomb;
    s.colors[13] = ColorType::None;
    // The file is written before the editor opens, so that the loading path itself meets the
    // unlisted entries.
    ASSERT_TRUE(DataManager::SaveStage(5, s, 0));
    EditorManager& e = Open(5);
    EXPECT_NE(e.Status.find("Ring 9 at cell 12"), std::string::npos) << e.Status;
    EXPECT_NE(e.Status.find("Bomb None at cell 13"), std::string::npos) << e.Status;
    ASSERT_TRUE(e.SaveStage());
    const std::optional<Stage> saved = DataManager::LoadEditorStage(5, 0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->panels[12].listinfo.back(), (PanelData{PanelType::Ring, 9, 0, {}}));
    EXPECT_EQ(saved->items[13], ItemType::Bomb);
    EXPECT_EQ(saved->colors[13], ColorType::None);
    // An edit of another slot of the cell keeps it; a piece painted over the unlisted one replaces it.
    Select(Layer(PanelType::Ice_Cage, 1));
    Paint({12});
    // The ring stays in its own slot, and the cage is added behind it.
    EXPECT_EQ(Kinds(12), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Ring, PanelType::Ice_Cage}));
    Select(CompManager::GetItemComp(ItemType::Line_X, ColorType::RED));
    Paint({13});
    EXPECT_EQ(e.CSD->items[13], ItemType::Line_X);
    EXPECT_EQ(e.CSD->colors[13], ColorType::RED);
}

// Every entry of the palette, left-clicked on an open cell, lands in the record (and in the summary); the right
// button with the same entry takes it off again.
TEST_F(EditorRecords, EveryPaletteEntryGoesOnWithTheLeftButtonAndOffWithTheRight) {
    EditorManager& e = Open(1);
    constexpr int At = 40;
    // Compares kind and defence together, since many kinds have several entries that differ only
    // in their defence.
    const auto holds = [&](PanelType t, int d) {
        const std::vector<PanelData>& layers = e.CSD->panels[At].listinfo;
        return std::any_of(layers.begin(), layers.end(), [&](const PanelData& l) { return l.paneltype == t && l.defence == d; });
    };
    // The line break after the name keeps a kind from being found inside a longer name that begins
    // with it.
    const auto counted = [&](std::string_view name) { return e.TextInfoText().find(std::string(name) + "\n") != std::string::npos; };
    // Guards against passing with a palette that failed to fill.
    ASSERT_GE(CompManager::m_ListPanelComp.size(), 60u);
    // Loops over a copy, so the loop does not depend on the registry's own list staying unchanged
    // during the edits.
    for (PanelComp* p : std::vector<PanelComp*>(CompManager::m_ListPanelComp)) {
        const PanelType t = p->m_PanelType;
        const std::string what = std::string(EnumRegistry::Name(t)) + " " + std::to_string(p->Defence);
        ASSERT_TRUE(e.LoadStage());
        ASSERT_TRUE(holds(PanelType::Default_Full, -1)) << "an open cell";
        Select(p);
        Paint({At});
        EXPECT_TRUE(holds(t, p->Defence)) << what;
        // The summary leaves floors out, and the right button treats them differently: it turns
        // the plain floor into a gap and the other two back into the plain floor.
        const bool floorKind = t == PanelType::Default_Full || t == PanelType::Default_Empty || t == PanelType::Creator_Empty;
        if (!floorKind) {
            EXPECT_TRUE(counted(EnumRegistry::Name(t))) << what << ": " << e.TextInfoText();
        }
        Paint({At}, 1);
        if (t == PanelType::Default_Full) {
            EXPECT_EQ(Kinds(At), std::vector<PanelType>{PanelType::Default_Empty}) << what;
        } else if (floorKind) {
            EXPECT_EQ(Kinds(At), std::vector<PanelType>{PanelType::Default_Full}) << what;
            EXPECT_EQ(e.CSD->items[At], ItemType::Normal) << what << ": an open cell gets a random piece";
        } else {
            EXPECT_FALSE(holds(t, p->Defence)) << what;
            EXPECT_TRUE(holds(PanelType::Default_Full, -1)) << what;
            // The other cells of a stele keep theirs.
            if (t != PanelType::Stele) {
                // The stage is loaded again for each entry, so a count that remains could only
                // come from this cell.
                EXPECT_FALSE(counted(EnumRegistry::Name(t))) << what;
            }
        }
    }
    for (ItemComp* c : std::vector<ItemComp*>(CompManager::m_ListItemComp)) {
        const std::string what = std::string(EnumRegistry::Name(c->m_ItemType)) + " " + std::string(EnumRegistry::Name(c->m_ColorType));
        ASSERT_TRUE(e.LoadStage());
        Select(c);
        Paint({At});
        EXPECT_EQ(e.CSD->items[At], c->m_ItemType) << what;
        EXPECT_EQ(e.CSD->colors[At], c->m_ColorType) << what;
        Paint({At}, 1);
        EXPECT_EQ(e.CSD->items[At], ItemType::Normal) << what;
        EXPECT_EQ(e.CSD->colors[At], ColorType::Rnd) << what;
    }
    ASSERT_EQ(CompManager::m_ListDropComp.size(), 5u);
    for (DropComp* d : std::vector<DropComp*>(CompManager::m_ListDropComp)) {
        ASSERT_TRUE(e.LoadStage());
        Select(d);
        Paint({At});
        const std::vector<DROP_DIR>& dirs = e.CSD->DropDirs[At];
        // Searches instead of comparing the whole list, because the cell's earlier U direction may
        // still be there.
        EXPECT_NE(std::find(dirs.begin(), dirs.end(), d->m_DropDir), dirs.end()) << EnumRegistry::Name(d->m_DropDir);
        Paint({At}, 1);
        // Taking the arrow off leaves U, not an empty list, and this holds for the U entry as
        // well.
        EXPECT_EQ(e.CSD->DropDirs[At], std::vector<DROP_DIR>{DROP_DIR::U});
    }
}

// A multi-cell object clears what it cannot stand on: a creator empties every slot but the floor and takes the
// piece, a jewel tree takes the stele and the floor cover as well, a cake leaves the floor cover.
TEST_F(EditorRecords, ObjectsClearTheSlotsTheyCannotShare) {
    // Each case first fills cell 30 with five layers in different slots, then paints one object
    // over them and checks what is left. The piece flag tells whether the cell still holds a piece
    // afterwards.
    EditorManager& e = Open(1);
    struct Case {
        PanelType type;
        int defence;
        std::vector<PanelType> left;
        bool piece;
    };
    for (const Case& c : {Case{PanelType::Creator_Key, 1, {PanelType::Default_Full, PanelType::Creator_Key}, false},
                          Case{PanelType::JewelTree_A, 1, {PanelType::Default_Full, PanelType::JewelTree_A}, false},
                          Case{PanelType::Cake_A, 3, {PanelType::Default_Full, PanelType::Stele, PanelType::Wafer_floor, PanelType::Cake_A}, false},
                          Case{PanelType::Ice_Cage, 1,
                               {PanelType::Default_Full, PanelType::Stele, PanelType::Wafer_floor, PanelType::Cracker, PanelType::Ice_Cage,
                                PanelType::FoodArrive},
                               true}}) {
        ASSERT_TRUE(e.LoadStage());
        for (PanelComp* p : {Layer(PanelType::Stele, 1), Layer(PanelType::Wafer_floor, 1), Layer(PanelType::Cracker, 1),
                             Layer(PanelType::Lolly_Cage, 2), Layer(PanelType::FoodArrive, 1)}) {
            Select(p);
            Paint({30});
        }
        Select(Layer(c.type, c.defence));
        Paint({30});
        // The order follows the slots, not the painting: the ice cage comes last by hand but
        // stands before the food exit. It also shares its slot with the lolly cage, which is why
        // that one is gone.
        EXPECT_EQ(Kinds(30), c.left) << EnumRegistry::Name(c.type);
        EXPECT_EQ(e.CSD->items[30] != ItemType::None, c.piece) << EnumRegistry::Name(c.type);
    }
    // A food exit over a warp drops the warp's number; the warp's number shows on its cell.
    Select(Layer(PanelType::Warp_Out, 1));
    Paint({50});
    Cell(50).Wheel(1, true);
    EXPECT_EQ(Cell(50).PanelT_Text.label->text(), "1");
    Select(Layer(PanelType::FoodArrive, 1));
    Paint({50});
    // The exit takes the slot of the warp, and its value has to be 0 again; a leftover 1 would be
    // saved with the exit.
    EXPECT_EQ(e.CSD->panels[50].listinfo.back(), (PanelData{PanelType::FoodArrive, 1, 0, {}}));
    EXPECT_FALSE(Cell(50).PanelT_Text.label->gameObject()->activeSelf());
}

// Palette icons are the game's own pieces and layers; only the random piece, the gap, the spawner gap (the game
// draws nothing for it), the drop arrows and the focus mark have editor pictures, having none in the game, and so
// may pieces and layers of a random colour, which must not pass for the red ones.
TEST_F(EditorRecords, PaletteIconsAreTheGamesSprites) {
    Open(1);
    std::vector<std::pair<std::string, Comp*>> entries;
    for (ItemComp* c : CompManager::m_ListItemComp)
        entries.emplace_back(std::string(EnumRegistry::Name(c->m_ItemType)) + " " + std::string(EnumRegistry::Name(c->m_ColorType)), c);
    for (PanelComp* c : CompManager::m_ListPanelComp)
        entries.emplace_back(std::string(EnumRegistry::Name(c->m_PanelType)) + " " + std::to_string(c->Defence), c);
    for (DropComp* c : CompManager::m_ListDropComp) entries.emplace_back(std::string(EnumRegistry::Name(c->m_DropDir)), c);
    for (EtcComp* c : CompManager::m_ListEtcComp) entries.emplace_back("focus", c);
    ASSERT_GE(entries.size(), 120u);
    for (const auto& [what, c] : entries) {
        bool known = false;
        // The flag reports whether the sprite book knows the name, so a misspelt icon shows up
        // here although nothing is drawn.
        platform::SpriteBook::Recipe(c->IconSprite, &known);
        EXPECT_TRUE(known) << what << ": " << c->IconSprite;
        const auto* item = dynamic_cast<const ItemComp*>(c);
        const auto* panel = dynamic_cast<const PanelComp*>(c);
        // The last condition takes in the entries that are neither piece nor panel, namely the
        // drop arrows and the focus mark.
        const bool editorOwn = (item && item->m_ItemType == ItemType::Normal && item->m_ColorType == ColorType::Rnd) ||
                               (panel && (panel->m_PanelType == PanelType::Default_Empty ||
                                          panel->m_PanelType == PanelType::Creator_Empty)) ||
                               (!item && !panel);
        // For crackers and rings Defence holds the colour, so it is compared with a ColorType
        // value.
        const bool randomColour = (item && item->m_ColorType == ColorType::Rnd) ||
                                  (panel && (panel->m_PanelType == PanelType::Cracker || panel->m_PanelType == PanelType::Ring) &&
                                   panel->Defence == static_cast<int>(ColorType::Rnd));
        // Entries of a random colour pass either way; all others must match their group. Searching
        // backward from position 0 tests whether the name begins with the prefix.
        if (editorOwn) {
            EXPECT_EQ(c->IconSprite.rfind("Editor_", 0), 0u) << what << ": " << c->IconSprite;
        } else if (!randomColour) {
            EXPECT_NE(c->IconSprite.rfind("Editor_", 0), 0u) << what << ": " << c->IconSprite;
        }
    }
    // A random colour does not look like red.
    for (ItemType t : {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb})
        EXPECT_NE(CompManager::GetItemComp(t, ColorType::Rnd)->IconSprite, CompManager::GetItemComp(t, ColorType::RED)->IconSprite)
            << EnumRegistry::Name(t);
    for (PanelType t : {PanelType::Cracker, PanelType::Ring})
        EXPECT_NE(Layer(t, static_cast<int>(ColorType::Rnd))->IconSprite, Layer(t, static_cast<int>(ColorType::RED))->IconSprite)
            << EnumRegistry::Name(t);
    for (ItemType t : {ItemType::TimeBomb, ItemType::Chameleon, ItemType::JellyMon}) {
        bool known = false;
        EXPECT_EQ(platform::SpriteBook::Recipe(CompManager::GetItemComp(t, ColorType::Rnd)->IconSprite, &known).colorIndex, 0)
            << EnumRegistry::Name(t) << " of a random colour is drawn in no piece colour";
    }
}

}  // namespace

namespace {

// The editor status row of the stage screen, on slots without drawing.
class StatusRow : public FrameDriver {};

// Each slot has three marks, written as a string of ones and zeros: 100 for the slot whose turn it
// is, 001 after a result of true and 010 after false. GetPlayingStatus counts the true results.
TEST_F(StatusRow, SlotsTakeThePlaysInTurn) {
    UI_ThreeMatch* screen = MakeObject("screen")->AddComponent<UI_ThreeMatch>();
    EditorStatusRow::Build(*screen);
    ASSERT_EQ(screen->Bottom_Status_Button.size(), 5u);
    auto marks = [&](size_t slot) {
        std::string shown;
        for (platform::GameObject* m : screen->Bottom_Status_Button[slot]->m_GameStatus) shown += m->activeSelf() ? '1' : '0';
        return shown;
    };
    screen->InitPlayingStatus();
    EXPECT_EQ(marks(0), "100");
    EXPECT_TRUE(screen->CheckPlayingStatus());
    screen->SetPlayingStatus(true);
    screen->SetPlayingStatus(false);
    EXPECT_EQ(marks(0), "001");
    EXPECT_EQ(marks(1), "010");
    EXPECT_EQ(marks(2), "100");
    EXPECT_EQ(screen->GetPlayingStatus(), 1);
    // Two of the five slots are used, so three of these four calls find one. With the earlier
    // success that makes 1 + 3 = 4.
    for (int i = 0; i < 4; ++i) screen->SetPlayingStatus(true);  // the last one finds no slot left
    EXPECT_EQ(screen->GetPlayingStatus(), 4);
    EXPECT_FALSE(screen->CheckPlayingStatus());
    screen->ClearPlayingStatus();
    EXPECT_EQ(screen->GetPlayingStatus(), 0);
    EXPECT_EQ(marks(4), "000");
}

}  // namespace

namespace {

// The coexistence rules with a layer table that holds flags: a block that holds no piece, a cracker that allows no
// goal layer beside it. Kinds the table lacks allow both.
TEST_F(EditorRecords, TheCoexistenceTable) {
    // The table is filled before the editor opens, and the cells ask it through the static checks
    // on EBoard. Each flag is tested in both directions: the new layer removes what it cannot
    // stand beside, and later painting of that thing is refused.
    auto* panels = MakeObject("PanelManager")->AddComponent<PanelManager>();
    Panel* block = MakeObject("block")->AddComponent<Panel>();
    block->ItemExist = false;
    Panel* cracker = MakeObject("cracker")->AddComponent<Panel>();
    cracker->TogetherMission = false;
    panels->Dic_PanelInfo = {{PanelType::Fixed_Block, block}, {PanelType::Cracker, cracker}};
    EditorManager& e = Open(1);
    EBoard& c = Cell(30);
    // The cell needs a piece at the start, or its removal by the block would show nothing.
    ASSERT_NE(c.Item_Comp, nullptr);
    EXPECT_TRUE(c.CheckPossbleItem());
    EXPECT_FALSE(EBoard::CheckPossbleItem(Layer(PanelType::Fixed_Block, 1)));
    EXPECT_TRUE(EBoard::CheckPossbleItem(Layer(PanelType::Ice_Cage, 1))) << "a kind the table lacks allows a piece";
    EXPECT_TRUE(EBoard::CheckPossbleItem(nullptr));

    Select(Layer(PanelType::Fixed_Block, 1));
    Paint({30});
    EXPECT_EQ(c.Item_Comp, nullptr) << "the block takes the piece away";
    EXPECT_FALSE(c.CheckPossbleItem());
    Select(CompManager::GetItemComp(ItemType::Bomb, ColorType::RED));
    Paint({30});
    EXPECT_EQ(e.CSD->items[30], ItemType::None) << "no piece goes onto the block";
    Select(Layer(PanelType::Fixed_Block, 1));
    Paint({30}, 1);
    // Removing the block has to refill the cell, since the piece it displaced was not kept.
    EXPECT_EQ(e.CSD->items[30], ItemType::Normal) << "taking the block off brings a random plain piece back";

    Select(Layer(PanelType::Jam, -1));
    Paint({31});
    EXPECT_NE(Cell(31).PanelF_Comp, nullptr);
    Select(Layer(PanelType::Cracker, 1));
    Paint({31});
    EXPECT_EQ(Cell(31).PanelF_Comp, nullptr) << "the cracker empties the goal floor";
    // The cell now reports that it takes no goal layer, which is what makes the next stroke fail.
    EXPECT_FALSE(Cell(31).CheckBoardMission());
    Select(Layer(PanelType::Jam, -1));
    Paint({31});
    EXPECT_EQ(Cell(31).PanelF_Comp, nullptr) << "and no goal floor goes beside it";
    EXPECT_EQ(Kinds(31), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Cracker}));
}

}  // namespace

namespace {

// The left button selects, the right button folds a group out. A group shows one entry at a time
// and counts as switched on while its entry is the selected one.
TEST_F(EditorRecords, PaletteGroupsSelectShowAndFoldOut) {
    EditorManager& e = Open(1);
    CompManager* focus = scene().Find("Group_Focus")->GetComponent<CompManager>();
    CompManager* normal = scene().Find("Group_Normal")->GetComponent<CompManager>();
    EXPECT_EQ(e.SelectComp(), CompManager::GetEtcComp(EtcType::Focus)) << "the last group to come up selects its first entry";
    focus->EventPointerClick(1, nullptr);
    EXPECT_FALSE(focus->m_ShowExtention) << "a group of one entry does not fold out";
    normal->EventPointerClick(1, nullptr);
    EXPECT_TRUE(normal->m_ShowExtention);
    // The click carries the object under the pointer, so a hit on an entry can be told from a hit
    // on the group itself.
    platform::GameObject* red = CompManager::GetItemComp(ItemType::Normal, ColorType::RED)->gameObject();
    normal->EventPointerClick(0, red);
    EXPECT_FALSE(normal->m_ShowExtention);
    EXPECT_EQ(e.SelectComp(), red->GetComponent<Comp>());
    EXPECT_EQ(normal->ShowComp, red->GetComponent<Comp>());
    EXPECT_TRUE(normal->ToggleOn());
    EXPECT_FALSE(focus->ToggleOn());
    // The folded group takes over the icon of the chosen entry, so the selection stays visible.
    EXPECT_EQ(normal->m_ToggleImage->spriteName(), red->GetComponent<Comp>()->IconSprite);
    // A click on the group's own object selects the entry it currently shows.
    focus->EventPointerClick(0, focus->gameObject());
    EXPECT_EQ(e.SelectComp(), CompManager::GetEtcComp(EtcType::Focus));
    normal->EventPointerClick(2, nullptr);  // the middle button does nothing
    EXPECT_EQ(e.SelectComp(), CompManager::GetEtcComp(EtcType::Focus));
    // Leaving for a play empties the registry.
    e.Destory_Scene();
    // The registry is static and outlives the scene, so it must be emptied with the scene;
    // otherwise a lookup would return an entry that belongs to it.
    EXPECT_EQ(CompManager::GetItemComp(ItemType::Normal, ColorType::RED), nullptr);
}

}  // namespace
