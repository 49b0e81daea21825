/*
 * Turns the argument list into an Options value and works out default folders, language and
 * culture. Parse goes from left to right, fetches a flag's value before the branch for that flag
 * runs, and stops at the first error. It leaves an empty folder option empty, so the caller has to
 * ask the default functions itself. The environment is reached through a callback, and a callback
 * that is not set counts as an environment without variables.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

namespace {

// The whole text must be the number: from_chars skips no leading spaces and takes no plus sign,
// and the test against end turns down "12x". A value out of range, such as 4294967296 for
// uint32_t, fails through ec. On failure out may already have changed, so it counts only when the
// result is true.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The error_code overload makes a path that cannot be examined count as "no folder" instead of
// throwing.
bool IsDir(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

// A repeated flag overwrites the earlier one. --help and --version do not end the parse, so a bad
// flag after them still fails. A failed result keeps the options read so far; check ok before
// using them.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, const SceneExists& sceneExists) {
    Result r;
    auto fail = [&r](std::string why) {
        r.ok = false;
        r.error = std::move(why);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only, so "--report=a=b.json" gives the flag --report and
        // the value a=b.json. A word without the two dashes stays whole and ends as an unknown
        // option.
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        // An inline value is taken even when it is empty. Otherwise the next argument is used up
        // by moving i, whatever it looks like: "--report --headless" makes "--headless" the file
        // path.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // An option with a value has to be listed here as well as handled below; if it is not, its
        // branch sees an empty v and the "--flag=value" form is refused.
        const bool takesValue = flag == "--frames" || flag == "--seed" || flag == "--data-dir" ||
                                flag == "--assets" || flag == "--scene" || flag == "--stage" || flag == "--runs" ||
                                flag == "--stages" || flag == "--report" || flag == "--seeds" || flag == "--watchdog";
        if (!takesValue && inlineValue) return fail("option " + flag + " takes no value");
        std::string v;
        if (takesValue && !value(v)) return fail("option " + flag + " needs a value");

        if (flag == "--headless") {
            r.options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            r.options.help = true;
        } else if (flag == "--version") {
            r.options.version = true;
        } else if (flag == "--frames") {
            int n = 0;
            // "-1" parses as an int, so the range test is what keeps the internal "no limit" value
            // from being typed in. Zero is accepted.
            if (!ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames, got \"" + v + "\"");
            r.options.frames = n;
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) return fail("--seed needs a number from 0 to 4294967295, got \"" + v + "\"");
            r.options.seed = seed;
        } else if (flag == "--data-dir") {
            if (v.empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = v;
        } else if (flag == "--assets") {
            if (v.empty()) return fail("--assets needs a folder");
            r.options.assetsDir = v;
        } else if (flag == "--stage") {
            int n = 0;
            if (!ParseNumber(v, n) || n < 1) return fail("--stage needs a stage number from 1, got \"" + v + "\"");
            r.options.stage = n;
            // Stage 1 is also the default, so the number alone could not tell whether the flag was
            // given.
            r.options.stageChosen = true;
        } else if (flag == "--runs" || flag == "--stages") {
            int n = 0;
            if (!ParseNumber(v, n) || n < 1)
                return fail(flag + " needs a whole number from 1, got \"" + v + "\"");
            (flag == "--runs" ? r.options.runs : r.options.stages) = n;
        } else if (flag == "--report") {
            if (v.empty()) return fail("--report needs a file path");
            r.options.reportPath = v;
        } else if (flag == "--seeds") {
            // A second --seeds replaces the first list instead of adding to it.
            r.options.seeds.clear();
            // Letting at equal the size makes an empty text or a trailing comma yield one empty
            // piece, which ParseNumber refuses. For "3,7" the pieces start at 0 and 2; the second
            // ends at the size, 3, so at becomes 4 and the loop stops.
            for (size_t at = 0; at <= v.size();) {
                // Without a further comma find gives npos, the largest size_t, and min turns that
                // into the end of the text.
                const size_t comma = std::min(v.find(',', at), v.size());
                uint32_t seed = 0;
                if (!ParseNumber(std::string_view(v).substr(at, comma - at), seed))
                    return fail("--seeds needs numbers from 0 to 4294967295 separated by commas, got \"" + v + "\"");
                r.options.seeds.push_back(seed);
                at = comma + 1;
            }
        } else if (flag == "--watchdog") {
            int n = 0;
            if (!ParseNumber(v, n) || n < 1) return fail("--watchdog needs a whole number of frames from 1, got \"" + v + "\"");
            r.options.watchdogFrames = n;
        } else if (flag == "--scene") {
            // An empty std::function throws when called, so it is tested first; without a checker
            // every scene name is refused.
            if (!sceneExists || !sceneExists(v)) return fail("unknown scene \"" + v + "\"");
            r.options.scene = v;
        } else {
            return fail("unknown option \"" + args[i] + "\"");
        }
    }
    return r;
}

// The defaults named here are plain text, not read from Options, so a changed default has to be
// changed in both places.
std::string CommandLine::Usage() {
    return "usage: tessaloom [options]\n"
           "  --headless        run without a window (fixed 1/60 s frames, no sleeping); with --frames also\n"
           "                    the fallback when no display can be opened\n"
           "  --frames N        stop after N frames\n"
           "  --seed N          seed of the random service (printed either way)\n"
           "  --data-dir DIR    folder of the player's data (default $XDG_DATA_HOME/tessaloom)\n"
           "  --assets DIR      folder of the packaged text assets\n"
           "  --scene NAME      first scene (default movie): movie, logo, Threematch, Threematch_Auto, EditorMode,\n"
           "                    UserEditorMode, TutorialEditorManager (the demonstration tool), TcpChatManager\n"
           "                    (the developer chat screen)\n"
           "  --stage N         play stage N at once instead of the start-up (Threematch_Auto: the first stage;\n"
           "                    the editor scenes: the stage to edit)\n"
           "auto-play tester (--scene Threematch_Auto; add --headless to play without a window):\n"
           "  --runs N          runs of every stage (default 1)\n"
           "  --stages N        stages of the batch, from --stage on (default 1)\n"
           "  --seeds A,B,...   one batch per seed, summed in one report (default: the --seed)\n"
           "  --report FILE     write the JSON report there when the batch ends or is stopped\n"
           "  --watchdog N      frames without progress after which a run counts as stuck (default 3600)\n"
           "  --help            show this text\n"
           "  --version         show the version\n";
}

std::string CommandLine::NoWindowAdvice(const std::string& why, const std::string& program) {
    return "tessaloom: no window could be opened (" + why +
           ").\n"
           "To play, start it where a display is available, or under a virtual display:\n"
           "    xvfb-run -s \"-screen 0 540x960x24\" " + program +
           "\n"
           "To run without a window, say how many frames to run:\n"
           "    " + program + " --headless --frames N\n"
           "    (with make: make play ARGS=\"--headless --frames N\")\n";
}

std::string CommandLine::DefaultDataDir(const GetEnv& getenv) {
    const char* xdg = getenv ? getenv("XDG_DATA_HOME") : nullptr;
    // The XDG rules call for an absolute path; an unset, empty or relative value falls through to
    // HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return (std::filesystem::path(xdg) / "tessaloom").string();
    }
    const char* home = getenv ? getenv("HOME") : nullptr;
    if (home && *home) return (std::filesystem::path(home) / ".local" / "share" / "tessaloom").string();
    return "tessaloom-data";
}

std::string CommandLine::DeviceLanguage(const GetEnv& getenv) {
    std::string locale;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv ? getenv(name) : nullptr;
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // LANGUAGE may hold a list, so the cut at the colon keeps its first entry: "ko_KR:en" becomes
    // "ko_KR". Encoding and modifier go the same way; with none of the marks npos keeps the whole
    // text.
    locale = locale.substr(0, locale.find_first_of(":.@"));
    if (locale.rfind("zh", 0) == 0) {
        // Chinese is the one language where the region decides: "zh_HK" gives zh_TW, while a plain
        // "zh" gives zh_CN.
        return locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ? "zh_TW" : "zh_CN";
    }
    // The first two letters decide, so "de_AT" gives "de". An empty locale or "C" matches no entry
    // and ends at "en".
    const std::string code = locale.substr(0, 2);
    for (const char* known : {"ko", "en", "ja", "de", "fr", "hi", "ar", "ru", "pl"})
        if (code == known) return code;
    return "en";
}

// LANGUAGE is not consulted here, so LANGUAGE=de with LANG=ko_KR.UTF-8 gives the language "de" but
// the culture "ko-KR".
std::string CommandLine::DeviceCulture(const GetEnv& getenv) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv ? getenv(name) : nullptr;
        if (v && *v) {
            locale = v;
            break;
        }
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the cut, so "C.UTF-8" counts as "C" and gives "en-US" as well.
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en-US";
    std::replace(locale.begin(), locale.end(), '_', '-');
    return locale;
}

std::string CommandLine::DefaultAssetsDir(const std::string& exeDir) {
#ifdef TL_SOURCE_ASSETS
    // The path is fixed at build time, so it is used only if that folder exists on the machine the
    // game runs on.
    if (IsDir(TL_SOURCE_ASSETS)) return TL_SOURCE_ASSETS;
#endif
    if (!exeDir.empty()) {
        const std::string installed =
            (std::filesystem::path(exeDir) / ".." / "share" / "tessaloom" / "assets").lexically_normal().string();
        if (IsDir(installed)) return installed;
    }
    return {};
}
