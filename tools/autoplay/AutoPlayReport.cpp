/*
 * Turns batch records into per-stage totals, and those totals into JSON text and a terminal
 * summary, and reads the JSON back. Batches, merged reports and parsed stages all pass through one
 * adding routine, so a stage has the same totals however its runs arrived. Only whole counts and
 * sums are carried; rates, means, spreads and seconds are worked out while writing and ignored
 * while reading. Reading checks each count against a bound before it is added, and reports the
 * first refusal as a message in place of a report.
 */
#include "tools/autoplay/AutoPlayReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/autoplay/MatchManager_Auto.h"

namespace {
using Json = nlohmann::ordered_json;

// Derived figures are rounded so the text stays short; they are recomputed from the counts on every write.
double Rounded(double v) { return std::round(v * 1e6) / 1e6; }
// A zero divisor gives 0, so a stage without runs or clears still writes a number. 1 of 3 gives
// 0.333333.
double Ratio(int64_t a, int64_t b) { return b != 0 ? Rounded(static_cast<double>(a) / static_cast<double>(b)) : 0.0; }
double Seconds(int64_t frames) { return Rounded(static_cast<double>(frames) * MatchManager_Auto::FrameSeconds); }

// Standard deviation over all n values, from their sum and sum of squares. Moves left of 2 and 4
// give sum 6, squares 20, n 2: mean 3, variance 10 - 9 = 1, spread 1.
double Spread(int64_t sum, int64_t squares, int64_t n) {
    if (n == 0) return 0.0;
    const double mean = static_cast<double>(sum) / static_cast<double>(n);
    const double var = static_cast<double>(squares) / static_cast<double>(n) - mean * mean;
    // Rounding can leave the variance of equal values a hair below 0, and its square root would be
    // NaN.
    return Rounded(std::sqrt(std::max(var, 0.0)));
}

// A figure of a report that cannot be taken as it stands.
struct Refused {
    std::string why;
};

// Counts are whole numbers from 0 to 2^48, far beyond any batch, so the totals of tens of thousands of merged
// reports still fit.
constexpr int64_t kMostCount = int64_t{1} << 48;

// `least` must not be above 0 and `most` must not be negative, since the unsigned branch compares
// with `most` alone. A number written as 3.0 is refused, because the parser stores it as floating
// point.
int64_t Whole(const Json& j, const std::string& what, int64_t least, int64_t most) {
    if (!j.is_number_integer()) throw Refused{what + " is not a whole number"};
    // The parser keeps non-negative integers as unsigned. Comparing them as uint64_t refuses a
    // value above the int64_t range, which would otherwise turn negative on conversion.
    const bool inside = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(most)
                                               : j.get<int64_t>() >= least && j.get<int64_t>() <= most;
    if (!inside) throw Refused{what + " lies outside " + std::to_string(least) + ".." + std::to_string(most)};
    return j.get<int64_t>();
}

int64_t Count(const Json& j, const std::string& what) { return Whole(j, what, 0, kMostCount); }
}  // namespace

// Finds the stage's entry or appends an empty one. Appending may move the vector's storage, so a
// returned reference holds only until another new stage is added.
AutoPlayReport::StageTotals& AutoPlayReport::Totals(int32_t stage) {
    for (StageTotals& t : stages)
        if (t.stage == stage) return t;
    stages.push_back(StageTotals{});
    stages.back().stage = stage;
    return stages.back();
}

void AutoPlayReport::Add(const StageTotals& s) {
    StageTotals& t = Totals(s.stage);
    // Taken before the clears are added. A stage without clears holds scoreMin 0, which must be
    // replaced and not compared: minimums of 500 and then 300 give 500, then 300, where a plain
    // minimum would stay at 0.
    const bool hadClears = t.clears > 0;
    t.runs += s.runs;
    t.clears += s.clears;
    t.fails += s.fails;
    t.stuck += s.stuck;
    t.movesLeftSum += s.movesLeftSum;
    t.movesLeftSquares += s.movesLeftSquares;
    t.scoreTotal += s.scoreTotal;
    t.scoreMax = std::max(t.scoreMax, s.scoreMax);
    if (s.clears > 0) t.scoreMin = hadClears ? std::min(t.scoreMin, s.scoreMin) : s.scoreMin;
    for (size_t i = 0; i < t.stars.size(); ++i) t.stars[i] += s.stars[i];
    t.frames += s.frames;
    // Each distinct note is kept once, in the order of first appearance, so merging reports that
    // ended for the same reason does not repeat it.
    for (const std::string& n : s.notes)
        if (std::find(t.notes.begin(), t.notes.end(), n) == t.notes.end()) t.notes.push_back(n);
}

void AutoPlayReport::AddBatch(uint32_t seed, const std::vector<AutoPlayResultData>& records) {
    seeds.push_back(seed);
    for (const AutoPlayResultData& r : records) {
        // Each record becomes a small one-stage total, widened from 32 to 64 bits where needed, so
        // that Add alone decides how figures combine.
        StageTotals s;
        s.stage = r.Stage;
        s.runs = r.Runs();
        s.clears = r.Success;
        s.fails = r.Failure;
        s.stuck = r.Stuck;
        s.movesLeftSum = r.MovesLeftSum;
        s.movesLeftSquares = r.MovesLeftSquares;
        s.scoreTotal = r.TotalScore;
        s.scoreMax = r.MaxScore;
        s.scoreMin = r.MinScore;
        for (size_t i = 0; i < s.stars.size(); ++i) s.stars[i] = r.StarCounts[i];
        s.frames = r.PlayFrames;
        if (!r.Note.empty()) s.notes.push_back(r.Note);
        Add(s);
    }
}

void AutoPlayReport::Merge(const AutoPlayReport& other) {
    seeds.insert(seeds.end(), other.seeds.begin(), other.seeds.end());
    for (const StageTotals& s : other.stages) Add(s);
}

bool AutoPlayReport::WithinBounds() const {
    for (const StageTotals& t : stages) {
        // Clears, fails and stuck runs are covered by runs, which is their sum. The highest and
        // lowest scores are picked, not summed, so merging cannot make them grow past their
        // inputs.
        const int64_t most = std::max({t.runs, t.movesLeftSum, t.movesLeftSquares, t.scoreTotal, t.frames,
                                       *std::max_element(t.stars.begin(), t.stars.end())});
        if (most > kMostCount) return false;
    }
    return true;
}

// The ordered JSON type keeps keys in the order they are assigned here, so moving an assignment
// changes the written bytes.
std::string AutoPlayReport::ToJson() const {
    Json out;
    out["seeds"] = seeds;
    Json list = Json::array();
    int64_t runs = 0, clears = 0, fails = 0, stuck = 0, frames = 0;
    for (const StageTotals& t : stages) {
        Json s;
        s["stage"] = t.stage;
        s["runs"] = t.runs;
        s["clears"] = t.clears;
        s["fails"] = t.fails;
        s["stuck"] = t.stuck;
        s["clearRate"] = Ratio(t.clears, t.runs);
        s["movesLeft"] = {{"mean", Ratio(t.movesLeftSum, t.clears)},
                          {"spread", Spread(t.movesLeftSum, t.movesLeftSquares, t.clears)},
                          {"sum", t.movesLeftSum},
                          {"sumOfSquares", t.movesLeftSquares}};
        // The average drops its fraction: a total of 1000 over 3 clears is written as 333.
        s["score"] = {{"max", t.scoreMax},
                      {"min", t.scoreMin},
                      {"total", t.scoreTotal},
                      {"average", t.clears != 0 ? t.scoreTotal / t.clears : 0}};
        s["stars"] = t.stars;
        s["time"] = {{"frames", t.frames}, {"seconds", Seconds(t.frames)},
                     {"meanSeconds", t.runs != 0 ? Rounded(Seconds(t.frames) / static_cast<double>(t.runs)) : 0.0}};
        s["notes"] = t.notes;
        list.push_back(std::move(s));
        runs += t.runs;
        clears += t.clears;
        fails += t.fails;
        stuck += t.stuck;
        frames += t.frames;
    }
    out["stages"] = std::move(list);
    // The overall rate comes from the summed counts, not from the stage rates: 1 of 1 and 0 of 3
    // give 0.25, not 0.5.
    out["totals"] = {{"runs", runs},          {"clears", clears}, {"fails", fails}, {"stuck", stuck},
                     {"clearRate", Ratio(clears, runs)}, {"frames", frames}, {"seconds", Seconds(frames)}};
    return out.dump(1) + "\n";
}

std::optional<AutoPlayReport> AutoPlayReport::FromJson(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<AutoPlayReport> {
        if (error) *error = why;
        return std::nullopt;
    };
    constexpr size_t kMaxReportBytes = 64u << 20;
    if (text.size() > kMaxReportBytes) return fail("the report is larger than 64 MiB");
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // tests.
    const Json in = Json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) return fail("not a JSON object");
    // A missing key or wrong type throws the library's exception and a bad figure throws Refused.
    // Both are caught below, so neither leaves this function and a half-filled report is never
    // returned.
    try {
        AutoPlayReport r;
        for (const Json& s : in.at("seeds"))
            r.seeds.push_back(static_cast<uint32_t>(Whole(s, "a seed", 0, std::numeric_limits<uint32_t>::max())));
        for (const Json& s : in.at("stages")) {
            StageTotals t;
            t.stage = static_cast<int32_t>(Whole(s.at("stage"), "a stage number", std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
            // Completes the messages, as in "runs of stage 12 lies outside 0..281474976710656".
            const std::string of = " of stage " + std::to_string(t.stage);
            t.runs = Count(s.at("runs"), "runs" + of);
            t.clears = Count(s.at("clears"), "clears" + of);
            t.fails = Count(s.at("fails"), "fails" + of);
            t.stuck = Count(s.at("stuck"), "stuck" + of);
            t.movesLeftSum = Count(s.at("movesLeft").at("sum"), "movesLeft.sum" + of);
            t.movesLeftSquares = Count(s.at("movesLeft").at("sumOfSquares"), "movesLeft.sumOfSquares" + of);
            t.scoreMax = Count(s.at("score").at("max"), "score.max" + of);
            t.scoreMin = Count(s.at("score").at("min"), "score.min" + of);
            t.scoreTotal = Count(s.at("score").at("total"), "score.total" + of);
            const Json& stars = s.at("stars");
            if (!stars.is_array() || stars.size() != t.stars.size()) return fail("stage stars are not four counts");
            for (size_t i = 0; i < t.stars.size(); ++i) t.stars[i] = Count(stars[i], "stars" + of);
            t.frames = Count(s.at("time").at("frames"), "time.frames" + of);
            for (const Json& n : s.at("notes")) t.notes.push_back(n.get<std::string>());
            // Each of the three parts is at most 2^48 here, so their sum cannot overflow.
            if (t.runs != t.clears + t.fails + t.stuck || t.runs < 0)
                return fail("stage " + std::to_string(t.stage) + ": runs are not clears + fails + stuck");
            // A stage listed again adds up; its totals are held to the same bound.
            const StageTotals& sum = r.Totals(t.stage);
            // `sum` stays valid because Totals has already made the entry, so Add finds it and
            // does not grow the vector. Old and new figures are each at most 2^48, so the addition
            // fits before the check that follows.
            r.Add(t);
            const int64_t most = std::max({sum.runs, sum.movesLeftSum, sum.movesLeftSquares, sum.scoreTotal, sum.frames,
                                           *std::max_element(sum.stars.begin(), sum.stars.end())});
            if (most > kMostCount) return fail("stage " + std::to_string(t.stage) + ": its figures add up past 2^48");
        }
        return r;
    } catch (const Refused& r) {
        return fail(r.why);
    } catch (const Json::exception& e) {
        return fail(std::string("a field is missing or of the wrong type: ") + e.what());
    }
}

std::string AutoPlayReport::Summary() const {
    std::string out;
    char line[256];
    int64_t runs = 0, clears = 0;
    for (const StageTotals& t : stages) {
        std::snprintf(line, sizeof line,
                      "stage %d: %lld runs, %lld cleared (%.1f%%), %lld failed, %lld stuck; moves left %.2f +- %.2f; "
                      "score avg %lld; stars 0/1/2/3: %lld/%lld/%lld/%lld\n",
                      t.stage, static_cast<long long>(t.runs), static_cast<long long>(t.clears),
                      Ratio(t.clears, t.runs) * 100.0, static_cast<long long>(t.fails),
                      static_cast<long long>(t.stuck), Ratio(t.movesLeftSum, t.clears),
                      Spread(t.movesLeftSum, t.movesLeftSquares, t.clears),
                      static_cast<long long>(t.clears != 0 ? t.scoreTotal / t.clears : 0),
                      static_cast<long long>(t.stars[0]), static_cast<long long>(t.stars[1]),
                      static_cast<long long>(t.stars[2]), static_cast<long long>(t.stars[3]));
        out += line;
        // Notes are appended outside the fixed line buffer, so their length is not limited by it.
        for (const std::string& n : t.notes) out += "  note: " + n + "\n";
        runs += t.runs;
        clears += t.clears;
    }
    std::snprintf(line, sizeof line, "total: %lld runs, %lld cleared (%.1f%%)\n", static_cast<long long>(runs),
                  static_cast<long long>(clears), Ratio(clears, runs) * 100.0);
    out += line;
    return out;
}
