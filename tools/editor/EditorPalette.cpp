/*
 * Turns a fixed table of piece, layer, drop and focus entries into icons for the stage editor. The
 * table holds only enum values and defences; Fill walks one group's entries, gives each an object
 * with a sprite, a collider and the matching Comp, and asks the sprite functions for its picture.
 * Those functions read sprite lists from the game's own templates through a throwaway instance, so
 * the templates have to be registered before Fill runs. A missing template or empty sprite list
 * gives a placeholder name, and the entry still appears.
 */
#include "tools/editor/EditorPalette.h"

#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelTemplates.h"
#include "core/enums/EnumRegistry.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/render/SpriteBook.h"
#include "platform/widgets/UISprite.h"
#include "tools/editor/DropComp.h"
#include "tools/editor/EtcComp.h"
#include "tools/editor/ItemComp.h"
#include "tools/editor/PanelComp.h"
#include "tools/editor/CompManager.h"

namespace {
using E = EditorPalette::Entry;
// The random colour comes first, so it heads each list made by InColours and the six fixed colours
// follow.
constexpr ColorType Colours[] = {ColorType::Rnd,  ColorType::RED,    ColorType::YELLOW, ColorType::GREEN,
                                 ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};
constexpr float EntrySize = CompManager::EntrySize;
constexpr float IconSize = 52.f;
constexpr int EntryDepth = 40;

E Piece(ItemType t, ColorType c) { return {CompType::Item, t, c}; }
E Layer(PanelType p, int defence) { return {CompType::Panel, ItemType::Normal, ColorType::Rnd, p, defence}; }
// Fields are filled by position, so those before the direction have to be spelled out, here with
// the same values as Entry's defaults.
E Drop(DROP_DIR d) { return {CompType::Drop, ItemType::Normal, ColorType::Rnd, PanelType::Default_Full, -1, d}; }

std::vector<E> InColours(ItemType t) {
    std::vector<E> out;
    for (ColorType c : Colours) out.push_back(Piece(t, c));
    return out;
}
// Both ends count: a range of 1 to 3 gives entries of defence 1, 2 and 3, and a from above to
// gives none.
std::vector<E> Defences(PanelType p, int from, int to) {
    std::vector<E> out;
    for (int d = from; d <= to; ++d) out.push_back(Layer(p, d));
    return out;
}
std::vector<E> Joined(std::initializer_list<std::vector<E>> parts) {
    std::vector<E> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Reads the sprite list from a temporary instance, since the list sits on the Item or Panel
// component that the template builds. An unregistered name, a failed build or a missing component
// all give an empty list, which the callers answer with a placeholder.
std::vector<std::string> SpritesOf(const std::string& templateName, bool item) {
    if (!platform::Templates::Has(templateName)) return {};
    platform::GameObject* probe = platform::Templates::Instantiate(templateName);
    if (!probe) return {};
    std::vector<std::string> sprites;
    if (item) {
        if (const Item* i = probe->GetComponent<Item>()) sprites = i->List_KindSprite;
    } else if (const Panel* p = probe->GetComponent<Panel>()) {
        sprites = p->List_Sprite;
    }
    // Destroyed at once so that no probe stays behind in the scene; sprites is a copy and outlives
    // it.
    platform::DestroyImmediate(probe);
    return sprites;
}
// A piece or layer of a random colour has no picture in the game, which draws it in the colour it gets in play.
// Where the game's picture of the kind shows its colour, the entry takes the editor's colourless version of it
// ("Item_LineX_red" -> "Editor_Random_LineX"), so that it does not pass for the red one.
std::string RandomColour(const std::string& gameSprite) {
    bool known = false;
    const platform::SpriteRecipe recipe = platform::SpriteBook::Recipe(gameSprite, &known);
    // The kind is the text between the first underscore and the last "_red". In "Item_LineX_red"
    // these sit at 4 and 10, so five characters from position 5 give "LineX".
    const size_t kind = gameSprite.find('_');
    const size_t colour = gameSprite.rfind("_red");
    // Names the book does not know, recipes with colour index 0 and names with no kind before
    // "_red" keep the game's sprite; in "Item_red", for one, both marks sit at position 4.
    if (!known || recipe.colorIndex == 0 || kind == std::string::npos || colour == std::string::npos || colour <= kind)
        return gameSprite;
    return "Editor_Random_" + gameSprite.substr(kind + 1, colour - kind - 1);
}
}  // namespace

// Built on the first call and kept for the whole run, so references to it stay valid. It needs no
// templates, as no sprite is looked up here. A group's name has to match its "Group_" node in the
// layout, because the editor scene skips a group whose node is not found.
const std::vector<EditorPalette::Group>& EditorPalette::Groups() {
    static const std::vector<Group> groups = {
        {"Normal", InColours(ItemType::Normal)},
        {"Butterfly", InColours(ItemType::Butterfly)},
        {"LineX", InColours(ItemType::Line_X)},
        {"LineY", InColours(ItemType::Line_Y)},
        {"LineC", InColours(ItemType::Line_C)},
        {"Bomb", InColours(ItemType::Bomb)},
        {"Collectibles",
         {Piece(ItemType::Rainbow, ColorType::None), Piece(ItemType::Donut, ColorType::None),
          Piece(ItemType::Spiral, ColorType::None), Piece(ItemType::JellyBear, ColorType::Rnd),
          Piece(ItemType::TimeBomb, ColorType::Rnd), Piece(ItemType::Mystery, ColorType::Rnd),
          Piece(ItemType::Chameleon, ColorType::Rnd), Piece(ItemType::JellyMon, ColorType::Rnd),
          Piece(ItemType::Ghost, ColorType::Rnd), Piece(ItemType::Key, ColorType::Rnd)}},
        {"Food",
         {Piece(ItemType::Misson_Food1, ColorType::None), Piece(ItemType::Misson_Food2, ColorType::None),
          Piece(ItemType::Misson_Food3, ColorType::None), Piece(ItemType::Misson_Food4, ColorType::None),
          Piece(ItemType::Misson_Food5, ColorType::None), Piece(ItemType::Misson_Food6, ColorType::None)}},
        {"Floor",
         {Layer(PanelType::Default_Full, -1), Layer(PanelType::Default_Empty, -1), Layer(PanelType::Creator_Empty, -1)}},
        {"Covers", Joined({{Layer(PanelType::Jam, -1)}, Defences(PanelType::Wafer_floor, 1, 2),
                           Defences(PanelType::Stele_Hide, 1, 2)})},
        {"Stele", Defences(PanelType::Stele, 1, 5)},
        {"Blocks", Joined({{Layer(PanelType::Fixed_Block, 1)}, Defences(PanelType::Bread_Block, 1, 3),
                           Defences(PanelType::IceCream_Block, 1, 2), {Layer(PanelType::IceCream_Creator, 1)}})},
        {"Trees", Joined({{Layer(PanelType::ConveyerBelt, 1), Layer(PanelType::MagicColor, 1)},
                          Defences(PanelType::S_Tree, 1, 3)})},
        {"Cracker", Defences(PanelType::Cracker, 1, 7)},
        {"Ring", Defences(PanelType::Ring, 1, 7)},
        {"Cake", {Layer(PanelType::Cake_A, 3), Layer(PanelType::Cake_B, 3), Layer(PanelType::Cake_C, 3),
                  Layer(PanelType::Cake_D, 3)}},
        {"JewelTree", {Layer(PanelType::JewelTree_A, 1), Layer(PanelType::JewelTree_B, 1),
                       Layer(PanelType::JewelTree_C, 1), Layer(PanelType::JewelTree_D, 1)}},
        {"Cages", Joined({Defences(PanelType::Ice_Cage, 1, 2), Defences(PanelType::Lolly_Cage, 1, 2),
                          Defences(PanelType::Bottle_Cage, 1, 3)})},
        {"Creators",
         {Layer(PanelType::Creator_Food, 1), Layer(PanelType::Creator_Sprial, 1), Layer(PanelType::Creator_TimeBomb, 1),
          Layer(PanelType::Creator_Food_Sprial, 1), Layer(PanelType::Creator_Food_TimeBomb, 1),
          Layer(PanelType::Creator_Sprial_TimeBomb, 1), Layer(PanelType::Creator_Key, 1),
          Layer(PanelType::Creator_Key_Food, 1), Layer(PanelType::Creator_Key_TimeBomb, 1)}},
        {"Marks", {Layer(PanelType::Warp_In, 1), Layer(PanelType::Warp_Out, 1), Layer(PanelType::FoodArrive, 1),
                   Layer(PanelType::JellyBearStart, 1)}},
        {"Drops", {Drop(DROP_DIR::U), Drop(DROP_DIR::D), Drop(DROP_DIR::L), Drop(DROP_DIR::R), Drop(DROP_DIR::List)}},
        {"Focus", {{CompType::Etc}}},
    };
    return groups;
}

// The normal piece of random colour has an editor picture of its own and needs no template. Other
// kinds use the template "Item_" plus the enum's registered name, and fall back to that same
// picture when it yields no sprites.
std::string EditorPalette::ItemSprite(ItemType type, ColorType color) {
    if (type == ItemType::Normal && color == ColorType::Rnd) return "Editor_RandomPiece";
    const std::vector<std::string> sprites = SpritesOf("Item_" + std::string(EnumRegistry::Name(type)), true);
    if (sprites.empty()) return "Editor_RandomPiece";
    if (color == ColorType::Rnd) return RandomColour(sprites.front());
    const int c = static_cast<int>(color);
    // Colours count from 1 and the list from 0, so colour value 3 takes sprites[2]. A value below
    // 1 or past the end takes the first sprite, which lets a kind with a single sprite serve for
    // any colour.
    const size_t at = c >= 1 && static_cast<size_t>(c) <= sprites.size() ? static_cast<size_t>(c - 1) : 0;
    return sprites[at];
}

std::string EditorPalette::PanelSprite(PanelType type, int defence) {
    if (type == PanelType::Default_Full) return FloorSprite(0);
    if (type == PanelType::Default_Empty) return "Editor_Gap";
    const std::vector<std::string> sprites = SpritesOf(PanelTemplates::NameOf(type), false);
    if (sprites.empty()) return "Editor_Cell";
    // Crackers and rings count their defence in colours, the last one standing for a random colour.
    if ((type == PanelType::Cracker || type == PanelType::Ring) && defence == static_cast<int>(ColorType::Rnd))
        return RandomColour(sprites.front());
    // Defence 2 takes sprites[1]; -1, 0 or a defence beyond the list takes the first sprite, so
    // the index stays inside the list.
    const size_t at = defence >= 1 && static_cast<size_t>(defence) <= sprites.size() ? static_cast<size_t>(defence - 1) : 0;
    return sprites[at];
}

float EditorPalette::DropTurn(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return 180.f;  // fed from above: pieces move down
        case DROP_DIR::L: return -90.f;  // fed from the left: pieces move right
        case DROP_DIR::R: return 90.f;
        // D keeps the arrow pointing up, since pieces fed from below move up, and List shows a
        // mark that needs no turn.
        default: return 0.f;
    }
}

std::string EditorPalette::DropSprite(DROP_DIR dir) {
    return dir == DROP_DIR::List ? "Editor_Focus" : "Editor_Arrow_" + std::string(EnumRegistry::Name(dir));
}

// Does nothing for a null node or one without an "Extension" child. It adds without clearing, so a
// second call on the same node would lay another set of entries over the first.
void EditorPalette::Fill(platform::GameObject* groupNode, const Group& group) {
    platform::Transform* ext = groupNode ? groupNode->transform()->Find("Extension") : nullptr;
    if (!ext) return;
    // The first entry sits half an entry below the fold-out's origin and the next ones a full
    // entry apart: -0.5, -1.5, -2.5 times EntrySize.
    float y = -EntrySize / 2;
    for (const Entry& e : group.entries) {
        platform::GameObject* o = platform::GameObject::Create("Entry", ext);
        o->transform()->SetLocalPosition({0, y, 0});
        y -= EntrySize;
        auto* sprite = o->AddComponent<platform::UISprite>();
        sprite->SetSize({IconSize, IconSize});
        sprite->SetDepth(EntryDepth);
        o->AddComponent<platform::Collider2D>();
        // Each case has to set c, because the shared line after the switch writes through it; a
        // new CompType needs its own case here.
        Comp* c = nullptr;
        switch (e.type) {
            case CompType::Item: {
                auto* item = o->AddComponent<ItemComp>();
                item->m_ItemType = e.item;
                item->m_ColorType = e.color;
                sprite->SetSpriteName(ItemSprite(e.item, e.color));
                c = item;
                break;
            }
            case CompType::Panel: {
                auto* panel = o->AddComponent<PanelComp>();
                panel->m_PanelType = e.panel;
                panel->Defence = e.defence;
                sprite->SetSpriteName(PanelSprite(e.panel, e.defence));
                c = panel;
                break;
            }
            case CompType::Drop: {
                auto* drop = o->AddComponent<DropComp>();
                drop->m_DropDir = e.dir;
                sprite->SetSpriteName(DropSprite(e.dir));
                o->transform()->SetLocalEulerZ(DropTurn(e.dir));
                c = drop;
                break;
            }
            case CompType::Etc: {
                c = o->AddComponent<EtcComp>();
                sprite->SetSpriteName(FocusSprite);
                break;
            }
        }
        c->m_Image = sprite;
    }
}
