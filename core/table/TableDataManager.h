#pragma once

#include <string>
#include <vector>

#include "core/table/rows/ADPresentData.h"
#include "core/table/rows/BuyPrice.h"
#include "core/table/rows/Collection.h"
#include "core/table/rows/DailyReward.h"
#include "core/table/rows/FoodTruckinfo.h"
#include "core/table/rows/FreeBox.h"
#include "core/table/rows/FreeReward.h"
#include "core/table/rows/GPGSAchivement.h"
#include "core/table/rows/GateWay.h"
#include "core/table/rows/GoldBoxStage.h"
#include "core/table/rows/ItemLimit.h"
#include "core/table/rows/LocalizingT.h"
#include "core/table/rows/MissionGold.h"
#include "core/table/rows/Packageitem.h"
#include "core/table/rows/RankingrReward.h"
#include "core/table/rows/Rating.h"
#include "core/table/rows/ShopList.h"
#include "core/table/rows/StarReward.h"
#include "core/util/Singleton.h"

// Holds the design tables read from the packaged "Table/..." text assets and the localised texts.
// A loader reads its table once into its list (a loader marked "appends" reads again on every call). A row that does
// not parse is skipped and logged with the table and its 0-based line; a missing table leaves its list empty and
// logs an error. No loader throws. Reached through Singleton<TableDataManager>::Instance().
class TableDataManager : public Singleton<TableDataManager> {
public:
    enum class Language : int { KO = 0, EN = 1, JA = 2, ZH_TW = 3, ZH_CN = 4, DE = 5, FR = 6, HI = 7, AR = 8, RU = 9, PL = 10 };

    inline static Language currentLanguage = Language::EN;
    inline static std::vector<LocalizingT> m_LocalizingData;
    inline static std::vector<ShopList> m_ShopList;
    inline static std::vector<ItemLimit> m_ItemLimit;

    std::vector<GateWay> m_GateWay;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<DailyReward> m_DailyReward;
    std::vector<FoodTruckinfo> m_Foodtruck;  // row number = truck grade
    std::vector<MissionGold> m_missiongold;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<Packageitem> m_packageitem;
    std::vector<RankingrReward> m_RankingrReward;
    std::vector<Collection> m_Collection;
    std::vector<FreeBox> m_FreeBoxlist;
    std::vector<ADPresentData> m_ADPresents;
    std::vector<Rating> m_Ratings;
    std::vector<StarReward> m_StarRewardlist;

    void Load_GateWay();         // "Table/1_gateway"
    void Load_GoldBox();         // "Table/2_goldbox" (appends)
    void Load_DailyReward();     // "Table/4_daily_reward"
    void Load_Shop();            // "Table/5_store" into the process-wide m_ShopList
    void Load_FoodTruck();       // "Table/6_foodcar"
    void Load_MissionGold();     // "Table/7_mission"
    void Load_BuyGold();         // "Table/8_buyprice"
    void Load_Achivement();      // "Table/9_gpgs"
    void Load_FreeCoinReward();  // "Table/11_freecoin"
    void Load_PackageItem();     // "Table/12_specialitem"
    void Load_ItemLimit();       // "Table/13_itemlimit" into the process-wide m_ItemLimit
    void Load_RankingrReward();  // "Table/14_rankingreward"
    void Load_Collection();      // "Table/15_collection"
    void Load_FreeBoxReward();   // "Table/16_freeBox"
    // "Table/17_adbonus"; each row's prob_index is the running sum of prob and total_prob the sum of the rows kept.
    // A row whose item_type is no piece kind or whose prob is negative does not load.
    void Load_ADPresent();
    void Load_Rating();          // "Table/18_rating"
    void Load_StartReward();     // "Table/20_starreward" (appends)
    // "Table/Text" into m_LocalizingData, once per process.
    static void Load_LocalizingTable();

    // Sets the language from a device code ("ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr", "hi", "ar", "ru", "pl",
    // compared exactly); an unknown code keeps it. The language is stored under "CurrenLanguage" either way.
    static void LocalTextSetting(const std::string& getlanguagetype);
    // The text numbered nIndex in the current language (Korean, English, Japanese, German or French; every other
    // language shows English); "NULL Data" with a logged error for a number without a row. Loads the texts on first
    // use, with the stored language.
    static std::string GetLocalizeText(int nIndex);
    // The first advert-bonus row whose prob_index is greater than prob_index; none (logged) past the last row.
    const ADPresentData* GetADPresent(int prob_index) const;

    // Empties the process-wide lists and returns the language to English (scene teardown, tests).
    static void ResetStatics();
};
