/*
 * Writes one text line per listed sprite with its size, slice border and pixel hash, so two dumps
 * can be compared as text; it is skipped unless ART_DUMP_OUT is set.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include "platform/render/SpriteBook.h"
TEST(ZzArtDump, Dump) {
    const char* out = std::getenv("ART_DUMP_OUT");
    if (!out) GTEST_SKIP();
    platform::SpriteBook::Reset();
    std::ifstream in("/tmp/dumpnames.txt");
    std::string rules, line;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        if (line.rfind("rule:", 0) == 0) rules += line.substr(5) + "\n"; else names.push_back(line);
    }
    EXPECT_EQ(platform::SpriteBook::AddRules(rules), 0);
    std::ofstream o(out);
    for (auto& n : names) {
        const platform::Image& img = platform::SpriteBook::Get(n);
        uint64_t h = 1469598103934665603ull;
        // Xor and multiply, wrapping at 64 bits, make the hash depend on byte order too.
        for (uint8_t b : img.rgba) h = (h ^ b) * 1099511628211ull;
        o << n << " " << img.width << "x" << img.height << " s" << img.sliceBorder << " " << std::hex << h << std::dec << "\n";
    }
}
