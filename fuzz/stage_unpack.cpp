// The one-scan stage unpacker against the substitutions done one after the other: on any text (and on the
// same text gzipped and Base64-encoded) both give the same pretty JSON, and the reader's quicker form reads
// as the same record, or fails where it fails.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/crypto/Compression.h"
#include "core/data/DataManager.h"
#include "core/data/StageTextPacker.h"

namespace {
void Compare(std::string_view text) {
    const std::string slow = StageTextPacker::UnContractionStepByStep(text);
    FUZZ_CHECK(StageTextPacker::UnContraction(text) == slow);

    bool wasPacked = false;
    const std::string quick = StageTextPacker::UnContractionForReading(text, wasPacked);
    const std::optional<Stage> fromQuick = DataManager::ParseStage(quick);
    const std::optional<Stage> fromSlow = DataManager::ParseStage(slow);
    FUZZ_CHECK(fromQuick.has_value() == fromSlow.has_value());
    FUZZ_CHECK(!fromQuick || *fromQuick == *fromSlow);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);
    Compare(text);
    // Packed, the same text unpacks the same way (small texts only: the stepwise form is slow on long ones).
    if (size > 2048) return 0;
    const std::string packed = Compression::ZipTest(std::string(text));
    FUZZ_CHECK(StageTextPacker::UnContraction(packed) == StageTextPacker::UnContractionStepByStep(packed));
    return 0;
}
