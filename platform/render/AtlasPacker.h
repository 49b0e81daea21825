#pragma once
#include <vector>

namespace platform {

// Places rectangles in a width × height page and takes them back: rows (shelves) of one height class each,
// filled left to right; a freed place joins its free neighbours in its row and is handed out again, and a row
// left wholly free may be taken by a lower class.
class AtlasPacker {
public:
    AtlasPacker(int width, int height) : pageWidth(width), pageHeight(height) {}

    struct Slot {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // A free place of at least w × h (its w is w, its h the row's height), or false when the page has none.
    bool Place(int w, int h, Slot& out);
    // Gives a place made by Place back.
    void Free(const Slot& slot);
    // Area handed out and not given back.
    long long usedArea() const { return used; }

private:
    struct Span {
        int x, w;
    };
    struct Shelf {
        int y, h;
        std::vector<Span> free;  // by x, never touching
    };
    static int HeightClass(int h);
    bool TakeFrom(Shelf& shelf, int w, Slot& out);
    int pageWidth, pageHeight;
    int top = 0;  // the first row no shelf holds
    std::vector<Shelf> shelves;
    long long used = 0;
};

}  // namespace platform
