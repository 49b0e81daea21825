#include "core/data/StageTextPacker.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "core/crypto/Compression.h"
#include "core/enums/ColorType.h"
#include "core/enums/ConveyerBeltDir.h"
#include "core/enums/ConveyerBeltType.h"
#include "core/enums/ItemType.h"
#include "core/enums/MissionKind.h"
#include "core/enums/MissionType.h"
#include "core/enums/MysteryItemType.h"
#include "core/enums/MysterySettingType.h"
#include "core/enums/PanelType.h"
#include "core/enums/SQR_DIR.h"

namespace {

struct EnumPassInfo {
    std::span<const EnumEntry> entries;
    char letter;
    bool escaped;
};

const std::array<EnumPassInfo, 10>& EnumPasses() {
    static const std::array<EnumPassInfo, 10> passes{{
        {EnumRegistry::Entries<ItemType>(), 'I', false},
        {EnumRegistry::Entries<PanelType>(), 'P', false},
        {EnumRegistry::Entries<ColorType>(), 'C', false},
        {EnumRegistry::Entries<MysterySettingType>(), 'M', false},
        {EnumRegistry::Entries<MysteryItemType>(), 'T', false},
        {EnumRegistry::Entries<ConveyerBeltDir>(), 'B', true},
        {EnumRegistry::Entries<ConveyerBeltType>(), 'E', true},
        {EnumRegistry::Entries<MissionKind>(), 'A', false},
        {EnumRegistry::Entries<MissionType>(), 'D', false},
        {EnumRegistry::Entries<SQR_DIR>(), 'S', false},
    }};
    return passes;
}

enum class KeyForm { Quoted, Bare, Escaped };
struct KeyRow {
    std::string_view longName;
    std::string_view shortKey;
    KeyForm form;
};

constexpr KeyRow Q(std::string_view l, std::string_view s) { return {l, s, KeyForm::Quoted}; }
constexpr KeyRow B(std::string_view l, std::string_view s) { return {l, s, KeyForm::Bare}; }
constexpr KeyRow E(std::string_view l, std::string_view s) { return {l, s, KeyForm::Escaped}; }

constexpr std::array<KeyRow, 84> kKeyRows{{
    Q("listinfo", "i"), Q("paneltype", "p"), Q("defence", "d"), Q("value", "v"),
    Q("scoreStar1", "ss1"), Q("scoreStar2", "ss2"), Q("scoreStar3", "ss3"), Q("limit_Move", "lm"),
    Q("missionType", "mt"), Q("isOrderNMission", "isonm"), Q("isOrderSMission", "isosm"), Q("isWaferMission", "iswm"),
    Q("isFoodMission", "isfm"), Q("isBearMission", "isbm"), Q("isIceCreamMission", "isic"), Q("isJamMission", "isjm"),
    Q("isPVPJamMission", "ispj"), Q("isPVPMission", "ispm"), Q("missionInfo", "mi"), Q("food_MaxExist", "fm"),
    Q("food_Interval", "fi"), Q("food_SpawnCnt", "fs"), Q("Spiral_MinExist", "smi"), Q("Spiral_MaxExist", "sma"),
    Q("Spiral_Interval", "si"), Q("Spiral_SpawnCnt", "ss"), Q("Donut_MinExist", "dmi"), Q("Donut_MaxExist", "dma"),
    Q("Donut_Interval", "di"), Q("Donut_SpawnCnt", "ds"), Q("TimeBomb_MinExist", "tmi"), Q("TimeBomb_MaxExist", "tma"),
    Q("TimeBomb_Interval", "ti"), Q("TimeBomb_SpawnCnt", "ts"), Q("TimeBomb_FirstCount", "tf"), Q("Bear_MaxExist", "bm"),
    Q("Bear_Interval", "bi"), Q("IceCream_Interval", "ici"), Q("IceCreamCreator_Interval", "icci"),
    Q("Mystery_SettingType", "ms"), Q("Mystery_MinExist", "mmi"), Q("Mystery_MaxExist", "mma"),
    Q("Mystery_Interval", "miv"), Q("Mystery_SpawnCnt", "msc"), Q("Chameleon_MinExist", "cmi"),
    Q("Chameleon_MaxExist", "cma"), Q("Chameleon_Interval", "ci"), Q("Chameleon_SpawnCnt", "cs"),
    Q("Key_MinExist", "kmi"), Q("Key_MaxExist", "kma"), Q("Key_Interval", "ki"), Q("Key_SpawnCnt", "ks"),
    Q("S_Tree_SettingType", "sts"), Q("JewelTreeItem", "jt"), Q("JewelTreeItemColor", "jtc"),
    B("true", "t"), B("false", "f"),
    Q("defaultSpawnLine", "dfs"), Q("foodSpawnLine", "fsl"), Q("SpiralSpawnLine", "ssl"), Q("DonutSpawnLine", "dsl"),
    Q("TimeBombSpawnLine", "tbs;"), Q("MysterySpawnLine", "msl"), Q("ChameleonSpawnLine", "csl"),
    Q("KeySpawnLine", "ksl"), Q("defaultSpawnLineY", "dfsY"), Q("foodSpawnLineY", "fslY"),
    Q("SpiralSpawnLineY", "sslY"), Q("DonutSpawnLineY", "dslY"), Q("TimeBombSpawnLineY", "tbsY"),
    Q("MysterySpawnLineY", "mslY"), Q("ChameleonSpawnLineY", "cslY"), Q("KeySpawnLineY", "kslY"),
    Q("appearColor", "ac"), Q("isUseGravity", "isug"), Q("panels", "ps"), Q("addData", "ad"),
    E("WaropIndex", "wi"), E("Type", "T"), E("Mid", "M"), E("Dir_In", "DI"), E("Dir_Out", "DO"), E("Bottom", "BO"),
    E("aropIndex", "AI"),
}};

// The empty cell layer {Default_Empty, -1, 0} with the breaks and indentation around it, once shrunk.
constexpr std::string_view kEmptyLayer = R"(*6{*7"p": "39P",*7"d": -1,*7"v": 0*6})";
constexpr std::string_view kEmptyLayerToken = R"("!")";

std::string Quoted(std::string_view text, bool escaped) {
    std::string out = escaped ? "\\\"" : "\"";
    out += text;
    out += escaped ? "\\\"" : "\"";
    return out;
}

std::string LongForm(const KeyRow& row) {
    switch (row.form) {
        case KeyForm::Bare: return std::string(row.longName);
        case KeyForm::Escaped: return Quoted(row.longName, true);
        case KeyForm::Quoted: break;
    }
    return Quoted(row.longName, false);
}

// Backward enum codes of all ten passes in one scan: a quoted code of rank and letter becomes the name.
// Codes are quoted and the names they turn into are not codes, so one scan gives what ten ordered passes give.
std::string ExpandEnumCodes(const std::string& text) {
    std::array<const EnumPassInfo*, 128> byLetter{};
    for (const EnumPassInfo& pass : EnumPasses()) byLetter[static_cast<unsigned char>(pass.letter)] = &pass;

    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const size_t quote = text.find('"', i);
        if (quote == std::string::npos) break;
        out.append(text, i, quote - i + 1);
        i = quote + 1;
        size_t k = i;
        int rank = 0;
        while (k < n && k - i < 4 && text[k] >= '0' && text[k] <= '9') rank = rank * 10 + (text[k++] - '0');
        const size_t digits = k - i;
        if (digits == 0 || (digits > 1 && text[i] == '0') || k + 1 >= n || text[k + 1] != '"') continue;
        const auto letter = static_cast<unsigned char>(text[k]);
        const EnumPassInfo* pass = letter < 128 ? byLetter[letter] : nullptr;
        if (!pass || static_cast<size_t>(rank) >= pass->entries.size()) continue;
        out.pop_back();
        out += Quoted(pass->entries[rank].name, pass->escaped);
        i = k + 2;
    }
    out.append(text, i, std::string::npos);
    return out;
}

// Backward key table in one scan: each quoted short key becomes its long form. No long form is a short key.
std::string ExpandKeys(const std::string& text) {
    static const auto* table = [] {
        auto* map = new std::unordered_map<std::string_view, std::string>();
        for (const KeyRow& row : kKeyRows) map->emplace(row.shortKey, LongForm(row));
        return map;
    }();
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const size_t open = text.find('"', i);
        if (open == std::string::npos) break;
        out.append(text, i, open - i);
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) {
            i = open;
            break;
        }
        const std::string_view token(text.data() + open + 1, close - open - 1);
        if (token.size() <= 5) {
            if (auto it = table->find(token); it != table->end()) {
                out += it->second;
                i = close + 1;
                continue;
            }
        }
        out.append(text, open, close - open);  // the closing quote may open the next token
        i = close;
    }
    out.append(text, i, std::string::npos);
    return out;
}

// Backward whitespace marks in one scan: '*' is a break plus '>', ">2".. ">7" that many tabs, '>' one tab,
// '^' a carriage return, '<' a line feed.
std::string ExpandWhitespace(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '*' || c == '>') {
            if (c == '*') out += "\r\n";
            if (i + 1 < n && text[i + 1] >= '2' && text[i + 1] <= '7') {
                out.append(static_cast<size_t>(text[i + 1] - '0'), '\t');
                ++i;
            } else {
                out += '\t';
            }
        } else if (c == '^') {
            out += '\r';
        } else if (c == '<') {
            out += '\n';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void StageTextPacker::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t pos = text.find(from);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t last = 0;
    while (pos != std::string::npos) {
        out.append(text, last, pos - last);
        out += to;
        last = pos + from.size();
        pos = text.find(from, last);
    }
    out.append(text, last, std::string::npos);
    text = std::move(out);
}

std::string StageTextPacker::EnumPass(std::string data, std::span<const EnumEntry> entries, std::string_view key,
                                      bool escaped, bool forwards) {
    for (size_t rank = 0; rank < entries.size(); ++rank) {
        const std::string name = Quoted(entries[rank].name, escaped);
        const std::string code = Quoted(std::to_string(rank) + std::string(key), false);
        if (forwards) ReplaceAll(data, name, code);
        else ReplaceAll(data, code, name);
    }
    return data;
}

std::string StageTextPacker::EnumToInt(std::string data) {
    for (const EnumPassInfo& pass : EnumPasses())
        data = EnumPass(std::move(data), pass.entries, std::string_view(&pass.letter, 1), pass.escaped, true);
    return data;
}

std::string StageTextPacker::IntToEnum(std::string data) {
    for (const EnumPassInfo& pass : EnumPasses())
        data = EnumPass(std::move(data), pass.entries, std::string_view(&pass.letter, 1), pass.escaped, false);
    return data;
}

std::string StageTextPacker::StringToKey(std::string data) {
    for (const KeyRow& row : kKeyRows) ReplaceAll(data, LongForm(row), Quoted(row.shortKey, false));
    return data;
}

std::string StageTextPacker::KeyToString(std::string data) {
    for (const KeyRow& row : kKeyRows) ReplaceAll(data, Quoted(row.shortKey, false), LongForm(row));
    return data;
}

std::string StageTextPacker::Contraction(std::string_view prettyJson) {
    std::string text = EnumToInt(std::string(prettyJson));
    text = StringToKey(std::move(text));
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kWhitespace{{
        {"\t\t\t\t\t\t\t", ">7"}, {"\t\t\t\t\t\t", ">6"}, {"\t\t\t\t\t", ">5"}, {"\t\t\t\t", ">4"},
        {"\t\t\t", ">3"}, {"\t\t", ">2"}, {"\t", ">"}, {"\r", "^"}, {"\n", "<"},
    }};
    for (const auto& [from, to] : kWhitespace) ReplaceAll(text, from, to);
    ReplaceAll(text, "^<>", "*");
    ReplaceAll(text, kEmptyLayer, kEmptyLayerToken);
    return Compression::ZipTest(text);
}

std::string StageTextPacker::UnContraction(std::string_view packed) {
    bool wasPacked = false;
    return UnContraction(packed, wasPacked);
}

std::string StageTextPacker::UnContraction(std::string_view packed, bool& wasPacked) {
    std::optional<std::string> text = Compression::UnZipTest(packed);
    wasPacked = text.has_value();
    if (!text) text.emplace(packed);
    ReplaceAll(*text, kEmptyLayerToken, kEmptyLayer);
    return ExpandWhitespace(ExpandKeys(ExpandEnumCodes(*text)));
}
