#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

// Core data sits under every other folder of the game: it may use itself and the platform, nothing above.
TEST(CoreIncludes, CoreUsesOnlyItselfAndThePlatform) {
    const fs::path core = fs::path(TL_TEST_FIXTURES).parent_path().parent_path().parent_path() / "core";
    ASSERT_TRUE(fs::is_directory(core)) << core;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"/]+)/)re");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, m, include))
                EXPECT_TRUE(m[1] == "core" || m[1] == "platform") << entry.path() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 50);
}
