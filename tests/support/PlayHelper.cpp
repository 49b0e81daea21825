/*
 * Plays stages through the same input queue and frame steps as the game. The base fixture builds
 * the scene with a recording driver, a camera is then added, and PlayStage centres it on the field
 * so that world positions map to pointer positions. After that, drags alternate with waits until
 * the board is idle or the stage has ended.
 */
#include "PlayHelper.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/data/MissionInfo.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

// Slot index under which PlayStage looks up the goal popup.
constexpr int MissionPopSlot = 6;

// The stage driver, recording the match states it enters.
class StateRecordingDriver : public MatchManager {
public:
    std::vector<MatchState> states;
    // Recorded before the base call, so a state entered from within that call is listed after this
    // one.
    void SetMatchState(MatchState state) override {
        states.push_back(state);
        MatchManager::SetMatchState(state);
    }
};

platform::Vector2 At(const Board* b) {
    const platform::Vector3 p = b->GetBoardPos();
    return {p.x, p.y};
}

}  // namespace

void PlayFixture::SetUp() {
    StageFixture::SetUp();
    // Size 6 is half the view height, so 12 units span 960 pixels: 80 pixels a unit, 6.75 units
    // across.
    platform::Screen::SetSize(540, 960);
    eye = MakeObject("PlayCamera");
    eye->AddComponent<platform::Camera>()->SetOrthographicSize(6.f);
}

// Called while the base SetUp builds the scene; States() relies on this exact type for its cast.
MatchManager* PlayFixture::AddDriver(platform::GameObject* object) {
    return object->AddComponent<StateRecordingDriver>();
}

bool PlayFixture::PlayStage(int stage) {
    driver->StartGame(stage, 0);
    // A stage that did not load leaves no record or another index, so stop before touching its
    // cells.
    if (!driver->m_CSD || driver->m_StageIndex != stage) return false;
    Step();
    // The field is centred on the screen at the stage start; the camera follows it.
    const platform::Vector3 centre = Cell(4, 4)->GetBoardPos();
    eye->transform()->SetPosition({centre.x, centre.y, -10});
    // The popup is closed before waiting for the first move.
    if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
    return StepUntilSettled();
}

// Each event gets its own frame, so press, move and release are handled as separate steps of the
// gesture.
void PlayFixture::Drag(const Board* a, const Board* b) {
    platform::Input::InjectPressWorld(At(a));
    Step();
    platform::Input::InjectMoveWorld(At(b));
    Step();
    platform::Input::InjectReleaseWorld(At(b));
    Step();
}

bool PlayFixture::Idle() const {
    return driver->m_MatchState == MatchState::Playing && driver->m_StepType == StepType::Wait &&
           !driver->isCollectionTime && !driver->IsSwitchingRun();
}

bool PlayFixture::Ended() const {
    return driver->m_MatchState == MatchState::GameClear || driver->m_MatchState == MatchState::GameFail;
}

bool PlayFixture::StepUntilSettled(int maxFrames) {
    // An ended stage counts as settled, as it would never become idle again and the wait would run
    // to its limit.
    return StepUntil([this] { return Idle() || Ended(); }, maxFrames);
}

const std::vector<MatchState>& PlayFixture::States() const {
    return static_cast<const StateRecordingDriver*>(driver)->states;
}

std::vector<int> PlayFixture::GoalCounts() const {
    std::vector<int> out;
    for (const MissionInfo& m : missions->List_MsInfo_PC) out.push_back(m.count);
    return out;
}

std::vector<int> PlayFixture::ShownGoalCounts() const {
    std::vector<int> out;
    for (const MissionInfo& m : screen->ShownGoals) out.push_back(m.count);
    return out;
}

// Gives 0 when no stage is loaded.
int PlayFixture::MovesLeft() const { return driver->m_CSD ? driver->m_CSD->limit_Move : 0; }

void PlayFixture::PlayStageOneToItsClear() {
    ASSERT_TRUE(PlayStage(1));
    for (int n = 0; n < 20 && !Ended(); ++n) {
        Board* from = nullptr;
        Board* to = nullptr;
        for (Board* a : Driver().m_ListBoard) {
            // Only cells with a possible swap are considered, so a red piece that can't move is
            // passed over.
            const std::vector<Board*> targets = Driver().GetCanSwitching(a);
            if (targets.empty()) continue;
            // The first movable piece is kept as a fallback and the first movable red one replaces
            // it, which ends the search.
            if (!from || a->m_Item->m_Color == ColorType::RED) from = a, to = targets.front();
            if (a->m_Item->m_Color == ColorType::RED) break;
        }
        ASSERT_NE(from, nullptr);
        Drag(from, to);
        ASSERT_TRUE(StepUntilSettled());
    }
    // Also covers a loop that ended without a drag, before the final state is checked.
    ASSERT_TRUE(StepUntilSettled());
    ASSERT_EQ(Driver().m_MatchState, MatchState::GameClear);
}
