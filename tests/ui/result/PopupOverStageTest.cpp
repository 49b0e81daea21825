#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/result/StageFlowFixture.h"

namespace {
constexpr int CollectionSlot = 50;  // a holder opened by the trophy of the result and of the continue offer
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

// The ✕ of a holder opened over a stage popup closes the holder only: the popup under it stays, the stage stays in
// front and nothing moves on to the next stage.
TEST_F(PopupOverStage, AHolderOverAStagePopupClosesItselfOnly) {
    int nextStages = 0;
    Popup_Manager::services.nextStage = [&] { ++nextStages; };
    for (int under : {PauseSlot, GameResultPop::Slot, 4}) {
        SCOPED_TRACE("under slot " + std::to_string(under));
        game->SetGameState(GAMESTATE::ThreeMatch);
        game->m_playnextdir = true;  // what the result's next button leaves set
        Played(3, 1500);
        map->TotalnowStage = 2;
        popups->Init();
        Open(under);
        Open(CollectionSlot);
        ASSERT_EQ(popups->popup_stack, (std::vector<int>{under, CollectionSlot}));
        ClickClose(CollectionSlot);
        FinishClose();
        EXPECT_EQ(popups->popup_stack, std::vector<int>{under});
        EXPECT_TRUE(popups->SlotObject(under)->activeSelf());
        EXPECT_FALSE(popups->SlotObject(CollectionSlot)->activeSelf());
        EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
        EXPECT_EQ(nextStages, 0);
    }
    // Alone on the map, the same holder keeps its slot's close.
    popups->Init();
    game->SetGameState(GAMESTATE::WorldMap);
    Open(CollectionSlot);
    ClickClose(CollectionSlot);
    FinishClose();
    EXPECT_TRUE(popups->popup_stack.empty());
}
