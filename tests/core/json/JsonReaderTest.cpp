/*
 * Checks how JSON text is read into records that list their members in a JsonFields function. A
 * good read returns a filled record; a bad one returns nothing and can put a reason, led by the
 * path to the value, into the error string. Target covers the scalar, text, enum, fixed-size, list
 * and optional members, and Palette adds the ordered dictionary. The tests go from lenient cases,
 * such as absent or repeated members, to values that must be refused and to extreme nesting.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/OrderedDictionary.h"
#include "core/enums/ColorType.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace {
// Several defaults are deliberately not zero or empty, so a member that kept its default can be
// told from one that was reset.
struct Target {
    int32_t i = 7;
    int64_t l = 0;
    bool b = false;
    float f = 1.f;
    std::string s = "default";
    ColorType c = ColorType::BLUE;
    std::array<int32_t, 3> fixed{9, 9, 9};
    std::vector<int32_t> list{1};
    std::optional<std::vector<ColorType>> maybe;
    // Passes each key with a reference to its member. Self is deduced, so the same list can serve
    // a const record as well as one being filled.
    template <class Self, class F>
    static void JsonFields(Self& x, F&& f) {
        f("i", x.i);
        f("l", x.l);
        f("b", x.b);
        f("f", x.f);
        f("s", x.s);
        f("c", x.c);
        f("fixed", x.fixed);
        f("list", x.list);
        f("maybe", x.maybe);
    }
};
}  // namespace

TEST(JsonReader, AbsentNullAndUnknownMembersKeepDefaults) {
    const auto t = JsonReader::Read<Target>(R"({"i": null, "unknown": [1, {"x": 2}], "s": null, "maybe": null})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->i, 7);
    EXPECT_EQ(t->s, "default");
    EXPECT_EQ(t->c, ColorType::BLUE);
    EXPECT_EQ(t->fixed, (std::array<int32_t, 3>{9, 9, 9}));
    EXPECT_EQ(t->list, std::vector<int32_t>{1});
    EXPECT_FALSE(t->maybe);
}

TEST(JsonReader, ReadsEveryKindAndKeepsTheLaterOfTwoMembers) {
    // CRLF and tab between members are accepted, a whole number fits a float member, and the
    // second "i" replaces the first. The empty "list" must also clear the default entry 1.
    const auto t = JsonReader::Read<Target>(
        "{\"i\": 1,\r\n\t\"l\": -9000000000, \"b\": true, \"f\": 2, \"s\": \"\\u00E9\\uD83D\\uDE00\", \"c\": \"Rnd\","
        " \"fixed\": [1, 2, 3], \"list\": [], \"maybe\": [\"RED\", \"None\"], \"i\": 2}");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->i, 2);
    EXPECT_EQ(t->l, -9000000000LL);
    EXPECT_TRUE(t->b);
    EXPECT_EQ(t->f, 2.f);
    EXPECT_EQ(t->s, "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(t->c, ColorType::Rnd);
    EXPECT_EQ(t->fixed, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_TRUE(t->list.empty());
    ASSERT_TRUE(t->maybe);
    EXPECT_EQ(*t->maybe, (std::vector<ColorType>{ColorType::RED, ColorType::None}));
}

TEST(JsonReader, RejectsValuesThatDoNotFitTheirField) {
    struct Case {
        const char* text;
        const char* reason;  // part of the error text
    };
    // The integer rows sit one past each 32-bit limit, and the "l" row is 2^64 - 1, too large for
    // a signed 64-bit member. Enums are read by exact name only, so neither 4 nor "Blue" will do.
    // List errors carry the index, as in $.maybe[1].
    const Case cases[] = {
        {R"({"i": "1"})", "$.i: expected an integer"},
        {R"({"i": 1.5})", "$.i: expected an integer"},
        {R"({"i": 2147483648})", "$.i: integer out of range"},
        {R"({"i": -2147483649})", "$.i: integer out of range"},
        {R"({"l": 18446744073709551615})", "$.l: integer out of range"},
        {R"({"b": 1})", "$.b: expected true or false"},
        {R"({"f": 1e300})", "$.f: number out of range"},
        {R"({"s": 5})", "$.s: expected a text"},
        {R"({"c": "Purple"})", "$.c: unknown ColorType name \"Purple\""},
        {R"({"c": 4})", "$.c: expected a name"},
        {R"({"fixed": [1, 2]})", "$.fixed: expected 3 entries, found 2"},
        {R"({"list": {"0": 1}})", "$.list: expected an array"},
        {R"({"maybe": ["RED", "Blue"]})", "$.maybe[1]: unknown ColorType name \"Blue\""},
        {R"([1, 2])", "$: expected an object"},
        {R"({"i": 1)", "parse error"},
        {"", "parse error"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by an earlier one can't satisfy the check.
        std::string error;
        EXPECT_FALSE(JsonReader::Read<Target>(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

namespace {
struct Palette {
    OrderedDictionary<ColorType> colors;
    template <class Self, class F>
    static void JsonFields(Self& x, F&& f) { f("colors", x.colors); }
};
}  // namespace

TEST(JsonReader, DictionaryKeepsFirstPlaceAndLaterValueOfARepeatedKey) {
    const auto w = JsonReader::Read<Palette>(R"({"colors": {"1": "RED", "2": "BLUE", "1": "Rnd"}})");
    ASSERT_TRUE(w);
    // The second "1" overwrites the value in place instead of adding a third entry or moving the
    // key behind "2".
    ASSERT_EQ(w->colors.Count(), 2);
    EXPECT_EQ(w->colors.begin()->first, "1");
    EXPECT_EQ(w->colors.At("1"), ColorType::Rnd);
    EXPECT_EQ(w->colors.At("2"), ColorType::BLUE);
}

TEST(JsonReader, BoolListsRoundTrip) {
    // std::vector<bool> hands out proxy objects instead of bool references, so it can't share code
    // that binds a reference to each element.
    const std::vector<bool> flags{true, false, true};
    const auto back = JsonReader::Read<std::vector<bool>>(JsonWriter::Write(flags, JsonWriter::Style::Compact));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, flags);
}

TEST(JsonReader, DeeplyNestedTextFailsCleanly) {
    // At 200000 levels, a reader that used a stack frame per level could overflow the stack. The
    // balanced text must be refused for its shape, and the unclosed one below must also return an
    // ordinary failure.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    std::string error;
    EXPECT_FALSE(JsonReader::Read<Target>(deep, &error));
    EXPECT_NE(error.find("expected an object"), std::string::npos) << error;
    const std::string open = "{\"list\": " + std::string(100000, '[');
    EXPECT_FALSE(JsonReader::Read<Target>(open, &error));
}
