/*
 * Sets up everything a stage needs in two steps: one registers named templates for the board,
 * pieces, panels and effects, the other builds the scene's cameras, managers, screen, popups and
 * playing field. The two meet in the template names, which the item and panel managers receive as
 * rows beside their kinds. Register the templates before anything is created from those names.
 * Optional hooks can put other components in place of the default ones, and the main parts come
 * back in a struct so the caller need not search for them.
 */
#include "engine/StageScene.h"

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Border.h"
#include "board/GravityDisplayer.h"
#include "board/effects/EffectManager.h"
#include "board/effects/EffectTemplates.h"
#include "board/effects/FollowEffect.h"
#include "board/effects/LineEffect.h"
#include "board/items/BombItem.h"
#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/FoodItem.h"
#include "board/items/GhostItem.h"
#include "board/items/ItemManager.h"
#include "board/items/JellyBearItem.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/PanelManager.h"
#include "board/panels/PanelTemplates.h"
#include "core/enums/EnumRegistry.h"
#include "core/pool/BaseRestore.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/GameClips.h"
#include "core/sound/SoundManager.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/PieceLooks.h"
#include "platform/audio/AudioClips.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

// The position is the colour number minus one, and the words are parts of sprite names. PieceLooks
// holds the same order for its animation frames, so the two must change together.
constexpr const char* kColorNames[] = {"red", "yellow", "green", "blue", "purple", "orange"};
constexpr int kCreationScore = 100;
constexpr int kBurstScore = 20;
// These are positions in the popup list, so they must stay below Popup_Manager::SlotCount, or the
// loop in Build never reaches them and the popup is missing.
constexpr int kSlotContinue = 4;
constexpr int kSlotMission = 6;
constexpr uint32_t kBackground = 0x141a2b;

// Both the registration and the item manager's rows take the name from here, so the two cannot
// drift apart.
std::string TemplateOf(ItemType type) { return "Item_" + std::string(EnumRegistry::Name(type)); }

// One sprite per colour: "<base>_red" ... "<base>_orange" (index = colour - 1).
std::vector<std::string> ByColor(const std::string& base) {
    std::vector<std::string> out;
    for (const char* c : kColorNames) out.push_back(base + "_" + c);
    return out;
}

// The behaviour flags of a piece kind, in field order.
struct PieceFlags {
    bool match, switchable, drop, brust, arountBrust, haveNextItem;
};

//                                 match  switch drop   brust  around next
constexpr PieceFlags kPlain        {true,  true,  true,  true,  false, false};
// Colourless kinds never line up by colour.
constexpr PieceFlags kColourless   {false, true,  true,  true,  false, false};
// Colourless and broken by a burst beside it.
constexpr PieceFlags kSplashed     {false, true,  true,  true,  true,  false};
// Turns into another piece when burst, so its cell never takes the new special piece of a match.
constexpr PieceFlags kTurning      {true,  true,  true,  true,  false, true};
// Never burst: it leaves the board only through its landing.
constexpr PieceFlags kUnbreakable  {true,  true,  true,  false, false, false};

// A kind not listed here gets the plain flags and so matches by colour. Add a new kind that should
// behave otherwise to one of the cases. Having coloured sprites does not decide it: Donut has six
// of them and is still colourless for matching.
PieceFlags FlagsOf(ItemType type) {
    switch (type) {
        case ItemType::Rainbow:
        case ItemType::Ghost:
        case ItemType::BonusCross:
        case ItemType::BonusBomb:
        case ItemType::Donut:
        case ItemType::Misson_Food1:
        case ItemType::Misson_Food2:
        case ItemType::Misson_Food3:
        case ItemType::Misson_Food4:
        case ItemType::Misson_Food5:
        case ItemType::Misson_Food6: return kColourless;
        case ItemType::Spiral: return kSplashed;
        case ItemType::Mystery: return kTurning;
        case ItemType::JellyMon: return kUnbreakable;
        default: return kPlain;
    }
}

// A piece: its class on the root with its kind's flags, a sprite child drawn above the cell's floor and a
// collider for the touches.
template <class T>
void DefinePiece(ItemType type, std::vector<std::string> sprites,
                 std::function<void(platform::GameObject&, T&)> dress = {}) {
    // The flags are looked up once at registration. The builder runs later and captures flags,
    // sprites and dress by value, because the arguments are gone by then.
    const PieceFlags flags = FlagsOf(type);
    platform::Templates::Register(TemplateOf(type), [sprites, flags, dress](platform::GameObject& root) {
        // The sprite has to be the first child made, since PieceLooks::JellyMonster takes child 0
        // as the piece's own picture.
        auto* look = platform::GameObject::Create("Sprite", root.transform())->AddComponent<platform::SpriteRenderer>();
        // The list must hold at least one name, as front() on an empty vector is undefined.
        look->SetSprite(sprites.front());  // uncoloured kinds keep it
        look->SetSortingLayer(StageScene::PieceLayer);
        root.AddComponent<platform::Collider2D>();
        T* item = root.AddComponent<T>();
        item->List_KindSprite = sprites;
        item->CreateScore = kCreationScore;
        item->DestoryScore = kBurstScore;
        item->Match = flags.match;
        item->Switch = flags.switchable;
        item->Drop = flags.drop;
        item->m_Brust = flags.brust;
        item->ArountBrust = flags.arountBrust;
        item->HaveNextItem = flags.haveNextItem;
        // The dressing comes last, so it finds the sprite child in place and can overrule any
        // value set above.
        if (dress) dress(root, *item);
    });
}

// Each kind here has its DefinePiece call in RegisterTemplates. A new piece needs an entry in both
// places: without this row the item manager is not told of it, and without the call its row names
// an unregistered template.
const ItemType kPieceKinds[] = {
    ItemType::Normal,   ItemType::Butterfly, ItemType::Line_X,     ItemType::Line_Y,     ItemType::Line_C,
    ItemType::Bomb,     ItemType::Rainbow,   ItemType::JellyBear,  ItemType::Mystery,    ItemType::BonusCross,
    ItemType::BonusBomb, ItemType::Spiral,   ItemType::Donut,      ItemType::TimeBomb,   ItemType::Chameleon,
    ItemType::Key,      ItemType::JellyMon,  ItemType::Ghost,      ItemType::Misson_Food1, ItemType::Misson_Food2,
    ItemType::Misson_Food3, ItemType::Misson_Food4, ItemType::Misson_Food5, ItemType::Misson_Food6,
};

// Both cameras get the same position and view size, so a world point falls on the same screen spot
// for the board and the interface. The mask decides which render group each one draws.
platform::Camera* MakeCamera(const char* name, float depth, uint32_t mask, bool clears) {
    platform::GameObject* o = platform::GameObject::Create(name);
    o->transform()->SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<platform::Camera>();
    cam->SetOrthographicSize(StageScene::ViewHalfHeight);
    cam->SetDepth(depth);
    cam->SetCullingMask(mask);
    cam->SetClears(clears);
    cam->SetBackgroundColor(platform::Color::FromRgb(kBackground));
    return cam;
}

}  // namespace

void StageScene::RegisterTemplates() {
    // The gravity arrow is a child of the board, so it moves with it, and the board gets the
    // pointer directly.
    platform::Templates::Register("Board", [](platform::GameObject& root) {
        Board* board = root.AddComponent<Board>();
        platform::GameObject* arrow = platform::GameObject::Create("Gravity", root.transform());
        board->m_GravityDisplayer = arrow->AddComponent<GravityDisplayer>();
    });

    DefinePiece<NormalItem>(ItemType::Normal, ByColor("Item_Normal"));
    DefinePiece<ButterFlyItem>(ItemType::Butterfly, ByColor("Item_Butterfly"),
                               [](platform::GameObject&, ButterFlyItem& b) { PieceLooks::Butterfly(b); });
    DefinePiece<LineXItem>(ItemType::Line_X, ByColor("Item_LineX"));
    DefinePiece<LineYItem>(ItemType::Line_Y, ByColor("Item_LineY"));
    DefinePiece<LineCItem>(ItemType::Line_C, ByColor("Item_LineC"));
    DefinePiece<BombItem>(ItemType::Bomb, ByColor("Item_Bomb"));
    // This list is not by colour: the first name is the resting look, and the second is only
    // stored in List_KindSprite at index 1.
    DefinePiece<RainbowItem>(ItemType::Rainbow, {"Item_Rainbow", "Item_Rainbow_Thunder"});
    DefinePiece<GhostItem>(ItemType::Ghost, {"Item_Ghost", "Item_Ghost_Brust"},
                           [](platform::GameObject&, GhostItem& g) { PieceLooks::Ghost(g); });
    DefinePiece<JellyBearItem>(ItemType::JellyBear, ByColor("Item_JellyBear"));
    DefinePiece<MysteryItem>(ItemType::Mystery, ByColor("Item_Mystery"));
    DefinePiece<BonusCrossItem>(ItemType::BonusCross, ByColor("Item_BonusCross"));
    DefinePiece<BonusBombItem>(ItemType::BonusBomb, ByColor("Item_BonusBomb"));
    DefinePiece<SpiralItem>(ItemType::Spiral, ByColor("Item_Spiral"));
    DefinePiece<DonutItem>(ItemType::Donut, ByColor("Item_Donut"));
    DefinePiece<TimeBombItem>(ItemType::TimeBomb, ByColor("Item_TimeBomb"), PieceLooks::TimeBomb);
    DefinePiece<ChameleonItem>(ItemType::Chameleon, ByColor("Item_Chameleon"),
                               [](platform::GameObject&, ChameleonItem& c) { PieceLooks::Chameleon(c); });
    DefinePiece<KeyItem>(ItemType::Key, ByColor("Item_Key"));
    DefinePiece<JellyMon>(ItemType::JellyMon, ByColor("Item_JellyMon"), PieceLooks::JellyMonster);
    for (int i = 0; i < 6; ++i) {
        // This relies on the six food kinds having consecutive values. With i = 2 the kind is
        // Misson_Food3 and the sprites start at "Item_Food3_red", since the sprite numbers count
        // from 1.
        const auto food = static_cast<ItemType>(static_cast<int>(ItemType::Misson_Food1) + i);
        DefinePiece<FoodItem>(food, ByColor("Item_Food" + std::to_string(i + 1)));
    }

    PanelTemplates::Register();

    // The manager passed here is a temporary that ends with this statement. It is not the
    // component that Build adds to the scene.
    EffectTemplates::Register(EffectManager{});
}

// The order of creation matters where a later object takes a pointer to an earlier one: the
// cameras come before the game manager, and the field and its outline before the match manager.
StageScene::Parts StageScene::Build(platform::Scene& scene, const Hooks& hooks) {
    using platform::GameObject;
    Parts parts;
    // The bracket stays open until EndBuild near the end. There is no early return in between, and
    // a new one would leave the scene in its building state.
    scene.BeginBuild();
    platform::Camera* matchCamera =
        MakeCamera("Main Camera", 0, platform::RenderGroup::Board, true);
    // The interface camera has the higher depth and does not clear, so it draws over the finished
    // board picture. If it cleared, the board would vanish.
    platform::Camera* uiCamera = MakeCamera("UI Camera", 1, platform::RenderGroup::Interface, false);

    GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    parts.sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    for (std::string_view clip : GameClips::Names()) parts.sound->List_Sound.push_back(platform::AudioClips::Get(clip));
    // The hook runs once the clip list is full, so it can still change or replace what was loaded.
    if (hooks.sound) hooks.sound(parts.sound);
    parts.game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    parts.game->UICamera = uiCamera;
    parts.game->MatchCamera = matchCamera;
    {
        GameObject* ads = GameObject::Create("AdManager");
        auto* facade = ads->AddComponent<AdManager>();
        // With a hook, neither provider list is filled here; that is left to the hook. Without
        // one, a single provider object stands in both lists.
        if (hooks.adverts) {
            hooks.adverts(facade, ads);
        } else {
            // The instant stand-in answers every rewarded and interstitial request.
            auto* provider = GameObject::Create("LocalAdProvider", ads->transform())->AddComponent<LocalAdProvider>();
            facade->AdManagers = {provider};
            facade->InterAdManagers = {provider};
        }
    }
    GameObject::Create("Kovalink_Manager")->AddComponent<Kovalink_Manager>();

    auto* items = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    for (ItemType t : kPieceKinds) items->List_Item.push_back({t, TemplateOf(t)});
    auto* panels = GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    for (const PanelObj& row : PanelTemplates::Rows()) panels->List_Panel.push_back(row);

    GameObject* missionObject = GameObject::Create("MissionManager");
    parts.missions = hooks.missions ? hooks.missions(missionObject) : missionObject->AddComponent<MissionManager>();

    GameObject* screenObject = GameObject::Create("UI_ThreeMatch");
    // The hook must return a real component, because the two anchor points are stored in it a few
    // lines below without a null check.
    parts.screen = hooks.screen ? hooks.screen(screenObject) : screenObject->AddComponent<UI_ThreeMatch>();
    GameObject* top = GameObject::Create("Top_Point", screenObject->transform());
    GameObject* bottom = GameObject::Create("Bottom_Point", screenObject->transform());
    // The anchors are placed after they get their parent, with SetPosition and not
    // SetLocalPosition, so the heights are meant in world space.
    top->transform()->SetPosition({0, TopAnchorY, 0});
    bottom->transform()->SetPosition({0, BottomAnchorY, 0});
    parts.screen->Top_Point = top;
    parts.screen->Bottom_Point = bottom;

    parts.popups = GameObject::Create("Popup_Manager")->AddComponent<Popup_Manager>();
    // Every slot gets an object, also those without a popup of their own, so that the index in
    // popup_list equals the slot number. Skipping the empty ones would shift the continue and
    // mission popups to wrong positions.
    for (int i = 0; i < Popup_Manager::SlotCount; ++i) {
        GameObject* slot = GameObject::Create("Popup_" + std::to_string(i), parts.popups->transform());
        if (i == kSlotContinue) slot->AddComponent<GameContinuePop>();
        if (i == kSlotMission) {
            if (hooks.missionPop) hooks.missionPop(slot);
            else slot->AddComponent<MissionPop>();
        }
        // A slot is switched off after its component is added, so all popups start hidden.
        slot->SetActive(false);
        parts.popups->popup_list.emplace_back(slot);
    }

    GameObject* field = GameObject::Create("GameField");
    // The outline follows the field, flipped so its rows grow downward like the cells'.
    GameObject* outline = GameObject::Create("Border");
    // The negative y scale turns a row at local y = 2 into one at -2. Sprites under this object
    // are mirrored as well.
    outline->transform()->SetLocalScale({1, -1, 1});
    outline->AddComponent<FollowEffect>()->m_Target = field;
    parts.border = outline->AddComponent<Border>();
    parts.border->BlockPixel = MatchDefine::BoardWidth * 100;
    parts.border->sortingLayer = FloorLayer;
    parts.border->sortingOrder = 100;  // over the floor tiles, under everything on them
    GameObject* driverObject = GameObject::Create("MatchManager");
    // A driver from the hook must not be null either, since it is given the field and the border
    // right away. Both exist by now.
    parts.driver = hooks.driver ? hooks.driver(driverObject) : driverObject->AddComponent<MatchManager>();
    parts.driver->GameField = field;
    parts.driver->m_Border = parts.border;
    GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    GameObject* abilityObject = GameObject::Create("AbilityManager");
    // The ability manager is not among the returned parts, so the hook only has to add its
    // component to the object.
    if (hooks.ability)
        hooks.ability(abilityObject);
    else
        abilityObject->AddComponent<AbilityManager>();
    scene.EndBuild();
    return parts;
}
