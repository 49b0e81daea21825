// The stage reader: packed (or plain JSON) stage text, through unpacking, parsing, validation and the asset
// loader. A stage that reads must validate, and must come back unchanged through packing and reading again.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/data/DataManager.h"
#include "core/data/RecordValidator.h"
#include "platform/store/TextAssets.h"

namespace {
constexpr int kStageNumber = 1;

void Init() {
    fuzz::Quiet();
    std::filesystem::create_directories(fuzz::Scratch() / "Data" / "Stage");
    platform::TextAssets::SetRoot(fuzz::Scratch().string());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Init(), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);

    const std::string json = DataManager::UnContraction(text);
    const std::optional<Stage> plain = DataManager::ParseStage(json);
    const std::optional<Stage> stage = DataManager::UnContractionStage(text);
    FUZZ_CHECK(plain.has_value() == stage.has_value());

    fuzz::WriteFile(fuzz::Scratch() / "Data" / "Stage" / (std::to_string(kStageNumber) + ".txt"), text);
    const std::optional<Stage> loaded = DataManager::LoadStage(kStageNumber);
    if (!stage) return 0;

    FUZZ_CHECK(*plain == *stage);
    FUZZ_CHECK(!RecordValidator::Check(*stage));
    FUZZ_CHECK(loaded && *loaded == *stage);  // the file holds the same text (a leading mark aside)

    const std::string packed = DataManager::ContractionStage(*stage);
    const std::optional<Stage> again = DataManager::UnContractionStage(packed);
    FUZZ_CHECK(again && *again == *stage);
    return 0;
}
