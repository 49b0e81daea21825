#include "core/data/StageTextPacker.h"

#include <array>
#include <cstring>
#include <string.h>  // memmem
#include <utility>
#include <vector>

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

// The empty-layer token, the ten enum passes and the key table backwards, in one scan over the quoted
// tokens: "!" becomes the empty layer, a quoted rank code becomes the enum name, a quoted short key its long
// form. Codes start with a digit and short keys with a letter, and no name or long form these give is itself
// a code or a key. The ordered passes each replace every match over the whole text, and a later pass can
// match a token that starts on the closing quote of one an earlier pass replaced ("1I"i" gives
// "Normal"listinfo"); such texts are never written, so when two tokens share a quote the scan gives up (none)
// and the caller runs the passes one by one. Otherwise every token stands alone and one scan gives what the
// ordered passes give.
// `emptyLayer` (when given) is what the empty-layer token turns into once its own codes and keys are expanded.
std::optional<std::string> ExpandCodesAndKeys(std::string_view text, const std::string* emptyLayer) {
    struct Expansion {
        std::string_view shortKey;
        std::string longForm;
    };
    static const auto* keysByFirstChar = [] {
        auto* table = new std::array<std::vector<Expansion>, 128>();
        for (const KeyRow& row : kKeyRows)
            (*table)[static_cast<unsigned char>(row.shortKey[0])].push_back({row.shortKey, LongForm(row)});
        return table;
    }();
    static const auto* passByLetter = [] {
        auto* table = new std::array<const EnumPassInfo*, 128>();
        for (const EnumPassInfo& pass : EnumPasses()) (*table)[static_cast<unsigned char>(pass.letter)] = &pass;
        return table;
    }();
    constexpr size_t kLongestKey = 5;
    constexpr size_t kLongestCode = 3;  // two digits and the letter

    // Appends what the token between two quotes turns into (quotes included); false when it is no token.
    const auto expand = [&](std::string_view token, std::string* out) {
        if (token == "!" && emptyLayer) {
            if (out) *out += *emptyLayer;
            return true;
        }
        if (token.empty() || static_cast<unsigned char>(token[0]) >= 128) return false;
        if (token[0] >= '0' && token[0] <= '9') {
            const auto letter = static_cast<unsigned char>(token.back());
            const EnumPassInfo* pass = letter < 128 ? (*passByLetter)[letter] : nullptr;
            const std::string_view digits = token.substr(0, token.size() - 1);
            if (!pass || token.size() > kLongestCode || (digits.size() > 1 && digits[0] == '0')) return false;
            size_t rank = 0;
            for (char d : digits) {
                if (d < '0' || d > '9') return false;
                rank = rank * 10 + static_cast<size_t>(d - '0');
            }
            if (rank >= pass->entries.size()) return false;
            if (out) {
                const std::string_view quote = pass->escaped ? "\\\"" : "\"";
                *out += quote;
                *out += pass->entries[rank].name;
                *out += quote;
            }
            return true;
        }
        if (token.size() > kLongestKey) return false;
        for (const Expansion& e : (*keysByFirstChar)[static_cast<unsigned char>(token[0])])
            if (e.shortKey == token) {
                if (out) *out += e.longForm;
                return true;
            }
        return false;
    };

    std::string out;
    out.reserve(text.size() * 3);  // long keys and enum names make the text two to three times longer
    size_t i = 0;
    const size_t n = text.size();
    size_t open = text.find('"');
    while (open != std::string::npos) {
        out.append(text, i, open - i);
        i = open;
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string_view token(text.data() + open + 1, close - open - 1);
        if (!expand(token, &out)) {
            out.append(text, open, close - open);  // the closing quote may open the next token
            i = open = close;
            continue;
        }
        i = close + 1;
        open = close + 1 < n ? text.find('"', close + 1) : std::string::npos;
        if (open != std::string::npos && expand(text.substr(close + 1, open - close - 1), nullptr))
            return std::nullopt;  // this token's closing quote opens another
    }
    out.append(text, i, std::string::npos);
    return out;
}

// Characters the whitespace scan stops at: the four marks, the quote and the backslash.
const std::array<bool, 256>& StopCharacters() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (unsigned char c : std::string_view("*>^<\"\\")) t[c] = true;
        return t;
    }();
    return table;
}

// Backward whitespace marks in one scan: '*' is a break plus '>', ">2".. ">7" that many tabs, '>' one tab,
// '^' a carriage return, '<' a line feed. Without `keepLayout` each mark outside texts gives one space
// instead: the same to a reader, whose tokens a mark still splits as the whitespace it stands for would.
std::string ExpandWhitespace(const std::string& text, bool keepLayout) {
    std::string out;
    out.reserve(keepLayout ? text.size() * 2 : text.size());
    const size_t n = text.size();
    bool inText = false;
    size_t i = 0;
    const std::array<bool, 256>& stop = StopCharacters();
    while (i < n) {
        size_t run = i;
        while (run < n && !stop[static_cast<unsigned char>(text[run])]) ++run;
        out.append(text, i, run - i);
        if (run == n) break;
        i = run;
        const char c = text[i];
        if (c == '"' || c == '\\') {
            out += c;
            if (c == '"') inText = !inText;
            else if (i + 1 < n && (text[i + 1] == '"' || text[i + 1] == '\\')) out += text[++i];
            ++i;
            continue;
        }
        const bool emit = keepLayout || inText;
        if (c == '*' || c == '>') {
            if (c == '*' && emit) out += "\r\n";
            size_t tabs = 1;
            if (i + 1 < n && text[i + 1] >= '2' && text[i + 1] <= '7') tabs = static_cast<size_t>(text[++i] - '0');
            if (emit) out.append(tabs, '\t');
            else out += ' ';
        } else {
            out += !emit ? ' ' : c == '^' ? '\r' : '\n';
        }
        ++i;
    }
    return out;
}

using Patterns = std::vector<std::pair<std::string, std::string>>;

// One pass's (quoted name, quoted code) pairs by rank.
Patterns EnumPatterns(std::span<const EnumEntry> entries, std::string_view key, bool escaped) {
    Patterns patterns;
    for (size_t rank = 0; rank < entries.size(); ++rank)
        patterns.emplace_back(Quoted(entries[rank].name, escaped), Quoted(std::to_string(rank) + std::string(key), false));
    return patterns;
}

// The ten passes' quoted names and codes by rank, and the key table's long forms and quoted keys, made once
// (the unpacking runs through all of them for every stage text that does not take the one-scan road).
const std::vector<Patterns>& AllEnumPatterns() {
    static const auto* table = [] {
        auto* t = new std::vector<Patterns>();
        for (const EnumPassInfo& pass : EnumPasses())
            t->push_back(EnumPatterns(pass.entries, std::string_view(&pass.letter, 1), pass.escaped));
        return t;
    }();
    return *table;
}

const Patterns& KeyPatterns() {
    static const auto* table = [] {
        auto* t = new Patterns();
        for (const KeyRow& row : kKeyRows) t->emplace_back(LongForm(row), Quoted(row.shortKey, false));
        return t;
    }();
    return *table;
}

}  // namespace

// The unpacking runs about 250 of these over texts of tens of kilobytes, and nearly every pattern starts with a
// quote, of which a stage text holds thousands: memmem skips through the text instead of comparing the pattern
// at every quote.
void StageTextPacker::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    const auto find = [&](size_t start) -> size_t {
        const void* hit = ::memmem(text.data() + start, text.size() - start, from.data(), from.size());
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - text.data()) : std::string::npos;
    };
    size_t pos = find(0);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t last = 0;
    while (pos != std::string::npos) {
        out.append(text, last, pos - last);
        out += to;
        last = pos + from.size();
        pos = find(last);
    }
    out.append(text, last, std::string::npos);
    text = std::move(out);
}

std::string StageTextPacker::EnumPass(std::string data, std::span<const EnumEntry> entries, std::string_view key,
                                      bool escaped, bool forwards) {
    for (const auto& [name, code] : EnumPatterns(entries, key, escaped)) {
        if (forwards) ReplaceAll(data, name, code);
        else ReplaceAll(data, code, name);
    }
    return data;
}

std::string StageTextPacker::EnumToInt(std::string data) {
    for (const auto& pass : AllEnumPatterns())
        for (const auto& [name, code] : pass) ReplaceAll(data, name, code);
    return data;
}

std::string StageTextPacker::IntToEnum(std::string data) {
    for (const auto& pass : AllEnumPatterns())
        for (const auto& [name, code] : pass) ReplaceAll(data, code, name);
    return data;
}

std::string StageTextPacker::StringToKey(std::string data) {
    for (const auto& [longForm, key] : KeyPatterns()) ReplaceAll(data, longForm, key);
    return data;
}

std::string StageTextPacker::KeyToString(std::string data) {
    for (const auto& [longForm, key] : KeyPatterns()) ReplaceAll(data, key, longForm);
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
    return Unpack(packed, wasPacked, true);
}

std::string StageTextPacker::UnContractionForReading(std::string_view packed, bool& wasPacked) {
    return Unpack(packed, wasPacked, false);
}

std::string StageTextPacker::UnContractionStepByStep(std::string_view packed) {
    std::optional<std::string> text = Compression::UnZipTest(packed);
    if (!text) text.emplace(packed);
    return ExpandWhitespace(ExpandStepByStep(std::move(*text)), true);
}

std::string StageTextPacker::ExpandStepByStep(std::string text) {
    ReplaceAll(text, kEmptyLayerToken, kEmptyLayer);
    return KeyToString(IntToEnum(std::move(text)));
}

std::string StageTextPacker::Unpack(std::string_view packed, bool& wasPacked, bool keepLayout) {
    std::optional<std::string> text = Compression::UnZipTest(packed);
    wasPacked = text.has_value();
    if (!text) text.emplace(packed);
    static const std::string emptyLayer = *ExpandCodesAndKeys(kEmptyLayer, nullptr);
    std::optional<std::string> expanded = ExpandCodesAndKeys(*text, &emptyLayer);
    if (!expanded) expanded = ExpandStepByStep(std::move(*text));
    return ExpandWhitespace(*expanded, keepLayout);
}
