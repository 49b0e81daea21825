// The auto-play report merger's reader: any text reads as a report or fails with a reason. A report that reads
// writes out and reads back to the same figures, and merged with itself gives doubled counts with the same
// extremes, as two processes that played the same seeds would.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "tools/autoplay/AutoPlayReport.h"

namespace {
bool SameFigures(const AutoPlayReport::StageTotals& a, const AutoPlayReport::StageTotals& b) {
    return a.stage == b.stage && a.runs == b.runs && a.clears == b.clears && a.fails == b.fails &&
           a.stuck == b.stuck && a.movesLeftSum == b.movesLeftSum && a.movesLeftSquares == b.movesLeftSquares &&
           a.scoreTotal == b.scoreTotal && a.scoreMax == b.scoreMax && a.scoreMin == b.scoreMin &&
           a.stars == b.stars && a.frames == b.frames && a.notes == b.notes;
}

bool SameReport(const AutoPlayReport& a, const AutoPlayReport& b) {
    if (a.seeds != b.seeds || a.stages.size() != b.stages.size()) return false;
    for (size_t i = 0; i < a.stages.size(); ++i)
        if (!SameFigures(a.stages[i], b.stages[i])) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<AutoPlayReport> report = AutoPlayReport::FromJson(std::string(fuzz::Text(data, size)), &error);
    if (!report) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::optional<AutoPlayReport> again = AutoPlayReport::FromJson(report->ToJson(), &error);
    FUZZ_CHECK(again && SameReport(*again, *report));
    (void)report->Summary();

    AutoPlayReport twice = *report;
    twice.Merge(*report);
    FUZZ_CHECK(twice.seeds.size() == 2 * report->seeds.size());
    FUZZ_CHECK(twice.stages.size() == report->stages.size());
    for (size_t i = 0; i < twice.stages.size(); ++i) {
        const AutoPlayReport::StageTotals& one = report->stages[i];
        const AutoPlayReport::StageTotals& two = twice.stages[i];
        FUZZ_CHECK(two.runs == 2 * one.runs && two.clears == 2 * one.clears && two.frames == 2 * one.frames);
        FUZZ_CHECK(two.scoreMax == one.scoreMax && two.scoreMin == one.scoreMin && two.notes == one.notes);
    }
    // Figures doubled past the reader's bound are refused by the merge tool rather than written.
    if (!twice.WithinBounds()) return 0;
    const std::optional<AutoPlayReport> merged = AutoPlayReport::FromJson(twice.ToJson(), &error);
    FUZZ_CHECK(merged && SameReport(*merged, twice));
    return 0;
}
