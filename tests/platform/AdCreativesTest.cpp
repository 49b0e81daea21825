/*
 * Checks the catalogue of advert creatives from both ends. The packaged list must be complete,
 * with each of its sprite names known to the sprite book, and Pick must wrap round at the end of
 * the list. Parse is then given broken catalogues, each of which must be refused with a telling
 * reason and without touching the caller's list, and one well-formed catalogue that must be
 * accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SpriteBook.h"
#include "platform/sdk/AdCreatives.h"

namespace {

using platform::AdCreatives;

// Every packaged creative has its texts and pictures, and every picture is one the sprite book draws as a poster
// or an icon (not the placeholder of an unknown name).
TEST(AdCreatives, ThePackagedCreativesAreComplete) {
    const std::vector<AdCreatives::Creative>& all = AdCreatives::All();
    ASSERT_GE(all.size(), 2u);
    for (const AdCreatives::Creative& c : all) {
        SCOPED_TRACE(c.headline);
        EXPECT_FALSE(c.body.empty());
        EXPECT_FALSE(c.callToAction.empty());
        std::vector<std::string> sprites = {c.icon, c.adChoices, c.poster};
        for (const AdCreatives::Image& i : c.images) {
            sprites.push_back(i.sprite);
            EXPECT_GT(i.width, 0);
            EXPECT_GT(i.height, 0);
        }
        for (const std::string& s : sprites) {
            bool known = false;
            // Recipe gives back a recipe for an unknown name too, so only the flag tells a real
            // picture from the placeholder.
            const platform::SpriteRecipe r = platform::SpriteBook::Recipe(s, &known);
            EXPECT_TRUE(known) << s;
            EXPECT_TRUE(r.drawing == "poster" || r.drawing == "icon") << s << " is drawn as " << r.drawing;
        }
    }
    // The addresses are compared, so Pick must return a reference into the same list that All
    // returns, not a copy.
    EXPECT_EQ(&AdCreatives::Pick(static_cast<long>(all.size())), &all[0]) << "the list goes round";
}

TEST(AdCreatives, AMalformedCatalogueIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The faults go from the outside inwards: the list, an entry, its texts, its images, the
    // fields of an image. A width of 1.5 is reported as a lacking field, while -1 is a whole
    // number and fails on its range.
    const Case cases[] = {
        {"not json", "list \"creatives\""},
        {R"({"creatives": {}})", "list \"creatives\""},
        {R"({"creatives": [3]})", "not an object"},
        {R"({"creatives": [{"headline": "A", "icon": "i"}]})", "lacks its headline, icon or poster"},
        {R"({"creatives": [{"headline": "A", "icon": "i", "poster": "p"}]})", "has no images"},
        {R"({"creatives": [{"headline": "A", "icon": "i", "poster": "p", "images": [{"sprite": "s", "width": 1.5, "height": 2}]}]})",
         "lacks its sprite, width or height"},
        {R"({"creatives": [{"headline": "A", "icon": "i", "poster": "p", "images": [{"sprite": "s", "width": -1, "height": 2}]}]})",
         "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with one default creative, so a size of 1 after the refusal shows that Parse
        // neither cleared nor extended the list.
        std::vector<AdCreatives::Creative> out{AdCreatives::Creative{}};
        std::string error;
        EXPECT_FALSE(AdCreatives::Parse(c.text, out, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(out.size(), 1u) << "nothing replaced";
    }
    std::vector<AdCreatives::Creative> out;
    // The error pointer is optional: null is passed here.
    ASSERT_TRUE(AdCreatives::Parse(
        R"({"creatives": [{"headline": "A", "icon": "i", "poster": "p", "images": [{"sprite": "s", "width": 3, "height": 4}]}]})",
        out, nullptr));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].images[0].width, 3);
}

}  // namespace
