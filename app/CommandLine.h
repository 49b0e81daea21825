#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The executable's command line.
class CommandLine {
public:
    struct Options {
        bool headless = false;
        int frames = -1;  // -1: run until asked to quit
        std::optional<uint32_t> seed;
        std::string dataDir;    // empty: DefaultDataDir
        std::string assetsDir;  // empty: DefaultAssetsDir
        std::string scene = "movie";
        int stage = 1;            // stage the main scene opens (1 and up) when stageChosen
        bool stageChosen = false;  // --stage given: the main scene plays that stage instead of the start-up
        // The auto-play tester (scene Threematch_Auto): runs per stage, stages per batch, the report file, the
        // seeds of its batches (one batch each; empty: the --seed or drawn seed) and the stuck-run limit.
        int runs = 1;
        int stages = 1;
        std::string reportPath;
        std::vector<uint32_t> seeds;
        int watchdogFrames = 3600;
        bool help = false;
        bool version = false;
    };
    struct Result {
        Options options;
        bool ok = true;
        std::string error;  // one line, when !ok
    };
    using SceneExists = std::function<bool(std::string_view)>;
    using GetEnv = std::function<const char*(const char*)>;

    // Parses the arguments after the program name ("--flag value" or "--flag=value"). Fails on an unknown
    // flag, a missing or malformed value, or a scene that sceneExists rejects.
    static Result Parse(const std::vector<std::string>& args, const SceneExists& sceneExists);
    static std::string Usage();
    // What to tell a player whose window did not open (`why` is the display's own reason): how to run `program`
    // under a virtual display, or without a window for a number of frames. Several lines.
    static std::string NoWindowAdvice(const std::string& why, const std::string& program);
    // $XDG_DATA_HOME/tessaloom, else $HOME/.local/share/tessaloom (relative "tessaloom-data" without HOME).
    static std::string DefaultDataDir(const GetEnv& getenv);
    // The player's language as one of the game's codes (ko, en, ja, zh_TW, zh_CN, de, fr, hi, ar, ru, pl), from
    // $LANGUAGE, $LC_ALL, $LC_MESSAGES or $LANG, the first that is set; "en" for any other language.
    static std::string DeviceLanguage(const GetEnv& getenv);
    // The device's culture name from the same environment ("ko_KR.UTF-8" gives "ko-KR"; none gives "en-US").
    static std::string DeviceCulture(const GetEnv& getenv);
    // The source tree's assets when present, else <exeDir>/../share/tessaloom/assets; empty when neither is.
    static std::string DefaultAssetsDir(const std::string& exeDir);
};
