/*
 * Checks the figures of an auto-play series from the single run to the screen. Runs are tallied
 * per stage, the tallies are filed under a seed in a report, and reports are merged, written as
 * JSON and read back with strict checks. These tests work on plain values and need no scene. The
 * overlay tests run on the frame driver instead: they build the cover widget, hand it run counts
 * and compare the texts it shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/FrameDriver.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AutoPlayReport.h"
#include "tools/autoplay/AutoPlayResultData.h"
#include "tools/autoplay/UI_AutoCover.h"

namespace {

TEST(Report, ClearedScoresGiveTheBoundsTotalAndWholeNumberAverage) {
    AutoPlayResultData r;
    r.AddClear(900, 1, 4);
    // A failure counts as a run but adds no score: the four runs below hold three clears, and the
    // average is 3600 / 3 = 1200.
    ++r.Failure;
    r.AddClear(1200, 2, 6);
    r.AddClear(1500, 3, 2);
    r.FinishAverage();
    EXPECT_EQ(r.MaxScore, 1500);
    EXPECT_EQ(r.MinScore, 900);
    EXPECT_EQ(r.TotalScore, 3600);
    EXPECT_EQ(r.AverageScore, 1200.f);
    EXPECT_EQ(r.Runs(), 4);
    r.AddClear(1001, 2, 0);
    // The average is not kept up by AddClear, so it has to be finished again after a further
    // clear.
    r.FinishAverage();
    EXPECT_EQ(r.AverageScore, 1150.f) << "4601 / 4 with the fraction dropped";
    EXPECT_EQ(r.MovesLeftSum, 12);
    // The third argument of AddClear is summed both plainly and squared (4, 6, 2 and 0), which is
    // enough to derive mean and spread later without keeping the single runs.
    EXPECT_EQ(r.MovesLeftSquares, 16 + 36 + 4);
    AutoPlayResultData none;
    // Without a clear there is nothing to divide by; average and lowest score must both read 0.
    none.FinishAverage();
    EXPECT_EQ(none.AverageScore, 0.f);
    EXPECT_EQ(none.MinScore, 0);
}

TEST(Report, AShardWithoutClearsLeavesTheLowestScoreOfTheOthers) {
    AutoPlayResultData cleared;
    cleared.Stage = 4;
    cleared.AddClear(500, 1, 3);
    cleared.AddClear(700, 1, 5);
    AutoPlayResultData failed;
    failed.Stage = 4;
    failed.Failure = 2;
    AutoPlayReport a, b;
    a.AddBatch(1, {failed});
    b.AddBatch(2, {cleared});
    // The shard without clears is the receiving side, so its lowest score, which stands for no
    // score at all, must give way to 500.
    a.Merge(b);
    ASSERT_EQ(a.stages.size(), 1u);
    EXPECT_EQ(a.stages[0].scoreMin, 500);
    EXPECT_EQ(a.stages[0].runs, 4);
    EXPECT_EQ(a.seeds, (std::vector<uint32_t>{1, 2}));
    const std::string json = a.ToJson();
    // Two clears in four runs give 0.5. The moves left, 3 and 5, have the mean 4 and the spread
    // sqrt((9 + 25) / 2 - 16) = 1, so the spread divides by the number of clears, not by one less.
    EXPECT_NE(json.find("\"clearRate\": 0.5"), std::string::npos) << json;
    EXPECT_NE(json.find("\"mean\": 4.0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"spread\": 1.0"), std::string::npos) << json;
}

TEST(Report, TextThatIsNotAReportIsRefused) {
    AutoPlayResultData r;
    r.Stage = 2;
    r.Failure = 1;
    AutoPlayReport good;
    good.AddBatch(3, {r});
    // The written report with the first `from` of each pair (the stage's own figure) replaced.
    auto tampered = [&good](std::initializer_list<std::pair<std::string, std::string>> edits) {
        std::string text = good.ToJson();
        for (const auto& [from, to] : edits) {
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            // A pattern that is not found fails the test, so a change in the JSON layout cannot
            // leave a case with an unedited report unnoticed.
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Most edits keep the other rules intact so that one check alone must refuse. The negative
    // case still adds up (-1 + 2 = 1), and so does the huge one (0 + 2^50 on both sides). The seed
    // 4294967299 is 2^32 + 3 and the stage 4294967298 is 2^32 + 2: cut to 32 bits they would pass
    // as the original 3 and 2.
    for (const Case& c : {Case{"not JSON", "{\"seeds\": ["}, Case{"an array", "[1, 2]"},
                          Case{"a stage without its counts", R"({"seeds": [1], "stages": [{"stage": 1}]})"},
                          Case{"runs that do not add up", tampered({{"\"runs\": 1", "\"runs\": 5"}})},
                          Case{"counts that are not whole", tampered({{"\"runs\": 1", "\"runs\": 1.0"},
                                                                      {"\"fails\": 1", "\"fails\": 1.0"}})},
                          Case{"a negative count", tampered({{"\"clears\": 0", "\"clears\": -1"},
                                                            {"\"fails\": 1", "\"fails\": 2"}})},
                          Case{"counts past 2^48", tampered({{"\"runs\": 1", "\"runs\": 1125899906842624"},
                                                            {"\"fails\": 1", "\"fails\": 1125899906842624"}})},
                          Case{"a seed past 32 bits", tampered({{"[\n  3\n ]", "[\n  4294967299\n ]"}})},
                          Case{"a stage past 32 bits", tampered({{"\"stage\": 2", "\"stage\": 4294967298"}})}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AutoPlayReport::FromJson(c.text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
    // The unedited report is accepted, so the refusals above come from the edits.
    EXPECT_TRUE(AutoPlayReport::FromJson(good.ToJson()).has_value());
}

TEST(Report, RatesHaveTwoDecimalsWithDigitGrouping) {
    EXPECT_EQ(UI_AutoCover::FormatN2(0), "0.00");
    // The second decimal is rounded, not cut.
    EXPECT_EQ(UI_AutoCover::FormatN2(66.666), "66.67");
    EXPECT_EQ(UI_AutoCover::FormatN2(1234.5), "1,234.50");
    EXPECT_EQ(UI_AutoCover::FormatN2(1234567), "1,234,567.00");
}

class Overlay : public FrameDriver {
protected:
    void TearDown() override {
        // The scene goes first, then the statics, so the next test starts without an
        // AutoPlayManager; the hidden-overlay test depends on that.
        FrameDriver::TearDown();
        platform::Templates::Clear();
        AutoPlayManager::ResetStatics();
    }
};

TEST_F(Overlay, ShowsTheSeriesFiguresAndItsSwitchHidesTheBackground) {
    MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>();
    std::string error;
    UI_AutoCover* cover = UI_AutoCover::Create(nullptr, &error);
    ASSERT_NE(cover, nullptr) << error;
    struct Case {
        int loops, success, failure;
        float time;
        const char *play, *progress, *rate, *failRate, *average;
        float bar;
    };
    // Progress is finished runs over planned runs, while the success rate is over finished runs
    // only: one success and one failure of three planned give 66.67% and 50.00%. The failure rate
    // is the rest to 100, hence 100.00% before the first run has ended.
    const Case cases[] = {
        {3, 0, 0, 0.f, "0 / 3", "0.00%", "0.00%", "100.00%", "0.00Sec", 0.f},
        {1, 1, 0, 12.5f, "1 / 1", "100.00%", "100.00%", "0.00%", "12.50Sec", 1.f},
        {3, 1, 1, 7.25f, "2 / 3", "66.67%", "50.00%", "50.00%", "7.25Sec", 2.f / 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        cover->Display(c.loops, c.success, c.failure, c.time);
        EXPECT_EQ(cover->m_PlayText->text(), c.play);
        EXPECT_EQ(cover->m_ProgressText->text(), c.progress);
        EXPECT_EQ(cover->m_SuccessRateText->text(), c.rate);
        EXPECT_EQ(cover->m_FailureRateText->text(), c.failRate);
        EXPECT_EQ(cover->m_AverageClearText->text(), c.average);
        EXPECT_NEAR(cover->m_ProgressBar->fillAmount(), c.bar, 1e-5);
    }
    ASSERT_NE(cover->CoverBGObj, nullptr);
    EXPECT_TRUE(cover->CoverBGObj->activeSelf());
    cover->OnClickSwitch();
    EXPECT_FALSE(cover->CoverBGObj->activeSelf());
    cover->OnClickSwitch();
    EXPECT_TRUE(cover->CoverBGObj->activeSelf());
}

TEST_F(Overlay, StaysHiddenWithoutTheAutoPlaySwitch) {
    UI_AutoCover* cover = UI_AutoCover::Create(nullptr);
    ASSERT_NE(cover, nullptr);
    // Creation succeeds without the manager as well; the cover is found inactive once a frame has
    // run.
    Step();
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

}  // namespace
