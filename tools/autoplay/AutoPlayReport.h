#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/AutoPlayResultData.h"

// The written result of one or more auto-play batches: per stage the runs, clears, fails and stuck runs, the clear
// rate, the mean and spread of the moves left at a clear, the scores, the star counts and the run time. Every
// figure is kept as whole counts and sums, so reports of processes that shared a batch (each with its own seeds)
// merge into exactly the totals of one process that played all of their seeds.
class AutoPlayReport {
public:
    struct StageTotals {
        int32_t stage = 0;
        int64_t runs = 0, clears = 0, fails = 0, stuck = 0;
        int64_t movesLeftSum = 0, movesLeftSquares = 0;
        int64_t scoreTotal = 0;
        int64_t scoreMax = 0;
        int64_t scoreMin = 0;  // 0 while no run was cleared
        std::array<int64_t, 4> stars{};
        int64_t frames = 0;
        std::vector<std::string> notes;
    };

    // The seeds whose batches are in the report, in the order they were added.
    std::vector<uint32_t> seeds;
    // In the order their stages first appeared.
    std::vector<StageTotals> stages;

    // Adds the records of one batch played with `seed`.
    void AddBatch(uint32_t seed, const std::vector<AutoPlayResultData>& records);
    // Adds another report's figures (stage by stage) and seeds.
    void Merge(const AutoPlayReport& other);
    // True while every count stays within the bound FromJson reads (2^48): a merge past it would be written as a
    // report that no reader takes.
    bool WithinBounds() const;

    // The report as JSON text; the same figures always give the same bytes.
    std::string ToJson() const;
    // Reads a report written by ToJson; none (with `error` set) for text that is not one.
    static std::optional<AutoPlayReport> FromJson(const std::string& text, std::string* error = nullptr);
    // A few lines for the terminal: one per stage and the totals.
    std::string Summary() const;

private:
    StageTotals& Totals(int32_t stage);
    void Add(const StageTotals& t);
};
