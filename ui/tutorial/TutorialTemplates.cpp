/*
 * Registers the builders from which the demonstration's pieces, layers and effects are
 * instantiated by name, and holds the name lists that turn an authored index into such a name.
 * Most pieces and layers go through Item, which gives the object a cell-sized sprite through Look
 * and then a component with its sprite list. The chameleon and the bursts have builders of their
 * own. Register must run before a phase is instantiated, since it also registers the phase
 * template.
 */
#include "ui/tutorial/TutorialTemplates.h"

#include <array>

#include "board/effects/EffectManager.h"
#include "board/effects/EffectTemplates.h"
#include "engine/StageScene.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "ui/tutorial/TutorialAnimation.h"
#include "ui/tutorial/TutorialExpansionEffect.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialPanel.h"
#include "ui/tutorial/TutorialPase.h"

namespace {

// Cell side in world units, the same 72 hundredths that TutorialPase gives its border, so pieces
// and outline line up.
constexpr float Cell = 0.72f;
// The order is the sprite index within each per-colour list, so a new order would recolour
// existing demonstrations.
constexpr std::array<const char*, 6> kColours = {"Red", "Yellow", "Green", "Blue", "Purple", "Orange"};

// For example, the prefix "Item_Bomb_" gives "Item_Bomb_Red" first and "Item_Bomb_Orange" last.
std::vector<std::string> PerColour(const std::string& prefix, const std::string& suffix = "") {
    std::vector<std::string> out;
    for (const char* c : kColours) out.push_back(prefix + c + suffix);
    return out;
}

// The sprite size is divided by the scale that the object then receives, so the two cancel: 0.72 /
// 1.39 is about 0.518, and 0.518 * 1.39 is 0.72 again. Changing ItemScale therefore leaves the
// drawn size at one cell.
platform::SpriteRenderer* Look(platform::GameObject& root, int layer) {
    auto* sr = root.AddComponent<platform::SpriteRenderer>();
    sr->SetSize({Cell / TutorialTemplates::ItemScale, Cell / TutorialTemplates::ItemScale});
    sr->SetSortingLayer(layer);
    root.transform()->SetLocalScale({TutorialTemplates::ItemScale, TutorialTemplates::ItemScale, 1});
    return sr;
}

// T is the item component to attach, TutorialItem for pieces or TutorialPanel for layers.
template <class T>
void Item(const std::string& name, std::vector<std::string> sprites, int layer, bool label = false) {
    // The builder is stored and runs at instantiation, long after this call has returned, so it
    // captures its arguments by value.
    platform::Templates::Register(name, [sprites, layer, label](platform::GameObject& root) {
        Look(root, layer);
        auto* item = root.AddComponent<T>();
        item->List_KindSprite = sprites;
        item->SetSprite(0);
        if (label) {
            auto* text = platform::GameObject::Create("Count", root.transform())->AddComponent<platform::TextRenderer>();
            // Text of a fresh copy, shown until something else sets it.
            text->SetText("5");
            text->SetFontSize(0.2f);
            text->SetGroup(platform::RenderGroup::Board);
            text->SetSortingLayer(layer);
        }
    });
}

// One row of the burst table in Register; its fields are copied onto a TutorialExpansionEffect.
struct Burst {
    const char* name;
    bool normal, bomb, big;
    LineType type;
};

}  // namespace

namespace TutorialTemplates {

// A position in this list is what an authored ItemIndex means, so new names belong at the end. The
// same holds for the lists below.
const std::vector<std::string>& Items() {
    static const std::vector<std::string> v = {"TutorialItem_Normal", "TutorialItem_LineX",    "TutorialItem_LineY",
                                               "TutorialItem_Bomb",   "TutorialItem_Rainbow",  "TutorialItem_TimeBomb",
                                               "TutorialItem_Cross",  "TutorialItem_Butterfly"};
    return v;
}
const std::vector<std::string>& AnimationItems() {
    static const std::vector<std::string> v = {"TutorialAnimation_Chameleon"};
    return v;
}
// The default layer has to stay first, because TutorialPase puts panel index 0 under the base
// layer root.
const std::vector<std::string>& Panels() {
    static const std::vector<std::string> v = {"TutorialPanel_Default", "TutorialPanel_IceCage", "TutorialPanel_Bread"};
    return v;
}
// The seven TutorialFx names get their builders in Register; the PF_ names are not registered
// there and depend on the stage's effect templates.
const std::vector<std::string>& Particles() {
    static const std::vector<std::string> v = {
        "TutorialFx_Burst",   "TutorialFx_LineX",    "TutorialFx_LineY", "TutorialFx_Cross",
        "TutorialFx_BigLine", "TutorialFx_BigCross", "TutorialFx_Booster", "PF_BombEffect",
        "PF_ItemChangeEffect", "PF_SpiralEffect",    "PF_LightningEffect"};
    return v;
}

void Register() {
    // The first piece stands for the whole set: if it is present, everything below is taken as
    // registered.
    if (platform::Templates::Has(Items().front())) return;
    // The effects the bursts lend come with the stage's own templates.
    EffectTemplates::RegisterMissing(EffectManager{});
    TutorialPase::RegisterTemplate();
    const int piece = StageScene::PieceLayer, floor = StageScene::FloorLayer;
    Item<TutorialItem>("TutorialItem_Normal", PerColour("Item_Normal_"), piece);
    Item<TutorialItem>("TutorialItem_LineX", PerColour("Item_LineX_"), piece);
    Item<TutorialItem>("TutorialItem_LineY", PerColour("Item_LineY_"), piece);
    Item<TutorialItem>("TutorialItem_Bomb", PerColour("Item_Bomb_"), piece);
    // A single sprite, as this piece has no colour variants.
    Item<TutorialItem>("TutorialItem_Rainbow", {"Item_Rainbow"}, piece);
    // The last argument adds the count label.
    Item<TutorialItem>("TutorialItem_TimeBomb", PerColour("Item_TimeBomb_"), piece, true);
    Item<TutorialItem>("TutorialItem_Cross", PerColour("Item_LineC_"), piece);
    Item<TutorialItem>("TutorialItem_Butterfly", PerColour("Item_Butterfly_"), piece);
    // Built by hand because, besides its still sprites, it needs a list of animation frames for
    // each colour.
    platform::Templates::Register("TutorialAnimation_Chameleon", [](platform::GameObject& root) {
        Look(root, StageScene::PieceLayer);
        auto* a = root.AddComponent<TutorialAnimation>();
        a->List_KindSprite = PerColour("Item_Chameleon_");
        // Parallel to kColours: entry c receives the frames of colour c, so the two arrays must
        // keep the same length and order.
        std::vector<std::string>* lists[] = {&a->List_Animation_1, &a->List_Animation_2, &a->List_Animation_3,
                                             &a->List_Animation_4, &a->List_Animation_5, &a->List_Animation_6};
        // Colour 0 puts Item_Chameleon_Red_Change1 to Change3 into List_Animation_1.
        for (size_t c = 0; c < kColours.size(); ++c)
            for (int f = 1; f <= 3; ++f)
                lists[c]->push_back(std::string("Item_Chameleon_") + kColours[c] + "_Change" + std::to_string(f));
        a->SetSprite(0);
    });
    // Layers show the sprite of their colour value; these have one look whatever the value.
    Item<TutorialPanel>("TutorialPanel_Default", std::vector<std::string>(8, "Panel_Default_0"), floor);
    // Eight copies cover the colour values 0 to 7, because TutorialPanel uses the value directly
    // as the sprite index. The layer differs by kind: the cage is sorted on the cover layer, the
    // bread with the pieces.
    Item<TutorialPanel>("TutorialPanel_IceCage", std::vector<std::string>(8, "Panel_IceCage_1"), StageScene::CoverLayer);
    Item<TutorialPanel>("TutorialPanel_Bread", std::vector<std::string>(8, "Panel_Bread_1"), piece);
    const Burst bursts[] = {
        {"TutorialFx_Burst", true, false, false, LineType::LineX},
        {"TutorialFx_LineX", false, false, false, LineType::LineX},
        {"TutorialFx_LineY", false, false, false, LineType::LineY},
        {"TutorialFx_Cross", false, false, false, LineType::CrossLT},
        {"TutorialFx_BigLine", false, false, true, LineType::LineX},
        {"TutorialFx_BigCross", false, false, true, LineType::CrossLT},
        {"TutorialFx_Booster", false, true, false, LineType::LineX},
    };
    for (const Burst& b : bursts)
        platform::Templates::Register(b.name, [b](platform::GameObject& root) {
            // `b` is a copy of the row, since the local table is gone by the time the builder
            // runs.
            auto* e = root.AddComponent<TutorialExpansionEffect>();
            e->isNormal = b.normal;
            e->isBombItem = b.bomb;
            e->isBig = b.big;
            e->Type = b.type;
        });
}

}  // namespace TutorialTemplates
