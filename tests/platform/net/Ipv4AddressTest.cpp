#include <gtest/gtest.h>

#include <string>

#include "platform/net/Ipv4Address.h"

namespace {

// Settings hosts are read as dotted numeric addresses only; anything else, a zero byte inside included, is refused.
TEST(Ipv4Address, OnlyAWholeDottedAddressReads) {
    struct Case {
        std::string text;
        std::optional<uint32_t> address;
    };
    const Case cases[] = {
        {"127.0.0.1", 0x7f000001u},
        {"255.255.255.255", 0xffffffffu},
        {"0.0.0.0", 0u},
        {"localhost", std::nullopt},
        {"127.0.0", std::nullopt},
        {"127.0.0.256", std::nullopt},
        {" 127.0.0.1", std::nullopt},
        {"127.0.0.1 ", std::nullopt},
        {"", std::nullopt},
        {std::string("127.0.0.1\0", 10), std::nullopt},
        {std::string("1.4.200.0\0" "00.", 13), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ParseIpv4(c.text), c.address) << "\"" << c.text << "\"";
}

}  // namespace
