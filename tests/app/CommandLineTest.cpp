/*
 * Checks the command line in two ways. The first tests call CommandLine's static functions in
 * process, with a small scene list and made-up environments, and compare options, reasons, data
 * folders and languages. The later ones run the built program through the shell with its output
 * sent to a file under the build folder, then judge the exit status and the printed text. Each run
 * overwrites its test's output file, so a test has to read the text before it starts the next run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/DamagedAssets.h"

namespace {

// What a run printed to the file its output went to.
std::string Printed(const std::string& file) {
    std::string text;
    if (std::FILE* f = std::fopen(file.c_str(), "r")) {
        char buf[1024];
        // The loop ends when fread gives 0, and each piece is appended by its length because buf
        // is never terminated. A file that cannot be opened gives an empty string, so the caller's
        // search for a phrase fails instead of crashing.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// Takes the place of the program's own scene list when parsing. The default scene "movie" is not
// in it, yet parsing no arguments succeeds, so the list restricts what is typed and not the
// default.
bool KnownScene(std::string_view name) { return name == "logo" || name == "Threematch" || name == "EditorMode"; }

TEST(CommandLine, GoodFlagsAreRead) {
    // Mixes the two spellings of a value, "--seed=42" in one argument and "--frames", "120" in
    // two; both must read alike.
    const auto r = CommandLine::Parse({"--headless", "--frames", "120", "--seed=42", "--data-dir", "/tmp/d",
                                       "--assets", "/tmp/a", "--scene", "logo", "--stage", "12"},
                                      KnownScene);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assetsDir, "/tmp/a");
    EXPECT_EQ(r.options.scene, "logo");
    EXPECT_EQ(r.options.stage, 12);

    const auto defaults = CommandLine::Parse({}, KnownScene);
    ASSERT_TRUE(defaults.ok);
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_EQ(defaults.options.frames, -1);
    // The seed is optional instead of having a reserved number, so a run without --seed can be
    // told from a run with any 32-bit seed, zero included.
    EXPECT_FALSE(defaults.options.seed.has_value());
    EXPECT_EQ(defaults.options.scene, "movie");
    EXPECT_EQ(defaults.options.stage, 1);
    EXPECT_TRUE(CommandLine::Parse({"--help"}, KnownScene).options.help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}, KnownScene).options.version);
}

TEST(CommandLine, TheAutoPlayTesterTakesItsCountsSeedsAndReport) {
    // 4294967295 is 2^32 - 1, the largest seed a uint32_t holds; the table of bad arguments below
    // has 4294967296, one more, refused instead of wrapping to 0.
    const auto r = CommandLine::Parse({"--runs", "250", "--stages=3", "--seeds", "11,12,4294967295", "--report",
                                       "/tmp/r.json", "--watchdog", "900"},
                                      KnownScene);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.runs, 250);
    EXPECT_EQ(r.options.stages, 3);
    EXPECT_EQ(r.options.seeds, (std::vector<uint32_t>{11, 12, 4294967295u}));
    EXPECT_EQ(r.options.reportPath, "/tmp/r.json");
    EXPECT_EQ(r.options.watchdogFrames, 900);
    const auto defaults = CommandLine::Parse({}, KnownScene);
    EXPECT_EQ(defaults.options.runs, 1);
    EXPECT_EQ(defaults.options.stages, 1);
    EXPECT_TRUE(defaults.options.seeds.empty());
}

TEST(CommandLine, BadArgumentsGiveAOneLineReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reasonPart;
    };
    // Covers the ways an argument can be wrong: unknown names, a value missing at the end of the
    // line, text or trailing letters in a number, values below the range, a value given to a plain
    // switch, an empty value after "=", and empty entries in a seed list, whether in the middle
    // ("1,,2") or at the end ("7,").
    const Case cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"stray"}, "unknown option \"stray\""},
        {{"--scene", "Nowhere"}, "unknown scene \"Nowhere\""},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--headless=yes"}, "takes no value"},
        {{"--data-dir="}, "--data-dir"},
        {{"--stage", "0"}, "--stage"},
        {{"--stage", "two"}, "--stage"},
        {{"--runs", "0"}, "--runs needs a whole number from 1"},
        {{"--stages", "-1"}, "--stages"},
        {{"--seeds", "1,,2"}, "--seeds"},
        {{"--seeds", "7,"}, "--seeds"},
        {{"--watchdog", "0"}, "--watchdog"},
        {{"--report="}, "--report"},
    };
    for (const Case& c : cases) {
        const auto r = CommandLine::Parse(c.args, KnownScene);
        EXPECT_FALSE(r.ok) << c.args[0];
        // Only a part of the reason is compared, so the wording around it may change, but the
        // reason has to name the option or value at fault.
        EXPECT_NE(r.error.find(c.reasonPart), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, DataFolderFollowsTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // A relative XDG_DATA_HOME is passed over as if unset, so the third case ends under HOME like
    // the second.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}}, "/x/data/tessaloom"},
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/tessaloom"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/tessaloom"},
    };
    for (const Case& c : cases) {
        // Stands in for the real getenv, so the test neither reads nor changes the process
        // environment. The pointers it returns belong to c.env, which outlives the call.
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(CommandLine::DefaultDataDir(getenv), c.expected);
    }
}

TEST(CommandLine, TheDeviceLanguageComesFromTheLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // LANGUAGE and LC_ALL each win over LANG. "fr_FR:en" gives "fr": the first entry of the list
    // counts, and its region is dropped. Chinese keeps its region, since zh_TW and zh_CN are
    // separate languages here, while Spanish, "C" and an empty environment fall back to English.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANGUAGE", "fr_FR:en"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ko"},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh_TW"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {{{"LANG", "es_ES.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(CommandLine::DeviceLanguage(getenv), c.expected);
    }
}

TEST(CommandLine, RunningTheProgramReportsBadFlagsWithExitCodeTwo) {
    const std::string exe = std::string(TL_BINARY_DIR) + "/app/tessaloom";
    const std::string out = std::string(TL_BINARY_DIR) + "/command-line-test.txt";
    auto run = [&](const std::string& args) {
        const int status = std::system((exe + " " + args + " >" + out + " 2>&1").c_str());
        // std::system returns a wait status, not the exit code, so it has to be decoded. A program
        // ended by a signal gives -1, which matches none of the codes expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("--bogus"), 2);
    EXPECT_EQ(run("--scene Atlantis"), 2);
    // 9999 is a well-formed number, so this run fails for want of such a stage; it shares exit
    // code 2 with the bad flags.
    EXPECT_EQ(run("--headless --frames 3 --stage 9999 --data-dir " + std::string(TL_BINARY_DIR) + "/command-line-test-data"), 2);
    {
        std::FILE* f = std::fopen(out.c_str(), "r");
        ASSERT_NE(f, nullptr);
        char buf[256] = {};
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        // Compares the whole output, not a part: the reason must be the only thing printed. The
        // file holds just the last run, the one with stage 9999.
        EXPECT_EQ(std::string(buf, n), "tessaloom: there is no stage 9999 among the packaged stages\n");
    }
    {
        // A packaged stage that does not read is named by its file; no empty board opens.
        const DamagedAssets damaged("Data/Stage/3.txt", "this is no stage");
        EXPECT_EQ(run("--headless --frames 3 --stage 3 --assets " + damaged.root().string() + " --data-dir " +
                      std::string(TL_BINARY_DIR) + "/command-line-test-data"), 2);
        std::ifstream in(out);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("tessaloom: stage 3 does not read from " + damaged.PathOf("Data/Stage/3.txt").string()),
                  std::string::npos) << text;
    }
    const std::string dataDir = std::string(TL_BINARY_DIR) + "/command-line-test-data";
    EXPECT_EQ(run("--headless --frames 3 --seed 7 --data-dir " + dataDir), 0);
    std::FILE* f = std::fopen(out.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[256] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    // Only the first 255 bytes were read, so the seed has to be announced near the start of the
    // output.
    EXPECT_NE(std::string(buf, n).find("seed 7"), std::string::npos);
}

// An auto-play batch is a batch tool: a report it cannot write fails the run, with the path named.
TEST(CommandLine, AnAutoPlayReportThatCannotBeWrittenFailsTheRun) {
    const std::string exe = std::string(TL_BINARY_DIR) + "/app/tessaloom";
    const std::string out = std::string(TL_BINARY_DIR) + "/command-line-report.txt";
    const std::string folder = std::string(TL_BINARY_DIR) + "/command-line-report";
    // A report left by an earlier run would satisfy the file check at the end, so the folder
    // starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const struct {
        std::string report;
        int status;
        const char* printed;
    } cases[] = {
        {folder + "/r.json", 0, "report written to "},
        {folder + "/no-such-folder/r.json", 1, "could not be written"},
        {folder, 1, "could not be written"},  // a folder, not a file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const std::string command = exe + " --scene Threematch_Auto --stage 1 --runs 1 --headless --seed 1 --data-dir " +
                                    folder + "/data --report " + c.report + " >" + out + " 2>&1";
        const int status = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit, so a crash stops the test here
        // before the code is compared.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        const std::string text = Printed(out);
        EXPECT_NE(text.find(c.printed), std::string::npos) << text;
        EXPECT_NE(text.find(c.report), std::string::npos) << text;
        EXPECT_NE(text.find("total: 1 runs"), std::string::npos) << text;  // the summary is printed all the same
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/r.json"));
}

TEST(CommandLine, WithoutADisplayThePlayerIsToldHowToRunAndNothingRunsForEver) {
    const std::string exe = std::string(TL_BINARY_DIR) + "/app/tessaloom";
    const std::string out = std::string(TL_BINARY_DIR) + "/command-line-no-display.txt";
    const std::string dataDir = std::string(TL_BINARY_DIR) + "/command-line-no-display-data";
    auto run = [&](const std::string& args) {
        // Unsetting both display variables and forcing SDL's x11 driver makes opening a window
        // fail even on a developer's desktop, and keeps SDL from choosing another driver that
        // would succeed.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + exe + " --seed 1 --data-dir " +
                                    dataDir + " " + args + " >" + out + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto printed = [&] { return Printed(out); };
    // With no --frames there is no end to a headless run, so the program has to give up with
    // status 1 instead of carrying on without a window.
    EXPECT_EQ(run(""), 1);
    const std::string advice = printed();
    EXPECT_NE(advice.find("no window could be opened"), std::string::npos) << advice;
    EXPECT_NE(advice.find("xvfb-run"), std::string::npos) << advice;
    // The advice must repeat the program's path as it was started, so that the player can copy the
    // line and run it.
    EXPECT_NE(advice.find("xvfb-run -s \"-screen 0 540x960x24\" " + exe), std::string::npos) << advice;
    EXPECT_NE(advice.find(exe + " --headless --frames N"), std::string::npos) << advice;

    EXPECT_EQ(run("--frames 3"), 0) << "a bounded run goes on without the window";
    EXPECT_NE(printed().find("running headless for 3 frames"), std::string::npos) << printed();
}

}  // namespace
