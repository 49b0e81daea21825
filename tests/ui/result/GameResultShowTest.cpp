#include <string>

#include "economy/starreward/StarRewardBox.h"
#include "ui/result/StageFlowFixture.h"

namespace {
class GameResultShow : public StageFlowFixture {
protected:
    // The star box's label: the reward stars over the current row's price.
    std::string StarCount() {
        return std::to_string(data().MyRewardStar) + "/" + std::to_string(StarRewardBox::RowValue(0));
    }
    void SetUp() override {
        StageFlowFixture::SetUp();
        data().MyRewardStar = 4;
    }
    int StarsShown() const {
        int n = 0;
        for (auto* s : Result()->m_resultstar) n += Visible(s) ? 1 : 0;
        return n;
    }
    bool ButtonsShown() const { return Visible(Result()->restart) && Visible(Result()->nextlevel); }
};
}  // namespace

// Stars appear one by one, the gold under each counts into the label, and each star above the old best flies into
// the box; the presentation ends on exactly what was granted and stored.
TEST_F(GameResultShow, ThePresentationEndsOnWhatTheOpeningGranted) {
    struct Case {
        const char* what;
        int before, score, flights;
    };
    for (const Case c : {Case{"first clear with 2 stars", 0, 1500, 2}, Case{"replay raising 1 star to 3", 1, 2500, 2},
                         Case{"replay without a better count", 3, 2500, 0}}) {
        SCOPED_TRACE(c.what);
        SSD before;
        before.BestStartCnt = c.before;
        data().SSD_Save(9, before);
        Played(9, c.score);
        Open(GameResultPop::Slot);
        GameResultPop* r = Result();
        EXPECT_EQ(StarsShown(), 0) << "nothing moves before the first star";
        int flying = 0, flew = 0;
        ASSERT_TRUE(StepUntil([&] {
            int now = 0;
            for (auto* s : r->m_ResultRewardStar) now += Visible(s) ? 1 : 0;
            if (now > flying) flew += now - flying;
            flying = now;
            return r->resultskipchk && !flying;
        }, 900));
        StepSeconds(1.f);
        EXPECT_EQ(StarsShown(), r->starcnt);
        EXPECT_EQ(flew, c.flights);
        EXPECT_EQ(Text(r->rewardgold), "+" + std::to_string(r->totalrewardgold));
        EXPECT_EQ(Text(r->_StarRewardLabel), StarCount());
        EXPECT_TRUE(ButtonsShown());
        EXPECT_EQ(Visible(r->truckgoldani), false);
        popups->Init();
        Step();
    }
}

TEST_F(GameResultShow, ASkipShowsTheEndStateAtOnceAndPlaysNoMoreStars) {
    Played(9, 2500);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    StepSeconds(0.55f);
    ASSERT_EQ(StarsShown(), 1);
    r->BgClickEvent();
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(Text(r->rewardgold), "+" + std::to_string(r->totalrewardgold));
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(Visible(r->collection));
    EXPECT_EQ(Text(r->_StarRewardLabel), StarCount());
    StepSeconds(2.f);
    // No star effect or flight runs after the skip.
    for (auto* e : r->effectstar) EXPECT_FALSE(Visible(e));
    for (auto* s : r->m_ResultRewardStar) EXPECT_FALSE(Visible(s));
    EXPECT_EQ(Text(r->rewardgold), "+" + std::to_string(r->totalrewardgold));
}

// The two-tap skip shows only the gold of the stars earned, and the collection bonus only when it was paid.
TEST_F(GameResultShow, TheTwoTapSkipShowsOnlyWhatWasPaid) {
    SSD before;
    before.BestStartCnt = 1;
    data().SSD_Save(9, before);
    data().AddGoldLevel = 2;
    Played(9, 1500);  // 2 stars over a best of 1: star 2's gold, no collection bonus
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    r->BgClickEventback();
    EXPECT_EQ(r->nowgold, r->rewardstarlist[0] + r->rewardstarlist[1]);
    EXPECT_EQ(r->nowgold, r->totalrewardgold);
    r->BgClickEventback();
    StepSeconds(1.5f);
    EXPECT_EQ(Text(r->rewardgold), "+" + std::to_string(r->totalrewardgold));
}

TEST_F(GameResultShow, TheMoneyBarCountsABonusUpInStepsAndEndsOnTheStoredGold) {
    struct Case {
        bool advert;
        int step, frames;
    };
    int stage = 30;
    for (const Case c : {Case{false, GameResultPop::SmallMoneyStep, 5}, Case{true, GameResultPop::BigMoneyStep, 7}}) {
        Played(++stage, 10);  // a first clear, so the bonus coins are offered
        Open(GameResultPop::Slot);
        GameResultPop* r = Result();
        StepSeconds(3.f);
        const int start = data().MyGold;
        if (c.advert) {
            r->OnAdditionalADCoinButtonClick();
            Step();  // the advert's answer
        } else {
            r->OnAdditionalCoinButtonClick();
        }
        EXPECT_EQ(r->movegab, c.step);
        std::vector<std::string> shown{Text(r->_MoneyBarLabel)};
        for (int f = 0; f < c.frames; ++f) {
            Step();
            shown.push_back(Text(r->_MoneyBarLabel));
        }
        EXPECT_EQ(shown.front(), std::to_string(start + c.step));
        EXPECT_EQ(shown.back(), std::to_string(data().MyGold));
        popups->Init();
        Step();
    }
}
