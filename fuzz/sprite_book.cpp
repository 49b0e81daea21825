// The sprite book's rule text: any text adds its good lines and counts the bad ones; a name made to match a
// line's pattern resolves without fault, and the picture the book would draw for the first one has a sane size.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "art/GameArt.h"
#include "art/SpritePainter.h"
#include "platform/render/SpriteRules.h"

namespace {
// A name the pattern matches: each run '*' stands for "Ab", a colour for red, a number for 3.
std::string NameFor(std::string pattern) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"{c}", "red"}, {"{n}", "3"}, {"*", "Ab"}})
        for (size_t at = pattern.find(from); at != std::string::npos; at = pattern.find(from, at + to.size()))
            pattern.replace(at, from.size(), to);
    return pattern;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);
    platform::SpriteRules rules(art::GameArt::Get().Vocabulary());
    const int bad = rules.Add(text);
    FUZZ_CHECK(bad >= 0);

    // The first word of each line as a pattern (a line that was skipped may still match another rule).
    std::istringstream lines{std::string(text)};
    std::optional<platform::SpriteRecipe> first;
    int checked = 0;
    for (std::string line; std::getline(lines, line) && checked < 16; ++checked) {
        std::istringstream words(line);
        std::string pattern;
        if (!(words >> pattern) || pattern[0] == '#') continue;
        std::optional<platform::SpriteRecipe> recipe = rules.Resolve(NameFor(pattern));
        if (recipe && !first) first = std::move(recipe);
    }

    // The book draws the first recipe found as it would for that sprite.
    if (first) {
        const platform::Image picture = art::SpritePainter::Paint(*first);
        FUZZ_CHECK(picture.width >= 1 && picture.width <= 4096 && picture.height >= 1 && picture.height <= 4096);
    }
    return 0;
}
