/*
 * Runs one test for each numbered stage file under the text asset root. The file numbers become
 * the test parameters; each test loads its record, builds the board from it and then makes two
 * passes. The first goes cell by cell and looks for each recorded layer and piece, the second goes
 * goal by goal and compares the count with a tally taken over the whole board. Both passes read
 * the board as set-up left it, with no move played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/JewelTreePanel.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "board/panels/StelePanel.h"
#include "core/data/DataManager.h"
#include "core/enums/EnumRegistry.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/store/TextAssets.h"
#include "support/StageFixture.h"

// Every packaged stage puts every layer and piece of its record on the board, and every goal whose count comes
// from the record finds that many of its layers or pieces there after set-up.

namespace {

// GoogleTest calls this while registering tests, before any fixture is set up, so the asset root
// must be available without one.
std::vector<int> PackagedStages() {
    std::vector<int> out;
    // With the error code, a directory that can't be opened yields an empty range instead of an
    // exception, and then no stage tests are generated.
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(platform::TextAssets::Root()) / "Data" / "Stage";
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string stem = e.path().stem().string();
        // Only all-digit names pass, so 12.txt is taken and 12b.txt is skipped; this also keeps
        // stoi from meeting text it can't convert. The lambda takes unsigned char because isdigit
        // is undefined for negative values.
        if (e.path().extension() == ".txt" && !stem.empty() &&
            std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
            out.push_back(std::stoi(stem));
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same between
    // machines.
    std::sort(out.begin(), out.end());
    return out;
}

// A template because the marker lists hold different panel types; an element only needs a null
// test and m_Board. Null entries are skipped.
template <class List>
bool HoldsMarker(const List& list, const Board* cell) {
    return std::any_of(list.begin(), list.end(), [cell](const auto& p) { return p && p->m_Board == cell; });
}

class PackagedStage : public StageFixture, public ::testing::WithParamInterface<int> {
protected:
    // What the board holds of one layer kind: layers, the sum of their defences.
    struct Tally {
        int layers = 0;
        int defence = 0;
    };
    Tally Count(PanelType type) const {
        Tally t;
        // A layer spanning several cells is listed in each of them. Remembering its address counts
        // it once: one layer of defence 3 listed in four cells gives layers 1 and defence 3, not 4
        // and 12.
        std::set<const Panel*> seen;  // shared layers once
        for (Board* b : Driver().m_ListBoard)
            for (const auto& ref : b->m_ListPanel)
                if (const Panel* p = ref.Get(); p && p->m_PanelType == type && seen.insert(p).second) {
                    ++t.layers;
                    // A negative defence adds nothing, so it can't hide what other layers still
                    // hold: defences 2 and -1 sum to 2, while both layers are counted.
                    t.defence += std::max(0, p->Defence);
                }
        return t;
    }
    int Pieces(ItemType type) const {
        int n = 0;
        for (Board* b : Driver().m_ListBoard)
            if (b->IsItemExist() && b->m_Item->m_ItemType == type) ++n;
        return n;
    }
};

TEST_P(PackagedStage, EveryLayerAndPieceOfItsRecordIsOnTheBoard) {
    const int number = GetParam();
    // An optional, so the ASSERT below must come before the record is dereferenced.
    std::optional<Stage> record = DataManager::LoadStage(number, 0);
    ASSERT_TRUE(record) << "stage " << number << " does not load";
    // Set before LoadStage, so that set-up already sees this stage's number.
    driver->m_StageIndex = number;
    LoadStage(*record);
    const Stage& s = *record;
    // Cells are stored row by row, nine to a row: index 13 is x 4, y 1.
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        Board* cell = Cell(i % 9, i / 9);
        for (const PanelData& pd : s.panels[static_cast<size_t>(i)].listinfo) {
            const std::string what = std::string(EnumRegistry::Name(pd.paneltype)) + " at " + std::to_string(i % 9) +
                                     "," + std::to_string(i / 9);
            // ASSERT ends the whole stage test here, so later cells and the goals go unchecked
            // once a template is missing.
            ASSERT_NE(PanelManager::Instance->GetPanelInfo(pd.paneltype), nullptr) << what << ": no template";
            // The named cases are kinds that are not looked up by their own type in the cell: they
            // have a separate field, a typed getter, a board-wide marker list or a shared layer.
            // Any other kind must be found by GetPanel under the recorded type.
            switch (pd.paneltype) {
                case PanelType::Default_Full: EXPECT_TRUE(cell->m_DefaultPanel) << what; break;
                case PanelType::ConveyerBelt: {
                    const ConveyerBeltPanel* belt = cell->GetConveyerBeltPanel();
                    ASSERT_NE(belt, nullptr) << what;
                    EXPECT_TRUE(belt->HasBeltRecord()) << what;
                    // Only the start piece of a belt is required to know its end board; other belt
                    // pieces need just their record.
                    if (belt->m_ConveyerBeltInfo.Type == ConveyerBeltType::Start) {
                        EXPECT_NE(belt->EndBoard, nullptr) << what;
                    }
                    break;
                }
                case PanelType::Warp_In:
                case PanelType::Warp_Out: EXPECT_TRUE(HoldsMarker(Board::m_ListWarpPanel, cell)) << what; break;
                case PanelType::FoodArrive: EXPECT_TRUE(HoldsMarker(Board::m_ListFoodArvPanel, cell)) << what; break;
                case PanelType::JellyBearStart: EXPECT_TRUE(HoldsMarker(Board::m_ListBearStartPanel, cell)) << what; break;
                case PanelType::JewelTree_B:
                case PanelType::JewelTree_C:
                case PanelType::JewelTree_D: {
                    // These cells share the tree of their top-left cell.
                    const Panel* tree = cell->GetPanel<JewelTreePanel>();
                    ASSERT_NE(tree, nullptr) << what;
                    EXPECT_EQ(tree->m_PanelType, PanelType::JewelTree_A) << what;
                    break;
                }
                default: EXPECT_NE(cell->GetPanel(pd.paneltype), nullptr) << what; break;
            }
        }
        const ItemType piece = s.items[static_cast<size_t>(i)];
        // An empty entry sets no expectation, so the cell may hold any piece or none after set-up.
        if (piece == ItemType::None) continue;
        ASSERT_TRUE(cell->IsItemExist()) << EnumRegistry::Name(piece) << " at " << i % 9 << "," << i / 9;
        EXPECT_EQ(cell->m_Item->m_ItemType, piece) << i % 9 << "," << i / 9;
    }

    // The goals are read from the mission manager after LoadStage rather than from the record, so
    // the counts compared are those the set-up stage really has.
    for (const MissionInfo& goal : missions->List_MsInfo_PC) {
        const std::string what = std::string(EnumRegistry::Name(goal.kind)) + " goal";
        // A goal met before the first move would clear the stage unplayed.
        EXPECT_GT(goal.count, 0) << what << " asks for nothing once the stage is set up";
        // Goals on layers with defence compare the summed defence, while Cracker and Stele compare
        // the number of layers. Two bread blocks of defence 3 and 1 need a goal of 4; two crackers
        // need a goal of 2 whatever their defence.
        switch (goal.kind) {
            case MissionKind::Bread: EXPECT_EQ(Count(PanelType::Bread_Block).defence, goal.count) << what; break;
            case MissionKind::LollyCage: EXPECT_EQ(Count(PanelType::Lolly_Cage).defence, goal.count) << what; break;
            case MissionKind::IceCage: EXPECT_EQ(Count(PanelType::Ice_Cage).defence, goal.count) << what; break;
            case MissionKind::Bottle: EXPECT_EQ(Count(PanelType::Bottle_Cage).defence, goal.count) << what; break;
            case MissionKind::S_Tree: EXPECT_EQ(Count(PanelType::S_Tree).defence, goal.count) << what; break;
            case MissionKind::Cracker: EXPECT_EQ(Count(PanelType::Cracker).layers, goal.count) << what; break;
            case MissionKind::Wafer: EXPECT_EQ(Count(PanelType::Wafer_floor).defence, goal.count) << what; break;
            case MissionKind::IceCream: EXPECT_EQ(Count(PanelType::IceCream_Block).defence, goal.count) << what; break;
            case MissionKind::TimeBomb: EXPECT_EQ(Pieces(ItemType::TimeBomb), goal.count) << what; break;
            case MissionKind::Jam: {
                // The cells the jam has to cover are on the board: open cells not yet under jam.
                int open = 0;
                // Each comparison adds 0 or 1. Of 70 cells, with 6 empty ones and 4 others under
                // jam, 60 are open.
                for (Board* b : Driver().m_ListBoard)
                    open += b->GetPanel(PanelType::Default_Empty) == nullptr && b->GetPanel(PanelType::Creator_Empty) == nullptr &&
                            b->GetPanel(PanelType::Jam) == nullptr;
                // An upper bound, not an equality: the goal may ask for fewer cells than are open,
                // but a larger one could not be met by covering them.
                EXPECT_LE(goal.count, open) << what;
                break;
            }
            case MissionKind::Stele: {
                const Tally steles = Count(PanelType::Stele);
                EXPECT_EQ(steles.layers, goal.count) << what;
                for (Board* b : Driver().m_ListBoard)
                    if (const auto* stele = b->GetPanel<StelePanel>(); stele && stele->m_Board == b) {
                        // Without this check a stele with no covered cells would pass, as the loop
                        // below would have nothing to test. The m_Board condition above examines a
                        // stele only from its own cell.
                        EXPECT_FALSE(stele->m_ListSteleBoard.empty()) << what;
                        for (const Board* covered : stele->m_ListSteleBoard)
                            EXPECT_NE(covered->GetPanel(PanelType::Stele_Hide), nullptr) << what << ": an open stele cell";
                    }
                break;
            }
            // Other goal kinds get only the check for a positive count.
            default: break;
        }
    }
}

// The stage number is the test name's suffix, so a single stage can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Packaged, PackagedStage, ::testing::ValuesIn(PackagedStages()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
