// The date texts the cool-down timers keep in the preference store ("yyyy/MM/dd HH:mm:ss"): any stored text is
// refused or read as a moment that writes back to exactly that text; the first 8 bytes, read as seconds, give a
// moment of the years 1 to 9999 that writes to a text reading back to it.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "economy/time/DeviceTime.h"

namespace {
// 0001-01-01 00:00:00 to 9999-12-31 23:59:59 in seconds since the first.
constexpr int64_t kLastSecond = 315537897599;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (const std::optional<int64_t> at = DeviceTime::ParseDate(text)) {
        FUZZ_CHECK(*at >= 0 && *at <= kLastSecond);
        FUZZ_CHECK(DeviceTime::FormatDate(*at) == text);
    }
    if (size >= sizeof(int64_t)) {
        int64_t raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        const int64_t s = static_cast<int64_t>(static_cast<uint64_t>(raw) % static_cast<uint64_t>(kLastSecond + 1));
        const std::string written = DeviceTime::FormatDate(s);
        const std::optional<int64_t> back = DeviceTime::ParseDate(written);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(*back == s);
    }
    return 0;
}
