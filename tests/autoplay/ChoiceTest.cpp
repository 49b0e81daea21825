/*
 * Hands the automatic player a list of candidate moves with invented scores and checks which one
 * it picks. Offer writes the list straight into the player, so the move search has no part in it,
 * and Chosen turns the pick back into an index through the row of its first piece. A pick can
 * remove its candidate and a refusal lasts until the list is cleared, so the order of calls within
 * a test matters. The jelly monster test at the end runs the real search on a prepared board
 * instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/CandidatesFixture.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "tools/AutoPlayManager.h"

namespace {

// Candidates with made-up scores on the pieces of a quiet board; the strategies see only these.
class Choice : public AutoPlayFixture {
protected:
    // The tests fill this by position, so the field order matters: {Normal, 0, 0, 1} means
    // priority 1. An empty {} is a plain move that no score favours.
    struct Scores {
        ItemType kind = ItemType::Normal;
        int mission = 0, burst = 0, priority = 0;
        CombinType combin = CombinType::None;
    };
    void SetUp() override {
        AutoPlayFixture::SetUp();
        StartWithPlayer(QuietGrid({}));
    }
    // One candidate per entry, each on its own pair of pieces (row i, columns 0 and 1).
    void Offer(const std::vector<Scores>& list) {
        // Drops the previous candidates and the remembered refusals, so each list starts fresh and
        // its size can be checked.
        player->MachDataClear();
        for (size_t i = 0; i < list.size(); ++i) {
            AutoMatchData d(ItemAt(0, static_cast<int>(i)), ItemAt(1, static_cast<int>(i)));
            d.MatchingType = list[i].kind;
            d.MissionWeight = list[i].mission;
            d.BurstCount = list[i].burst;
            d.Priority = list[i].priority;
            d.CombinType = list[i].combin;
            player->m_AutoMatchDatas.push_back(d);
        }
    }
    // The row of the offered candidate played, -1 for none.
    int Chosen() {
        // Each call is a new choice and may shorten the list, so a test that checks the list's
        // size counts its calls.
        const AutoMatchData* d = player->GetAutoMatchData();
        return d ? d->SwapA->m_Board->Y : -1;
    }
};

// In the first case three candidates tie at weight 5, Bomb outranks Normal, and index 1 comes
// before the equal index 2; the Rainbow has only 3 and never enters the tie.
TEST_F(Choice, EachStrategyBreaksItsTiesItsOwnWay) {
    using K = ItemType;
    struct Case {
        const char* name;
        std::vector<Scores> offered;
        int chosen;
    };
    const Case cases[] = {
        {"goal weight: the larger kind, then the earlier",
         {{K::Normal, 5}, {K::Bomb, 5}, {K::Bomb, 5}, {K::Rainbow, 3}}, 1},
        {"urgency: the last of the highest, before any goal weight",
         {{K::Normal, 0, 0, 1}, {K::Rainbow, 9}, {K::Normal, 0, 0, 1}}, 2},
        {"bursts: the larger kind among the most", {{K::Line_X, 0, 2}, {K::Normal, 0, 4}, {K::Line_C, 0, 4}}, 2},
        {"goal weight before bursts", {{K::Normal, 0, 9}, {K::Normal, 1, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offer(c.offered);
        EXPECT_EQ(Chosen(), c.chosen);
        EXPECT_EQ(player->m_AutoMatchDatas.size(), c.offered.size() - 1) << "a strategy's pick leaves the list";
    }
}

TEST_F(Choice, PreferredKindsRankRainbowCombinationsAndThenSpecialMoves) {
    player->MatchPriority = {ItemType::Line_C, ItemType::Bomb};
    Offer({{ItemType::Normal, 0, 0, 0, CombinType::RainbowCombin}, {ItemType::Bomb, 0, 0, 0, CombinType::RainbowCombin}});
    EXPECT_EQ(Chosen(), 1) << "the second preferred kind, as a rainbow combination";
    // All scores are zero here, so that goal weight, urgency and bursts decide nothing and the
    // preferred kinds do.
    Offer({{ItemType::Bomb}, {ItemType::Line_C}, {ItemType::Butterfly}});
    EXPECT_EQ(Chosen(), 1) << "the first preferred kind; the butterfly rule is off with the shared threshold at -1";
    AutoPlayManager::MinMissionCount = 5;
    player->m_MinMissionCount = 5;
    Offer({{ItemType::Bomb}, {ItemType::Line_C}, {ItemType::Butterfly}});
    EXPECT_EQ(Chosen(), 2) << "no cell carries goal weight and the threshold is 5";
}

TEST_F(Choice, WithoutAnyPreferenceTheMoveIsDrawnAndStaysOffered) {
    Offer({{}, {}, {}, {}});
    const int first = Chosen();
    ASSERT_GE(first, 0);
    EXPECT_EQ(player->m_AutoMatchDatas.size(), 4u);
    std::vector<bool> seen(4, false);
    // Forty draws make a missed candidate very unlikely: with even odds, about 4 * 0.75^40, or
    // 0.00004.
    for (int i = 0; i < 40; ++i) seen[static_cast<size_t>(Chosen())] = true;
    EXPECT_EQ(seen, std::vector<bool>(4, true)) << "every candidate can be drawn";
}

TEST_F(Choice, ARefusedMoveIsNotOfferedAgainUntilAMoveIsPlayed) {
    Offer({{}, {}});
    // The pieces are named in the opposite order to the candidate's, so a refusal has to match a
    // swap either way round.
    player->MoveRefused(ItemAt(1, 0), ItemAt(0, 0));
    // A single draw between two moves could give 1 by luck, hence the repeats.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Chosen(), 1);
    player->MoveRefused(ItemAt(0, 1), ItemAt(1, 1));
    EXPECT_EQ(Chosen(), -1) << "every move was refused";
    player->MachDataClear();
    Offer({{}});
    EXPECT_EQ(Chosen(), 0) << "a played move forgets the refusals";
}

TEST_F(Choice, SimplePlayTakesTheLastPlainMoveWithoutGoalWeightAndKeepsIt) {
    player->isStupid = true;
    // Index 1 has weight and urgency but is not plain, and index 3 is plain but has weight 2. That
    // leaves 0 and 2, and the later one wins.
    Offer({{ItemType::Normal}, {ItemType::Bomb, 5, 0, 1}, {ItemType::Normal}, {ItemType::Normal, 2}});
    EXPECT_EQ(Chosen(), 2);
    EXPECT_EQ(player->m_AutoMatchDatas.size(), 4u);
    Offer({{ItemType::Bomb, 5}, {ItemType::Normal, 2}});
    EXPECT_EQ(Chosen(), 1) << "else the first plain move";
    EXPECT_EQ(player->m_AutoMatchDatas[1].MissionWeight, 2) << "no combination bonuses in simple play";
}

TEST_F(Choice, CombinationGoalsRaiseThePairsAndTheMovesThatMakeTheirPieces) {
    std::vector<MissionInfo> goals = {{MissionType::OrderN, MissionKind::Bomb_Bomb, 0}};
    // The player keeps a pointer to this local vector, so it is cleared before the vector goes out
    // of scope.
    player->m_MissionInfos = &goals;
    Item* bombA = Put(0, 0, ItemType::Bomb);
    Item* bombB = Put(1, 0, ItemType::Bomb);
    // Candidate 1 is offered as a bomb kind but swaps two line pieces, which separates the
    // bonuses: 1 for the kind, and 4 more for a real bomb pair.
    Put(0, 1, ItemType::Line_X);
    Put(1, 1, ItemType::Line_Y);
    Offer({{ItemType::Bomb, 3}, {ItemType::Bomb, 3}, {ItemType::Normal}, {ItemType::Line_X}});
    ASSERT_EQ(player->m_AutoMatchDatas[0].SwapA, bombA);
    ASSERT_EQ(player->m_AutoMatchDatas[0].SwapB, bombB);
    player->CombinMissionMaching();
    const auto& d = player->m_AutoMatchDatas;
    EXPECT_EQ(d[0].MissionWeight, 3 + 5) << "two bombs: the pair and the kind";
    EXPECT_EQ(d[1].MissionWeight, 3 + 1) << "a bomb-kind move";
    EXPECT_EQ(d[2].MissionWeight, 0);
    EXPECT_EQ(d[3].MissionWeight, 0);
    player->CombinMissionMaching();
    EXPECT_EQ(d[0].MissionWeight, 3 + 10) << "offered twice without a rebuild, the bonuses add up";
    player->m_MissionInfos = nullptr;
}

}  // namespace

namespace {

using JellyChoice = AutoPlayFixture;

TEST_F(JellyChoice, AFullJellyMonsterLandsOnTheBestGoalCellWhenFewMovesAreLeftAndAMoveIsStillChosen) {
    struct Case {
        int moves;
        bool lands;
    };
    for (const Case c : {Case{5, true}, Case{10, false}}) {
        SCOPED_TRACE("moves left " + std::to_string(c.moves));
        // The red pieces leave a match ready, since moving the one at (4,3) to (4,4) joins three,
        // so a move remains to be chosen in both cases.
        StartWithPlayer(QuietGrid({{3, 4, "R"}, {5, 4, "R"}, {4, 3, "R"}}),
                        {{MissionType::OrderN, MissionKind::Donut, 2}}, c.moves);
        auto* jelly = dynamic_cast<JellyMon*>(Put(0, 0, ItemType::JellyMon, ColorType::GREEN));
        ASSERT_NE(jelly, nullptr);
        jelly->m_EatCnt = JellyMon::MaxEatCnt;
        Put(6, 1, ItemType::Donut, ColorType::None);
        player->MachDataClear();
        player->FindMachDatas();
        EXPECT_GT(player->m_BoardWeightDatas[6][1].MissionWeight, 0) << "the donut's cell carries goal weight";
        EXPECT_NE(player->GetAutoMatchData(), nullptr) << "the choice goes on after the drop";
        // A landed monster is no longer full, so with 5 moves left this must be false and with 10
        // still true.
        EXPECT_EQ(jelly->m_IsFull(), !c.lands);
    }
}

}  // namespace
