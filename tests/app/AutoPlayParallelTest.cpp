#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A batch shared out with GNU parallel as the README shows it, with two local job slots in place of the machines:
// each job plays a range of batch seeds and writes its report; merged, they are byte for byte the report of one
// process that played every seed.

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AutoPlayParallel : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("parallel --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "GNU parallel is not installed (scripts/install-deps.sh installs it)";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Runs `command` in the repository with the test build's tester; its exit status.
    int Run(const std::string& command) const {
        const std::string line = "cd '" + root.string() + "' && TESSALOOM='" + tester + "' " + command + " >'" +
                                 (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const fs::path root = fs::path(TL_SOURCE_ASSETS).parent_path();
    const fs::path dir = fs::path(TL_BINARY_DIR) / ("autoplay-parallel-" + std::to_string(::getpid()));
    const std::string tester = std::string(TL_BINARY_DIR) + "/app/tessaloom";
    const std::string merge = std::string(TL_BINARY_DIR) + "/devtools/merge_autoplay_reports";
    const std::string batch = "--stage 4 --stages 2 --runs 3";
};

TEST_F(AutoPlayParallel, JobsOfSeedRangesMergeIntoTheReportOfOneProcess) {
    const std::string reports = (dir / "seeds-{}.json").string();
    ASSERT_EQ(Run("parallel -S 2/: scripts/autoplay_seeds.sh {} 2 '" + reports + "' " + batch + " ::: 1 3 5"), 0)
        << Read(dir / "out.txt");
    for (const char* first : {"1", "3", "5"}) ASSERT_TRUE(fs::exists(dir / ("seeds-" + std::string(first) + ".json")));
    ASSERT_EQ(Run(merge + " -o '" + (dir / "all.json").string() + "' '" + dir.string() + "'/seeds-*.json"), 0)
        << Read(dir / "out.txt");

    ASSERT_EQ(Run("'" + tester + "' --scene Threematch_Auto --headless --seeds 1,2,3,4,5,6 " + batch + " --report '" +
                  (dir / "one.json").string() + "'"),
              0)
        << Read(dir / "out.txt");
    const std::string merged = Read(dir / "all.json");
    EXPECT_NE(merged.find("\"runs\": 18"), std::string::npos) << "six seeds of three runs per stage:\n" << merged;
    EXPECT_EQ(merged, Read(dir / "one.json"));
}

TEST_F(AutoPlayParallel, ReportsWhoseFiguresAddUpPastTheBoundAreNotMerged) {
    ASSERT_EQ(Run("'" + tester + "' --scene Threematch_Auto --headless --seed 1 --stage 4 --runs 1 --report '" +
                  (dir / "one.json").string() + "'"),
              0);
    // Each report alone reads (2^47 + 1 frames); together they pass 2^48, which no reader takes.
    std::string text = Read(dir / "one.json");
    const size_t at = text.find("\"frames\": ");
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find_first_of(",\n", at);
    text.replace(at, end - at, "\"frames\": 140737488355329");
    for (const char* name : {"a.json", "b.json"}) std::ofstream(dir / name, std::ios::binary) << text;
    EXPECT_EQ(Run(merge + " -o '" + (dir / "all.json").string() + "' '" + (dir / "a.json").string() + "'"), 0);
    fs::remove(dir / "all.json");
    EXPECT_EQ(Run(merge + " -o '" + (dir / "all.json").string() + "' '" + (dir / "a.json").string() + "' '" +
                  (dir / "b.json").string() + "'"),
              1);
    EXPECT_NE(Read(dir / "out.txt").find("past 2^48"), std::string::npos) << Read(dir / "out.txt");
    EXPECT_FALSE(fs::exists(dir / "all.json")) << "nothing is written that would not read back";
}

TEST_F(AutoPlayParallel, AJobThatCannotPlayFailsTheBatch) {
    // A seed range of no seeds is refused by the job, and parallel reports the failed job in its status.
    EXPECT_NE(Run("parallel -j 2 scripts/autoplay_seeds.sh {} 0 '" + (dir / "seeds-{}.json").string() + "' " + batch +
                  " ::: 1 3"),
              0);
    EXPECT_FALSE(fs::exists(dir / "seeds-1.json"));
}

}  // namespace
