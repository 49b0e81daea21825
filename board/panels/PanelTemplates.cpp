#include "board/panels/PanelTemplates.h"

#include <initializer_list>
#include <string_view>

#include "board/panels/BottleCagePanel.h"
#include "board/panels/BreadPanel.h"
#include "board/panels/CakePanel.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/CrackerPanel.h"
#include "board/panels/CreatorEmptyPanel.h"
#include "board/panels/CreatorPanel.h"
#include "board/panels/DefaultPanel.h"
#include "board/panels/EmptyPanel.h"
#include "board/panels/FixedPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/IceCagePanel.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "board/panels/JamPanel.h"
#include "board/panels/JewelTreePanel.h"
#include "board/panels/LollyCagePanel.h"
#include "board/panels/MagicColorPanel.h"
#include "board/panels/RingPanel.h"
#include "board/panels/S_TreePanel.h"
#include "board/panels/SteleHidePanel.h"
#include "board/panels/StelePanel.h"
#include "board/panels/WaferPanel.h"
#include "board/panels/WarpInPanel.h"
#include "board/panels/WarpOutPanel.h"
#include "core/data/MatchDefine.h"
#include "core/enums/EnumRegistry.h"
#include "engine/StageScene.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The nine flags of a kind, in field order.
struct Flags {
    bool itemExist, itemDrop, itemMatch, itemSwitch, itemBrust, panelBrust, panelDestroy, arountBrust, together;
};

//                           exist  drop   match  switch brust  pBrust pDestr around together
constexpr Flags kOpen        {true,  true,  true,  true,  true,  false, false, false, true};
constexpr Flags kSolid       {false, false, false, false, false, false, false, false, true};
constexpr Flags kGap         {false, true,  false, false, false, false, true,  false, false};
constexpr Flags kBlock       {false, false, false, false, false, true,  true,  true,  true};
constexpr Flags kCage        {true,  false, true,  false, false, true,  true,  false, true};
constexpr Flags kUnderlay    {true,  true,  true,  true,  true,  true,  true,  false, true};
constexpr Flags kMarker      {true,  true,  true,  true,  true,  true,  false, false, true};
// A tree that stands for the whole stage: no piece, hit directly and by splashes, never destroyed.
constexpr Flags kTree        {false, false, false, false, false, true,  false, true,  false};
// A tablet under its covers: pieces stand on it; it takes no hits of its own.
constexpr Flags kTablet      {true,  true,  true,  true,  true,  false, true,  false, true};
// A cage opened only by keys: the piece stays still, takes part in no line and does not burst.
constexpr Flags kKeyCage     {true,  false, false, false, false, false, true,  false, true};
// A ring waits empty for the piece it pulls in; nothing falls into or through it and no burst hits it.
constexpr Flags kRing        {false, false, false, false, false, false, true,  false, true};
// A belt lies beside the cell's stack and asks nothing of the cell.
constexpr Flags kBelt        {true,  true,  true,  true,  true,  false, false, false, true};

// Hits a hit-taking layer scores.
constexpr int kLayerScore = 100;

// Sprite names "<base>_1" ... "<base>_<levels>".
std::vector<std::string> Levels(std::string_view base, int levels) {
    std::vector<std::string> out;
    for (int i = 1; i <= levels; ++i) out.push_back(std::string(base) + "_" + std::to_string(i));
    return out;
}

// Drawing order: cages cover their piece, blocks stand in a piece's stead, the rest lie under the piece.
int SortingLayerOf(PanelType type) {
    switch (type) {
        case PanelType::Default_Full: return StageScene::FloorLayer;
        case PanelType::Ice_Cage:
        case PanelType::Lolly_Cage: return StageScene::CoverLayer;
        case PanelType::Fixed_Block:
        case PanelType::Cracker:
        case PanelType::IceCream_Block:
        case PanelType::IceCream_Creator:
        case PanelType::Bread_Block:
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
        case PanelType::JewelTree_A:
        case PanelType::JewelTree_B:
        case PanelType::JewelTree_C:
        case PanelType::JewelTree_D:
        case PanelType::S_Tree: return StageScene::PieceLayer;
        case PanelType::Bottle_Cage: return StageScene::CoverLayer;
        default: return StageScene::UnderlayLayer;
    }
}

// Extra parts of a template, built after its sprite: the layer, the root and the sprite (null without one).
template <class T>
using Dress = void (*)(T&, platform::GameObject&, platform::SpriteRenderer*);

template <class T>
void Define(PanelType type, Flags f, std::vector<std::string> sprites, int destroyScore = 0, Dress<T> dress = nullptr) {
    platform::Templates::Register(PanelTemplates::NameOf(type), [=](platform::GameObject& root) {
        T* p = root.AddComponent<T>();
        p->ItemExist = f.itemExist;
        p->ItemDrop = f.itemDrop;
        p->ItemMatch = f.itemMatch;
        p->ItemSwitch = f.itemSwitch;
        p->ItemBrust = f.itemBrust;
        p->PanelBrust = f.panelBrust;
        p->PanelDestroy = f.panelDestroy;
        p->ArountBrust = f.arountBrust;
        p->TogetherMission = f.together;
        p->DestoryScore = destroyScore;
        p->List_Sprite = sprites;
        if (sprites.empty()) return;
        // Layers that hold the cell's piece in place (or stand in its stead) take the presses on their cell.
        if (!f.itemSwitch) root.AddComponent<platform::Collider2D>();
        platform::GameObject* sprite = platform::GameObject::Create("Sprite", root.transform());
        auto* look = sprite->AddComponent<platform::SpriteRenderer>();
        look->SetSprite(sprites.front());
        look->SetSortingLayer(SortingLayerOf(type));
        // Edge markers point the way pieces leave the cell when the cell's turn is 0 (falling down); their
        // drawings point up.
        look->SetFlipY(type == PanelType::Warp_In || type == PanelType::Warp_Out || type == PanelType::FoodArrive);
        if constexpr (std::is_same_v<T, CreatorPanel>) {
            platform::GameObject* handle = platform::GameObject::Create("Handle", root.transform());
            auto* ring = handle->AddComponent<platform::SpriteRenderer>();
            ring->SetSprite("ring");
            ring->SetSortingLayer(StageScene::PieceLayer);
            p->sr_handle = handle;
        }
        if (dress) dress(*p, root, look);
    });
}

constexpr float Pitch = MatchDefine::BoardWidth;

// A 2 x 2 tree drawn over its four cells from the top-left one, with four jewels hidden on it.
void DressJewelTree(JewelTreePanel& tree, platform::GameObject& root, platform::SpriteRenderer* look) {
    if (look) {
        look->transform()->SetLocalPosition({Pitch / 2, -Pitch / 2, 0});
        look->SetSize({2 * Pitch, 2 * Pitch});
    }
    constexpr float spots[JewelTreePanel::JewelMax][2] = {{0.2f, -0.2f}, {0.52f, -0.2f}, {0.2f, -0.52f}, {0.52f, -0.52f}};
    for (int i = 0; i < JewelTreePanel::JewelMax; ++i) {
        platform::GameObject* jewel = platform::GameObject::Create("Jewel_" + std::to_string(i), root.transform());
        jewel->transform()->SetLocalPosition({spots[i][0], spots[i][1], -0.01f});
        auto* sprite = jewel->AddComponent<platform::SpriteRenderer>();
        sprite->SetSprite("Item_Normal_green");
        sprite->SetSize({0.4f * Pitch, 0.4f * Pitch});
        sprite->SetSortingLayer(StageScene::PieceLayer);
        sprite->SetSortingOrder(1);
        jewel->SetActive(false);
        tree.m_ListJewel.push_back(sprite);
    }
}

// The sprite of each shape spans its cells.
void DressStele(StelePanel&, platform::GameObject&, platform::SpriteRenderer* look) {
    if (look) look->SetSize({2 * Pitch, 2 * Pitch});
}

// Arrows, edge mask and edge particle, hidden until the belt's record turns them on.
void DressBelt(ConveyerBeltPanel& belt, platform::GameObject& root, platform::SpriteRenderer* look) {
    auto part = [&root](const char* name, const char* sprite, platform::Vector3 at, float size) {
        platform::GameObject* o = platform::GameObject::Create(name, root.transform());
        o->transform()->SetLocalPosition(at);
        if (sprite) {
            auto* r = o->AddComponent<platform::SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetSize({size, size});
            r->SetSortingLayer(StageScene::UnderlayLayer);
            r->SetSortingOrder(1);
        }
        o->SetActive(false);
        return o;
    };
    // The arrows ride on the belt's sprite so that they turn with it.
    platform::GameObject* arrows = look ? look->gameObject() : &root;
    auto arrow = [&](const char* name, platform::Vector3 at) {
        platform::GameObject* o = part(name, "Panel_Warp_In", at, 0.3f * Pitch);
        o->transform()->SetParent(arrows->transform(), false);
        o->transform()->SetLocalEulerZ(-90);
        return o;
    };
    belt.m_Active_1_1 = arrow("Active_1_1", {-Pitch / 4, 0, -0.01f});
    belt.m_Active_1_2 = arrow("Active_1_2", {Pitch / 4, 0, -0.01f});
    belt.m_Active_2_1 = arrow("Active_2_1", {0, 0, -0.01f});
    belt.m_Mask = part("Mask", nullptr, {0, 0, 0}, 0);
    belt.m_Particle = part("Particle", nullptr, {0, 0, 0}, 0);
}

constexpr int kLevels = 5;
constexpr int kBottleLevels = 9;
// A found stele scores more than one hit.
constexpr int kSteleScore = 1000;
constexpr PanelType kCreators[] = {
    PanelType::Creator_Food,         PanelType::Creator_Sprial,         PanelType::Creator_TimeBomb,
    PanelType::Creator_Food_Sprial,  PanelType::Creator_Food_TimeBomb,  PanelType::Creator_Sprial_TimeBomb,
    PanelType::Creator_Key,          PanelType::Creator_Key_Food,       PanelType::Creator_Key_TimeBomb,
};
constexpr PanelType kKinds[] = {
    PanelType::Default_Full, PanelType::Default_Empty, PanelType::Creator_Empty, PanelType::Wafer_floor,
    PanelType::Jam,          PanelType::MagicColor,    PanelType::Cracker,       PanelType::IceCream_Block,
    PanelType::IceCream_Creator, PanelType::Bread_Block, PanelType::Fixed_Block, PanelType::Lolly_Cage,
    PanelType::Ice_Cage,     PanelType::Warp_In,       PanelType::Warp_Out,      PanelType::FoodArrive,
    PanelType::JellyBearStart,
    PanelType::Cake_A,       PanelType::Cake_B,        PanelType::Cake_C,        PanelType::Cake_D,
    PanelType::JewelTree_A,  PanelType::JewelTree_B,   PanelType::JewelTree_C,   PanelType::JewelTree_D,
    PanelType::Stele,        PanelType::Stele_Hide,    PanelType::S_Tree,        PanelType::Bottle_Cage,
    PanelType::Ring,         PanelType::ConveyerBelt,
};

}  // namespace

std::string PanelTemplates::NameOf(PanelType type) { return "Panel_" + std::string(EnumRegistry::Name(type)); }

void PanelTemplates::Register() {
    Define<DefaultPanel>(PanelType::Default_Full, kOpen, {"Panel_Default_0", "Panel_Default_1"});
    Define<EmptyPanel>(PanelType::Default_Empty, kGap, {});
    Define<CreatorEmptyPanel>(PanelType::Creator_Empty, kSolid, {});
    Define<FixedPanel>(PanelType::Fixed_Block, kSolid, {"Panel_Fixed"});
    Define<WaferPanel>(PanelType::Wafer_floor, kUnderlay, Levels("Panel_Wafer", kLevels), kLayerScore);
    Define<JamPanel>(PanelType::Jam, kOpen, {"Panel_Jam"});
    Define<MagicColorPanel>(PanelType::MagicColor, kOpen, {"Panel_MagicColor"});
    Define<CrackerPanel>(PanelType::Cracker, kBlock,
                         {"Panel_Cracker_red", "Panel_Cracker_yellow", "Panel_Cracker_green", "Panel_Cracker_blue",
                          "Panel_Cracker_purple", "Panel_Cracker_orange"},
                         kLayerScore);
    Define<IceCreamPanel>(PanelType::IceCream_Block, kBlock, Levels("Panel_IceCream", kLevels), kLayerScore);
    Define<IceCreamCreatorPanel>(PanelType::IceCream_Creator, kSolid, {"Panel_IceCreamCreator"});
    Define<BreadPanel>(PanelType::Bread_Block, kBlock, Levels("Panel_Bread", kLevels), kLayerScore);
    Define<LollyCagePanel>(PanelType::Lolly_Cage, kCage, Levels("Panel_LollyCage", kLevels), kLayerScore);
    Define<IceCagePanel>(PanelType::Ice_Cage, kCage, Levels("Panel_IceCage", kLevels), kLayerScore);
    Define<WarpInPanel>(PanelType::Warp_In, kMarker, {"Panel_Warp_In"});
    Define<WarpOutPanel>(PanelType::Warp_Out, kMarker, {"Panel_Warp_Out"});
    Define<FoodArvPanel>(PanelType::FoodArrive, kMarker, {"Panel_FoodArrive"});
    Define<Panel>(PanelType::JellyBearStart, kMarker, {"Panel_JellyBearStart"});
    for (PanelType t : kCreators) Define<CreatorPanel>(t, kOpen, {"Panel_Creator"});

    for (PanelType t : {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D})
        Define<CakePanel>(t, kBlock, Levels("Panel_Cake", kLevels), kLayerScore);
    // Only the top-left cell makes the tree; the other three templates give the kinds their flags.
    for (PanelType t : {PanelType::JewelTree_A, PanelType::JewelTree_B, PanelType::JewelTree_C, PanelType::JewelTree_D})
        Define<JewelTreePanel>(t, kTree, {"Panel_JewelTree"}, 0, DressJewelTree);
    Define<StelePanel>(PanelType::Stele, kTablet,
                       {"Panel_Stele_2X1", "Panel_Stele_1X2", "Panel_Stele_2X2", "Panel_Stele_3X2", "Panel_Stele_2X3"},
                       kSteleScore, DressStele);
    Define<SteleHidePanel>(PanelType::Stele_Hide, kUnderlay, Levels("Panel_SteleHide", kLevels), kLayerScore);
    Define<S_TreePanel>(PanelType::S_Tree, kBlock, Levels("Panel_S_Tree", kLevels), kLayerScore);
    Define<BottleCagePanel>(PanelType::Bottle_Cage, kKeyCage, Levels("Panel_BottleCage", kBottleLevels), kLayerScore);
    Define<RingPanel>(PanelType::Ring, kRing,
                      {"Panel_Ring_red", "Panel_Ring_yellow", "Panel_Ring_green", "Panel_Ring_blue", "Panel_Ring_purple",
                       "Panel_Ring_orange"},
                      kLayerScore);
    Define<ConveyerBeltPanel>(PanelType::ConveyerBelt, kBelt,
                              {"Panel_ConveyerBelt_Straight", "Panel_ConveyerBelt_Corner"}, 0, DressBelt);
}

std::vector<PanelObj> PanelTemplates::Rows() {
    std::vector<PanelObj> rows;
    for (PanelType t : kKinds) rows.push_back({t, NameOf(t)});
    for (PanelType t : kCreators) rows.push_back({t, NameOf(t)});
    return rows;
}
