/*
 * Moves the player's progress between memory and the secure preference store. Plain fields travel
 * through two key tables that load and save both walk, while per-stage results are stored as one
 * JSON record per stage. Best stars exist in three forms: the BestStars dictionary, the
 * BestStartData digit string and the stage records. Character i of the string belongs to stage i +
 * 1, and SetBestStarCount keeps dictionary and string in step during play. A load must come before
 * a full save, or the save overwrites the stored values with the initial ones.
 */
#include "core/save/GameData.h"

#include <algorithm>
#include <charconv>

#include "core/data/DataManager.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/util/Debug.h"

namespace {

// The first 10000 stage numbers are ordinary; only numbers above this count as special.
constexpr int kSpecialStageStart = 10000;
constexpr std::string_view kBestStartDataKey = "BestStartData";
constexpr std::string_view kLoginKey = "Login";

// Ties a store key to a member through a pointer to member, so one row covers both reading and
// writing. The key text is part of the saved format: changing its spelling, odd or not, makes the
// existing entry read as missing.
struct IntKey {
    std::string_view key;
    int GameData::*field;
    int def;
};
struct BoolKey {
    std::string_view key;
    bool GameData::*field;
    bool def;
};

// Stored integers in declaration order ("Login" and the booster counts are handled apart).
const IntKey kIntKeys[] = {
    {"MyGold", &GameData::MyGold, 0},
    {"MyStar", &GameData::MyStar, 0},
    {"MyRewardStar", &GameData::MyRewardStar, 0},
    {"MyPoint", &GameData::MyPoint, 0},
    {"MyKLPoint", &GameData::MyKLPoint, 0},
    {"CurrenPart", &GameData::CurrentPart, 0},
    {"CurrentStage", &GameData::CurrentStage, 0},
    {"nowmissionlevel", &GameData::NowMissionLevel, 0},
    {"Addfreepopupcnt", &GameData::AdsFreeDisplayCnt, 0},
    {"FreeRewardnowindex", &GameData::FreeRewardnowindex, 0},
    {"AcvStageIndex", &GameData::AcvStageIndex, 0},
    {"AcvStarIndex", &GameData::AcvStarIndex, 0},
    {"AcvComboIndex", &GameData::AcvComboIndex, 0},
    {"AcvScoreIndex", &GameData::AcvScoreIndex, 0},
    {"GPGSmybestscore", &GameData::MyBestScore, 0},
    {"notification", &GameData::Notification, 1},
    {GameData::DailyKey, &GameData::DailyDay, -1},
    {"HotTimeDay", &GameData::HotTimeDay, 0},
    {"OpenStageStamina", &GameData::OpenStageStamina, 5},
    {"AddMoveLevel", &GameData::AddMoveLevel, 0},
    {"AddGoldLevel", &GameData::AddGoldLevel, 0},
    {"AddScoreLevel", &GameData::AddScoreLevel, 0},
    {"AddPanelLevel", &GameData::AddPanelLevel, 0},
    {"Normal", &GameData::Normal, 0},
    {"Stage", &GameData::Stage, 0},
    {"Making", &GameData::Making, 0},
    {"Challenge", &GameData::Challenge, 0},
    {"PopularCollctionCount", &GameData::PopularCollctionCount, 0},
    {"RetentionCount", &GameData::RetentionCount, 0},
    {"RetentionDay", &GameData::RetentionDay, 0},
    {"RetentionMonth", &GameData::RetentionMonth, 0},
};

// The defaults here apply when a load finds no entry and can differ from the member initialisers:
// GamePlayFirst starts as false in a new object but loads as true when nothing is stored.
const BoolKey kBoolKeys[] = {
    {"GamePalyFirst", &GameData::GamePlayFirst, true},
    {"addfreechk", &GameData::AdsFreeChk, false},
    {"raterecodechk", &GameData::RateRecodeChk, false},
    {"sharechk", &GameData::sharechk, false},
    {"beforesupersale", &GameData::BeforeSuperSale, false},
    {"isBGM", &GameData::Bg_Snd, true},
    {"isEffect", &GameData::Effect_Snd, true},
    {"Packageitem1buychk", &GameData::Packageitem1buychk, false},
    {"Packageitem2buychk", &GameData::Packageitem2buychk, false},
    {"Packageitem3buychk", &GameData::Packageitem3buychk, false},
    {"Packageitem4buychk", &GameData::Packageitem4buychk, false},
    {"Packageitem5buychk", &GameData::Packageitem5buychk, false},
    {"Packageitem6buychk", &GameData::Packageitem6buychk, false},
    {"Packageitem7buychk", &GameData::Packageitem7buychk, false},
    {"Packageitem8buychk", &GameData::Packageitem8buychk, false},
    {GameData::DailyCheckKey, &GameData::DailyDayCheck, false},
    {"HotTimeHour1", &GameData::HotTimeHour1, false},
    {"HotTimeHour2", &GameData::HotTimeHour2, false},
    {"HotTimeHour3", &GameData::HotTimeHour3, false},
    {"ItemCovers1", &GameData::ItemCovers1, false},
    {"ItemCovers2", &GameData::ItemCovers2, false},
    {"ItemCovers3", &GameData::ItemCovers3, false},
    {"FirstUpLoad", &GameData::FirstUpLoad, false},
};

// Must keep the order and length of the values array in SaveCollectionData, which is paired with
// it by index.
const std::string_view kCollectionKeys[] = {"AddMoveLevel", "AddGoldLevel", "AddScoreLevel", "AddPanelLevel",
                                            "Normal",       "Stage",        "Making",        "Challenge"};

std::string ItemKey(int booster) { return "MyItem" + std::to_string(booster); }

// A star digit of BestStartData; anything but a decimal digit reads as 0.
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// Only logs; the calling operation still goes ahead.
void WarnSpecialStage(int stage, const char* operation) {
    if (stage > kSpecialStageStart) {
        Debug::LogError(std::string(operation) + " : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!");
    }
}

}  // namespace

void GameData::LoadData_PlayerPrefs(bool isGoogleSave) {
    if (isGoogleSave) {
        // The fallback looks at the current BestStartData and BestStars, so it must be evaluated
        // before the string is replaced.
        const int count = WorldStageCount ? WorldStageCount() : HighestRecordedStage();
        std::string digits;
        // A stage without a record adds "0", which keeps the later digits at their positions.
        for (int stage = 1; stage <= count; ++stage) digits += std::to_string(SSD_GetData(stage).BestStartCnt);
        BestStartData = std::move(digits);
    } else {
        BestStartData = SecurityPlayerPrefs::GetString(kBestStartDataKey, "");
        for (size_t i = 0; i < BestStartData.size(); ++i) {
            // Passing true stops SetBestStarCount from rebuilding and storing BestStartData while
            // this loop is walking it. The text "302" gives stage 1 three stars, stage 2 none and
            // stage 3 two.
            SetBestStarCount(static_cast<int>(i) + 1, Digit(BestStartData[i]), true);
        }
    }

    for (const IntKey& k : kIntKeys) this->*k.field = SecurityPlayerPrefs::GetInt(k.key, k.def);
    for (const BoolKey& k : kBoolKeys) this->*k.field = SecurityPlayerPrefs::GetBool(k.key, k.def);
    // Cleared first because the counts are appended; a second load would otherwise leave six
    // entries.
    MyItemCnt.clear();
    for (int i = 0; i < 3; ++i) MyItemCnt.push_back(SecurityPlayerPrefs::GetInt(ItemKey(i), 0));
    // Kept as an integer rather than as "True"/"False", so it has no row in the tables; any number
    // but 1 reads as false.
    LoginChk = SecurityPlayerPrefs::GetInt(kLoginKey, 0) == 1;

    // Has to follow the table load, which fills these levels.
    if (CollectionLevelEvent) {
        CollectionLevelEvent("move", AddMoveLevel);
        CollectionLevelEvent("gold", AddGoldLevel);
        CollectionLevelEvent("score", AddScoreLevel);
    }

    // One ascending pass is enough because each carry moves to the part tested next. Part 0, stage
    // 120 becomes part 1, stage 70, then part 2, stage 20. A stage equal to the part's size stays
    // where it is, and an overflow of part 6 ends as part 7, which has no PartSize entry. The
    // carried position reaches the store only with a later write.
    for (int part = 0; part < 7; ++part) {
        if (CurrentPart == part && CurrentStage > PartSize[part]) {
            CurrentPart = part + 1;
            CurrentStage -= PartSize[part];
        }
    }
}

void GameData::SaveData_PlayerPrefs() {
    for (size_t i = 0; i < BestStartData.size(); ++i) {
        const int stage = static_cast<int>(i) + 1;
        // A fresh record replaces the stored one, so play, clear and fail counts kept for the
        // stage are lost here. That makes this method unfit as a routine save during play.
        SSD record;
        record.BestStartCnt = Digit(BestStartData[i]);
        // True again, so that BestStartData is not rebuilt during the loop over it.
        SetBestStarCount(stage, record.BestStartCnt, true);
        SSD_Save(stage, record);
    }
    SecurityPlayerPrefs::SetString(kBestStartDataKey, BestStartData);

    for (const IntKey& k : kIntKeys) SecurityPlayerPrefs::SetInt(k.key, this->*k.field);
    for (const BoolKey& k : kBoolKeys) SecurityPlayerPrefs::SetBool(k.key, this->*k.field);
    for (int i = 0; i < 3; ++i) {
        // A replaced model may hold fewer than three counts; the absent ones are written as 0, and
        // entries past the third are not stored.
        SecurityPlayerPrefs::SetInt(ItemKey(i), i < static_cast<int>(MyItemCnt.size()) ? MyItemCnt[i] : 0);
    }
    SecurityPlayerPrefs::SetInt(kLoginKey, LoginChk ? 1 : 0);
    SecurityPlayerPrefs::Save();
}

// Writes the same keys that the integer table uses, so a later load picks the values up. It does
// not call Save itself.
void GameData::SaveCollectionData() {
    const int values[] = {AddMoveLevel, AddGoldLevel, AddScoreLevel, AddPanelLevel, Normal, Stage, Making, Challenge};
    for (size_t i = 0; i < std::size(kCollectionKeys); ++i) SecurityPlayerPrefs::SetInt(kCollectionKeys[i], values[i]);
}

SSD GameData::SSD_GetData(int stage) const {
    WarnSpecialStage(stage, "GetData");
    // Missing and unreadable records both become a default one, so callers that must tell "never
    // stored" apart need SSD_Load.
    return SSD_Load(stage).value_or(SSD{});
}

std::optional<SSD> GameData::SSD_Load(int stage) const {
    WarnSpecialStage(stage, "Load");
    const std::string text = SecurityPlayerPrefs::GetString(sd_key + std::to_string(stage), "");
    if (text.empty()) return std::nullopt;
    return DataManager::Deserialize<SSD>(text);
}

void GameData::SSD_Save(int stage, const SSD& sd) const {
    WarnSpecialStage(stage, "Save");
    // The key is the prefix followed by the stage number, such as "SSD_12"; SSD_Load builds the
    // same one.
    SecurityPlayerPrefs::SetString(sd_key + std::to_string(stage), DataManager::ToPrettyJson(sd));
}

// Reads, changes and writes back the whole record, so the other counts and the best stars survive.
// With no record stored, the first call returns 1.
int GameData::SSD_TotalPlayCnt_Plus(int stage) {
    SSD sd = SSD_GetData(stage);
    ++sd.TotalPlayCnt;
    SSD_Save(stage, sd);
    return sd.TotalPlayCnt;
}

int GameData::SSD_TotalClearCnt_Plus(int stage) {
    SSD sd = SSD_GetData(stage);
    ++sd.TotalClearCnt;
    SSD_Save(stage, sd);
    return sd.TotalClearCnt;
}

int GameData::SSD_TotalFailCnt_Plus(int stage) {
    SSD sd = SSD_GetData(stage);
    ++sd.TotalFailCnt;
    SSD_Save(stage, sd);
    return sd.TotalFailCnt;
}

// Not const because the value found is remembered in BestStars, even when it is 0. That entry then
// counts in HighestRecordedStage, so asking about a far stage can lengthen the digit string at the
// next rebuild.
int GameData::GetBestStarCount(int stage) {
    const std::string key = std::to_string(stage);
    if (const int* best = BestStars.Find(key)) return *best;
    const int stored = SSD_GetData(stage).BestStartCnt;
    BestStars.Set(key, stored);
    return stored;
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
    const std::string key = std::to_string(stage);
    int* best = BestStars.Find(key);
    if (!best) BestStars.Set(key, starCount);
    else if (*best < starCount) *best = starCount;
    if (isGoogleLoad) return;

    const int last = HighestRecordedStage();
    std::string digits;
    digits.reserve(static_cast<size_t>(last));
    // Gaps are filled from the stage records. With stars known for stage 1 (3) and stage 4 (2) and
    // no records for 2 and 3, the result is "3002".
    for (int s = 1; s <= last; ++s) digits += std::to_string(GetBestStarCount(s));
    BestStartData = std::move(digits);
    SecurityPlayerPrefs::SetString(kBestStartDataKey, BestStartData);
}

int GameData::HighestRecordedStage() const {
    // Starting from the present length means a rebuild never shortens the string.
    int highest = static_cast<int>(BestStartData.size());
    for (const auto& [key, stars] : BestStars) {
        int stage = 0;
        const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), stage);
        // The whole key must be a number that fits an int. The upper limit keeps a special stage
        // such as 10005 from stretching the digit string to that many characters.
        if (ec == std::errc() && ptr == key.data() + key.size() && stage <= kSpecialStageStart) {
            highest = std::max(highest, stage);
        }
    }
    return highest;
}
