// The numeric IPv4 hosts of the settings (the time server, the chat server): any text is refused or read as an
// address whose dotted form is exactly that text.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/net/Ipv4Address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<uint32_t> address = platform::ParseIpv4(text);
    if (!address) return 0;
    const std::string dotted = std::to_string(*address >> 24) + "." + std::to_string((*address >> 16) & 255) + "." +
                               std::to_string((*address >> 8) & 255) + "." + std::to_string(*address & 255);
    FUZZ_CHECK(dotted == text);
    return 0;
}
