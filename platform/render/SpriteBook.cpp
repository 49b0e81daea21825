#include "platform/render/SpriteBook.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/SpritePainter.h"
#include "platform/render/SpriteRules.h"
#include "platform/store/TextAssets.h"

namespace platform {
namespace {

// The game's sprite names and plain shapes. Colours come from the six piece colours where a name carries one.
constexpr std::string_view kBuiltIn = R"(
# Pieces: one gem per colour, each colour its own outline; special pieces carry a white mark.
Item_Normal_{c}*        gem {c}
Item_LineX_{c}*         gem {c} mark=line_x
Item_LineY_{c}*         gem {c} mark=line_y
Item_LineC_{c}*         gem {c} mark=cross
Item_Bomb_{c}*          gem {c} mark=bomb
Item_Butterfly_{c}*     gem {c} mark=butterfly
Item_Chameleon_{c}*     gem {c} mark=dots
Item_JellyMon_{c}*      circle {c} mark=dots
Item_Rainbow*           rainbow
Item_Ghost*             circle #e8e8ff mark=dots
Item_BonusBomb*         gem white mark=bomb
Item_BonusCross*        gem white mark=cross
Item_BonusLine*         gem white mark=line_x
Item_Donut*             ring #d9a066
Item_Spiral*            star #c0c0d0
Item_TimeBomb*          circle #303038 mark=bomb
Item_Mystery*           star #b070ff
Item_Key*               arrow #f5c542
Item_Food*              circle #ff8a65
Item_JellyBear*         circle #ff5c8a mark=dots
Item_{c}*               gem {c}
Item_*                  gem grey
# Cell layers: tinted tiles; a defence level in the name shows as pips.
Panel_Default_0*        tile #2b3654
Panel_Default_1*        tile #34416a
Panel_Default*          tile #2b3654
Panel_Fixed*            tile #5a5a66 texture=grid
Panel_Bread_{n}*        tile #c98f4e texture=dots
Panel_Bread*            tile #c98f4e texture=dots
Panel_IceCage_{n}*      tile #9fd8f5 texture=frost alpha=0.75
Panel_IceCage*          tile #9fd8f5 texture=frost alpha=0.75
Panel_LollyCage_{n}*    tile #f06fa8 texture=bars alpha=0.85
Panel_LollyCage*        tile #f06fa8 texture=bars alpha=0.85
Panel_Wafer_{n}*        tile #e0b878 texture=grid
Panel_Wafer*            tile #e0b878 texture=grid
Panel_Cracker_{c}*      tile {c} texture=stripes
Panel_Jam*              tile #b0306a texture=waves alpha=0.6
Panel_IceCreamCreator*  star #fff0d8
Panel_IceCream_{n}*     tile #fff0d8 texture=waves
Panel_IceCream*         tile #fff0d8 texture=waves
Panel_Creator*          tile #3f7f5f texture=ring
Panel_Warp*             arrow #7fdfff
Panel_MagicColor*       rainbow
Panel_Ring_{c}*         ring {c}
Panel_ConveyerBelt*     tile #555566 texture=stripes
Panel_Cake*             tile #f3c6a5 texture=dots
Panel_Stele*            tile #8d8d99 texture=checker
Panel_S_Tree*           tile #4e9a4e texture=dots
Panel_JewelTree*        tile #2e7d5b texture=ring
Panel_Bottle*           tile #8fd3c8 texture=bars alpha=0.8
Panel_*                 tile #808080 texture=checker
# Effects.
Effect_Line_{c}*        beam {c}
Effect_Line*            beam white
Effect_Glow_{c}*        glow {c}
Effect_*                glow white
# Widgets.
UI_Panel*               panel #26304a
UI_Button*              button #f0a030
UI_Bar*                 panel #1b2236
UI_*                    panel #404658
# Plain shapes, tinted by the renderer's colour.
square                  square white
circle                  circle white
ring                    ring white
glow                    glow white
beam                    beam white
arrow                   arrow white
star                    star white
)";

struct State {
    std::vector<std::unique_ptr<SpriteRules>> tables;  // newest first
    std::unordered_map<std::string, Image> cache;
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
    auto builtIn = std::make_unique<SpriteRules>();
    builtIn->Add(kBuiltIn);
    s.tables.insert(s.tables.begin(), std::move(builtIn));
    if (auto text = TextAssets::Load("Render/SpriteBook")) {
        auto asset = std::make_unique<SpriteRules>();
        if (int bad = asset->Add(*text)) Log::Warning("sprite book: " + std::to_string(bad) + " bad rule lines skipped");
        s.tables.insert(s.tables.begin(), std::move(asset));
    }
}

}  // namespace

SpriteRecipe SpriteBook::Recipe(std::string_view name, bool* known) {
    EnsureLoaded();
    for (const auto& table : S().tables) {
        if (auto r = table->Resolve(name)) {
            if (known) *known = true;
            return *r;
        }
    }
    if (known) *known = false;
    return SpriteRecipe{};
}

const Image& SpriteBook::Get(std::string_view name) {
    State& s = S();
    auto it = s.cache.find(std::string(name));
    if (it != s.cache.end()) return it->second;
    bool known = false;
    const SpriteRecipe recipe = Recipe(name, &known);
    if (!known && s.warned.insert(std::string(name)).second) {
        Log::Warning("sprite book: no drawing for \"" + std::string(name) + "\"; showing a placeholder");
    }
    return s.cache.emplace(std::string(name), SpritePainter::Paint(recipe)).first->second;
}

int SpriteBook::AddRules(std::string_view text) {
    EnsureLoaded();
    auto rules = std::make_unique<SpriteRules>();
    const int bad = rules->Add(text);
    State& s = S();
    s.tables.insert(s.tables.begin(), std::move(rules));
    s.cache.clear();
    ++s.generation;
    return bad;
}

void SpriteBook::Reset() {
    State& s = S();
    s.tables.clear();
    s.cache.clear();
    s.warned.clear();
    s.loaded = false;
    ++s.generation;
}

uint32_t SpriteBook::Generation() { return S().generation; }

}  // namespace platform
