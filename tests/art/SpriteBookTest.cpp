/*
 * Checks how sprite names turn into recipes and drawn pictures, and that pictures a player must
 * tell apart really differ. Recipe gives the choice made for a name (drawing, colour, mark, level)
 * and Get the pixels painted from it. The book is static state shared by the whole process, so the
 * fixture resets it around each test. Picture checks compare raw pixels or opacity masks with one
 * another instead of with stored reference images.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "art/SpritePainter.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteBook.h"
#include "platform/store/TextAssets.h"
#include "support/InterfaceSpriteNames.h"

using namespace platform;

namespace {

class SpriteBookTest : public ::testing::Test {
protected:
    // Resetting before the test as well as after it also drops rules and cached pictures left by
    // code outside this fixture.
    void SetUp() override { SpriteBook::Reset(); }
    void TearDown() override { SpriteBook::Reset(); }
};

TEST_F(SpriteBookTest, GameNamesResolveToTheirDrawings) {
    struct Case {
        const char* name;
        const char* drawing;
        // 0 when the name carries no colour. Words and digits share one numbering: red 1, yellow
        // 2, green 3, blue 4, purple 5, orange 6.
        int colorIndex;
        const char* mark;
        // A closing number is a level on panels and flags (Panel_Bread_2 gives 2) but a colour on
        // gems: item_normal_3 gives colour 3 and level 0.
        int level;
    };
    // The names vary in case on purpose. In Item_Butterfly_green_idle_04 the closing 04 must count
    // neither as a colour nor as a level, and a time bomb has a drawing of its own where a plain
    // bomb is a gem with a mark.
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
        {"ui_icon_gold", "icon", 0, "gold", 0},
        {"UI_Flag_3", "flag", 0, "", 3},
        {"Item_TimeBomb_blue", "timebomb", 4, "", 0},
        {"Panel_IceCage_2", "cage", 0, "", 2},
        {"circle", "circle", 0, "", 0},
    };
    for (const Case& c : cases) {
        // Starts false, so a lookup that leaves the flag untouched fails the check.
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
    // The capture must begin before the first lookup, since that is the one expected to warn.
    LogCapture log;
    const Image& a = SpriteBook::Get("nothing_like_this");
    SpriteBook::Get("nothing_like_this");
    EXPECT_FALSE(a.Empty());
    EXPECT_EQ(SpriteBook::Recipe("nothing_like_this").drawing, "placeholder");
    const std::string text = log.Text();
    const size_t first = text.find("nothing_like_this");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just behind the first hit finds a second mention. None may exist, although
    // the name was looked up three times by then.
    EXPECT_EQ(text.find("nothing_like_this", first + 1), std::string::npos);
}

// The packaged book's warnings name its file and the lines at fault; a book without rules says so.
TEST_F(SpriteBookTest, WarningsOfThePackagedBookNameItsFile) {
    // The asset root is process-wide; without putting it back, later tests would look for their
    // assets in a deleted folder.
    const std::string previousRoot = TextAssets::Root();
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sprite-book-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Render");
    TextAssets::SetRoot(root.string());
    const std::string file = TextAssets::PathOf("Render/SpriteBook");
    const struct {
        const char* book;
        const char* warning;
    } cases[] = {
        {"Item_*  gem red\nno_drawing_here\n# a comment\nUI_*  button  red  blue\n", ": 2 bad rule lines skipped (line 2, 4)"},
        {"# only comments\n\n", ": the file holds no rules"},
        {"", ": the file holds no rules"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the book is read. The log is captured after Reset and still holds the warning: the file
        // is read at the first lookup.
        std::ofstream(root / "Render" / "SpriteBook.txt", std::ios::binary | std::ios::trunc) << c.book;
        SpriteBook::Reset();
        LogCapture log;
        SpriteBook::Recipe("Item_Normal_red");
        EXPECT_TRUE(log.Contains("sprite book " + file + c.warning)) << log.Text();
        // The length 8 counts the control byte as one character. The log must show that byte as
        // the visible text \x01 instead of writing it raw.
        SpriteBook::Get(std::string("odd\x01name", 8));
        EXPECT_TRUE(log.Contains("sprite book " + file + ": no drawing for \"odd\\x01name\"")) << log.Text();
    }
    TextAssets::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
}

TEST_F(SpriteBookTest, AddedRulesWinAndDropCachedPictures) {
    // A copy, not a reference: adding rules drops the cached pictures, and the old pixels are
    // still needed for the comparison below.
    const Image before = SpriteBook::Get("Item_Normal_red");
    const uint32_t generation = SpriteBook::Generation();
    // The result counts accepted rules: the malformed second line adds nothing, so 1. The # of a
    // colour must not be taken for the start of the trailing comment.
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
        // Samples every second pixel both ways, a quarter of the picture, as opaque or not. Equal
        // outlines would collapse into one entry of the set.
        for (int y = 0; y < img.height; y += 2) {
            for (int x = 0; x < img.width; x += 2) mask.push_back(img.At(x, y)[3] > 128);
        }
        masks.insert(mask);
        // One sample at half the width and three fifths of the height, (50, 60) in a 100 by 100
        // picture, packed as 24-bit RGB without alpha.
        const uint8_t* c = img.At(img.width / 2, img.height * 3 / 5);
        centres.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
    }
    EXPECT_EQ(masks.size(), 6u);
    EXPECT_EQ(centres.size(), 6u);
}

TEST_F(SpriteBookTest, SpecialMarksChangeThePicture) {
    // This reference is read after further Get calls, so the book must keep earlier pictures in
    // place while it adds new ones.
    const Image& plain = SpriteBook::Get("Item_Normal_red");
    for (const char* name : {"Item_LineX_red", "Item_LineY_red", "Item_LineC_red", "Item_Bomb_red", "Item_Butterfly_red"}) {
        EXPECT_NE(SpriteBook::Get(name).rgba, plain.rgba) << name;
    }
    EXPECT_NE(SpriteBook::Get("Item_LineX_red").rgba, SpriteBook::Get("Item_LineY_red").rgba);
}

// The interface's layouts name only these sprites: each has its own rule (not the catch-all box of "UI_*"),
// and names are matched ignoring case.
TEST_F(SpriteBookTest, EveryInterfaceSpriteNameHasItsOwnDrawing) {
    // No specific rule fits this name, so its recipe shows what the catch-all gives.
    const SpriteRecipe fallback = SpriteBook::Recipe("UI_Nothing_Like_This");
    for (const std::string& name : InterfaceSpriteNames()) {
        bool known = false;
        const SpriteRecipe r = SpriteBook::Recipe(name, &known);
        EXPECT_TRUE(known) << name;
        EXPECT_NE(r.drawing, "placeholder") << name;
        // All three fields must agree to count as the catch-all; a rule that shares its drawing
        // but sets another fill or style is still its own.
        const bool sameAsFallback = r.drawing == fallback.drawing && r.fill == fallback.fill && r.style == fallback.style;
        EXPECT_FALSE(sameAsFallback) << name << " falls through to the catch-all rule";
        std::string lower = name;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(SpriteBook::Recipe(lower).drawing, r.drawing) << lower;
    }
    // Panels and buttons carry their nine-slice border; icons do not.
    for (const char* name : {"UI_Panel_Popup", "UI_Button_Green", "UI_Gauge_Fill", "UI_Panel_Title", "UI_Field"}) {
        EXPECT_GT(SpriteBook::Get(name).sliceBorder, 0) << name;
    }
    EXPECT_EQ(SpriteBook::Get("UI_Icon_Gold").sliceBorder, 0);
}

// Share of a picture's pixels where the two pictures' opaque areas differ.
float MaskDifference(const Image& a, const Image& b, bool flipB = false) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // When flipped, row 0 of a meets the last row of b. b is read at a's coordinates, so
            // it must be at least as large as a, and a must not be empty.
            const int by = flipB ? b.height - 1 - y : y;
            differ += (a.At(x, y)[3] > 128) != (b.At(x, by)[3] > 128);
        }
    }
    return static_cast<float>(differ) / (a.width * a.height);
}

// Every board kind reads at a glance: the spiral is not the yellow star, the time bomb not the bomb special,
// an ice cage shows its piece through its middle, and a belt is not the same both ways along its travel.
TEST_F(SpriteBookTest, BoardKindsThatLookedAlikeAreToldApart) {
    EXPECT_GT(MaskDifference(SpriteBook::Get("Item_Spiral_yellow"), SpriteBook::Get("Item_Normal_yellow")), 0.1f);
    EXPECT_GT(MaskDifference(SpriteBook::Get("Item_Spiral_red"), SpriteBook::Get("star")), 0.1f);
    EXPECT_GT(MaskDifference(SpriteBook::Get("Item_TimeBomb_red"), SpriteBook::Get("Item_Bomb_red")), 0.05f);
    EXPECT_NE(SpriteBook::Recipe("Item_TimeBomb_red").drawing, SpriteBook::Recipe("Item_Bomb_red").drawing);
    for (const char* cage : {"Panel_IceCage_1", "Panel_IceCage", "Panel_LollyCage_2"}) {
        const Image& img = SpriteBook::Get(cage);
        int clear = 0, total = 0;
        // Looks at the middle quarter of each side: 128 pixels give 48 to 79, a 32 by 32 window
        // where more than 512 of 1024 pixels must have alpha under 100.
        for (int y = img.height * 3 / 8; y < img.height * 5 / 8; ++y)
            for (int x = img.width * 3 / 8; x < img.width * 5 / 8; ++x, ++total) clear += img.At(x, y)[3] < 100;
        EXPECT_GT(clear, total / 2) << cage << " hides the piece under it";
    }
    // The belt's arrows: yellow pixels that its upside-down copy does not have in the same places.
    const Image& belt = SpriteBook::Get("Panel_ConveyerBelt_Straight");
    auto yellow = [&](int x, int y) {
        const uint8_t* p = belt.At(x, y);
        return p[0] > 200 && p[1] > 160 && p[2] < 140;
    };
    int arrows = 0, unmatched = 0;
    for (int y = 0; y < belt.height; ++y) {
        for (int x = 0; x < belt.width; ++x) {
            arrows += yellow(x, y);
            unmatched += yellow(x, y) && !yellow(x, belt.height - 1 - y);
        }
    }
    // This floor of a fiftieth of the area keeps a few stray yellow pixels from deciding the next
    // check. With 300 arrow pixels more than 100 must lack a mirrored partner; a belt symmetric
    // top to bottom would have none.
    EXPECT_GT(arrows, belt.width * belt.height / 50);
    EXPECT_GT(unmatched, arrows / 3);
    EXPECT_NE(SpriteBook::Get("Panel_ConveyerBelt_Corner").rgba, belt.rgba);
}

}  // namespace

namespace {
// Every grade of food truck, named by its number alone, is a picture of its own; the sizes change at grades 5 and 10.
TEST_F(SpriteBookTest, EveryTruckGradeHasItsOwnPicture) {
    std::set<std::vector<uint8_t>> pictures;
    std::set<std::vector<bool>> outlines;
    for (int grade = 0; grade < 15; ++grade) {
        bool known = false;
        const SpriteRecipe r = SpriteBook::Recipe(std::to_string(grade), &known);
        EXPECT_TRUE(known) << grade;
        EXPECT_EQ(r.drawing, "foodtruck") << grade;
        // Grades count from 0, and the number is used as the level unchanged.
        EXPECT_EQ(r.level, grade);
        const Image& img = SpriteBook::Get(std::to_string(grade));
        pictures.insert(img.rgba);
        std::vector<bool> mask;
        for (int y = 0; y < img.height; y += 4)
            for (int x = 0; x < img.width; x += 4) mask.push_back(img.At(x, y)[3] > 128);
        outlines.insert(mask);
    }
    EXPECT_EQ(pictures.size(), 15u);
    // Grades of one size may share an outline, so three are enough here, while the full pixels
    // above must differ for all fifteen.
    EXPECT_GE(outlines.size(), 3u) << "a van, a truck and a bus";
    // A digit at the end of a longer name does not make it a truck.
    EXPECT_EQ(SpriteBook::Recipe("Theme3").drawing, "backdrop");
}
}  // namespace
