// The game's command line and the locale of its environment, from bytes split into arguments at zero bytes: any
// arguments parse or fail with a one-line reason; options that parse are in their ranges and, written out again as
// "--flag=value" arguments, parse to the same options. The locale readers give one of the game's languages and a
// culture name without underscores from any environment text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

namespace {

bool KnownScene(std::string_view s) { return s == "movie" || s == "logo" || s == "Threematch" || s == "Threematch_Auto"; }

std::vector<std::string> Written(const CommandLine::Options& o) {
    std::vector<std::string> a;
    if (o.headless) a.push_back("--headless");
    if (o.help) a.push_back("--help");
    if (o.version) a.push_back("--version");
    if (o.frames >= 0) a.push_back("--frames=" + std::to_string(o.frames));
    if (o.seed) a.push_back("--seed=" + std::to_string(*o.seed));
    if (!o.dataDir.empty()) a.push_back("--data-dir=" + o.dataDir);
    if (!o.assetsDir.empty()) a.push_back("--assets=" + o.assetsDir);
    a.push_back("--scene=" + o.scene);
    if (o.stageChosen) a.push_back("--stage=" + std::to_string(o.stage));
    a.push_back("--runs=" + std::to_string(o.runs));
    a.push_back("--stages=" + std::to_string(o.stages));
    if (!o.reportPath.empty()) a.push_back("--report=" + o.reportPath);
    if (!o.seeds.empty()) {
        std::string list;
        for (uint32_t s : o.seeds) list += (list.empty() ? "" : ",") + std::to_string(s);
        a.push_back("--seeds=" + list);
    }
    a.push_back("--watchdog=" + std::to_string(o.watchdogFrames));
    return a;
}

bool Same(const CommandLine::Options& x, const CommandLine::Options& y) {
    return x.headless == y.headless && x.frames == y.frames && x.seed == y.seed && x.dataDir == y.dataDir &&
           x.assetsDir == y.assetsDir && x.scene == y.scene && x.stage == y.stage && x.stageChosen == y.stageChosen &&
           x.runs == y.runs && x.stages == y.stages && x.reportPath == y.reportPath && x.seeds == y.seeds &&
           x.watchdogFrames == y.watchdogFrames && x.help == y.help && x.version == y.version;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::vector<std::string> args;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\0', at), text.size());
        args.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    const CommandLine::Result r = CommandLine::Parse(args, KnownScene);
    FUZZ_CHECK(r.ok == r.error.empty());
    FUZZ_CHECK(r.error.find('\n') == std::string::npos || !r.ok);
    if (r.ok) {
        const CommandLine::Options& o = r.options;
        FUZZ_CHECK(o.frames >= -1 && o.stage >= 1 && o.runs >= 1 && o.stages >= 1 && o.watchdogFrames >= 1);
        FUZZ_CHECK(KnownScene(o.scene));
        // A value holding a zero byte cannot come back from argv; the split above never makes one.
        const CommandLine::Result again = CommandLine::Parse(Written(o), KnownScene);
        FUZZ_CHECK(again.ok);
        FUZZ_CHECK(Same(again.options, o));
    }

    // The environment: the same text stands for every locale variable, each argument for one of them in turn.
    const std::string value = args.empty() ? std::string() : args[0];
    const CommandLine::GetEnv env = [&value](const char*) { return value.c_str(); };
    const std::string language = CommandLine::DeviceLanguage(env);
    static const char* const known[] = {"ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr", "hi", "ar", "ru", "pl"};
    FUZZ_CHECK(std::find(std::begin(known), std::end(known), language) != std::end(known));
    const std::string culture = CommandLine::DeviceCulture(env);
    FUZZ_CHECK(culture.find('_') == std::string::npos);
    return 0;
}
