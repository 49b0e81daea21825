/*
 * Times the stages of loading and saving a stage text, all on the same synthetic BusyStage. The
 * packed text is unpacked with and without parsing and by the step-by-step route; the other
 * benchmarks pack the stage, parse its pretty and compact JSON, and only tokenise the compact
 * form. Comparing them shows what each step adds to a full load.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"

namespace {
// A busy stage: every cell with a floor and a blocker, a belt pair, goals, gravity and spawn rules.
Stage BusyStage() {
    Stage s;
    s.CreateGravity(DROP_DIR::U);
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        s.items[i] = ItemType::Normal;
        s.colors[i] = ColorType::Rnd;
        s.panels[i].listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
        if (i % 2 == 0) s.panels[i].listinfo.push_back({PanelType::Bread_Block, 2, 0, ""});
        // Assignment replaces the list, so this must come after the pushes: cell 18 first gets a
        // floor and a blocker, then keeps only the empty panel.
        if (i % 9 == 0) s.panels[i].listinfo = {{PanelType::Default_Empty, -1, 0, ""}};
    }
    const ConveyerBeltInfo belt{ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 1};
    // Cell 40 is even and no multiple of 9, so the belt joins a floor and a blocker. Its data is
    // JSON held as a string inside the stage's JSON, which gives the packer nested quotes to
    // handle.
    s.panels[40].listinfo.push_back({PanelType::ConveyerBelt, 1, 0, DataManager::ToPrettyJson(belt)});
    s.appearColor = {true, true, true, true, true, false};
    s.missionInfo = {{MissionType::OrderN, MissionKind::Bread, 41}, {MissionType::OrderN, MissionKind::Red, 30}};
    s.limit_Move = 30;
    s.scoreStar1 = 10000;
    s.scoreStar2 = 20000;
    s.scoreStar3 = 30000;
    return s;
}

// Packed on the first call and kept, so the three unpacking benchmarks work on the same text and
// later calls only return a reference.
const std::string& Packed() {
    static const std::string packed = DataManager::ContractionStage(BusyStage());
    return packed;
}
}  // namespace

static void UnpackAndParseStage(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Stage> stage = DataManager::UnContractionStage(Packed());
        benchmark::DoNotOptimize(stage);
        // A failed load is reported as an error, so the time of an early exit cannot pass for a
        // result.
        if (!stage) state.SkipWithError("stage did not load");
    }
    state.counters["packed_bytes"] = static_cast<double>(Packed().size());
}
BENCHMARK(UnpackAndParseStage)->Unit(benchmark::kMicrosecond);

static void UnpackOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::UnContraction(Packed()));
}
BENCHMARK(UnpackOnly)->Unit(benchmark::kMicrosecond);

// The road a text whose tokens share quotes takes (and the fuzz target's reference): every substitution in turn.
static void UnpackStepByStep(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StageTextPacker::UnContractionStepByStep(Packed()));
}
BENCHMARK(UnpackStepByStep)->Unit(benchmark::kMicrosecond);

static void PackStage(benchmark::State& state) {
    // Built outside the loop, so only the packing is timed.
    const Stage stage = BusyStage();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::ContractionStage(stage));
}
BENCHMARK(PackStage)->Unit(benchmark::kMicrosecond);

// The pretty text carries line breaks and indentation; ReadCompactJson runs the same parser
// without them, so the gap between the two is the cost of whitespace.
static void ParseOnly(benchmark::State& state) {
    const std::string json = DataManager::ToPrettyJson(BusyStage());
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::ParseStage(json));
}
BENCHMARK(ParseOnly)->Unit(benchmark::kMicrosecond);

static void ReadCompactJson(benchmark::State& state) {
    const std::string json = DataManager::Serialize(BusyStage());
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::ParseStage(json));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(ReadCompactJson)->Unit(benchmark::kMicrosecond);

// Takes the same text as ReadCompactJson but stops at the JSON document; the difference is the
// cost of filling a Stage from it.
static void TokeniseCompactJson(benchmark::State& state) {
    const std::string json = DataManager::Serialize(BusyStage());
    for (auto _ : state) benchmark::DoNotOptimize(JsonDocument::Parse(json));
}
BENCHMARK(TokeniseCompactJson)->Unit(benchmark::kMicrosecond);
