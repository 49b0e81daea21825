/*
 * Fixes the exact text the writer produces, in the pretty and compact styles, and checks that the
 * reader turns it back into equal records. Sample holds the member kinds, and its JsonFields order
 * is the order of the output. Empty texts and unset optionals are left out, while empty lists are
 * written as []. The layout is compared character for character, so a change in spacing, line ends
 * or escapes shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/data/OrderedDictionary.h"
#include "core/enums/ColorType.h"
#include "core/enums/MissionType.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace {
// With s empty, only "a" is written, so the expected texts show this record as a lone "a": 1.
struct Inner {
    int32_t a = 1;
    std::string s;
    template <class Self, class F>
    static void JsonFields(Self& x, F&& f) {
        f("a", x.a);
        f("s", x.s);
    }
    // Compares every member, which lets the round-trip test check a whole record with one
    // EXPECT_EQ.
    bool operator==(const Inner&) const = default;
};

// One member of every kind the writer knows.
struct Sample {
    bool flag = true;
    int32_t n = -5;
    int64_t big = 9000000000LL;
    ColorType color = ColorType::Rnd;
    // Mixes a quote, a backslash, "<", a two-byte UTF-8 character and a tab, so one member
    // exercises several kinds of escape.
    std::string text = "q\"b\\<\xC3\xA9\t";
    std::string empty;
    std::optional<std::vector<int32_t>> none;
    std::vector<int32_t> emptyList;
    std::vector<std::vector<int32_t>> nested = {{1, 2}, {}};
    std::vector<Inner> inners = {Inner{}};
    OrderedDictionary<MissionType> dict;
    float speed = 1.5f;
    Inner rec;
    template <class Self, class F>
    static void JsonFields(Self& x, F&& f) {
        f("flag", x.flag);
        f("n", x.n);
        f("big", x.big);
        f("color", x.color);
        f("text", x.text);
        f("empty", x.empty);
        f("none", x.none);
        f("emptyList", x.emptyList);
        f("nested", x.nested);
        f("inners", x.inners);
        f("dict", x.dict);
        f("speed", x.speed);
        f("rec", x.rec);
    }
    bool operator==(const Sample&) const = default;
};

// "2" is set before "10". Sorting the keys as text would turn them round, so the expected output
// shows that insertion order is kept.
Sample FilledSample() {
    Sample s;
    s.dict.Set("2", MissionType::Food);
    s.dict.Set("10", MissionType::Jam);
    return s;
}

// Joins with CRLF between lines and none after the last, as the pretty style does. The first line
// must not be empty, because the separator is added only once there is some text.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) {
        if (!out.empty()) out += "\r\n";
        out += line;
    }
    return out;
}

std::string Quoted(const std::string& text) {
    std::string out;
    JsonWriter::AppendQuoted(out, text);
    return out;
}
}  // namespace

TEST(JsonWriter, PrettyLayoutIsExact) {
    // A list, dictionary or record starts on its own line, one tab deeper than its key, and the
    // key line ends in a colon and a space. Entries go one tab deeper again, but an empty list
    // stays on one line as []. "empty" and "none" don't appear at all.
    const std::string expected = Lines({
        "{",
        "\t\"flag\": true,",
        "\t\"n\": -5,",
        "\t\"big\": 9000000000,",
        "\t\"color\": \"Rnd\",",
        "\t\"text\": \"q\\\"b\\\\\\u003C\\u00E9\\t\",",
        "\t\"emptyList\": ",
        "\t\t[],",
        "\t\"nested\": ",
        "\t\t[",
        "\t\t\t[",
        "\t\t\t\t1,",
        "\t\t\t\t2",
        "\t\t\t],",
        "\t\t\t[]",
        "\t\t],",
        "\t\"inners\": ",
        "\t\t[",
        "\t\t\t{",
        "\t\t\t\t\"a\": 1",
        "\t\t\t}",
        "\t\t],",
        "\t\"dict\": ",
        "\t\t{",
        "\t\t\t\"2\": \"Food\",",
        "\t\t\t\"10\": \"Jam\"",
        "\t\t},",
        "\t\"speed\": 1.5,",
        "\t\"rec\": ",
        "\t\t{",
        "\t\t\t\"a\": 1",
        "\t\t}",
        "}",
    });
    EXPECT_EQ(JsonWriter::Write(FilledSample(), JsonWriter::Style::Pretty), expected);
}

TEST(JsonWriter, CompactFormHasNoWhitespace) {
    const std::string expected =
        R"({"flag":true,"n":-5,"big":9000000000,"color":"Rnd","text":"q\"b\\\u003C\u00E9\t","emptyList":[],)"
        R"("nested":[[1,2],[]],"inners":[{"a":1}],"dict":{"2":"Food","10":"Jam"},"speed":1.5,"rec":{"a":1}})";
    EXPECT_EQ(JsonWriter::Write(FilledSample(), JsonWriter::Style::Compact), expected);
}

namespace {
// Both members are of kinds that are left out when they hold nothing, so nothing remains to write.
struct Empty {
    std::string s;
    std::optional<int32_t> o;
    template <class Self, class F>
    static void JsonFields(Self& x, F&& f) {
        f("s", x.s);
        f("o", x.o);
    }
};
}  // namespace

TEST(JsonWriter, RecordWithEveryMemberLeftOutIsAnEmptyObject) {
    EXPECT_EQ(JsonWriter::Write(Empty{}, JsonWriter::Style::Pretty), "{}");
    // Leaving out applies to members, not to list entries: the blank record keeps its place as {},
    // so the list's length survives.
    EXPECT_EQ(JsonWriter::Write(std::vector<Empty>(1), JsonWriter::Style::Pretty), "[\r\n\t{}\r\n]");
}

TEST(JsonWriter, TextEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain /> text", "\"plain /> text\""},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"<tag>", R"("\u003Ctag>")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
        {std::string("\0", 1), R"("\u0000")"},
        {"\xC3\xA9\xE2\x82\xAC", R"("\u00E9\u20AC")"},                 // é €
        {"\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80", R"("\uC2A4\uD14C\uC774\uC9C0")"},  // 스테이지
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},                    // U+1F600 as a surrogate pair
        {"\xFF" "a", R"("\uFFFDa")"},                                  // a stray byte
        {"\xE2\x82", R"("\uFFFD\uFFFD")"},                             // cut-short sequence
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Quoted(text), expected) << expected;
}

TEST(JsonWriter, FloatsUseTheShortestExactForm) {
    // Whole numbers keep a ".0", so they still look like floats. 0.1f is written as 0.1, the
    // shortest text that reads back to the same float, not as its longer double expansion. The
    // exponent form gets no ".0".
    const std::pair<float, std::string> cases[] = {
        {1.f, "1.0"}, {0.5f, "0.5"}, {-2.25f, "-2.25"}, {0.1f, "0.1"}, {1e-5f, "1e-05"}, {123456.f, "123456.0"},
    };
    for (const auto& [value, expected] : cases) {
        std::string out;
        JsonWriter::AppendFloat(out, value);
        EXPECT_EQ(out, expected);
    }
}

TEST(JsonWriter, WrittenRecordsReadBackEqual) {
    // The left-out members compare equal after reading because their defaults are empty too. A
    // member with a non-empty default wouldn't come back empty this way.
    const Sample s = FilledSample();
    for (auto style : {JsonWriter::Style::Pretty, JsonWriter::Style::Compact}) {
        const std::optional<Sample> back = JsonReader::Read<Sample>(JsonWriter::Write(s, style));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, s);
    }
    // Non-ASCII, control characters and surrogate pairs survive a trip through the escapes.
    Sample odd = s;
    odd.text = "\xEC\x8A\xA4 \xF0\x9F\x98\x80 <\x01> \"\\";
    const std::optional<Sample> back = JsonReader::Read<Sample>(JsonWriter::Write(odd, JsonWriter::Style::Pretty));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, odd.text);
}
