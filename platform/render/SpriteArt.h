#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRecipe.h"

namespace platform {

// What the sprite rules may name: the drawing kinds an art knows and the colours of the colour words.
struct SpriteVocabulary {
    std::vector<std::string> drawings;  // "placeholder" is always known
    // [0] grey, [1..6] red, yellow, green, blue, purple, orange: what `{c}` and the colour words give.
    std::array<Color, 7> colors{};
};

// The pictures the sprite book draws with: a rule table, its vocabulary and a painter. The game installs its
// own (SpriteBook::UseArt); without one every name draws the placeholder.
class SpriteArt {
public:
    virtual ~SpriteArt() = default;
    // The built-in rules (SpriteRules syntax), read before the packaged asset "Render/SpriteBook".
    virtual std::string_view Rules() const = 0;
    virtual const SpriteVocabulary& Vocabulary() const = 0;
    // The picture of a recipe of one of the vocabulary's drawings.
    virtual Image Paint(const SpriteRecipe& recipe) const = 0;
};

}  // namespace platform
