#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "board/Board.h"
#include "board/StageState.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/JellyBearItem.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "core/data/MatchDefine.h"
#include "core/enums/EnumRegistry.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/steps/BaseStep.h"
#include "engine/steps/MatchingStep.h"
#include "platform/random/Random.h"
#include "support/PlayHelper.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int MissionPopSlot = 6;

// A class-wide value of a stage by its given name: where it lives, a way to leave it set as a stage in play
// would, and whether it reads as a fresh stage has it (null, false, zero, empty).
struct Named {
    const char* name;
    const void* at;
    size_t size;
    std::function<void()> dirty;
    std::function<bool()> fresh;
};

template <class T>
Named Of(const char* name, T& value) {
    Named n{name, &value, sizeof value, {}, {}};
    if constexpr (std::is_same_v<T, bool>) {
        n.dirty = [&value] { value = true; };
        n.fresh = [&value] { return !value; };
    } else if constexpr (std::is_integral_v<T>) {
        n.dirty = [&value] { value = 7; };
        n.fresh = [&value] { return value == 0; };
    } else if constexpr (std::is_pointer_v<T>) {
        n.dirty = [&value] { value = reinterpret_cast<T>(&value); };  // any stale address
        n.fresh = [&value] { return value == nullptr; };
    } else {
        n.dirty = [&value] { value.emplace_back(); };
        n.fresh = [&value] { return value.empty(); };
    }
    return n;
}

std::vector<Named> StageStatics() {
    return {Of("Item::Swap_A", Item::Swap_A), Of("Item::Swap_B", Item::Swap_B),
            Of("Item::SwitchingTouch", Item::SwitchingTouch), Of("Item::SwitchStart", Item::SwitchStart),
            Of("JellyMon::m_BurstJellyMon", JellyMon::m_BurstJellyMon), Of("JellyMon::JellyMon_Fly", JellyMon::JellyMon_Fly),
            Of("SpiralItem::m_Count", SpiralItem::m_Count), Of("DonutItem::m_Count", DonutItem::m_Count),
            Of("TimeBombItem::m_Count", TimeBombItem::m_Count), Of("MysteryItem::m_Count", MysteryItem::m_Count),
            Of("ChameleonItem::m_Count", ChameleonItem::m_Count), Of("KeyItem::m_Count", KeyItem::m_Count),
            Of("FoodItem::m_Count", FoodItem::m_Count), Of("JellyBearItem::m_Count", JellyBearItem::m_Count),
            Of("IceCreamPanel::m_Count", IceCreamPanel::m_Count),
            Of("IceCreamCreatorPanel::m_Count", IceCreamCreatorPanel::m_Count),
            Of("IceCreamPanel::m_IceCreamBrust", IceCreamPanel::m_IceCreamBrust),
            Of("Board::m_ListMagicColorBoard", Board::m_ListMagicColorBoard),
            Of("Board::m_ListBottlePanel", Board::m_ListBottlePanel), Of("Board::m_ListRingPanel", Board::m_ListRingPanel),
            Of("Board::m_WarpCount", Board::m_WarpCount), Of("Board::m_ListWarpPanel", Board::m_ListWarpPanel),
            Of("Board::m_ListFoodArvPanel", Board::m_ListFoodArvPanel),
            Of("Board::m_ListBearStartPanel", Board::m_ListBearStartPanel),
            Of("Board::m_ListConveyerBeltPanel", Board::m_ListConveyerBeltPanel),
            Of("Board::isTutorialSeed", Board::isTutorialSeed), Of("Board::List_Seed", Board::List_Seed),
            Of("BaseStep::isItemStep", BaseStep::isItemStep), Of("MatchingStep::MatchBrust", MatchingStep::MatchBrust),
            Of("AbilityManager::IsCakeAbility", AbilityManager::IsCakeAbility),
            Of("MatchManager::SwitchingApply", MatchManager::SwitchingApply)};
}

// Every class-wide value a stage start puts back is a part of the one stage state (so the fresh state of the
// next stage reaches it), and no two share a place.
TEST(StageStateParts, EveryStageStaticIsAPartOfTheStageState) {
    const auto* begin = reinterpret_cast<const char*>(&StageState::Current());
    const auto* end = begin + sizeof(StageState);
    std::set<const void*> places;
    for (const Named& n : StageStatics()) {
        const auto* at = static_cast<const char*>(n.at);
        EXPECT_TRUE(at >= begin && at + n.size <= end) << n.name << " lives outside the stage state";
        EXPECT_TRUE(places.insert(n.at).second) << n.name << " shares its place with another";
    }
}

class StageStateLeaks : public PlayFixture {
protected:
    // Drags one swap that makes a match on a fixed board (its other cells and the refill drawn from `seed`)
    // and returns the board once it has settled.
    std::vector<std::string> PlayOneSwap(uint32_t seed) {
        platform::Random::SetSeed(seed);
        Stage stage = StageFromText(GridWith({{0, 0, "R"}, {1, 0, "R"}, {2, 0, "B"}, {3, 0, "R"}, {2, 1, "G"}}));
        stage.limit_Move = 20;
        stage.isOrderNMission = true;  // a goal no single swap meets
        stage.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 999}};
        LoadStage(stage);
        if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
        EXPECT_TRUE(StepUntilSettled());
        Drag(Cell(2, 0), Cell(3, 0));
        EXPECT_TRUE(StepUntilSettled());
        std::vector<std::string> cells;
        for (Board* b : driver->m_ListBoard) {
            const Item* it = b->m_Item.Get();
            cells.push_back(it ? std::string(EnumRegistry::Name(it->m_ItemType)) + "/" +
                                     std::to_string(static_cast<int>(it->m_Color))
                               : "-");
        }
        cells.push_back("moves " + std::to_string(MovesLeft()));
        return cells;
    }
};

// A stage start leaves none of the previous stage's class-wide values: each reads as a fresh stage has it.
TEST_F(StageStateLeaks, AStageStartLeavesNothingOfThePreviousStage) {
    PlayOneSwap(3);
    const std::vector<Named> parts = StageStatics();
    for (const Named& n : parts) n.dirty();
    Item::Swap_A = ItemAt(4, 4);  // live pieces of the old board
    Item::Swap_B = ItemAt(4, 5);
    LoadStage(GridWith({}));
    for (const Named& n : parts) EXPECT_TRUE(n.fresh()) << n.name << " outlived its stage";
}

// A stage plays alike whatever the stage before it left class-wide: a swap in hand, a monster in flight, the
// turn's flags, a tutorial's seed colours, registries and subscribers of the old board.
TEST_F(StageStateLeaks, AStagePlaysAlikeWhateverThePreviousStageLeftBehind) {
    const std::vector<std::string> alone = PlayOneSwap(11);

    Item::Swap_A = ItemAt(4, 4);
    Item::Swap_B = ItemAt(4, 5);
    Item::SwitchingTouch = Item::SwitchStart = true;
    JellyMon::JellyMon_Fly = true;
    BaseStep::isItemStep = MatchingStep::MatchBrust = AbilityManager::IsCakeAbility = true;
    IceCreamPanel::m_IceCreamBrust = true;
    Board::isTutorialSeed = true;
    Board::List_Seed.assign(MatchDefine::CellCount, ColorType::RED);
    Board::m_WarpCount = 3;
    Board::m_ListMagicColorBoard.push_back(Cell(0, 0));
    int stale = 0;
    MatchManager::SwitchingApply.push_back([&] { ++stale; });

    EXPECT_EQ(PlayOneSwap(11), alone);
    EXPECT_EQ(stale, 0) << "the old stage's subscriber is gone";
}

}  // namespace
