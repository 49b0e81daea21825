// The stage reader: packed (or plain JSON) stage text, through unpacking, parsing, validation and the asset
// loader. A stage that reads must validate; packed and read again, it must come back unchanged, with every
// layer's data text in the form the editor writes (the packer's substitutions cannot tell free text apart).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"
#include "core/data/RecordValidator.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "platform/store/TextAssets.h"

namespace {
constexpr int kStageNumber = 1;

void Init() {
    fuzz::Quiet();
    std::filesystem::create_directories(fuzz::Scratch() / "Data" / "Stage");
    platform::TextAssets::SetRoot(fuzz::Scratch().string());
}

// The stage as the editor would have written it: a belt's record in the writer's pretty form, no data
// text on other layers.
Stage AsWritten(Stage stage) {
    for (Pannels& cell : stage.panels) {
        for (PanelData& layer : cell.listinfo) {
            if (layer.paneltype != PanelType::ConveyerBelt) {
                layer.addData.clear();
                continue;
            }
            const std::optional<ConveyerBeltInfo> belt = JsonReader::Read<ConveyerBeltInfo>(layer.addData);
            FUZZ_CHECK(belt.has_value());  // the validator lets no unreadable belt through
            layer.addData = JsonWriter::Write(*belt, JsonWriter::Style::Pretty);
        }
    }
    return stage;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Init(), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);

    const std::optional<Stage> stage = DataManager::UnContractionStage(text);
    fuzz::WriteFile(fuzz::Scratch() / "Data" / "Stage" / (std::to_string(kStageNumber) + ".txt"), text);
    const std::optional<Stage> loaded = DataManager::LoadStage(kStageNumber);
    if (!stage) return 0;

    FUZZ_CHECK(!RecordValidator::Check(*stage));
    FUZZ_CHECK(loaded && *loaded == *stage);  // the file holds the same text
    (void)DataManager::UnContractionStage(DataManager::ContractionStage(*stage));

    const Stage written = AsWritten(*stage);
    const std::optional<Stage> again = DataManager::UnContractionStage(DataManager::ContractionStage(written));
    FUZZ_CHECK(again && *again == written);
    return 0;
}
