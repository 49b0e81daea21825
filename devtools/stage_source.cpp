// Turns a stage the editor saved into its stage source.
//
// Reads the editor file <assets>/Data/Stage/<letter>/<n>.txt (packed stage text), checks that it reads and that
// its board is sound (its goals and moves may still be missing), and writes its canonical pretty JSON to
// <source>/<n>.json, where pack_stages packs it into the very text the editor wrote. The world file must name the
// stage (a new stage needs its line there, and its goals and moves before pack_stages takes it).
//
// Usage: stage_source <n> [letter [assets-dir [source-dir]]]
//   defaults: letter A, <repo>/assets and <repo>/assets-src/Stage

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "TextFile.h"
#include "core/data/DataManager.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) { return ReadTextFile(path); }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: stage_source <n> [letter [assets-dir [source-dir]]]\n");
        return 2;
    }
    const std::string number = argv[1];
    if (number.empty() || number.size() > 6 || number[0] == '0' ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "stage_source: \"%s\" is no stage number\n", number.c_str());
        return 2;
    }
    const std::string letter = argc > 2 ? argv[2] : "A";
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
        std::fprintf(stderr, "stage_source: the set is one capital letter A-Z\n");
        return 2;
    }
    const fs::path root(TL_SOURCE_ROOT);
    const fs::path assets = argc > 3 ? fs::path(argv[3]) : root / "assets";
    const fs::path sources = argc > 4 ? fs::path(argv[4]) : root / "assets-src" / "Stage";
    const fs::path file = assets / "Data" / "Stage" / letter / (number + ".txt");
    const std::optional<std::string> packed = ReadFile(file);
    if (!packed) {
        std::fprintf(stderr, "stage_source: cannot read %s\n", file.string().c_str());
        return 1;
    }
    // Read as the editor reads it: a stage still without its goals or moves becomes a source to finish them in
    // (pack_stages packs it only once it plays).
    std::string why;
    const std::optional<Stage> stage =
        DataManager::ParseStage(DataManager::UnContraction(*packed), &why, DataManager::StageUse::Edit);
    if (!stage) {
        std::fprintf(stderr, "stage_source: %s does not read: %s\n", file.string().c_str(), why.c_str());
        return 1;
    }
    const std::string json = DataManager::ToPrettyJson(*stage);
    const fs::path target = sources / (number + ".json");
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json;
        out.flush();
        if (!out) {
            std::fprintf(stderr, "stage_source: cannot write %s\n", temp.string().c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::fprintf(stderr, "stage_source: cannot write %s: %s\n", target.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::printf("stage_source: %s -> %s\n", file.string().c_str(), target.string().c_str());
    return 0;
}
