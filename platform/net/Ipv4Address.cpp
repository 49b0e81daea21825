#include "platform/net/Ipv4Address.h"

#include <arpa/inet.h>

#include <string>

namespace platform {

std::optional<uint32_t> ParseIpv4(std::string_view text) {
    in_addr addr{};
    if (inet_pton(AF_INET, std::string(text).c_str(), &addr) != 1) return std::nullopt;
    return ntohl(addr.s_addr);
}

}  // namespace platform
