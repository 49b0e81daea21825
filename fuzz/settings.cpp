// The user's settings override: any file in its place loads (an unusable one is ignored) and every getter
// answers with a value of its type or the default.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"

namespace {
using platform::Settings;

constexpr const char* kKeys[] = {"secure.salt", "secure", "backup.encryptKey", "developer.showFps", "a", "a.b", "", ".",
                                 "a..b"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::filesystem::path file = fuzz::Scratch() / "settings.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    Settings::LoadFrom(platform::TextAssets::PathOf(Settings::kAssetPath), file.string());
    for (const char* key : kKeys) {
        (void)Settings::Has(key);
        (void)Settings::GetString(key, "d");
        (void)Settings::GetLong(key, 1);
        (void)Settings::GetInt(key, 2);
        (void)Settings::GetFloat(key, 3.0);
        (void)Settings::GetBool(key, true);
    }
    return 0;
}
