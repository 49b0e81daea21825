/*
 * Injects finger gestures over the pieces of a loaded stage and checks which swaps they request
 * from the match driver. The fixture installs a driver that logs each request before forwarding
 * it, and whose swap routine just waits, so a swap can be kept in progress while another gesture
 * arrives. A gesture is fed in whole before one frame is stepped; the tests then read the log
 * together with the static touch state in Item. That state outlives a gesture, so several tests
 * check what the previous one left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/time/WaitFor.h"
#include "support/StageFixture.h"

namespace {

using Pair = std::pair<Item*, Item*>;

// A driver whose swap routine records its pair and takes a fixed number of frames.
class RecordingDriver : public MatchManager {
public:
    // Long enough to fit a second gesture, which takes one frame, while the first swap is still
    // running.
    static constexpr int SwapFrames = 10;
    std::vector<Pair> requests;
    void Switching(Item* A, Item* B) override {
        // Logged before forwarding, so a request counts whatever the base driver does with it.
        requests.emplace_back(A, B);
        MatchManager::Switching(A, B);
    }
    // Exchanges no pieces itself; it only keeps the swap running for ten frames.
    platform::Routine Coroutine_Switching(Item*, Item*) override { co_await platform::WaitFrames(SwapFrames); }
};

class PieceTouch : public StageFixture {
protected:
    MatchManager* AddDriver(platform::GameObject* object) override {
        // The same object serves as the fixture's driver and, through the typed pointer, as the
        // log the tests read.
        recorder = object->AddComponent<RecordingDriver>();
        return recorder;
    }
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({}));
        platform::Screen::SetSize(540, 960);  // seen through the stage scene's cameras
        Idle();
    }
    // Playing, idle and in swap mode.
    void Idle() {
        // A drag may request a swap only with these four settings together; the refusal cases
        // further down each overturn one of them.
        Driver().m_MatchState = MatchState::Playing;
        Driver().isCollectionTime = false;
        Driver().SetTouchState(TouchState::Switching);
        Driver().SetStep(StepType::Wait);
    }
    static platform::Vector2 At(const Board* b) {
        const platform::Vector3 p = b->GetBoardPos();
        return {p.x, p.y};
    }
    // A finger pressed on the first cell, moved over the others in turn and lifted over the last; one frame.
    void Drag(std::initializer_list<std::pair<int, int>> path) {
        // The path needs at least one cell, as both its first and last elements are read. With a
        // single cell the loop adds no move, and the release lands on the pressed cell.
        auto it = path.begin();
        platform::Input::InjectPressWorld(At(Cell(it->first, it->second)));
        for (++it; it != path.end(); ++it) platform::Input::InjectMoveWorld(At(Cell(it->first, it->second)));
        const auto& last = *(path.end() - 1);
        platform::Input::InjectReleaseWorld(At(Cell(last.first, last.second)));
        Step();
    }
    RecordingDriver* recorder = nullptr;
};

}  // namespace

// (5, 5) differs from (4, 4) in both column and row, so it requests nothing; (5, 4) differs by one
// column and forms the pair. The two cells after it must not add a second request.
TEST_F(PieceTouch, ADragReachingASideNeighbourRequestsOneSwap) {
    Item* a = ItemAt(4, 4);
    Item* b = ItemAt(5, 4);
    // Over the pressed piece, then its diagonal neighbour, then the right neighbour, then one farther.
    Drag({{4, 4}, {5, 5}, {5, 4}, {6, 4}, {6, 3}});
    ASSERT_EQ(recorder->requests.size(), 1u);
    EXPECT_EQ(recorder->requests[0], Pair(a, b));
    EXPECT_EQ(Item::Swap_A, a);
    EXPECT_EQ(Item::Swap_B, b);
    EXPECT_TRUE(Item::SwitchingTouch);
    EXPECT_FALSE(Item::SwitchStart);
}

TEST_F(PieceTouch, APressAndReleaseInPlaceStartsNothing) {
    Drag({{2, 2}});
    EXPECT_TRUE(recorder->requests.empty());
    EXPECT_EQ(Item::Swap_A, ItemAt(2, 2));
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_FALSE(Item::SwitchingTouch);
    // A later drag that starts nowhere near does not reuse the old press.
    platform::Input::InjectMoveWorld(At(Cell(2, 3)));
    // (2, 3) borders the old press at (2, 2), so a press still armed after its release would turn
    // this move into a swap.
    Step();
    EXPECT_TRUE(recorder->requests.empty());
}

TEST_F(PieceTouch, PressesAreRefusedWhileASwapIsStillMoving) {
    Item* a = ItemAt(4, 4);
    Item* b = ItemAt(4, 5);
    Drag({{4, 4}, {4, 5}});
    // Without this check the next drag could pass for the wrong reason, with no swap in progress.
    ASSERT_TRUE(Driver().IsSwitchingRun());
    Drag({{1, 1}, {2, 1}});
    ASSERT_EQ(recorder->requests.size(), 1u);
    EXPECT_EQ(Item::Swap_A, a) << "the moving pair stays as it was";
    EXPECT_EQ(Item::Swap_B, b);

    // Waits at most 30 frames for a 10-frame swap, so a swap that does not end fails here instead
    // of hanging.
    ASSERT_TRUE(StepUntil([&] { return !Driver().IsSwitchingRun(); }, 3 * RecordingDriver::SwapFrames));
    Drag({{1, 1}, {2, 1}});
    ASSERT_EQ(recorder->requests.size(), 2u);
    EXPECT_EQ(recorder->requests[1], Pair(ItemAt(1, 1), ItemAt(2, 1)));
}

TEST_F(PieceTouch, TouchesOutsidePlayingIdleSwapModeRequestNoSwap) {
    const struct {
        const char* what;
        std::function<void(MatchManager&)> set;
    } cases[] = {
        {"another step", [](MatchManager& m) { m.m_StepType = StepType::Matching; }},
        {"bonus time", [](MatchManager& m) { m.m_MatchState = MatchState::BonusTime; }},
        {"collection time", [](MatchManager& m) { m.isCollectionTime = true; }},
        {"booster mode", [](MatchManager& m) { m.SetTouchState(TouchState::CashItemUse); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Idle();
        // Clears the pair left by the previous case, so a null Swap_A shows that this press was
        // not taken at all.
        Item::ResetStatics();
        c.set(Driver());
        Drag({{3, 3}, {3, 4}});
        EXPECT_TRUE(recorder->requests.empty());
        EXPECT_EQ(Item::Swap_A, nullptr);
        EXPECT_FALSE(Item::SwitchStart);
        EXPECT_FALSE(Item::SwitchingTouch);
    }
}

TEST_F(PieceTouch, InJellyMonsterModeADragMarksTheTouchAsNoTap) {
    Driver().SetTouchState(TouchState::JellyMonDrop);
    Drag({{3, 3}, {3, 4}});
    EXPECT_TRUE(recorder->requests.empty());
    EXPECT_EQ(Item::Swap_A, ItemAt(3, 3));
    EXPECT_EQ(Item::Swap_B, ItemAt(3, 4));
    EXPECT_TRUE(Item::SwitchingTouch);
    // The drag left SwitchingTouch set; a new press has to clear it, or this tap would still count
    // as a drag.
    Drag({{5, 5}});
    EXPECT_EQ(Item::Swap_A, ItemAt(5, 5));
    EXPECT_FALSE(Item::SwitchingTouch) << "a press and release in place is a tap";
}
