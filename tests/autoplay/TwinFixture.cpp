/*
 * Builds the stage fixture with either the live managers or their auto-play twins. The Add methods
 * read the two flags while the scene is set up, so a new choice takes effect only through Rebuild.
 * The remaining methods start a packaged stage and run frames until the board waits for a move or
 * the match is over.
 */
#include "autoplay/TwinFixture.h"

#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AutoScene.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// StepTwinsTest.cpp uses the same slot as a plain 6, so both must change together.
constexpr int MissionPopSlot = 6;
}

MatchManager* TwinFixture::AddDriver(platform::GameObject* object) {
    StageScene::Hooks base;
    // The qualified call reaches the base version directly; a virtual call would come back into
    // this override without end.
    base.driver = [this](platform::GameObject* o) { return StageFixture::AddDriver(o); };
    return twins() ? AutoScene::Substitutions(base).driver(object) : StageFixture::AddDriver(object);
}

MissionManager* TwinFixture::AddMissions(platform::GameObject* object) {
    return twins() ? AutoScene::Substitutions().missions(object) : StageFixture::AddMissions(object);
}

AbilityManager* TwinFixture::AddAbility(platform::GameObject* object) {
    return twins() ? AutoScene::Substitutions().ability(object) : StageFixture::AddAbility(object);
}

void TwinFixture::AddExtras() {
    if (!twins()) return;
    if (useRandomMoves)
        AutoScene::AddPlayer();
    else
        MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>();
}

void TwinFixture::Rebuild(bool withTwins, bool randomMoves) {
    // The old scene goes before the flags change. Pieces and cells fetched earlier are invalid
    // after this call.
    StageFixture::TearDown();
    useTwins = withTwins;
    useRandomMoves = randomMoves;
    StageFixture::SetUp();
}

bool TwinFixture::StartPackaged(int stage) {
    driver->StartGame(stage, 0);
    if (!driver->m_CSD || driver->m_StageIndex != stage) return false;
    Step();
    if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
    movesPlayed = 0;
    // The list is static and the callback holds this fixture, so the entry must not outlive it.
    MatchManager::SwitchingApply.push_back([this] { ++movesPlayed; });
    return true;
}

bool TwinFixture::Waiting() const {
    return driver->m_MatchState == MatchState::Playing && driver->m_StepType == StepType::Wait &&
           !driver->IsSwitchingRun();
}

bool TwinFixture::Ended() const {
    return driver->m_MatchState == MatchState::GameClear || driver->m_MatchState == MatchState::GameFail;
}

bool TwinFixture::PlayToEnd(int maxFrames) { return StepUntil([this] { return Ended(); }, maxFrames); }

bool TwinFixture::StepUntilWaiting(int maxFrames) {
    // The end of the match also stops the wait, so a true result alone does not mean that a move
    // can be made.
    return StepUntil([this] { return Waiting() || Ended(); }, maxFrames);
}
