#include <gtest/gtest.h>

#include <string>

#include "core/crypto/Compression.h"
#include "core/data/DataManager.h"
#include "core/data/StageTextPacker.h"
#include "StageSamples.h"

namespace {
// The packed text before its gzip and Base64 layer.
std::string Shrunk(const std::string& prettyJson) {
    const auto text = Compression::UnZipTest(DataManager::Contraction(prettyJson));
    EXPECT_TRUE(text);
    return text.value_or("");
}

// Unpacking as a plain series of replace-all steps, one substitution after the other.
std::string UnpackStepByStep(const std::string& packed) {
    std::string text = Compression::UnZipTest(packed).value_or(packed);
    StageTextPacker::ReplaceAll(text, R"("!")", R"(*6{*7"p": "39P",*7"d": -1,*7"v": 0*6})");
    text = DataManager::KeyToString(DataManager::IntToEnum(std::move(text)));
    StageTextPacker::ReplaceAll(text, "*", "^<>");
    for (int tabs = 7; tabs >= 1; --tabs)
        StageTextPacker::ReplaceAll(text, tabs == 1 ? ">" : ">" + std::to_string(tabs), std::string(tabs, '\t'));
    StageTextPacker::ReplaceAll(text, "^", "\r");
    StageTextPacker::ReplaceAll(text, "<", "\n");
    return text;
}

std::string Crlf(std::string text) {
    StageTextPacker::ReplaceAll(text, "\n", "\r\n");
    return text;
}
}  // namespace

TEST(StageTextPacker, TwoCellExamplePacksByteForByte) {
    const std::string json = Crlf(
        "{\n\t\"panels\": \n\t\t[\n\t\t\t{\n\t\t\t\t\"listinfo\": \n\t\t\t\t\t[\n\t\t\t\t\t\t{\n"
        "\t\t\t\t\t\t\t\"paneltype\": \"Default_Empty\",\n\t\t\t\t\t\t\t\"defence\": -1,\n\t\t\t\t\t\t\t\"value\": 0\n"
        "\t\t\t\t\t\t}\n\t\t\t\t\t]\n\t\t\t},\n\t\t\t{\n\t\t\t\t\"listinfo\": \n\t\t\t\t\t[]\n\t\t\t}\n\t\t],\n"
        "\t\"isUseGravity\": true\n}");
    const std::string packed = R"({*"ps": *2[*3{*4"i": *5["!"*5]*3},*3{*4"i": *5[]*3}*2],*"isug": "t"^<})";
    EXPECT_EQ(Shrunk(json), packed);
    EXPECT_EQ(DataManager::UnContraction(DataManager::Contraction(json)), json);
    // The shrunk text alone (no gzip layer) unpacks as well.
    EXPECT_EQ(DataManager::UnContraction(packed), json);
}

TEST(StageTextPacker, EnumCodesComeBeforeShortKeysForPlainAndEscapedValues) {
    // A belt layer whose record (escaped inside its text) holds names that are short keys as well ("Mid",
    // "Bottom"), a piece, and a goal whose two enums share the name "Stele".
    const std::string json = Crlf(
        "{\n\t\"panels\": \n\t\t[\n\t\t\t{\n\t\t\t\t\"listinfo\": \n\t\t\t\t\t[\n\t\t\t\t\t\t{\n"
        "\t\t\t\t\t\t\t\"paneltype\": \"ConveyerBelt\",\n\t\t\t\t\t\t\t\"defence\": 1,\n\t\t\t\t\t\t\t\"value\": 0,\n"
        "\t\t\t\t\t\t\t\"addData\": \"{\\r\\n\\t\\\"Type\\\": \\\"Mid\\\",\\r\\n\\t\\\"Dir_In\\\": \\\"Bottom\\\","
        "\\r\\n\\t\\\"Dir_Out\\\": \\\"Top\\\",\\r\\n\\t\\\"WaropIndex\\\": 2\\r\\n}\"\n"
        "\t\t\t\t\t\t}\n\t\t\t\t\t]\n\t\t\t}\n\t\t],\n"
        "\t\"items\": \n\t\t[\n\t\t\t\"Bomb\"\n\t\t],\n"
        "\t\"missionInfo\": \n\t\t[\n\t\t\t{\n\t\t\t\t\"type\": \"Stele\",\n\t\t\t\t\"kind\": \"Stele\",\n"
        "\t\t\t\t\"count\": 2\n\t\t\t}\n\t\t],\n"
        "\t\"isUseGravity\": false\n}");
    const std::string packed =
        R"({*"ps": *2[*3{*4"i": *5[*6{*7"p": "20P",*7"d": 1,*7"v": 0,)"
        R"(*7"ad": "{\r\n\t"T": "1E",\r\n\t"DI": "3B",\r\n\t"DO": "1B",\r\n\t"wi": 2\r\n}"*6}*5]*3}*2],)"
        R"(*"items": *2[*3"6I"*2],*"mi": *2[*3{*4"type": "36P",*4"kind": "36P",*4"count": 2*3}*2],)"
        R"(*"isug": "f"^<})";
    EXPECT_EQ(Shrunk(json), packed);
    EXPECT_EQ(DataManager::UnContraction(DataManager::Contraction(json)), json);
    EXPECT_EQ(DataManager::UnContraction(packed), json);
}

TEST(StageTextPacker, WrittenStageShrinksAsExpected) {
    Stage s;
    s.panels[0].listinfo = {{PanelType::Default_Empty, -1, 0, ""}};
    s.KeySpawnLine[0] = true;
    s.KeySpawnLineY[0] = false;
    s.TimeBombSpawnLine[0] = true;
    s.missionInfo = {{MissionType::Stele, MissionKind::Stele, 3}};
    const std::string shrunk = Shrunk(DataManager::ToPrettyJson(s));
    const char* parts[] = {
        R"(*"ps": *2[*3{*4"i": *5["!"*5]*3},*3{*4"i": *5[]*3},)",  // an empty layer, then a cell without layers
        R"(*"items": *2[*3"1I",*3"1I",)",                             // Normal pieces
        R"(*"colors": *2[*3"0I",)",                                    // ColorType None is coded by the first pass
        R"(*"ksl": *2[*3"t",*3"f",)", R"(*"kslY": *2[*3"f",*3"t",)",    // the two key lines keep their own keys
        R"(*"tbs;": *2[*3"t",)",                                       // the key with a semicolon
        R"(*"mt": "0D",)",
        R"(*"mi": *2[*3{*4"type": "36P",*4"kind": "36P",*4"count": 3*3}*2],)",  // Stele of both enums
        R"(*"tf": 15,)", R"(*"ms": "0M",)", R"(*"sts": "Basic",)",  // S_TreeSettingType takes part in no pass
        R"(*"jt": *2[*3"3I",)", R"(*"jtc": *2[*3"7C",)",
    };
    for (const char* part : parts) EXPECT_NE(shrunk.find(part), std::string::npos) << part;
    EXPECT_EQ(shrunk.find('\t'), std::string::npos);
    EXPECT_EQ(shrunk.find('\n'), std::string::npos);
}

TEST(StageTextPacker, ConveyerBeltDataComesBackCharacterForCharacter) {
    Stage s = BareStage();
    const ConveyerBeltInfo belt{ConveyerBeltType::Start, ConveyerBeltDir::Bottom, ConveyerBeltDir::Top, 12};
    s.panels[3].listinfo = {{PanelType::ConveyerBelt, 1, 0, DataManager::ToPrettyJson(belt)}};
    const std::string json = DataManager::ToPrettyJson(s);
    const std::string shrunk = Shrunk(json);
    EXPECT_NE(shrunk.find(R"("ad": "{\r\n\t"T": "0E",\r\n\t"DI": "3B",\r\n\t"DO": "1B",\r\n\t"wi": 12\r\n}")"),
              std::string::npos)
        << shrunk;
    const std::string back = DataManager::UnContraction(DataManager::Contraction(json));
    EXPECT_EQ(back, json);
    const auto stage = DataManager::ParseStage(back);
    ASSERT_TRUE(stage);
    EXPECT_EQ(JsonReader::Read<ConveyerBeltInfo>(stage->panels[3].listinfo[0].addData), belt);
}

TEST(StageTextPacker, PlainJsonPassesThroughUnpacking) {
    const std::string json = DataManager::ToPrettyJson(RichStage());
    EXPECT_EQ(DataManager::UnContraction(json), json);
}

TEST(StageTextPacker, RichStageRoundTripsAndFastUnpackMatchesTheStepwiseForm) {
    const Stage stage = RichStage();
    const std::string json = DataManager::ToPrettyJson(stage);
    const std::string packed = DataManager::Contraction(json);
    EXPECT_EQ(DataManager::UnContraction(packed), json);
    EXPECT_EQ(UnpackStepByStep(packed), json);
    EXPECT_LT(packed.size(), json.size() / 4);
    const auto back = DataManager::UnContractionStage(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, stage);
}

TEST(StageTextPacker, UnknownCodesAndNearMissesAreLeftAlone) {
    // Codes beyond a table, leading zeros, unknown letters and unquoted codes are not codes.
    const std::string text = R"({"a": "26I", "b": "01I", "c": "3Z", "n": 3I, "e": "40A", "x": "41A", "g": "tt"})";
    EXPECT_EQ(DataManager::UnContraction(text),
              R"({"a": "26I", "b": "01I", "c": "3Z", "n": 3I, "e": "Stele", "x": "41A", "g": "tt"})");
    EXPECT_EQ(UnpackStepByStep(text), DataManager::UnContraction(text));
}

TEST(StageTextPacker, TokensSharingAQuoteUnpackAsTheOrderedPasses) {
    // A later pass matches a token that opens on the closing quote of one an earlier pass replaced; the
    // empty-layer token goes first and takes the quote from a code before it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("1I"i")", R"("Normal"listinfo")"},
        {R"("1I"0P")", R"("Normal"JellyBearStart")"},
        {R"("1I"0I")", R"("Normal"None")"},
        {R"("i"0I")", R"("listinfo"None")"},
        {R"("0I"!")", "\"0I\r\n\t\t\t\t\t\t{\r\n\t\t\t\t\t\t\t\"paneltype\": \"Default_Empty\",\r\n\t\t\t\t\t\t\t"
                      "\"defence\": -1,\r\n\t\t\t\t\t\t\t\"value\": 0\r\n\t\t\t\t\t\t}"},
        {R"("t"f")", R"(truef")"},
    };
    for (const auto& [packed, expected] : cases) {
        EXPECT_EQ(UnpackStepByStep(packed), expected) << packed;
        EXPECT_EQ(DataManager::UnContraction(packed), expected) << packed;
        EXPECT_EQ(StageTextPacker::UnContractionStepByStep(packed), expected) << packed;
    }
}

TEST(StageTextPacker, ReadingFormFailsWhereTheLayoutFormFails) {
    // A mark inside a bare word or number splits it, as the whitespace it stands for does.
    const std::string good = DataManager::ToPrettyJson(RichStage());
    const std::string shrunk = Shrunk(good);
    const size_t flag = shrunk.find(R"("isug": ")");
    ASSERT_NE(flag, std::string::npos);
    std::string split = shrunk;
    split.replace(flag + 8, 3, "t*rue");
    EXPECT_TRUE(DataManager::UnContractionStage(Compression::ZipTest(shrunk)));
    EXPECT_FALSE(DataManager::UnContractionStage(Compression::ZipTest(split)));
}
