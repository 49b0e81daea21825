#include "board/panels/PanelTemplates.h"

#include <initializer_list>
#include <string_view>

#include "board/panels/BreadPanel.h"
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
#include "board/panels/LollyCagePanel.h"
#include "board/panels/MagicColorPanel.h"
#include "board/panels/WaferPanel.h"
#include "board/panels/WarpInPanel.h"
#include "board/panels/WarpOutPanel.h"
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
        case PanelType::Bread_Block: return StageScene::PieceLayer;
        default: return StageScene::UnderlayLayer;
    }
}

template <class T>
void Define(PanelType type, Flags f, std::vector<std::string> sprites, int destroyScore = 0) {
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
    });
}

constexpr int kLevels = 5;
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
}

std::vector<PanelObj> PanelTemplates::Rows() {
    std::vector<PanelObj> rows;
    for (PanelType t : kKinds) rows.push_back({t, NameOf(t)});
    for (PanelType t : kCreators) rows.push_back({t, NameOf(t)});
    return rows;
}
