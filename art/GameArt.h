#pragma once
#include "platform/render/SpriteArt.h"

namespace art {

// The game's pictures for the sprite book: the sprite catalogue, the drawing kinds of the painters and the six
// piece colours.
class GameArt : public platform::SpriteArt {
public:
    // Hands the game's art to the sprite book; the game's start and every test program call it first.
    static void Install();
    static const GameArt& Get();

    std::string_view Rules() const override;
    const platform::SpriteVocabulary& Vocabulary() const override;
    platform::Image Paint(const platform::SpriteRecipe& recipe) const override;
};

}  // namespace art
