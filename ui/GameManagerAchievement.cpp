// The games-service ladders and leaderboards of the game manager.
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/store/Settings.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/GameManager.h"

namespace {

// Moves the player along achievement ladders and sends scores to leaderboards.
// GPGS_AchivenmentCompare holds a value against the cached threshold of the next step; when it is
// reached, GPGS_AchivementUpdate looks up the achievement id in the settings, moves and saves the
// ladder index, caches the following threshold and reports the unlock. Thresholds come from the
// rows of TableDataManager, indexes from the save model, so the tables and the save model must be
// loaded and GameSetting() run before a comparison means anything. GPGS_LeaderBoardUpdate is a
// separate path that shares only the login check.
constexpr int LadderSteps[] = {7, 10, 5, 8, 1};
// Indexed, like LadderSteps, by the numeric value of AchievementType, so both arrays must keep the
// order of the enum.
constexpr const char* LadderNames[] = {"stage", "star", "combo", "score", "collection"};
constexpr const char* BestScoreKey = "GPGSmybestscore";
constexpr double Unlocked = 100.0;

constexpr int BestScoreBoard = 0;
constexpr int HighestStageBoard = 2;
constexpr int UnusedBoard = 3;
constexpr int StarsBoard = 4;

// Has a key for the same four types for which LadderNext returns a pointer; GPGS_AchivementUpdate
// relies on that to keep the null away from SetInt.
const char* IndexKey(AchievementType type) {
    switch (type) {
        case AchievementType::Stage: return "AcvStageIndex";
        case AchievementType::Star: return "AcvStarIndex";
        case AchievementType::Combo: return "AcvComboIndex";
        case AchievementType::Score: return "AcvScoreIndex";
        default: return nullptr;
    }
}

std::string BoardKey(int type) {
    switch (type) {
        case BestScoreBoard: return "gamesService.leaderboard.bestScore";
        case HighestStageBoard: return "gamesService.leaderboard.highestStage";
        case UnusedBoard: return "gamesService.leaderboard.board3";
        case StarsBoard: return "gamesService.leaderboard.stars";
        default: return {};
    }
}

}  // namespace

std::string GameManager::AchievementKey(AchievementType type, int index) {
    const int t = static_cast<int>(type);
    // The last valid index is one below the step count: type value 1 has 10 steps, so index 9
    // gives "gamesService.achievement.star.10" and index 10 gives an empty key.
    if (t < 0 || t >= static_cast<int>(std::size(LadderSteps)) || index < 0 || index >= LadderSteps[t]) return {};
    return std::string("gamesService.achievement.") + LadderNames[t] + "." + std::to_string(index + 1);
}

int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) const {
    const std::vector<GPGSAchivement>& rows = TableDataManager::Instance()->m_achivement;
    const int t = static_cast<int>(type);
    size_t first = 0;
    while (first < rows.size() && rows[first].type != t) ++first;
    // A negative index must be turned away before the cast to size_t below, which would make it
    // huge.
    if (first == rows.size() || index < 0) return -1;
    const size_t row = first + static_cast<size_t>(index);
    // Rows of one type must stand together in the table. With row types 0, 0, 1, type 0 at index 1
    // finds the second row, while index 2 lands on a row of type 1 and gives -1.
    if (row < rows.size() && rows[row].type == t) return rows[row].value;
    return -1;
}

int* GameManager::LadderNext(AchievementType type) {
    switch (type) {
        case AchievementType::Stage: return &AcvNextStage;
        case AchievementType::Star: return &AcvNextStar;
        case AchievementType::Combo: return &AcvNextCombo;
        case AchievementType::Score: return &AcvNextScore;
        default: return nullptr;
    }
}

int& GameManager::LadderIndex(AchievementType type) const {
    // The const method can hand out a writable reference because only the pointer is const here,
    // not the model it points to.
    GameData& d = *m_GameData;
    switch (type) {
        case AchievementType::Star: return d.AcvStarIndex;
        case AchievementType::Combo: return d.AcvComboIndex;
        case AchievementType::Score: return d.AcvScoreIndex;
        default: return d.AcvStageIndex;
    }
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    if (!m_GameData->LoginChk) return;
    if (const int* next = LadderNext(type)) acv_value = *next;
    // -1 marks a finished ladder; without the test, a value of 0 or more would pass the
    // comparison.
    if (acv_value != -1 && current_value >= acv_value) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    std::string id;
    if (int* next = LadderNext(type)) {
        int& index = LadderIndex(type);
        // The key is built before the increment, since the stored index names the step being
        // unlocked. Index 2 reports the key ending in ".3", then 3 is saved and the threshold at
        // index 3 is cached.
        const std::string key = AchievementKey(type, index);
        if (!key.empty()) id = platform::Settings::GetString(key);
        ++index;
        *next = GPGS_AchievemenetNextValue(type, index);
        SecurityPlayerPrefs::SetInt(IndexKey(type), index);
    } else if (type == AchievementType::LevelupCollection) {
        id = platform::Settings::GetString(AchievementKey(type, 0));
    }
    if (!id.empty()) GPGS_Manager::ReportProgress(id, static_cast<float>(Unlocked));
}

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (!m_GameData->LoginChk) return;
    // The value is stored as given, without a comparison with the old best, so the caller decides
    // what counts as a best score.
    if (type == BestScoreBoard) {
        m_GameData->MyBestScore = value;
        SecurityPlayerPrefs::SetInt(BestScoreKey, value);
    }
    const std::string key = BoardKey(type);
    if (key.empty()) return;
    GPGS_Manager::ReportScore(platform::Settings::GetString(key), value);
}
