// Design-table and text-table text: the row and field splitter, the integer reader, and every table loader
// reading the same text.
#include <limits>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/table/TableDataManager.h"
#include "core/table/TableText.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextAssets.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kTables[] = {
    "1_gateway", "2_goldbox", "4_daily_reward", "5_store",         "7_mission", "8_buyprice",
    "9_gpgs",    "11_freecoin", "12_specialitem", "13_itemlimit", "14_rankingreward", "15_collection",
    "16_freeBox", "17_adbonus", "18_rating", "20_starreward", "Text",
};

// Every table asset of the scratch assets folder is a link to this one file.
fs::path InputFile() { return fuzz::Scratch() / "input.txt"; }

// Must run once per scratch folder: create_symlink throws if a link already exists. The static in
// the entry point sees to that within a process.
void Init() {
    fuzz::Quiet();
    const fs::path tables = fuzz::Scratch() / "Table";
    fs::create_directories(tables);
    fuzz::WriteFile(InputFile(), "");
    for (const char* name : kTables) fs::create_symlink(InputFile(), tables / (std::string(name) + ".txt"));
    platform::TextAssets::SetRoot(fuzz::Scratch().string());
}

// The range from tab to carriage return also takes in newline, vertical tab and form feed. Bytes
// above 127 are outside it whether char is signed or not.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The integer reader's contract, written independently: trimmed, optional sign, decimal digits, in range.
std::optional<int> ReferenceInt(std::string_view f) {
    while (!f.empty() && IsSpace(f.front())) f.remove_prefix(1);
    while (!f.empty() && IsSpace(f.back())) f.remove_suffix(1);
    bool negative = false;
    if (!f.empty() && (f.front() == '+' || f.front() == '-')) {
        negative = f.front() == '-';
        f.remove_prefix(1);
    }
    // Blank fields and a lone sign have no value, which is different from 0.
    if (f.empty()) return std::nullopt;
    for (char c : f)
        if (c < '0' || c > '9') return std::nullopt;
    while (f.size() > 1 && f.front() == '0') f.remove_prefix(1);
    // Leading zeros are gone by now, so more than ten digits cannot fit an int, and ten digits
    // cannot overflow the long long below. "000" has kept its last zero and reads as 0.
    if (f.size() > 10) return std::nullopt;
    long long value = 0;
    for (char c : f) value = value * 10 + (c - '0');
    if (negative) value = -value;
    // Tested after the sign is applied, so "-2147483648" is accepted and "2147483648" is not.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

void CheckText(std::string_view text) {
    const std::vector<std::string_view> rows = TableText::Rows(text);
    for (std::string_view row : rows) {
        FUZZ_CHECK(!row.empty() && row.find('\n') == std::string_view::npos);
        // Rows must be views into the given text, not into a copy, so they stay valid only as long
        // as that text does.
        FUZZ_CHECK(row.data() >= text.data() && row.data() + row.size() <= text.data() + text.size());
        const std::vector<std::string_view> fields = TableText::Fields(row);
        // Field lengths plus bars must add up to the row, so the splitter may drop nothing, empty
        // fields included: "a||b" has three fields, two bars and two letters, which makes 4. A row
        // with no fields would wrap this count round and fail the check below.
        size_t joined = fields.size() - 1;  // the bars between fields
        for (std::string_view field : fields) {
            FUZZ_CHECK(field.find('|') == std::string_view::npos);
            joined += field.size();
            // Each field is tried as a number, whatever its column means; for text both readers
            // must give no value.
            FUZZ_CHECK(TableText::ParseInt(field) == ReferenceInt(field));
        }
        FUZZ_CHECK(joined == row.size());
    }
}

void LoadAll() {
    // The static tables outlive the local object, so they are cleared before loading and again at
    // the end, to keep one input's rows from reaching the next.
    TableDataManager::ResetStatics();
    TableDataManager tables;
    tables.Load_GateWay();
    tables.Load_GoldBox();
    tables.Load_DailyReward();
    tables.Load_Shop();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_PackageItem();
    tables.Load_ItemLimit();
    tables.Load_RankingrReward();
    tables.Load_Collection();
    tables.Load_FreeBoxReward();
    tables.Load_ADPresent();
    tables.Load_Rating();
    tables.Load_StartReward();
    TableDataManager::Load_LocalizingTable();
    // Rolls at both ends and in the middle of the range 0 to total_prob - 1. The answers are
    // dropped: the lookup only has to cope with whatever rows were loaded.
    for (int roll : {0, ADPresentData::total_prob - 1, ADPresentData::total_prob / 2}) (void)tables.GetADPresent(roll);
    for (const LocalizingT& row : TableDataManager::m_LocalizingData) (void)TableDataManager::GetLocalizeText(row.index);
    TableDataManager::ResetStatics();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Init(), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);
    CheckText(text);
    // Must come before LoadAll, whose loaders read this text through the links; one write changes
    // every table at once.
    fuzz::WriteFile(InputFile(), text);
    LoadAll();
    return 0;
}
