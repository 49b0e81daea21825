#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Parses a dotted numeric IPv4 address ("127.0.0.1"); no name lookup. Nothing for any other text.
std::optional<uint32_t> ParseIpv4(std::string_view text);

}  // namespace platform
