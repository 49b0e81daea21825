#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/data/RecordValidator.h"
#include "core/data/Stage.h"
#include "core/data/StageTextPacker.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/prefs/SecurityPlayerPrefs.h"

struct MysteryData;
struct S_TreeData;
struct TutorialSaveInfo;
struct WorldData;

// Loads and saves the stage, world, weight-table and demonstration records, and packs stage records.
// Stage records travel as packed stage text, every other record as pretty JSON. Every load builds a new
// record owned by the caller; a record that is absent gives none, one that does not read is logged and
// gives none.
class DataManager {
public:
    static constexpr std::string_view Path_Tutorial_Save = "Assets/Resources/";
    static constexpr std::string_view Path_Tutorial = "Data/Tutorial/Tutorial_";
    static constexpr std::string_view Path_Stage = "Assets/Data/Stage/";
    static constexpr std::string_view Path_StageAsset = "Data/Stage/";
    static constexpr std::string_view Path_World = "Data/Stage/World/WorldData";
    static constexpr std::string_view Path_Mystery = "Data/Stage/Item/MysteryData";
    static constexpr std::string_view Path_STree = "Data/Stage/Item/S_TreeData";

    // ---- Stage records ----

    // The stage of the packaged asset "Data/Stage/<stage>"; none when absent, or (logged) when the text
    // does not unpack, parse or validate. `set` names the editor's files while EditorFilesFirst is set.
    static std::optional<Stage> LoadStage(int stage, int set = 0);
    // The stage kept in the secure preference store under `key`; none when nothing is stored there, or
    // (logged) when the text does not unpack, parse or validate.
    static std::optional<Stage> LoadStage(const std::string& key);
    // Keeps `csd` packed in the secure preference store under `key` and sets the secure bool key + "IsSave".
    // False (logged, nothing stored) when the record would not load back.
    static bool SaveStage(const std::string& key, const Stage& csd);
    // Writes `csd` packed to the editor file "Data/Stage/<letter>/<stage>.txt" under the assets folder, letter
    // 'A' + set, replacing it atomically. False (logged, nothing written) when the set has no letter A-Z, the
    // stage number is below 1, the record would not load back or the file cannot be written.
    static bool SaveStage(int stage, const Stage& csd, int set);
    // What a stage record is read or written for: to be played (every check) or edited (a stage in the making
    // may lack its goals and moves).
    enum class StageUse { Play, Edit };
    // The stage of the editor file of `set`; none when there is none (or, logged, when it does not read).
    static std::optional<Stage> LoadEditorStage(int stage, int set, StageUse use = StageUse::Edit);
    // The stage the editor opens: its own file of `set`, else the packaged stage, read for editing.
    static std::optional<Stage> LoadStageForEditing(int stage, int set);
    // The asset path of the editor file ("Data/Stage/<letter>/<stage>"); empty outside A-Z or below stage 1.
    static std::string EditorStagePath(int stage, int set);
    // While set (from the editor's scene on), LoadStage(stage, set) looks in the editor file of the set first and
    // then in the packaged stages, so what the editor saved is what plays.
    static inline bool EditorFilesFirst = false;
    // The stage of a packed (or plain pretty JSON) stage text; none on any failure.
    static std::optional<Stage> UnContractionStage(std::string_view data);
    // The stage of a pretty (or compact) JSON text, validated; none with the reason in `error` otherwise.
    static std::optional<Stage> ParseStage(std::string_view json, std::string* error = nullptr,
                                           StageUse use = StageUse::Play);
    // The packed stage text of a record.
    static std::string ContractionStage(const Stage& csd);

    // ---- Other records ----

    // The world record of "Data/Stage/World/WorldData"; `set` is not used.
    static std::optional<WorldData> LoadWorld(int set = 0);
    // The mystery weight table of "Data/Stage/Item/MysteryData" (totals not yet computed).
    static std::optional<MysteryData> LoadMysteryData(int set = 0);
    // The S-tree weight table of "Data/Stage/Item/S_TreeData"; any failure is logged as an error.
    static std::optional<S_TreeData> LoadSTreeData(int set = 0);
    // The demonstration record of "Data/Tutorial/Tutorial_<stage>".
    static std::optional<TutorialSaveInfo> LoadTutorial(int stage);
    // Writes `info` as pretty JSON to "Assets/Resources/Data/Tutorial/Tutorial_<stage>.txt"; `set` is not
    // used. False (logged) when the file cannot be written.
    static bool SaveTutorial(int stage, const TutorialSaveInfo& info, int set = 0);

    // ---- Packed stage text ----

    // The packed stage text of a pretty stage JSON text.
    static std::string Contraction(std::string_view data) { return StageTextPacker::Contraction(data); }
    // The pretty stage JSON of a packed stage text; a text that is not packed comes back unchanged.
    static std::string UnContraction(std::string_view data) { return StageTextPacker::UnContraction(data); }
    static std::string EnumToInt(std::string data) { return StageTextPacker::EnumToInt(std::move(data)); }
    static std::string IntToEnum(std::string data) { return StageTextPacker::IntToEnum(std::move(data)); }
    template <RegisteredEnum T>
    static std::string EnumToInt(std::string data, std::string_view key, bool isExpansion) {
        return StageTextPacker::EnumToInt<T>(std::move(data), key, isExpansion);
    }
    template <RegisteredEnum T>
    static std::string IntToEnum(std::string data, std::string_view key, bool isExpansion) {
        return StageTextPacker::IntToEnum<T>(std::move(data), key, isExpansion);
    }
    static std::string StringToKey(std::string data) { return StageTextPacker::StringToKey(std::move(data)); }
    static std::string KeyToString(std::string data) { return StageTextPacker::KeyToString(std::move(data)); }

    // ---- Generic JSON helpers (T: any record) ----

    // The pretty JSON text of a record (tabs, CR LF line breaks).
    template <class T>
    static std::string ToPrettyJson(const T& obj) {
        return JsonWriter::Write(obj, JsonWriter::Style::Pretty);
    }
    // The compact JSON text of a record (no whitespace).
    template <class T>
    static std::string Serialize(const T& obj) {
        return JsonWriter::Write(obj, JsonWriter::Style::Compact);
    }
    // The record of a JSON text; none with the reason in `error` when it does not read.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) {
        if constexpr (std::is_same_v<T, Stage>) return ParseStage(text, error);
        else return JsonReader::Read<T>(text, error);
    }
    // The record of the packaged asset at `path` (unpacked first for a stage); none when absent, or
    // (logged as an error) when it does not read.
    template <class T>
    static std::optional<T> LoadFromResource(std::string_view path) {
        const std::optional<std::string> text = LoadAsset(path);
        if (!text) return std::nullopt;
        std::string error;
        std::optional<T> record;
        if constexpr (std::is_same_v<T, Stage>) record = UnpackStage(*text, &error);
        else record = JsonReader::Read<T>(*text, &error);
        if (!record) LogReadFailure(path, error);
        return record;
    }
    // Writes the pretty JSON of `obj` (packed for a stage) to the file `path`, UTF-8 with a byte-order
    // mark, replacing any earlier file. False (logged) when it cannot be written.
    template <class T>
    static bool SaveToFile(const std::string& path, const T& obj) {
        if constexpr (std::is_same_v<T, Stage>) {
            const std::optional<std::string> packed = PackForSaving(obj);
            return packed && WriteTextFile(path, *packed);
        } else {
            return WriteTextFile(path, ToPrettyJson(obj));
        }
    }

    // The record kept in the secure preference store under `key` (unpacked first for a stage); none when
    // nothing is stored there, or (logged as a warning) when it does not read.
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(const std::string& key) {
        const std::string text = SecurityPlayerPrefs::GetString(key, kNothingStored);
        if (text == kNothingStored) return std::nullopt;
        std::string error;
        std::optional<T> record;
        if constexpr (std::is_same_v<T, Stage>) record = UnpackStage(text, &error);
        else record = JsonReader::Read<T>(text, &error);
        if (!record) LogPrefsFailure(key, error);
        return record;
    }
    // Keeps the pretty JSON of `obj` in the secure preference store under `key`; a stage is packed and
    // marks the secure bool key + "IsSave" true first. False (logged, nothing stored) for a stage that
    // would not load back.
    template <class T>
    static bool SaveToPlayerPrefs(const std::string& key, const T& obj) {
        if constexpr (std::is_same_v<T, Stage>) {
            const std::optional<std::string> packed = PackForSaving(obj);
            if (!packed) return false;
            SecurityPlayerPrefs::SetBool(key + "IsSave", true);
            SecurityPlayerPrefs::SetString(key, *packed);
        } else {
            SecurityPlayerPrefs::SetString(key, ToPrettyJson(obj));
        }
        return true;
    }

private:
    static constexpr std::string_view kNothingStored = "-1";
    static void LogPrefsFailure(const std::string& key, const std::string& error);
    static std::optional<std::string> LoadAsset(std::string_view path);
    static std::optional<Stage> UnpackStage(std::string_view data, std::string* error, StageUse use = StageUse::Play);
    // The stage asset at `path` read for `use`; none when absent, or (logged) when it does not read.
    static std::optional<Stage> LoadStageAsset(std::string_view path, StageUse use);
    // The packed text of a record that passes the stage checks of `use` and unpacks to its own pretty JSON;
    // none (logged) otherwise.
    static std::optional<std::string> PackForSaving(const Stage& csd, StageUse use = StageUse::Play);
    static void LogReadFailure(std::string_view path, const std::string& error);
    static bool WriteTextFile(const std::string& path, const std::string& text);
};
