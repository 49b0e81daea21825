/*
 * Reads and writes game records as text, with stage records taking a longer path than the others.
 * A stage text is unpacked by UnpackStage, then parsed and checked by ParseStage; saving runs the
 * other way through PackForSaving, which refuses a record that would not come back unchanged. The
 * weight tables are read by the header's templates and then checked for shape by CheckedTable.
 * StageUse is handed down the stage path and picks how strict the checks are, while the class-wide
 * EditorFilesFirst switch decides whether LoadStage tries the editor's file before the packaged
 * one.
 */
#include "core/data/DataManager.h"

#include <filesystem>
#include <system_error>

#include "core/crypto/Compression.h"
#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"
#include "core/data/TutorialSaveInfo.h"
#include "core/data/WorldData.h"
#include "core/file/JFileMgr.h"
#include "platform/crypto/Gzip.h"
#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"

namespace {
constexpr int kSetLetters = 26;
constexpr std::string_view kSTreeMissing = "S_TreeData.txt 파일이 존재하지 않습니다.";

// Passes a missing table straight on and turns one that parsed but breaks the validator's rules
// into none, so callers have a single failure result to handle.
template <class Table>
std::optional<Table> CheckedTable(std::optional<Table> table, std::string_view path) {
    if (!table) return table;
    if (const std::optional<std::string> fault = RecordValidator::Check(*table)) {
        platform::Log::Error(std::string(path) + ": " + *fault);
        return std::nullopt;
    }
    return table;
}

// Why a text that is neither packed nor JSON did not unpack.
std::string UnpackFault(std::string_view data) {
    Compression::Fault fault = Compression::Fault::None;
    Compression::UnZipTest(data, fault);
    // The limit is shifted right by 20 to turn bytes into MiB, so 4194304 would print as 4.
    if (fault == Compression::Fault::TooLarge)
        return "too large: it unpacks to more than " + std::to_string(platform::crypto::kGzipMaxInflated >> 20) +
               " MiB";
    return "not Base64 of a gzip stream";
}
}  // namespace

std::optional<std::string> DataManager::LoadAsset(std::string_view path) { return platform::TextAssets::Load(path); }

void DataManager::LogReadFailure(std::string_view path, const std::string& error) {
    platform::Log::Error(std::string(path) + " does not read: " + platform::Log::Printable(error));
}

void DataManager::LogPrefsFailure(const std::string& key, const std::string& error) {
    platform::Log::Warning("stored record " + key + " does not read: " + platform::Log::Printable(error));
}

bool DataManager::WriteTextFile(const std::string& path, const std::string& text) {
    std::string target = path;
    // Backslashes become slashes only in the copy used to find the parent folder; the write below
    // gets the path as it was passed in.
    for (char& c : target)
        if (c == '\\') c = '/';
    const std::filesystem::path file(target);
    std::error_code ec;
    // Taking the error code keeps a failed folder creation from throwing here, outside the try
    // block, where it would escape to the caller.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    try {
        JFileMgr::File_Create_String(path, text);
    } catch (const std::system_error& e) {
        platform::Log::Error(std::string("cannot write ") + path + ": " + e.what());
        return false;
    }
    return true;
}

std::optional<Stage> DataManager::ParseStage(std::string_view json, std::string* error, StageUse use) {
    std::optional<Stage> stage = JsonReader::Read<Stage>(json, error);
    if (!stage) return std::nullopt;
    // Parsing alone does not prove a usable stage, so the validator has the last word; Edit leaves
    // out the move and goal rules.
    const auto fault = use == StageUse::Play ? RecordValidator::Check(*stage) : RecordValidator::CheckLayout(*stage);
    if (fault) {
        if (error) *error = std::move(*fault);
        return std::nullopt;
    }
    return stage;
}

std::optional<Stage> DataManager::UnpackStage(std::string_view data, std::string* error, StageUse use) {
    bool wasPacked = false;
    const std::string json = StageTextPacker::UnContractionForReading(data, wasPacked);
    std::optional<Stage> stage = ParseStage(json, error, use);
    // Leading blanks are skipped so that an indented JSON text still counts as JSON. A blank text
    // gives npos, which must be tested before data[first] is read.
    const size_t first = data.find_first_not_of(" \t\r\n");
    const bool looksLikeJson = first != std::string_view::npos && data[first] == '{';
    // The unpacking reason goes in front only when the text neither unpacked nor opens with a
    // brace; otherwise the parser's own message already names the real problem.
    if (!stage && !wasPacked && !looksLikeJson && error) *error = UnpackFault(data) + ": " + *error;
    return stage;
}

std::optional<std::string> DataManager::PackForSaving(const Stage& csd, StageUse use) {
    const auto fault = use == StageUse::Play ? RecordValidator::Check(csd) : RecordValidator::CheckLayout(csd);
    if (fault) {
        platform::Log::Error("stage not saved: " + *fault);
        return std::nullopt;
    }
    const std::string json = ToPrettyJson(csd);
    std::string packed = Contraction(json);
    // Unpacks the result at once and compares it with the source, because a packing mark inside
    // one of the stage's own texts would be expanded on loading and change the record.
    if (UnContraction(packed) != json) {
        platform::Log::Error("stage not saved: a text in it holds one of the packing marks * > ^ or \"!\"");
        return std::nullopt;
    }
    return packed;
}

std::string DataManager::ContractionStage(const Stage& csd) { return Contraction(ToPrettyJson(csd)); }

std::optional<Stage> DataManager::LoadStage(int stage, int set) {
    // The editor's file must pass the full play checks here, so one still lacking goals or moves
    // is logged and the packaged stage loads instead.
    if (EditorFilesFirst)
        if (std::optional<Stage> edited = LoadEditorStage(stage, set, StageUse::Play)) return edited;
    return LoadFromResource<Stage>(std::string(Path_StageAsset) + std::to_string(stage));
}

std::optional<Stage> DataManager::LoadStageForEditing(int stage, int set) {
    if (std::optional<Stage> edited = LoadEditorStage(stage, set, StageUse::Edit)) return edited;
    return LoadStageAsset(std::string(Path_StageAsset) + std::to_string(stage), StageUse::Edit);
}

std::optional<Stage> DataManager::LoadStageAsset(std::string_view path, StageUse use) {
    const std::optional<std::string> text = LoadAsset(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<Stage> record = UnpackStage(*text, &error, use);
    if (!record) LogReadFailure(path, error);
    return record;
}

std::string DataManager::EditorStagePath(int stage, int set) {
    // Set 0 with stage 12 gives Data/Stage/A/12 and set 25 gives the letter Z. Set 26 or stage 0
    // gives an empty path, which LoadEditorStage and SaveStage take to mean there is no such file.
    if (set < 0 || set >= kSetLetters || stage < 1) return {};
    return std::string(Path_StageAsset) + static_cast<char>('A' + set) + "/" + std::to_string(stage);
}

std::optional<Stage> DataManager::LoadEditorStage(int stage, int set, StageUse use) {
    const std::string path = EditorStagePath(stage, set);
    if (path.empty()) return std::nullopt;
    return LoadStageAsset(path, use);
}

std::optional<Stage> DataManager::LoadStage(const std::string& key) { return LoadFromPlayerPrefs<Stage>(key); }

bool DataManager::SaveStage(const std::string& key, const Stage& csd) { return SaveToPlayerPrefs(key, csd); }

bool DataManager::SaveStage(int stage, const Stage& csd, int set) {
    const std::string path = EditorStagePath(stage, set);
    if (path.empty()) {
        platform::Log::Error("SaveStage: set " + std::to_string(set) + " stage " + std::to_string(stage) +
                             " has no editor file (letters A-Z, stages from 1)");
        return false;
    }
    // Edit checks let an unfinished stage be saved, and the && below leaves the file untouched
    // when packing gave nothing.
    const std::optional<std::string> packed = PackForSaving(csd, StageUse::Edit);
    return packed && WriteTextFile(platform::TextAssets::PathOf(path), *packed);
}

// The null pointer drops the failure reason; UnpackStage and ParseStage test it before writing a
// message.
std::optional<Stage> DataManager::UnContractionStage(std::string_view data) { return UnpackStage(data, nullptr); }

std::optional<WorldData> DataManager::LoadWorld(int /*set*/) { return LoadFromResource<WorldData>(Path_World); }

std::optional<MysteryData> DataManager::LoadMysteryData(int /*set*/) {
    return CheckedTable(LoadFromResource<MysteryData>(Path_Mystery), Path_Mystery);
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int /*set*/) {
    std::optional<S_TreeData> table = CheckedTable(LoadFromResource<S_TreeData>(Path_STree), Path_STree);
    // Comes on top of anything the load or the check has logged, so a malformed table leaves two
    // entries.
    if (!table) platform::Log::Error(kSTreeMissing);
    return table;
}

std::optional<TutorialSaveInfo> DataManager::LoadTutorial(int stage) {
    return LoadFromResource<TutorialSaveInfo>(std::string(Path_Tutorial) + std::to_string(stage));
}

bool DataManager::SaveTutorial(int stage, const TutorialSaveInfo& info, int /*set*/) {
    // Stage 3 goes to Assets/Resources/Data/Tutorial/Tutorial_3.txt; LoadTutorial asks for the
    // same name without the leading folder and the extension.
    return SaveToFile(std::string(Path_Tutorial_Save) + std::string(Path_Tutorial) + std::to_string(stage) + ".txt",
                      info);
}
