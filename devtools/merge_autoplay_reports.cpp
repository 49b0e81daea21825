// Joins the JSON reports of auto-play processes that shared a batch (each with its own seeds) into one report:
//   merge_autoplay_reports [-o OUT] REPORT...
// The result has the totals of one process that played every seed; it goes to OUT, or to stdout.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/autoplay/AutoPlayReport.h"

int main(int argc, char** argv) {
    std::string outPath;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) {
            outPath = argv[++i];
        } else if (a == "-h" || a == "--help") {
            std::puts("usage: merge_autoplay_reports [-o OUT] REPORT...");
            return 0;
        } else {
            inputs.push_back(a);
        }
    }
    if (inputs.empty()) {
        std::fputs("usage: merge_autoplay_reports [-o OUT] REPORT...\n", stderr);
        return 2;
    }
    AutoPlayReport merged;
    for (const std::string& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "merge_autoplay_reports: cannot read \"%s\"\n", path.c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const auto report = AutoPlayReport::FromJson(text.str(), &error);
        if (!report) {
            std::fprintf(stderr, "merge_autoplay_reports: \"%s\" is not an auto-play report: %s\n", path.c_str(),
                         error.c_str());
            return 1;
        }
        merged.Merge(*report);
        if (!merged.WithinBounds()) {
            std::fprintf(stderr, "merge_autoplay_reports: with \"%s\" the figures add up past 2^48\n", path.c_str());
            return 1;
        }
    }
    const std::string json = merged.ToJson();
    if (outPath.empty()) {
        std::fputs(json.c_str(), stdout);
    } else {
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        out << json;
        out.close();
        if (!out) {
            std::fprintf(stderr, "merge_autoplay_reports: cannot write \"%s\"\n", outPath.c_str());
            return 1;
        }
    }
    std::fputs(merged.Summary().c_str(), stderr);
    return 0;
}
