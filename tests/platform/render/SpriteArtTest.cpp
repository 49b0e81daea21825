#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/GameArt.h"
#include "platform/log/Log.h"
#include "platform/render/Placeholder.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteBook.h"
#include "platform/render/SpriteRules.h"

using namespace platform;

namespace {

// An art of one drawing, "swatch": a picture filled with the recipe's colour, its side the recipe's pixels.
class SwatchArt final : public SpriteArt {
public:
    SwatchArt() {
        vocabulary.drawings = {"swatch"};
        vocabulary.colors = {Color::FromRgb(0x808080), Color::FromRgb(0x110000), Color::FromRgb(0x220000),
                             Color::FromRgb(0x330000), Color::FromRgb(0x440000), Color::FromRgb(0x550000),
                             Color::FromRgb(0x660000)};
    }
    std::string_view Rules() const override { return "Swatch_{c}* swatch {c} pixels=12\nGrey* swatch grey\n"; }
    const SpriteVocabulary& Vocabulary() const override { return vocabulary; }
    Image Paint(const SpriteRecipe& r) const override {
        ++painted;
        Image img(r.pixels, r.pixels);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                uint8_t* p = img.At(x, y);
                p[0] = static_cast<uint8_t>(r.fill.r * 255 + 0.5f);
                p[1] = static_cast<uint8_t>(r.fill.g * 255 + 0.5f);
                p[2] = static_cast<uint8_t>(r.fill.b * 255 + 0.5f);
                p[3] = 255;
            }
        return img;
    }
    SpriteVocabulary vocabulary;
    mutable int painted = 0;
};

class SpriteArtTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override {
        SpriteBook::UseArt(&art::GameArt::Get());
        Log::SetQuiet(false);
    }
};

// The book draws what the installed art gives it: its rules, its colours, its painter; pictures are kept.
TEST_F(SpriteArtTest, TheBookDrawsWithTheArtItIsHanded) {
    SwatchArt swatch;
    SpriteBook::UseArt(&swatch);
    const Image& blue = SpriteBook::Get("Swatch_blue");
    ASSERT_EQ(blue.width, 12);
    EXPECT_EQ(blue.At(5, 5)[0], 0x44) << "the art's fourth colour";
    EXPECT_EQ(SpriteBook::Get("Swatch_4_big").At(0, 0)[0], 0x44) << "a colour number names the same colour";
    EXPECT_EQ(SpriteBook::Get("Grey_box").At(0, 0)[0], 0x80);
    SpriteBook::Get("Swatch_blue");
    EXPECT_EQ(swatch.painted, 3) << "a picture is painted once";
    bool known = true;
    SpriteBook::Recipe("UI_Button_Green", &known);
    EXPECT_FALSE(known) << "another art's names are unknown";
}

// Without an art every name is the placeholder; the game's art back in place knows its names again.
TEST_F(SpriteArtTest, WithoutAnArtEveryNameIsThePlaceholder) {
    SpriteBook::UseArt(nullptr);
    const Image placeholder = Placeholder::Picture(96);
    const Image& drawn = SpriteBook::Get("Item_Normal_red");
    ASSERT_EQ(drawn.width, placeholder.width);
    EXPECT_EQ(drawn.rgba, placeholder.rgba);
    SpriteBook::UseArt(&art::GameArt::Get());
    bool known = false;
    SpriteBook::Recipe("Item_Normal_red", &known);
    EXPECT_TRUE(known);
}

// A rule may name only the vocabulary's drawings (and the placeholder); others are bad lines.
TEST_F(SpriteArtTest, RulesNameOnlyTheVocabularysDrawings) {
    SwatchArt swatch;
    SpriteRules rules(swatch.Vocabulary());
    std::vector<int> bad;
    EXPECT_EQ(rules.Add("A* swatch red\nB* gem red\nC* placeholder\n", &bad), 1);
    EXPECT_EQ(bad, std::vector<int>{2});
    ASSERT_TRUE(rules.Resolve("A1"));
    EXPECT_EQ(rules.Resolve("A1")->fill, swatch.vocabulary.colors[1]);
    EXPECT_FALSE(rules.Resolve("B1"));
}

}  // namespace
