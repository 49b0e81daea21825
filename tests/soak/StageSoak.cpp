#include "StageSoak.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "PoolCensus.h"
#include "SoakPlayer.h"
#include "StateFingerprint.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/data/DataManager.h"
#include "core/data/Stage.h"
#include "core/enums/EnumRegistry.h"
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int MissionPopSlot = 6;
constexpr int ContinuePopSlot = 4;
// Continues a run takes at most; the fail after the last one ends the run.
constexpr int MaxContinues = 1;

const char* StateName(MatchState s) {
    switch (s) {
        case MatchState::PrepareGame: return "PrepareGame";
        case MatchState::Playing: return "Playing";
        case MatchState::Shuffling: return "Shuffling";
        case MatchState::BonusTime: return "BonusTime";
        case MatchState::GameClear: return "GameClear";
        case MatchState::GameFail: return "GameFail";
    }
    return "?";
}

bool SlotOpen(const Popup_Manager* pm, int slot) {
    if (!pm) return false;
    for (int s : pm->OpenSlots)
        if (s == slot) return true;
    return false;
}

}  // namespace

void StageSoak::Restart(uint32_t s) {
    TearDown();
    seed = s;
    eye = nullptr;
    SetUp();
}

void StageSoak::AimCamera() {
    platform::Screen::SetSize(540, 960);
    if (!eye) eye = scene().Find("Main Camera");  // the stage scene's own: drags map through it
    if (!eye) {
        eye = MakeObject("SoakCamera");
        eye->AddComponent<platform::Camera>()->SetOrthographicSize(6.f);
    }
    const platform::Vector3 centre = Cell(4, 4)->GetBoardPos();
    eye->transform()->SetPosition({centre.x, centre.y, -10});
}

std::string StageSoak::BusyCells() const {
    std::string out;
    for (const Board* b : driver->m_ListBoard) {
        if (!b->m_ItemBrusting && !b->m_DropAnim && b->m_PanelBrusting_Ctn <= 0) continue;
        const Item* it = b->m_Item.Get();
        out += "\n  cell (" + std::to_string(b->X) + "," + std::to_string(b->Y) + ")";
        if (b->m_ItemBrusting) out += " bursting";
        if (b->m_DropAnim) out += " falling";
        if (b->m_PanelBrusting_Ctn > 0) out += " layer hits " + std::to_string(b->m_PanelBrusting_Ctn);
        out += it ? " piece " + std::string(EnumRegistry::Name(it->m_ItemType)) : " no piece";
    }
    return out;
}

std::string StageSoak::IdleFault() const {
    auto at = [](const Board* b) { return "(" + std::to_string(b->X) + "," + std::to_string(b->Y) + ")"; };
    auto colour = [](const Board* b) {
        return b && b->IsItemExist() && b->IsNowItemMatch() && !b->m_ItemBrusting && !b->m_DropAnim
                   ? b->m_Item->m_Color
                   : ColorType::None;
    };
    for (Board* b : driver->m_ListBoard) {
        Item* it = b->m_Item.Get();
        if (it && it->m_Board != b) return "the piece in cell " + at(b) + " names another cell";
        // A waiting board has no line of three left standing: the matching pass would have taken it.
        const ColorType c = colour(b);
        if (c == ColorType::None) continue;
        if (colour(b->Right()) == c && b->Right() && colour(b->Right()->Right()) == c)
            return "a row of three from cell " + at(b) + " stands on the waiting board";
        if (colour(b->Bottom()) == c && b->Bottom() && colour(b->Bottom()->Bottom()) == c)
            return "a column of three from cell " + at(b) + " stands on the waiting board";
    }
    return {};
}

std::string StageSoak::DrawnFault() const {
    auto at = [](const Board* b) { return "(" + std::to_string(b->X) + "," + std::to_string(b->Y) + ")"; };
    for (Board* b : driver->m_ListBoard) {
        Item* it = b->m_Item.Get();
        if (it) {
            // Every piece of a waiting board stands, visible, where its cell is (touches land on the cell).
            const platform::Vector3 drawn = it->transform()->position();
            const platform::Vector3 home = b->GetBoardPos();
            if (std::fabs(drawn.x - home.x) > 0.01f || std::fabs(drawn.y - home.y) > 0.01f)
                return "the " + std::string(EnumRegistry::Name(it->m_ItemType)) + " of cell " + at(b) + " is drawn at (" + std::to_string(drawn.x) + ", " +
                       std::to_string(drawn.y) + "), away from its cell at (" + std::to_string(home.x) + ", " +
                       std::to_string(home.y) + ")";
            if (!it->gameObject()->activeInHierarchy() || !it->m_Visible)
                return "the piece of cell " + at(b) + " is hidden";
        }
    }
    return {};
}

SoakResult StageSoak::Play(int stage, bool goalsMet) {
    SoakResult r;
    r.stage = stage;
    r.seed = seed;
    std::optional<Stage> record = DataManager::LoadStage(stage, 0);
    if (!record) {
        r.end = SoakResult::End::NotLoaded;
        r.why = "the stage record does not load";
        return r;
    }
    const int budget = (record->limit_Move + 20) * 600 + 3600;
    driver->m_StageIndex = stage;
    LoadStage(*record);
    AimCamera();
    if (goalsMet)
        for (MissionInfo& m : missions->List_MsInfo_PC) m.count = 0;
    const int lentAtStart = LentBeyondTheBoard(driver);
    std::vector<int> goals;
    for (const MissionInfo& m : missions->List_MsInfo_PC) goals.push_back(m.count);
    int booked = 0;  // moves the driver booked this frame
    MatchManager::SwitchingApply.push_back([&booked] { ++booked; });
    struct Unhook {
        ~Unhook() { MatchManager::SwitchingApply.clear(); }
    } unhook;

    SoakPlayer player(seed * 2654435761u + 17u);
    SoakPlayer::Move move;
    Item* target = nullptr;  // the piece the drag in progress aims at
    std::string lastMove = "none";
    int think = player.ThinkFrames();
    int still = 0;
    int unbooked = 0;
    int reached = 0;  // of those, drags the pieces handed to the driver as a swap
    int movesLeft = driver->m_CSD ? driver->m_CSD->limit_Move : 0;
    uint64_t last = StateFingerprint(*driver);
    int score = driver->GameScore;
    int failsSeen = 0;
    bool continuing = false;  // a continue was taken and play has not resumed yet

    auto stuck = [&](std::string why) {
        r.end = SoakResult::End::Stuck;
        r.why = std::move(why) + " (state " + StateName(driver->m_MatchState) + ", step " +
                std::to_string(static_cast<int>(driver->m_StepType)) + ", frame " + std::to_string(r.frames) +
                (driver->SpecialEffect ? ", special effect running" : "") + ")" + BusyCells();
        return r;
    };

    // A piece drawn away from its cell or hidden ends the run; SOAK_STRICT=0 only reports each kind once per run
    // and plays on (to see what else a run meets).
    static const bool strict = !(std::getenv("SOAK_STRICT") && std::string(std::getenv("SOAK_STRICT")) == "0");
    std::set<std::string> reported;
    auto known = [&](const std::string& what) {
        if (strict) return true;
        const std::string kind = what.substr(0, what.find(" of cell"));
        if (reported.insert(kind.substr(0, 40)).second)
            std::printf("[soak] KNOWN stage %d seed %u: %s\n", stage, seed, what.c_str());
        return false;
    };

    for (r.frames = 0; r.frames < budget; ++r.frames) {
        const MatchState state = driver->m_MatchState;
        if (state != MatchState::GameFail) continuing = false;
        if (state == MatchState::GameClear || (state == MatchState::GameFail && !continuing)) {
            const bool failed = state == MatchState::GameFail;
            if (failed) ++failsSeen;
            // The stage-end bookkeeping must have reached the save: a clear resets the fail count, a fail raises it.
            const int fails = game->m_GameData->SSD_GetData(stage).FailCount;
            if (fails != (failed ? failsSeen : 0))
                return stuck("saved fail count " + std::to_string(fails) + " after the stage ended");
            auto* offer = popups->SlotComponent<GameContinuePop>(ContinuePopSlot);
            if (failed && r.continues < MaxContinues && offer && SlotOpen(popups, ContinuePopSlot) &&
                player.Chance(0.35)) {
                // The player takes the offer once in a while (as its pay button does); the next fail is declined.
                popups->Popup_Pop();
                missions->ContinueBonus(offer->continueType);
                if (driver->m_CSD) movesLeft = driver->m_CSD->limit_Move;  // the moves the continue gives
                ++r.continues;
                continuing = true;
            } else {
                // Boosters that struck: the in-stage screen counts each use once its booster has hit.
                if (screen) r.boosters = screen->CashUseCnt[0] + screen->CashUseCnt[1] + screen->CashUseCnt[2];
                r.end = failed ? SoakResult::End::Fail : SoakResult::End::Clear;
                r.fail = failed ? missions->m_FailType : FailType::None;
                // The stage's passing effects give their copies back once they have played out.
                if (!StepUntil([&] { return LentBeyondTheBoard(driver) <= lentAtStart; }, 300))
                    return stuck(std::to_string(LentBeyondTheBoard(driver)) + " pool copies still lent 5 s after the end, " +
                                 std::to_string(lentAtStart) + " at the start; lent by template:" + LentCensus());
                return r;
            }
        }

        const bool idle = state == MatchState::Playing && driver->m_StepType == StepType::Wait &&
                          !driver->isCollectionTime && !driver->IsSwitchingRun();
        if (state == MatchState::PrepareGame && SlotOpen(popups, MissionPopSlot)) {
            // The goal popup: the player reads it, then taps it away.
            if (--think <= 0) {
                if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
                think = player.ThinkFrames();
            }
        } else if (player.Dragging()) {
            if (player.DragStep(move)) {
                ++unbooked;
                if (Item::Swap_B == target && target) ++reached;
                still = 0;
                think = player.ThinkFrames();
            }
        } else if (idle) {
            if (std::string fault = IdleFault(); !fault.empty()) return stuck(fault);
            if (std::string fault = DrawnFault(); !fault.empty() && known(fault + "; last move " + lastMove))
                return stuck(fault + "; last move " + lastMove);
            if (unbooked >= RefusedDrags) {
                size_t engineMoves = 0;
                for (Board* b : driver->m_ListBoard) engineMoves += driver->GetCanSwitching(b).size();
                return stuck(std::to_string(unbooked) + " drags in a row booked no move, " + std::to_string(reached) +
                             " of them handed over as swaps; possible moves: " +
                             std::to_string(SoakPlayer::PossibleMoves(*driver).size()) + " seen by the player, " +
                             std::to_string(engineMoves) + " by the board");
            }
            if (driver->m_TouchState == TouchState::JellyMonDrop) {
                // A full jelly monster waits for the cell it lands on.
                std::vector<SoakPlayer::Move> cells = SoakPlayer::SwappablePairs(*driver);
                if (!cells.empty()) SoakPlayer::Tap(cells[static_cast<size_t>(player.Draw(int(cells.size())))].a);
            } else if (--think <= 0) {
                if (player.Chance(0.05)) {
                    // A fumble: a tap, a drag onto a diagonal neighbour or off the board; none is a move.
                    player.Fumble(*driver);
                    think = player.ThinkFrames();
                } else if (const int booster = player.ChooseBooster(); booster >= 0 && screen) {
                    // A booster: armed on the in-stage screen (one handed over when none is owned), then a tap on
                    // the cell to strike; it books no move.
                    if (Board* cell = player.BoosterCell(*driver, booster)) {
                        std::vector<int>& stock = game->m_GameData->MyItemCnt;
                        if (stock.size() < 3) stock.resize(3, 0);
                        if (stock[static_cast<size_t>(booster)] <= 0) stock[static_cast<size_t>(booster)] = 1;
                        screen->CashItemSelect(booster);
                        SoakPlayer::Tap(cell);
                    }
                    think = player.ThinkFrames();
                } else {
                    move = player.Choose(*driver);
                    target = move.b ? move.b->m_Item.Get() : nullptr;
                    if (move.a && move.b && move.a->m_Item && move.b->m_Item)
                        lastMove = "(" + std::to_string(move.a->X) + "," + std::to_string(move.a->Y) + ") " +
                                   std::string(EnumRegistry::Name(move.a->m_Item->m_ItemType)) + " dragged onto (" +
                                   std::to_string(move.b->X) + "," + std::to_string(move.b->Y) + ") " +
                                   std::string(EnumRegistry::Name(move.b->m_Item->m_ItemType));
                    if (move.a) {
                        const Item* x = move.a->m_Item.Get();
                        const Item* y = move.b->m_Item.Get();
                        if (x->CheckCombine(y->m_ItemType) || y->CheckCombine(x->m_ItemType)) ++r.combinations;
                        player.DragStep(move);
                    }
                }
            }
        } else if (state == MatchState::Playing && player.Chance(0.01)) {
            // Fingers on a busy board: a quick drag that the board must ignore (or take as a move if it just
            // became idle).
            std::vector<SoakPlayer::Move> pairs = SoakPlayer::SwappablePairs(*driver);
            if (!pairs.empty()) {
                SoakPlayer::Move m = pairs[static_cast<size_t>(player.Draw(int(pairs.size())))];
                SoakPlayer spam(player.Draw(1 << 30));
                while (!spam.DragStep(m)) {
                }
            }
        }

        booked = 0;
        Step();

        if (driver->m_CSD && state == MatchState::Playing && driver->m_MatchState == MatchState::Playing &&
            movesLeft - driver->m_CSD->limit_Move != booked)
            return stuck("moves left went from " + std::to_string(movesLeft) + " to " +
                         std::to_string(driver->m_CSD->limit_Move) + " in a frame that booked " +
                         std::to_string(booked) + " swaps");
        for (size_t i = 0; i < goals.size() && i < missions->List_MsInfo_PC.size(); ++i) {
            const int now = missions->List_MsInfo_PC[i].count;
            // Spreading ice cream raises its own goal by design; every other goal only falls.
            if (now > goals[i] && missions->List_MsInfo_PC[i].kind != MissionKind::IceCream)
                return stuck("goal " + std::to_string(i) + " rose from " + std::to_string(goals[i]) + " to " +
                             std::to_string(now));
            goals[i] = now;
        }
        if (driver->m_CSD && driver->m_CSD->limit_Move < movesLeft && driver->m_MatchState == MatchState::Playing) {
            r.moves += movesLeft - driver->m_CSD->limit_Move;
            unbooked = 0;
            reached = 0;
        }
        if (driver->m_CSD) movesLeft = driver->m_CSD->limit_Move;
        if (movesLeft < 0) return stuck("moves left went below zero: " + std::to_string(movesLeft));
        if (driver->GameScore < score)
            return stuck("the score went down from " + std::to_string(score) + " to " + std::to_string(driver->GameScore));
        score = driver->GameScore;

        const uint64_t now = StateFingerprint(*driver);
        still = now == last ? still + 1 : 0;
        last = now;
        if (still >= StallFrames) {
            const size_t possible = idle ? SoakPlayer::PossibleMoves(*driver).size() : 0;
            return stuck(idle ? "idle without change, " + std::to_string(possible) + " possible moves seen"
                              : "no change while waiting for the board");
        }
    }
    return stuck("frame budget of " + std::to_string(budget) + " spent");
}
