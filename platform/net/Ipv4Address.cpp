#include "platform/net/Ipv4Address.h"

#include <arpa/inet.h>

#include <string>

namespace platform {

std::optional<uint32_t> ParseIpv4(std::string_view text) {
    // The C reader stops at a zero byte: "127.0.0.1" followed by one and anything after it is no address.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    in_addr addr{};
    if (inet_pton(AF_INET, std::string(text).c_str(), &addr) != 1) return std::nullopt;
    return ntohl(addr.s_addr);
}

}  // namespace platform
