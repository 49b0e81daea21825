#pragma once
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/enums/ColorType.h"
#include "platform/object/Ref.h"

class Board;
class BottleCagePanel;
class ConveyerBeltPanel;
class FoodArvPanel;
class Item;
class JellyMon;
class Panel;
class RingPanel;

// Everything a stage keeps class-wide: the swap in hand, the live counts of pieces and layers, the board's
// registries, the turn's flags. It is one object, made afresh when a stage starts and when a scene is torn down,
// so whatever is added here cannot outlive its stage. The classes keep their given names for these values
// (`Item::Swap_A`, `BaseStep::isItemStep`, ...): static references into the current state.
class StageState {
public:
    // The state of the stage in play (one object for the whole run; Begin refills it). Inline: the given statics
    // bind to it wherever their headers are read.
    static StageState& Current() {
        static StageState state;
        return state;
    }
    // Every member back to its value below, for a new stage.
    static void Begin();
    // The slot in `counts` of one counted piece kind (CountedItem), given out once per kind.
    static int CountSlot() {
        static int next = 0;
        if (next >= static_cast<int>(std::tuple_size_v<decltype(counts)>)) std::abort();  // more kinds than slots
        return next++;
    }

    // Pieces: the swap in hand and the touch that makes it.
    Item* Swap_A = nullptr;
    Item* Swap_B = nullptr;
    bool SwitchingTouch = false;
    bool SwitchStart = false;
    // The jelly monster picked up to be dropped, and its flight.
    JellyMon* m_BurstJellyMon = nullptr;
    bool JellyMon_Fly = false;

    // Live counts of the copies on the board: each counted piece kind, the ice-cream layers and their creators.
    std::array<int, 16> counts{};
    int iceCreamCount = 0;
    int iceCreamCreatorCount = 0;
    bool m_IceCreamBrust = false;

    // The board's registries of the stage in play.
    std::vector<Board*> m_ListMagicColorBoard;
    std::vector<platform::Ref<BottleCagePanel>> m_ListBottlePanel;
    std::vector<platform::Ref<RingPanel>> m_ListRingPanel;
    int m_WarpCount = 0;
    std::vector<platform::Ref<Panel>> m_ListWarpPanel;
    std::vector<platform::Ref<FoodArvPanel>> m_ListFoodArvPanel;
    std::vector<platform::Ref<Panel>> m_ListBearStartPanel;
    std::vector<platform::Ref<ConveyerBeltPanel>> m_ListConveyerBeltPanel;
    bool isTutorialSeed = false;
    std::vector<ColorType> List_Seed;

    // The turn: a move's pieces are bursting, a match burst ran, a finished cake's blast.
    bool isItemStep = false;
    bool MatchBrust = false;
    bool IsCakeAbility = false;
    // The per-move event; time bombs join it as the stage places them.
    std::vector<std::function<void()>> SwitchingApply;
};
