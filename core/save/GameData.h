#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/OrderedDictionary.h"
#include "core/save/SSD.h"

// The player's save model. Each stored field has one key in the secure store; the model is loaded once at start-up,
// the code that changes a value writes its key itself, and the full write is used when a cloud or backup copy has
// replaced the model. Per-stage results live in SSD records; the best star count of every stage is also kept as one
// digit per stage in BestStartData so that the cloud copy carries it. Main thread only.
class GameData {
public:
    static constexpr std::string_view DailyKey = "DAILYDAY";
    static constexpr std::string_view DailyCheckKey = "DAILYCHECKDAY";
    // Stages in each part of the world map, by part index.
    static constexpr int PartSize[7] = {50, 50, 100, 100, 100, 100, 100};

    // The number of stages in the world record; set by the game flow. Unset, the cloud form's star digits run to
    // the highest stage with a best-star record.
    inline static std::function<int()> WorldStageCount;
    // Receives the collection levels read by a load ("move", "gold", "score"); set by the analytics service.
    inline static std::function<void(std::string_view kind, int level)> CollectionLevelEvent;

    OrderedDictionary<int> BestStars;  // stage number as text -> best star count
    std::string BestStartData;
    int MyGold = 0;
    int MyStar = 0;
    int MyRewardStar = 0;
    std::vector<int> MyItemCnt;
    int MyPoint = 0;
    int MyKLPoint = 0;
    int CurrentPart = 0;
    int CurrentStage = 0;
    int NowMissionLevel = 0;
    bool GamePlayFirst = false;
    bool LoginChk = false;
    bool AdsFreeChk = false;
    int AdsFreeDisplayCnt = 0;
    int FreeRewardnowindex = 0;
    bool RateRecodeChk = false;
    bool sharechk = false;
    bool BeforeSuperSale = false;
    int AcvStageIndex = 0;
    int AcvStarIndex = 0;
    int AcvComboIndex = 0;
    int AcvScoreIndex = 0;
    int MyBestScore = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    bool Packageitem1buychk = false;
    bool Packageitem2buychk = false;
    bool Packageitem3buychk = false;
    bool Packageitem4buychk = false;
    bool Packageitem5buychk = false;
    bool Packageitem6buychk = false;
    bool Packageitem7buychk = false;
    bool Packageitem8buychk = false;
    bool DailyDayCheck = false;
    int DailyDay = 0;
    int HotTimeDay = 0;
    bool HotTimeHour1 = false;
    bool HotTimeHour2 = false;
    bool HotTimeHour3 = false;
    int OpenStageStamina = 0;
    int MyMapCount = 1;
    int AddMoveLevel = 0;
    int AddGoldLevel = 0;
    int AddScoreLevel = 0;
    int AddPanelLevel = 0;
    int Normal = 0;
    int Stage = 0;
    int Making = 0;
    int Challenge = 0;
    bool ItemCovers1 = false;
    bool ItemCovers2 = false;
    bool ItemCovers3 = false;
    bool FirstUpLoad = false;
    int PopularCollctionCount = 0;
    int RetentionCount = 0;
    int RetentionDay = 0;
    int RetentionMonth = 0;

    // Fills the model from the secure store, each key with its default when missing. With isGoogleSave the star
    // digits are rebuilt from the per-stage records (for the cloud copy) instead of read. A stored position past the
    // end of its map part is carried into the following parts.
    void LoadData_PlayerPrefs(bool isGoogleSave);
    // Writes every stored field, rewrites each stage's SSD record from the star digits (best stars only, the rest
    // zero) and saves the store.
    void SaveData_PlayerPrefs();
    // Writes the four collection levels and the four collection resources.
    void SaveCollectionData();

    // The stage's record; an all-zero record when none is stored or the stored one does not read.
    SSD SSD_GetData(int stage) const;
    // The stored record of the stage, or none.
    std::optional<SSD> SSD_Load(int stage) const;
    void SSD_Save(int stage, const SSD& sd) const;
    // Add one play, clear or fail to the stage's record, store it and return the new count.
    int SSD_TotalPlayCnt_Plus(int stage);
    int SSD_TotalClearCnt_Plus(int stage);
    int SSD_TotalFailCnt_Plus(int stage);

    // The stage's best star count; a stage not yet in BestStars is first taken from its record.
    int GetBestStarCount(int stage);
    // Raises (never lowers) the stage's best star count. Unless isGoogleLoad, rebuilds the star digits of every stage
    // up to the highest one with a best-star record and stores them.
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);

    // The cloud form: every public field in declaration order.
    template <class Self, class Visitor>
    static void JsonFields(Self& s, Visitor&& v);

private:
    int HighestRecordedStage() const;
    std::string sd_key = "SSD_";
};

template <class Self, class Visitor>
void GameData::JsonFields(Self& s, Visitor&& v) {
    v("BestStars", s.BestStars);
    v("BestStartData", s.BestStartData);
    v("MyGold", s.MyGold);
    v("MyStar", s.MyStar);
    v("MyRewardStar", s.MyRewardStar);
    v("MyItemCnt", s.MyItemCnt);
    v("MyPoint", s.MyPoint);
    v("MyKLPoint", s.MyKLPoint);
    v("CurrentPart", s.CurrentPart);
    v("CurrentStage", s.CurrentStage);
    v("NowMissionLevel", s.NowMissionLevel);
    v("GamePlayFirst", s.GamePlayFirst);
    v("LoginChk", s.LoginChk);
    v("AdsFreeChk", s.AdsFreeChk);
    v("AdsFreeDisplayCnt", s.AdsFreeDisplayCnt);
    v("FreeRewardnowindex", s.FreeRewardnowindex);
    v("RateRecodeChk", s.RateRecodeChk);
    v("sharechk", s.sharechk);
    v("BeforeSuperSale", s.BeforeSuperSale);
    v("AcvStageIndex", s.AcvStageIndex);
    v("AcvStarIndex", s.AcvStarIndex);
    v("AcvComboIndex", s.AcvComboIndex);
    v("AcvScoreIndex", s.AcvScoreIndex);
    v("MyBestScore", s.MyBestScore);
    v("Bg_Snd", s.Bg_Snd);
    v("Effect_Snd", s.Effect_Snd);
    v("Notification", s.Notification);
    v("Packageitem1buychk", s.Packageitem1buychk);
    v("Packageitem2buychk", s.Packageitem2buychk);
    v("Packageitem3buychk", s.Packageitem3buychk);
    v("Packageitem4buychk", s.Packageitem4buychk);
    v("Packageitem5buychk", s.Packageitem5buychk);
    v("Packageitem6buychk", s.Packageitem6buychk);
    v("Packageitem7buychk", s.Packageitem7buychk);
    v("Packageitem8buychk", s.Packageitem8buychk);
    v("DailyDayCheck", s.DailyDayCheck);
    v("DailyDay", s.DailyDay);
    v("HotTimeDay", s.HotTimeDay);
    v("HotTimeHour1", s.HotTimeHour1);
    v("HotTimeHour2", s.HotTimeHour2);
    v("HotTimeHour3", s.HotTimeHour3);
    v("OpenStageStamina", s.OpenStageStamina);
    v("MyMapCount", s.MyMapCount);
    v("AddMoveLevel", s.AddMoveLevel);
    v("AddGoldLevel", s.AddGoldLevel);
    v("AddScoreLevel", s.AddScoreLevel);
    v("AddPanelLevel", s.AddPanelLevel);
    v("Normal", s.Normal);
    v("Stage", s.Stage);
    v("Making", s.Making);
    v("Challenge", s.Challenge);
    v("ItemCovers1", s.ItemCovers1);
    v("ItemCovers2", s.ItemCovers2);
    v("ItemCovers3", s.ItemCovers3);
    v("FirstUpLoad", s.FirstUpLoad);
    v("PopularCollctionCount", s.PopularCollctionCount);
    v("RetentionCount", s.RetentionCount);
    v("RetentionDay", s.RetentionDay);
    v("RetentionMonth", s.RetentionMonth);
}
