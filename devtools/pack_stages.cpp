// Packs the authored stage set for shipping.
//
// Every assets-src/Stage/<n>.json (a stage record in pretty JSON) becomes the packed stage text
// assets/Data/Stage/<n>.txt; the world file and the two weight tables are plain JSON and are copied as
// they stand to assets/Data/Stage/World/WorldData.txt, Item/MysteryData.txt and Item/S_TreeData.txt.
// Each source must read, validate and already be in the canonical pretty form, and the world file must
// name every stage with its goal family. A packed file whose text already unpacks to its source is left
// untouched, and packed stages without a source are removed.
//
// Usage: pack_stages [source-dir [asset-dir]]
//   defaults: <repo>/assets-src/Stage and <repo>/assets/Data/Stage

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "TextFile.h"
#include "core/data/DataManager.h"
#include "core/data/MysteryData.h"
#include "core/data/RecordValidator.h"
#include "core/data/S_TreeData.h"
#include "core/data/WorldData.h"
#include "core/enums/EnumRegistry.h"

namespace fs = std::filesystem;

namespace {


// One file copied without packing. Both paths are relative and are joined to the Packer's source
// and asset directories.
struct PlainFile {
    const char* source;  // under the source directory
    const char* asset;   // under the asset directory
};
// The order matters: CheckWorld reads entry 0, and CopyPlainFiles checks entries 1 and 2 as tables
// by index. An entry added at the end would be copied without a table check.
constexpr PlainFile kPlainFiles[] = {
    {"World/WorldData.json", "World/WorldData.txt"},
    {"Item/MysteryData.json", "Item/MysteryData.txt"},
    {"Item/S_TreeData.json", "Item/S_TreeData.txt"},
};

std::optional<std::string> ReadFile(const fs::path& path) { return ReadTextFile(path); }

// Writes to a sibling ".tmp" file and renames it over the target, so a failed write leaves the
// earlier target as it was. A failure to create the directory shows up as a failed open below.
bool WriteFile(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings buffered write errors into the stream state that the next line
        // tests.
        out.flush();
        if (!out) return false;
    }
    // The block above has closed the stream by now, so the complete file is what gets renamed.
    fs::rename(temp, path, ec);
    return !ec;
}

// The stage number of a file stem made only of decimal digits, not starting with 0.
std::optional<int> StageNumber(const std::string& stem) {
    // Six digits at most keep std::stoi within int. Refusing a leading 0 gives each number one
    // spelling, so std::to_string restores the stem: "12" gives 12, while "012" gives nothing.
    if (stem.empty() || stem.size() > 6 || stem[0] == '0') return std::nullopt;
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stoi(stem);
}

// Line number (1-based) of the first line where two texts differ, for pointing a designer at a hand edit.
int FirstDifferentLine(const std::string& a, const std::string& b) {
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return 1 + static_cast<int>(std::count(a.begin(), mismatch.first, '\n'));
}

// Runs the packing steps over one shared error count. Checks go on after an error so that one run
// can report several, but each write or removal first needs the count to be zero.
class Packer {
public:
    Packer(fs::path source, fs::path assets) : source(std::move(source)), assets(std::move(assets)) {}

    // PackStages must come first, because it fills the stage numbers and families that CheckWorld
    // compares and RemoveStale relies on. Stages written before the first error stay written.
    int Run() {
        PackStages();
        CheckWorld();
        CopyPlainFiles();
        RemoveStale();
        if (errors > 0) {
            std::fprintf(stderr, "pack_stages: %d error(s); nothing more written\n", errors);
            return 1;
        }
        std::printf("pack_stages: %zu stages (%d rewritten), %zu plain files (%d rewritten)\n", families.size(),
                    stagesWritten, std::size(kPlainFiles), plainWritten);
        return 0;
    }

private:
    // Returns void so that the void steps can report and leave in one statement.
    void Error(const std::string& what) {
        std::fprintf(stderr, "error: %s\n", what.c_str());
        ++errors;
    }

    void PackStages() {
        std::error_code ec;
        // Does not descend into subdirectories, so the World and Item files are not taken for
        // stages.
        for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::optional<int> number = StageNumber(entry.path().stem().string());
            if (!number) continue;
            PackStage(*number, entry.path());
        }
        // A directory that cannot be listed leaves the set of sources empty. Counting it as an
        // error keeps RemoveStale from treating every packed stage as stale.
        if (ec) Error("cannot list " + source.string() + ": " + ec.message());
    }

    void PackStage(int number, const fs::path& path) {
        // Recorded before any check, so CheckWorld does not also report a broken stage as having
        // no source.
        sources.insert(number);
        const std::optional<std::string> text = ReadFile(path);
        if (!text) return Error("cannot read " + path.string());
        std::string why;
        const std::optional<Stage> stage = DataManager::ParseStage(*text, &why);
        if (!stage) return Error(path.string() + ": " + why);
        // Writing the parsed record out again and comparing the whole text catches differences
        // that parsing alone accepts, such as spacing.
        const std::string canonical = DataManager::ToPrettyJson(*stage);
        if (canonical != *text)
            return Error(path.string() + ": not in the canonical pretty form (first difference on line " +
                         std::to_string(FirstDifferentLine(canonical, *text)) + ")");
        // Reached only by a stage that passed the checks above, so CheckWorld compares families
        // just for those.
        families[number] = stage->missionType;

        const fs::path target = assets / (std::to_string(number) + ".txt");
        // Compares the unpacked text rather than the packed bytes, so a shipped file that was
        // packed differently but holds the same stage is kept.
        if (const std::optional<std::string> shipped = ReadFile(target))
            if (DataManager::UnContraction(*shipped) == *text) return;  // already up to date
        const std::string packed = DataManager::Contraction(*text);
        if (DataManager::UnContraction(packed) != *text) return Error(path.string() + ": packing does not round-trip");
        // After an error the remaining stages are still checked but no longer written.
        if (errors > 0) return;
        if (!WriteFile(target, packed)) return Error("cannot write " + target.string());
        ++stagesWritten;
    }

    // Checks both directions: each stage named must have a source and a matching family, and each
    // source must be named.
    void CheckWorld() {
        const std::optional<std::string> text = ReadFile(source / kPlainFiles[0].source);
        if (!text) return Error("cannot read the world file");
        std::string why;
        const std::optional<WorldData> world = JsonReader::Read<WorldData>(*text, &why);
        if (!world) return Error("world file: " + why);
        std::set<std::string> named;
        for (const auto& [key, family] : world->m_DicMissionType) {
            named.insert(key);
            const std::optional<int> number = StageNumber(key);
            const auto found = number ? families.find(*number) : families.end();
            // A key that is no valid stage number, such as "007", is reported here too. A source
            // that failed its own checks has no family and passes both branches silently.
            if (!number || !sources.count(*number)) {
                Error("world file names stage " + key + ", which has no source");
            } else if (found != families.end() && found->second != family) {
                Error("world file gives stage " + key + " the family " + std::string(EnumRegistry::Name(family)) +
                      ", its record says " + std::string(EnumRegistry::Name(found->second)));
            }
        }
        for (int number : sources)
            if (!named.count(std::to_string(number))) Error("world file does not name stage " + std::to_string(number));
    }

    template <class Table>
    void CheckTable(const std::string& text, const char* name) {
        std::string why;
        const std::optional<Table> table = JsonReader::Read<Table>(text, &why);
        if (!table) return Error(std::string(name) + ": " + why);
        if (const std::optional<std::string> fault = RecordValidator::Check(*table)) Error(*fault);
    }

    void CopyPlainFiles() {
        // Keyed by pointer, so lookups compare addresses and not text. This works because each
        // access uses the pointer stored in kPlainFiles.
        std::map<const char*, std::string> texts;
        for (const PlainFile& file : kPlainFiles) {
            const std::optional<std::string> text = ReadFile(source / file.source);
            if (!text) {
                Error("cannot read " + (source / file.source).string());
                continue;
            }
            texts[file.source] = *text;
        }
        if (texts.count(kPlainFiles[1].source)) CheckTable<MysteryData>(texts[kPlainFiles[1].source], "MysteryData");
        if (texts.count(kPlainFiles[2].source)) CheckTable<S_TreeData>(texts[kPlainFiles[2].source], "S_TreeData");
        // Errors from the earlier steps count as well. Past this point all the plain files have
        // been read, so the lookups below find their texts.
        if (errors > 0) return;
        for (const PlainFile& file : kPlainFiles) {
            const fs::path target = assets / file.asset;
            // A missing target reads as an empty optional, which equals no text, so it gets
            // written.
            if (ReadFile(target) == texts[file.source]) continue;
            if (!WriteFile(target, texts[file.source])) Error("cannot write " + target.string());
            else ++plainWritten;
        }
    }

    void RemoveStale() {
        if (errors > 0) return;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(assets, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
            const std::optional<int> number = StageNumber(entry.path().stem().string());
            // Text files whose stem is not a stage number are left alone.
            if (!number || sources.count(*number)) continue;
            std::printf("removing %s: no source\n", entry.path().string().c_str());
            fs::remove(entry.path(), ec);
        }
    }

    fs::path source;
    fs::path assets;
    std::set<int> sources;                 // stage numbers with a source file
    std::map<int, MissionType> families;   // goal family of every source that reads
    // Besides setting the exit code, a count above zero blocks further writes and removals.
    int errors = 0;
    int stagesWritten = 0;
    int plainWritten = 0;
};

}  // namespace

// Either directory may be overridden; giving only the first keeps the default asset directory.
int main(int argc, char** argv) {
    const fs::path root(TL_SOURCE_ROOT);
    const fs::path source = argc > 1 ? fs::path(argv[1]) : root / "assets-src" / "Stage";
    const fs::path assets = argc > 2 ? fs::path(argv[2]) : root / "assets" / "Data" / "Stage";
    return Packer(source, assets).Run();
}
