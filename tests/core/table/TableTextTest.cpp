/*
 * Checks the three steps that turn table text into values: cutting it into rows, cutting a row
 * into fields and reading a field as an integer. The cutting keeps white space, and the integer
 * step tolerates it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/table/TableText.h"

TEST(TableText, RowsEndAtTheFirstEmptyLine) {
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a|1\nb|2\n", {"a|1", "b|2"}},
        {"a\n\nb\n", {"a"}},
        {"\na\n", {}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},  // only '\n' splits; the carriage return stays in the row
    };
    for (const Case& c : cases) {
        const auto rows = TableText::Rows(c.text);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.end()), c.rows) << "text: " << c.text;
    }
}

// Two bars in a row give an empty field, so later columns keep their positions.
TEST(TableText, FieldsSplitAtEveryBarWithoutTrimming) {
    const auto f = TableText::Fields(" 1|a b||x\r");
    EXPECT_EQ(std::vector<std::string>(f.begin(), f.end()), (std::vector<std::string>{" 1", "a b", "", "x\r"}));
}

TEST(TableText, IntegersAcceptSurroundingSpaceAndASignOnly) {
    struct Case {
        const char* field;
        std::optional<int> value;
    };
    // An empty optional means the field was refused, as for one past the largest int. The smallest
    // int is written as a subtraction because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"12", 12},           {" 12\r", 12},         {"\t-5\n", -5},       {"+7", 7},
        {"\v3\f", 3},         {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},   {"", {}},              {"  ", {}},           {"-", {}},
        {"1a", {}},           {"1 2", {}},           {"0x10", {}},         {"1.5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TableText::ParseInt(c.field), c.value) << '"' << c.field << '"';
}
