// The cloud copy of the save on untrusted bytes: it reads as a whole save model or is refused, and a save that
// reads writes back to a text that reads to the same text again.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/data/DataManager.h"
#include "core/save/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<GameData> save = DataManager::Deserialize<GameData>(fuzz::Text(data, size));
    if (!save) return 0;
    const std::string once = DataManager::Serialize(*save);
    const std::optional<GameData> again = DataManager::Deserialize<GameData>(once);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(DataManager::Serialize(*again) == once);
    return 0;
}
