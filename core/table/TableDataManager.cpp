/*
 * Loads the game's tables from text assets into lists of typed rows and answers lookups on
 * localised text and ad presents. Each Load method gives LoadRows its list, a TableInfo and a
 * function that reads the columns through a RowReader; a row that fails is logged and dropped
 * while the rest still load. The current language is shared between LocalTextSetting, which sets
 * and saves it, and GetLocalizeText, which reads it back from the preferences when it has to load
 * the text table.
 */
#include "core/table/TableDataManager.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/enums/EnumRegistry.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/table/TableText.h"
#include "core/util/Debug.h"
#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"

namespace {

// The saved language is stored under this exact spelling; with another key the player's earlier
// choice would not be found.
constexpr std::string_view kLanguageKey = "CurrenLanguage";
// The position in this list is cast to Language, so the order must match that enum.
constexpr std::array<std::string_view, 11> kLanguageCodes = {"ko", "en", "ja", "zh_TW", "zh_CN", "de",
                                                             "fr", "hi", "ar",  "ru",    "pl"};

// Reads the fields of one row in column order; the first failure is kept and later reads return defaults.
class RowReader {
public:
    // Keeps views instead of copies, so the text that LoadRows holds must outlive the reader.
    explicit RowReader(std::string_view row) : fields(TableText::Fields(row)) {}
    int Int() {
        const std::string_view* f = Next();
        if (!f) return 0;
        if (auto v = TableText::ParseInt(*f)) return *v;
        // Next has already moved on, so next - 1 is the failing column, counted from 0: a bad
        // second field is reported as column 1.
        Fail("column " + std::to_string(next - 1) + " is not an integer: \"" + platform::Log::Printable(*f) + "\"");
        return 0;
    }
    // An empty field is accepted here, so an empty result alone does not mean that the row failed.
    std::string Text() {
        const std::string_view* f = Next();
        return f ? std::string(*f) : std::string();
    }
    const std::string& Error() const { return error; }
    // Marks the row as not parsing, for a check beyond the field readers.
    void Reject(std::string why) { Fail(std::move(why)); }

private:
    // Fails when the row has too few fields; surplus fields at the end are never looked at. After
    // a failure nothing more is read, which lets the fill functions run on without a check after
    // each column.
    const std::string_view* Next() {
        if (!error.empty()) return nullptr;
        if (next >= fields.size()) {
            Fail("too few fields (" + std::to_string(fields.size()) + ")");
            return nullptr;
        }
        return &fields[next++];
    }
    void Fail(std::string why) {
        // An empty string means no error, so a reason given to Reject must not be empty.
        if (error.empty()) error = std::move(why);
    }
    std::vector<std::string_view> fields;
    size_t next = 0;
    std::string error;
};

struct TableInfo {
    std::string_view asset;
    std::string_view errorText;
    // When false, the load runs on each call and appends to whatever the list already holds.
    bool skipWhenFilled = true;
    bool lineFirst = false;  // the text table names the line right after its prefix
};

std::string RowError(const TableInfo& t, size_t line, const std::string& why) {
    if (t.lineFirst) {
        return std::string(t.errorText) + std::to_string(line) + "  Load_LocalizingTable (" + std::string(t.asset) +
               ": " + why + ")";
    }
    return std::string(t.errorText) + " " + std::string(t.asset) + " line " + std::to_string(line) + ": " + why;
}

template <class Row, class Fill>
void LoadRows(std::vector<Row>& list, const TableInfo& t, Fill fill) {
    // An empty list counts as not loaded, so a missing or empty table is tried and logged again on
    // the next call.
    if (t.skipWhenFilled && !list.empty()) return;
    const std::optional<std::string> text = platform::TextAssets::Load(t.asset);
    if (!text) {
        Debug::LogError(std::string(t.errorText) + " " + std::string(t.asset) + ": the table is missing");
        return;
    }
    const std::vector<std::string_view> rows = TableText::Rows(*text);
    if (rows.empty())
        Debug::LogWarning(std::string(t.asset) + " (" + platform::TextAssets::PathOf(t.asset) +
                          "): the table is empty; it has no rows");
    for (size_t line = 0; line < rows.size(); ++line) {
        RowReader reader(rows[line]);
        Row row{};
        fill(reader, row);
        if (!reader.Error().empty()) {
            Debug::LogError(RowError(t, line, reader.Error()));
            // Dropped rows leave no gap, so a position in the list can differ from the line in the
            // table; use a row's own index field to identify it.
            continue;
        }
        list.push_back(std::move(row));
    }
}

}  // namespace

// The order of the reads is the order of the columns. As in the loaders below, swapping two
// integer reads would load without an error and mix up their values.
void TableDataManager::Load_GateWay() {
    LoadRows(m_GateWay, {"Table/1_gateway", "Load_GateWay"}, [](RowReader& r, GateWay& g) {
        g.index = r.Int();
        g.stage = r.Int();
        g.needstar = r.Int();
        g.theme = r.Int();
    });
}

void TableDataManager::Load_GoldBox() {
    LoadRows(m_GoldBoxStage, {"Table/2_goldbox", "Load_GoldBox", false}, [](RowReader& r, GoldBoxStage& g) {
        g.index = r.Int();
        g.stage = r.Int();
        g.gold = r.Int();
    });
}

void TableDataManager::Load_DailyReward() {
    LoadRows(m_DailyReward, {"Table/4_daily_reward", "Load_DailyReward"}, [](RowReader& r, DailyReward& d) {
        d.index = r.Int();
        d.type = r.Int();
        d.reward1 = r.Int();
        d.reward2 = r.Int();
    });
}

void TableDataManager::Load_Shop() {
    LoadRows(m_ShopList, {"Table/5_store", "Load_Shop"}, [](RowReader& r, ShopList& s) {
        s.index = r.Int();
        s.saletype = r.Int();
        s.price = r.Text();
        s.gold = r.Int();
        s.salegold = r.Int();
    });
}

void TableDataManager::Load_FoodTruck() {
    LoadRows(m_Foodtruck, {"Table/6_foodcar", "Load_FoodTruck error"}, [](RowReader& r, FoodTruckinfo& f) {
        f.index = r.Int();
        f.grade = r.Int();
        f.openlevel = r.Int();
        f.moveplus = r.Int();
        f.scoreplus = r.Int();
        f.goldplus = r.Int();
        f.bonusplus = r.Int();
    });
}

void TableDataManager::Load_MissionGold() {
    LoadRows(m_missiongold, {"Table/7_mission", "Load_MissionGold error"}, [](RowReader& r, MissionGold& m) {
        m.index = r.Int();
        m.theme = r.Int();
        m.rewardgold = r.Int();
        // Takes as many columns as the item array has elements, so resizing the array changes the
        // expected row length.
        for (int& n : m.item) n = r.Int();
    });
}

void TableDataManager::Load_BuyGold() {
    LoadRows(m_buyprice, {"Table/8_buyprice", "Load_BuyGold error"}, [](RowReader& r, BuyPrice& b) {
        b.index = r.Int();
        b.type = r.Text();
        b.typeindex = r.Int();
        b.buyprice = r.Int();
    });
}

void TableDataManager::Load_Achivement() {
    LoadRows(m_achivement, {"Table/9_gpgs", "Load_Achivement error"}, [](RowReader& r, GPGSAchivement& a) {
        a.index = r.Int();
        a.point = r.Int();
        a.type = r.Int();
        a.value = r.Int();
    });
}

void TableDataManager::Load_FreeCoinReward() {
    LoadRows(m_FreeRewardlist, {"Table/11_freecoin", "Load_FreeCoinReward error"}, [](RowReader& r, FreeReward& f) {
        f.index = r.Int();
        f.cooltime = r.Int();
        f.type = r.Int();
        f.kind = r.Int();
        f.reward = r.Int();
    });
}

void TableDataManager::Load_PackageItem() {
    LoadRows(m_packageitem, {"Table/12_specialitem", "Load_PackageItem error"}, [](RowReader& r, Packageitem& p) {
        p.index = r.Int();
        p.itemcnt = r.Int();
        p.glodcnt = r.Int();
        p.price = r.Text();
    });
}

void TableDataManager::Load_ItemLimit() {
    LoadRows(m_ItemLimit, {"Table/13_itemlimit", "Load_ItemLimit error"}, [](RowReader& r, ItemLimit& i) {
        i.index = r.Int();
        i.type = r.Int();
        i.itemIndex = r.Int();
        i.openStage = r.Int();
        i.price = r.Int();
    });
}

void TableDataManager::Load_RankingrReward() {
    LoadRows(m_RankingrReward, {"Table/14_rankingreward", "Load_RankingrReward error"},
             [](RowReader& r, RankingrReward& k) {
                 k.index = r.Int();
                 k.type = r.Int();
                 k.rank = r.Int();
                 k.mapRewardGold = r.Int();
                 k.gold = r.Int();
                 k.star = r.Int();
                 k.point = r.Int();
             });
}

void TableDataManager::Load_Collection() {
    LoadRows(m_Collection, {"Table/15_collection", "Load_Collection error"}, [](RowReader& r, Collection& c) {
        c.index = r.Int();
        c.type = r.Int();
        c.reward = r.Int();
        c.level = r.Int();
        c.stage = r.Int();
        c.making = r.Int();
        c.challenge = r.Int();
        c.normal = r.Int();
        c.icon = r.Text();
        c.textindx = r.Int();
    });
}

void TableDataManager::Load_FreeBoxReward() {
    LoadRows(m_FreeBoxlist, {"Table/16_freeBox", "Load_freebox error"}, [](RowReader& r, FreeBox& f) {
        f.index = r.Int();
        f.type = r.Int();
        f.kind = r.Text();
        f.reward = r.Int();
        f.rate1 = r.Int();
        f.rate2 = r.Int();
        // Leaves early on a failed read, as type and kind may then be mere defaults. The booster
        // check applies to rows of the booster type alone.
        if (!r.Error().empty() || f.type != FreeBox::BoosterType) return;
        // A booster prize names its booster by the digits of its kind: without them the balloon could grant none.
        const int booster = FreeBox::BoosterNumber(f.kind);
        if (booster < 1 || booster > FreeBox::Boosters)
            r.Reject("booster kind '" + f.kind + "' names no booster 1 to " + std::to_string(FreeBox::Boosters));
    });
}

void TableDataManager::Load_ADPresent() {
    // Checked here as well as in LoadRows: on a filled list LoadRows would add nothing, total
    // would stay 0, and the last line would wipe total_prob.
    if (!m_ADPresents.empty()) return;
    int64_t total = 0;  // over the rows kept; a row that would take it out of the int range does not load
    LoadRows(m_ADPresents, {"Table/17_adbonus", "Load_Character error :"}, [&total](RowReader& r, ADPresentData& a) {
        a.index = r.Int();
        // Kept as a plain integer so that the error can show the value even when it matches no
        // enumerator.
        const int kind = r.Int();
        a.item_type = static_cast<ItemType>(kind);
        a.decs = r.Text();
        a.prob = r.Int();
        if (!r.Error().empty()) return;
        // None and CondItem_Last are defined enumerators but not pieces, so IsDefined alone would
        // let them through.
        if (!EnumRegistry::IsDefined(a.item_type) || a.item_type == ItemType::None ||
            a.item_type == ItemType::CondItem_Last) {
            r.Reject("item_type " + std::to_string(kind) + " is not a piece kind");
            return;
        }
        if (a.prob < 0) {
            r.Reject("prob " + std::to_string(a.prob) + " is negative");
            return;
        }
        // Summed in 64 bits, so the range check sees the true value before it is narrowed to int.
        const int64_t next = total + a.prob;
        if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min()) {
            r.Reject("prob " + std::to_string(a.prob) + " takes the running sum out of range");
            return;
        }
        // Reached just by rows that passed the checks, so a rejected row takes no share of the
        // range. Probs of 50, 30 and 20 give prob_index 50, 80 and 100 and a total of 100.
        total = next;
        a.prob_index = static_cast<int>(total);
    });
    ADPresentData::total_prob = static_cast<int>(total);
}

void TableDataManager::Load_Rating() {
    LoadRows(m_Ratings, {"Table/18_rating", "Load_Rating error"}, [](RowReader& r, Rating& g) {
        g.index = r.Int();
        g.rating = r.Int();
    });
}

void TableDataManager::Load_StartReward() {
    LoadRows(m_StarRewardlist, {"Table/20_starreward", "Load_starReward error", false}, [](RowReader& r, StarReward& s) {
        s.index = r.Int();
        s.value = r.Int();
    });
}

void TableDataManager::Load_LocalizingTable() {
    LoadRows(m_LocalizingData, {"Table/Text", "Error :", true, true}, [](RowReader& r, LocalizingT& t) {
        t.index = r.Int();
        // This is the column order of the text table, which differs from kLanguageCodes: German,
        // Polish and French come last.
        for (std::string* column : {&t.kor, &t.eng, &t.ja, &t.zh_TW, &t.zh_CN, &t.hi, &t.ar, &t.ru, &t.de, &t.pl, &t.fr}) {
            *column = r.Text();
        }
    });
}

// An unknown code leaves the current language as it is, and that value is still saved.
void TableDataManager::LocalTextSetting(const std::string& getlanguagetype) {
    for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
        if (kLanguageCodes[i] == getlanguagetype) {
            currentLanguage = static_cast<Language>(i);
            break;
        }
    }
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(currentLanguage));
}

std::string TableDataManager::GetLocalizeText(int nIndex) {
    if (m_LocalizingData.empty()) {
        // Read only while the text table is empty, with Korean as the default when nothing is
        // saved. Since LocalTextSetting also writes the preference, a language chosen before the
        // first lookup is kept.
        currentLanguage = static_cast<Language>(SecurityPlayerPrefs::GetInt(kLanguageKey, static_cast<int>(Language::KO)));
        Load_LocalizingTable();
    }
    // Searches from the top, so the first row wins if an index occurs twice.
    for (const LocalizingT& row : m_LocalizingData) {
        if (row.index != nIndex) continue;
        switch (currentLanguage) {
            case Language::KO: return row.kor;
            case Language::JA: return row.ja;
            case Language::DE: return row.de;
            case Language::FR: return row.fr;
            // English serves EN itself and any language without a case of its own above.
            default: return row.eng;
        }
    }
    Debug::LogError(std::to_string(nIndex) + " : Localizing Data NULL");
    // Callers get this visible text, not an empty string, when no row has the index.
    return "NULL Data";
}

// Expects a roll from 0 to total_prob - 1 and returns the first row whose running sum exceeds it.
// With sums 50, 80 and 100, a roll of 49 gives the first row, 50 the second, and 100 gives null. A
// row with prob 0 is never picked, as its sum equals the one before it. The pointer refers into
// m_ADPresents and is valid while that list is unchanged.
const ADPresentData* TableDataManager::GetADPresent(int prob_index) const {
    for (const ADPresentData& a : m_ADPresents) {
        if (a.prob_index > prob_index) return &a;
    }
    Debug::LogError("Index Not Hit");
    return nullptr;
}

// The emptied lists are read again by their next load. EN holds until GetLocalizeText finds its
// table empty and takes the saved language instead.
void TableDataManager::ResetStatics() {
    currentLanguage = Language::EN;
    m_LocalizingData.clear();
    m_ShopList.clear();
    m_ItemLimit.clear();
    ADPresentData::total_prob = 0;
}
