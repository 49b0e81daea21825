#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/SlotHolderPop.h"
#include "ui/result/StageFlowFixture.h"

namespace {
constexpr int CollectionSlot = 50;  // opened by the trophy of the result and of the continue offer
constexpr int RankingSlot = 46;     // scene content in a holder, of a parents slot
constexpr int PauseSlot = 17;

class PopupOverStage : public StageFlowFixture {
protected:
    void ClickClose(int slot) {
        platform::UIBinder b(popups->SlotObject(slot), "holder");
        auto* close = b.Get<platform::UIButton>("CloseButton");
        ASSERT_NE(close, nullptr);
        close->Click();
    }
};
}  // namespace

// The ✕ of a popup opened over a stage popup (the collection, or scene content in a holder of a parents slot)
// closes that popup only: the popup under it stays, the stage stays in front and nothing moves on to the next
// stage.
TEST_F(PopupOverStage, AHolderOverAStagePopupClosesItselfOnly) {
    int nextStages = 0;
    Popup_Manager::services.nextStage = [&] { ++nextStages; };
    ASSERT_NE(popups->SlotComponent<SlotHolderPop>(RankingSlot), nullptr);
    for (int over : {CollectionSlot, RankingSlot}) {
        for (int under : {PauseSlot, GameResultPop::Slot, 4}) {
            SCOPED_TRACE("slot " + std::to_string(over) + " over slot " + std::to_string(under));
            game->SetGameState(GAMESTATE::ThreeMatch);
            game->m_playnextdir = true;  // what the result's next button leaves set
            Played(3, 1500);
            map->TotalnowStage = 2;
            popups->Init();
            Open(under);
            Open(over);
            ASSERT_EQ(popups->popup_stack, (std::vector<int>{under, over}));
            ClickClose(over);
            FinishClose();
            EXPECT_EQ(popups->popup_stack, std::vector<int>{under});
            EXPECT_TRUE(popups->SlotObject(under)->activeSelf());
            EXPECT_FALSE(popups->SlotObject(over)->activeSelf());
            EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
            EXPECT_EQ(nextStages, 0);
        }
        // Alone on the map, the same popup keeps its slot's close.
        popups->Init();
        game->SetGameState(GAMESTATE::WorldMap);
        Open(over);
        ClickClose(over);
        FinishClose();
        EXPECT_TRUE(popups->popup_stack.empty()) << over;
    }
}
