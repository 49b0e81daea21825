/*
 * Finds a glyph's drawing function by name in one shared table and runs it.
 */
#include "art/IconPainter.h"

#include "art/glyphs/ControlGlyphs.h"
#include "art/glyphs/RewardGlyphs.h"
#include "art/glyphs/ServiceGlyphs.h"
#include "art/glyphs/StageGlyphs.h"

using namespace platform;

namespace art {
namespace {

const GlyphTable& Glyphs() {
    // Filled once, on the first call; C++ makes other threads wait until this is done, and
    // afterwards the table is only read.
    static const GlyphTable glyphs = [] {
        GlyphTable table;
        RewardGlyphs::Add(table);
        ControlGlyphs::Add(table);
        StageGlyphs::Add(table);
        ServiceGlyphs::Add(table);
        return table;
    }();
    return glyphs;
}

}  // namespace

bool IconPainter::Draw(CairoCanvas& c, const std::string& glyph, const Color& fill) {
    const auto& glyphs = Glyphs();
    auto it = glyphs.find(glyph);
    if (it == glyphs.end()) return false;
    it->second(c, fill);
    return true;
}

}  // namespace art
