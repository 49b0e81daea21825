/*
 * Checks how the sprite book turns names into recipes and recipes into pictures, for known names,
 * unknown names and rules added at run time, and that pieces can be told apart by their pixels.
 * The book is shared static state, so the fixture resets it around each test. Without that, added
 * rules or an earlier warning could change the result of a later test.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/log/Log.h"
#include "platform/render/SpriteBook.h"
#include "platform/render/SpritePainter.h"

using namespace platform;

namespace {

class SpriteBookTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteBook::Reset(); }
    void TearDown() override { SpriteBook::Reset(); }
};

TEST_F(SpriteBookTest, GameNamesResolveToTheirDrawings) {
    struct Case {
        const char* name;
        const char* drawing;
        int colorIndex;
        const char* mark;
        int level;
    };
    // A colour may be a word or a number, and letter case does not matter in the names here:
    // Item_LineX_BLUE has colour 4. The number in Panel_Bread_2 is a level instead, and index 0
    // goes with names that carry no colour.
    const Case cases[] = {
        {"Item_Normal_red", "gem", 1, "", 0},
        {"item_normal_3", "gem", 3, "", 0},
        {"Item_LineX_BLUE", "gem", 4, "line_x", 0},
        {"Item_LineY_5", "gem", 5, "line_y", 0},
        {"Item_LineC_orange", "gem", 6, "cross", 0},
        {"Item_Bomb_yellow", "gem", 2, "bomb", 0},
        {"Item_Butterfly_green_idle_04", "gem", 3, "butterfly", 0},
        {"Item_Rainbow", "rainbow", 0, "", 0},
        {"Panel_Bread_2", "tile", 0, "", 2},
        {"Panel_Cracker_purple", "tile", 5, "", 0},
        {"UI_Button_Play", "button", 0, "", 0},
        {"circle", "circle", 0, "", 0},
    };
    for (const Case& c : cases) {
        // Starts false, so a true has to come from Recipe.
        bool known = false;
        const SpriteRecipe r = SpriteBook::Recipe(c.name, &known);
        EXPECT_TRUE(known) << c.name;
        EXPECT_EQ(r.drawing, c.drawing) << c.name;
        EXPECT_EQ(r.colorIndex, c.colorIndex) << c.name;
        EXPECT_EQ(r.mark, c.mark) << c.name;
        EXPECT_EQ(r.level, c.level) << c.name;
    }
}

TEST_F(SpriteBookTest, UnknownNamesGetThePlaceholderAndOneWarning) {
    LogCapture log;
    const Image& a = SpriteBook::Get("nothing_like_this");
    SpriteBook::Get("nothing_like_this");
    EXPECT_FALSE(a.Empty());
    EXPECT_EQ(SpriteBook::Recipe("nothing_like_this").drawing, "placeholder");
    // Taken after two Get calls and one Recipe call, so a single mention of the name shows that
    // none of them repeated the warning.
    const std::string text = log.Text();
    const size_t first = text.find("nothing_like_this");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("nothing_like_this", first + 1), std::string::npos);
}

TEST_F(SpriteBookTest, AddedRulesWinAndDropCachedPictures) {
    // A copy, not a reference, because adding rules drops the cached pictures.
    const Image before = SpriteBook::Get("Item_Normal_red");
    const uint32_t generation = SpriteBook::Generation();
    // The result counts rejected lines, here the second one. The good line before it still takes
    // effect.
    EXPECT_EQ(SpriteBook::AddRules("Item_Normal_*  tile #00ff00 texture=dots  # greens\nbad line here\n"), 1);
    EXPECT_NE(SpriteBook::Generation(), generation);
    const SpriteRecipe r = SpriteBook::Recipe("Item_Normal_red");
    EXPECT_EQ(r.drawing, "tile");
    EXPECT_EQ(r.texture, "dots");
    EXPECT_EQ(r.fill, Color::FromRgb(0x00ff00));
    EXPECT_NE(SpriteBook::Get("Item_Normal_red").rgba, before.rgba);
    EXPECT_EQ(SpriteBook::Recipe("Item_LineX_red").mark, "line_x");  // other rules still apply
}

// Colour-blind players tell pieces apart by outline: each colour's gem covers a different set of pixels,
// and the hues differ too.
TEST_F(SpriteBookTest, TheSixGemsDifferInShapeAndColour) {
    std::set<std::vector<bool>> masks;
    std::set<uint32_t> centres;
    for (const char* name : {"Item_Normal_1", "Item_Normal_2", "Item_Normal_3", "Item_Normal_4", "Item_Normal_5",
                             "Item_Normal_6"}) {
        const Image& img = SpriteBook::Get(name);
        std::vector<bool> mask;
        // Samples every second pixel in both directions and notes whether it is more than about
        // half opaque. Equal masks collapse in the set, so six entries mean six different
        // outlines.
        for (int y = 0; y < img.height; y += 2) {
            for (int x = 0; x < img.width; x += 2) mask.push_back(img.At(x, y)[3] > 128);
        }
        masks.insert(mask);
        const uint8_t* c = img.At(img.width / 2, img.height * 3 / 5);
        centres.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
    }
    EXPECT_EQ(masks.size(), 6u);
    EXPECT_EQ(centres.size(), 6u);
}

TEST_F(SpriteBookTest, SpecialMarksChangeThePicture) {
    // This reference is held while more pictures are drawn, so later Get calls must leave it
    // valid.
    const Image& plain = SpriteBook::Get("Item_Normal_red");
    for (const char* name : {"Item_LineX_red", "Item_LineY_red", "Item_LineC_red", "Item_Bomb_red", "Item_Butterfly_red"}) {
        EXPECT_NE(SpriteBook::Get(name).rgba, plain.rgba) << name;
    }
    // Differing from the plain gem does not prove that the two line marks differ from each other.
    EXPECT_NE(SpriteBook::Get("Item_LineX_red").rgba, SpriteBook::Get("Item_LineY_red").rgba);
}

}  // namespace
