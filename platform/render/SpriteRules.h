#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRecipe.h"

namespace platform {

// The name-to-drawing table of the sprite book. One rule a line: `pattern drawing [colour] [key=value ...]`;
// '#' starts a comment. Patterns match whole names, ignoring case: `*` is any run, `{c}` a piece colour
// (red, yellow, green, blue, purple, orange or 1..6), `{n}` a number. The drawing is one of the vocabulary's
// (or placeholder). The colour is `{c}` (the captured colour), a colour word or grey (coloured as the
// vocabulary says), white, black or #rrggbb[aa]. Keys: mark, texture, style, alpha, pixels, level
// (a captured `{n}` sets the level unless given).
class SpriteRules {
public:
    explicit SpriteRules(SpriteVocabulary vocabulary);
    // Adds the rules of a text; malformed lines are skipped and counted, their 1-based numbers put in
    // `badLines` when given.
    int Add(std::string_view text, std::vector<int>* badLines = nullptr);
    // The recipe of the first rule matching the name, or none.
    std::optional<SpriteRecipe> Resolve(std::string_view name) const;
    bool Empty() const { return rules.empty(); }

private:
    struct Rule {
        std::string pattern;  // lower case
        std::string drawing;
        std::string color;
        std::vector<std::pair<std::string, std::string>> options;
    };
    SpriteVocabulary vocabulary;
    std::vector<Rule> rules;
};

}  // namespace platform
