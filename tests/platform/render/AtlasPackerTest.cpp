#include <gtest/gtest.h>

#include <vector>

#include "platform/render/AtlasPacker.h"

using namespace platform;

namespace {

bool Overlap(const AtlasPacker::Slot& a, const AtlasPacker::Slot& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Places handed out lie inside the page, hold what was asked for and never overlap one another.
TEST(AtlasPacker, PlacesFitThePageAndNeverOverlap) {
    AtlasPacker packer(256, 256);
    std::vector<AtlasPacker::Slot> slots;
    const int sizes[][2] = {{40, 30}, {100, 31}, {60, 12}, {200, 30}, {7, 7}, {120, 60}, {256, 20}, {30, 29}};
    for (const auto& s : sizes) {
        AtlasPacker::Slot slot;
        ASSERT_TRUE(packer.Place(s[0], s[1], slot)) << s[0] << " x " << s[1];
        EXPECT_GE(slot.w, s[0]);
        EXPECT_GE(slot.h, s[1]);
        EXPECT_GE(slot.x, 0);
        EXPECT_GE(slot.y, 0);
        EXPECT_LE(slot.x + slot.w, 256);
        EXPECT_LE(slot.y + slot.h, 256);
        for (const AtlasPacker::Slot& other : slots) EXPECT_FALSE(Overlap(slot, other));
        slots.push_back(slot);
    }
    AtlasPacker::Slot none;
    EXPECT_FALSE(packer.Place(257, 4, none)) << "wider than the page";
    EXPECT_FALSE(packer.Place(0, 4, none));
}

// A full page refuses; a freed place is handed out again, joined with its freed neighbours, and a row left
// wholly free takes another height; everything given back leaves nothing in use.
TEST(AtlasPacker, FreedPlacesAreHandedOutAgain) {
    AtlasPacker packer(100, 40);
    std::vector<AtlasPacker::Slot> row;
    for (int i = 0; i < 4; ++i) {
        AtlasPacker::Slot s;
        ASSERT_TRUE(packer.Place(25, 20, s));
        row.push_back(s);
    }
    for (int i = 0; i < 4; ++i) {
        AtlasPacker::Slot s;
        ASSERT_TRUE(packer.Place(25, 20, s));
    }
    AtlasPacker::Slot s;
    EXPECT_FALSE(packer.Place(10, 20, s)) << "the page is full";

    packer.Free(row[1]);
    ASSERT_TRUE(packer.Place(20, 20, s));
    EXPECT_EQ(s.x, row[1].x);
    EXPECT_EQ(s.y, row[1].y);
    packer.Free(s);
    packer.Free(row[2]);
    ASSERT_TRUE(packer.Place(50, 20, s)) << "two freed neighbours make one place";
    EXPECT_EQ(s.x, row[1].x);
    packer.Free(s);

    packer.Free(row[0]);
    packer.Free(row[3]);
    ASSERT_TRUE(packer.Place(100, 9, s)) << "the emptied row takes a lower height";
    EXPECT_EQ(s.y, row[0].y);
    packer.Free(s);
    EXPECT_EQ(packer.usedArea(), 4 * 25 * 20) << "only the second row is in use";
}

// Lines of text coming and going for a long time (each placed, then freed a while later) keep fitting in
// one page: freed places are used again rather than the page filling up.
TEST(AtlasPacker, ChurnOfComingAndGoingLinesKeepsFitting) {
    AtlasPacker packer(1024, 1024);
    std::vector<AtlasPacker::Slot> live;
    for (int i = 0; i < 20000; ++i) {
        AtlasPacker::Slot s;
        ASSERT_TRUE(packer.Place(20 + (i * 37) % 180, 18 + (i * 13) % 20, s)) << "line " << i;
        live.push_back(s);
        if (live.size() > 60) {
            packer.Free(live.front());
            live.erase(live.begin());
        }
    }
    for (const AtlasPacker::Slot& s : live) packer.Free(s);
    EXPECT_EQ(packer.usedArea(), 0);
}

}  // namespace
