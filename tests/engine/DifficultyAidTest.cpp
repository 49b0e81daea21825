/*
 * Checks how the number of failed tries saved for a stage changes the next start: extra moves,
 * colours removed and one colour made rare. Each row writes a fail count to the save data, builds
 * a stage with the given colours and goals, loads it and reads the driver's move limit, colour
 * list and rare-colour probability. The save record and the stage index have to be in place before
 * LoadStage, as the results are read straight after it. A last test checks that a clear ends the
 * aid.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"

namespace {

constexpr int BaseMoves = 20;

struct AidCase {
    const char* name;
    int stage;
    int failCount;
    std::vector<int> colours;       // colours in play
    // When false, the goal kinds below are still added to the stage but do not protect their
    // colours from the aid.
    bool orderN;                    // the stage has ordinary-piece goals
    std::vector<int> goalKinds;     // goal kinds of the stage
    int movesAdded;
    // The order counts: where a colour is made rare, it is expected at the end of the list.
    std::vector<int> expectColours; // m_AppearColor after the aid, in order
    int expectProb;
};

// The rows expect 3 extra moves from three fails and 5 from eight. With goals on ordinary pieces,
// the highest colour that is not a goal is picked: at nine fails with a goal on 5, colour 6 goes
// and 4 becomes rare, giving 1, 2, 3, 5, 4.
const AidCase kCases[] = {
    {"below three fails", 12, 2, {1, 2, 3, 4, 5, 6}, false, {}, 0, {1, 2, 3, 4, 5, 6}, 0},
    {"three fails: moves only", 12, 3, {1, 2, 3, 4, 5, 6}, false, {}, 3, {1, 2, 3, 4, 5, 6}, 0},
    {"four fails: rare colour 7", 12, 4, {1, 2, 3, 4, 5, 6}, false, {}, 3, {1, 2, 3, 4, 5, 6}, 7},
    {"five fails: colour 6 last, 5", 12, 5, {1, 2, 3, 4, 5, 6}, false, {}, 3, {1, 2, 3, 4, 5, 6}, 5},
    {"six fails: rare colour 3", 12, 6, {1, 2, 3, 4, 5, 6}, false, {}, 3, {1, 2, 3, 4, 5, 6}, 3},
    {"seven fails: colour 6 removed", 12, 7, {1, 2, 3, 4, 5, 6}, false, {}, 3, {1, 2, 3, 4, 5}, 0},
    {"eight fails: 6 gone, 5 rare", 12, 8, {1, 2, 3, 4, 5, 6}, false, {}, 5, {1, 2, 3, 4, 5}, 7},
    {"nine fails: 6 gone, 5 last", 12, 9, {1, 2, 3, 4, 5, 6}, false, {}, 5, {1, 2, 3, 4, 5}, 5},
    {"eleven fails: 6 and 5 gone", 12, 11, {1, 2, 3, 4, 5, 6}, false, {}, 5, {1, 2, 3, 4}, 0},
    {"twelve fails: 6 and 5 gone", 12, 12, {1, 2, 3, 4, 5, 6}, false, {}, 5, {1, 2, 3, 4}, 0},
    {"eight fails, five colours: one removed", 12, 8, {1, 2, 3, 4, 5}, false, {}, 5, {1, 2, 3, 4}, 0},
    {"four colours: moves only", 12, 9, {1, 2, 3, 4}, false, {}, 5, {1, 2, 3, 4}, 0},
    {"goal on colour 6: colour 5 made rare", 12, 5, {1, 2, 3, 4, 5, 6}, true, {6}, 3, {1, 2, 3, 4, 6, 5}, 5},
    {"goals on 6 and 5: colour 4 removed", 12, 7, {1, 2, 3, 4, 5, 6}, true, {6, 5}, 3, {1, 2, 3, 5, 6}, 0},
    {"no ordinary goals: colour 6 still qualifies", 12, 7, {1, 2, 3, 4, 5, 6}, false, {6}, 3, {1, 2, 3, 4, 5}, 0},
    {"middle colour made rare moves it last", 12, 9, {1, 2, 3, 4, 5, 6}, true, {5}, 5, {1, 2, 3, 5, 4}, 5},
    {"stage by key: no aid", 0, 9, {1, 2, 3, 4, 5, 6}, false, {}, 0, {1, 2, 3, 4, 5, 6}, 0},
    {"special stage: no aid", 10001, 12, {1, 2, 3, 4, 5, 6}, false, {}, 0, {1, 2, 3, 4, 5, 6}, 0},
};

class DifficultyAid : public StageFixture, public ::testing::WithParamInterface<AidCase> {};

}  // namespace

TEST_P(DifficultyAid, FailCountShapesMovesAndColours) {
    const AidCase& c = GetParam();
    SSD record;
    record.FailCount = c.failCount;
    game->m_GameData->SSD_Save(c.stage, record);

    Stage stage = StageFromText(GridWith({}));
    stage.appearColor.fill(false);
    // Colours count from 1 and the array from 0, so colour 6 sets index 5.
    for (int colour : c.colours) stage.appearColor[static_cast<size_t>(colour - 1)] = true;
    stage.limit_Move = BaseMoves;
    stage.isOrderNMission = c.orderN;
    for (int kind : c.goalKinds) stage.missionInfo.push_back({MissionType::OrderN, static_cast<MissionKind>(kind), 10});
    Driver().m_StageIndex = c.stage;
    LoadStage(stage);

    std::vector<int> colours;
    for (ColorType col : Driver().m_AppearColor) colours.push_back(static_cast<int>(col));
    EXPECT_EQ(Driver().m_CSD->limit_Move, BaseMoves + c.movesAdded);
    EXPECT_EQ(colours, c.expectColours);
    EXPECT_EQ(Driver().m_CrazyColorProb, c.expectProb);
}

INSTANTIATE_TEST_SUITE_P(Table, DifficultyAid, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AidCase>& info) {
                             // GoogleTest rejects spaces and punctuation in parameter names, so
                             // they become underscores. Row names must still differ after that,
                             // since duplicates are rejected too.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(StageFixture, AClearResetsTheFailCountSoTheNextStartHasNoAid) {
    SSD record;
    record.FailCount = 9;
    game->m_GameData->SSD_Save(12, record);
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = BaseMoves;
    Driver().m_StageIndex = 12;
    LoadStage(stage);
    ASSERT_EQ(Driver().m_CSD->limit_Move, BaseMoves + 5);

    Driver().SetMatchState(MatchState::GameClear);
    EXPECT_EQ(game->m_GameData->SSD_GetData(12).FailCount, 0);

    // Loads the same Stage object again, so the limit is back at 20 only if the first load left
    // its own 5 extra moves out of it.
    LoadStage(stage);
    EXPECT_EQ(Driver().m_CSD->limit_Move, BaseMoves);
    EXPECT_EQ(Driver().m_AppearColor.size(), 6u);
    EXPECT_EQ(Driver().m_CrazyColorProb, 0);
}
