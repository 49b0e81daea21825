/*
 * Resolves sprite names to recipes and paints them on demand. Get looks in the picture cache, then
 * asks Recipe, which loads the rule tables on first use and searches them front to back; the
 * result is painted by the installed art or replaced by a placeholder. Everything lives in one
 * State, and whatever changes the rules must also empty both caches and raise the generation, as
 * AddRules and Reset do.
 */
#include "platform/render/SpriteBook.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Placeholder.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRules.h"
#include "platform/store/TextAssets.h"

namespace platform {
namespace {

constexpr std::string_view kAsset = "Render/SpriteBook";

struct State {
    const SpriteArt* art = nullptr;
    std::vector<std::unique_ptr<SpriteRules>> tables;  // newest first
    std::unordered_map<std::string, Image> cache;
    // Resolved names (with whether a rule knew them): layouts check every sprite name they use.
    std::unordered_map<std::string, std::pair<SpriteRecipe, bool>> recipes;
    // Names already logged. AddRules leaves this alone, so a name is not reported again until
    // Reset.
    std::unordered_set<std::string> warned;
    uint32_t generation = 1;
    bool loaded = false;
};

State& S() {
    static State state;
    return state;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    s.loaded = true;
    // Without an art there is no vocabulary or built-in table, so the asset is not read either.
    if (!s.art) return;
    auto builtIn = std::make_unique<SpriteRules>(s.art->Vocabulary());
    builtIn->Add(s.art->Rules());
    // The art's rules go in first, so the asset, also inserted at the front, ends up ahead of
    // them.
    s.tables.insert(s.tables.begin(), std::move(builtIn));
    if (auto text = TextAssets::Load(kAsset)) {
        auto asset = std::make_unique<SpriteRules>(s.art->Vocabulary());
        std::vector<int> bad;
        asset->Add(*text, &bad);
        if (!bad.empty()) {
            std::string lines;
            for (int n : bad) lines += (lines.empty() ? "" : ", ") + std::to_string(n);
            Log::Warning("sprite book " + TextAssets::PathOf(kAsset) + ": " + std::to_string(bad.size()) +
                         " bad rule lines skipped (line " + lines + ")");
        }
        if (asset->Empty()) Log::Warning("sprite book " + TextAssets::PathOf(kAsset) + ": the file holds no rules");
        s.tables.insert(s.tables.begin(), std::move(asset));
    }
}

}  // namespace

SpriteRecipe SpriteBook::Recipe(std::string_view name, bool* known) {
    EnsureLoaded();
    State& s = S();
    auto it = s.recipes.find(std::string(name));
    if (it == s.recipes.end()) {
        // A miss is stored too, as a default recipe marked false, so an unknown name is not
        // searched for again until the caches are cleared.
        std::pair<SpriteRecipe, bool> found{SpriteRecipe{}, false};
        for (const auto& table : s.tables) {
            if (auto r = table->Resolve(name)) {
                found = {*r, true};
                break;
            }
        }
        it = s.recipes.emplace(std::string(name), std::move(found)).first;
    }
    if (known) *known = it->second.second;
    return it->second.first;
}

const Image& SpriteBook::Get(std::string_view name) {
    State& s = S();
    auto it = s.cache.find(std::string(name));
    if (it != s.cache.end()) return it->second;
    bool known = false;
    const SpriteRecipe recipe = Recipe(name, &known);
    if (!known && s.warned.insert(std::string(name)).second) {
        Log::Warning("sprite book " + TextAssets::PathOf(kAsset) + ": no drawing for \"" + Log::Printable(name) +
                     "\" in it or in the built-in rules; showing a placeholder");
    }
    Image picture = known && s.art ? s.art->Paint(recipe) : Placeholder::Picture(recipe.pixels);
    // Map nodes stay put when the map grows, so the returned reference holds until AddRules or
    // Reset clears the cache.
    return s.cache.emplace(std::string(name), std::move(picture)).first->second;
}

void SpriteBook::UseArt(const SpriteArt* art) {
    if (S().art == art) return;
    // Reset clears loaded, so the next lookup builds its tables from the new art.
    Reset();
    S().art = art;
}

int SpriteBook::AddRules(std::string_view text) {
    // Loads first, because a later load would put the art's tables in front of these rules.
    EnsureLoaded();
    State& s = S();
    // With no art, "placeholder" is the one drawing a rule may name.
    static const SpriteVocabulary none;
    auto rules = std::make_unique<SpriteRules>(s.art ? s.art->Vocabulary() : none);
    const int bad = rules->Add(text);
    s.tables.insert(s.tables.begin(), std::move(rules));
    s.cache.clear();
    s.recipes.clear();
    ++s.generation;
    return bad;
}

void SpriteBook::Reset() {
    State& s = S();
    s.tables.clear();
    s.cache.clear();
    s.recipes.clear();
    s.warned.clear();
    s.loaded = false;
    ++s.generation;
}

uint32_t SpriteBook::Generation() { return S().generation; }

}  // namespace platform
