/*
 * Connects the sprite catalogue and the painters to the platform's sprite book by forwarding its
 * calls, with Install registering one shared object.
 */
#include "art/GameArt.h"

#include "art/SpriteCatalogue.h"
#include "art/SpritePainter.h"
#include "platform/render/SpriteBook.h"

namespace art {

void GameArt::Install() { platform::SpriteBook::UseArt(&Get()); }

const GameArt& GameArt::Get() {
    static const GameArt art;
    return art;
}

std::string_view GameArt::Rules() const { return SpriteCatalogue::Rules(); }

const platform::SpriteVocabulary& GameArt::Vocabulary() const {
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    static const platform::SpriteVocabulary vocabulary = [] {
        platform::SpriteVocabulary v;
        v.drawings = SpritePainter::Drawings();
        for (int i = 0; i < static_cast<int>(v.colors.size()); ++i) v.colors[i] = SpritePainter::PieceColor(i);
        return v;
    }();
    return vocabulary;
}

platform::Image GameArt::Paint(const platform::SpriteRecipe& recipe) const { return SpritePainter::Paint(recipe); }

}  // namespace art
