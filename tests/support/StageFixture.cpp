#include "StageFixture.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Border.h"
#include "board/GravityDisplayer.h"
#include "board/items/BombItem.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "board/panels/MagicColorPanel.h"
#include "platform/input/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/ItemManager.h"
#include "board/items/JellyBearItem.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/CreatorEmptyPanel.h"
#include "board/panels/DefaultPanel.h"
#include "board/panels/EmptyPanel.h"
#include "board/panels/FixedPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/PanelManager.h"
#include "board/panels/PanelTemplates.h"
#include "board/panels/RingPanel.h"
#include "board/panels/WarpInPanel.h"
#include "board/panels/WarpOutPanel.h"
#include "core/enums/EnumRegistry.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/object/Scene.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

PanelData Layer(PanelType type, int defence = 1, int value = 0) { return PanelData{type, defence, value, {}}; }

// Reads the number that follows position i (advancing i past it).
int ReadNumber(const std::string& token, size_t& i) {
    int n = 0;
    while (i + 1 < token.size() && std::isdigit(static_cast<unsigned char>(token[i + 1]))) n = n * 10 + (token[++i] - '0');
    return n;
}

}  // namespace

Stage StageFromText(std::string_view grid) {
    Stage stage;
    stage.appearColor.fill(true);
    std::vector<std::string> tokens;
    std::istringstream in{std::string(grid)};
    for (std::string t; in >> t;) tokens.push_back(t);
    EXPECT_EQ(tokens.size(), static_cast<size_t>(MatchDefine::CellCount)) << "a stage grid has 81 cells";
    tokens.resize(MatchDefine::CellCount, "-");

    std::vector<std::vector<DROP_DIR>> dirs(MatchDefine::CellCount);
    bool ownGravity = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        auto& layers = stage.panels[i].listinfo;
        ItemType item = ItemType::Normal;
        ColorType color = ColorType::Rnd;
        switch (token[0]) {
            case '.': break;
            case '-': item = ItemType::None; break;
            case '#': item = ItemType::None; break;
            case '_': item = ItemType::None; break;
            case 'C': item = ItemType::None; break;
            default: {
                static constexpr std::string_view letters = "RYGBPO";
                const size_t c = letters.find(token[0]);
                EXPECT_NE(c, std::string_view::npos) << "unknown cell token " << token;
                color = static_cast<ColorType>(c + 1);
            }
        }
        if (token[0] == '_') {
            layers.push_back(Layer(PanelType::Default_Empty));
        } else {
            layers.push_back(Layer(PanelType::Default_Full, -1));
            if (token[0] == '#') layers.push_back(Layer(PanelType::Fixed_Block));
            if (token[0] == 'C') layers.push_back(Layer(PanelType::Creator_Empty));
        }
        for (size_t k = 1; k < token.size(); ++k) {
            switch (token[k]) {
                case '^': dirs[i].push_back(DROP_DIR::U); ownGravity = true; break;
                case 'v': dirs[i].push_back(DROP_DIR::D); ownGravity = true; break;
                case '<': dirs[i].push_back(DROP_DIR::L); ownGravity = true; break;
                case '>': dirs[i].push_back(DROP_DIR::R); ownGravity = true; break;
                case '*': dirs[i].push_back(DROP_DIR::List); ownGravity = true; break;
                case 'i': layers.push_back(Layer(PanelType::Warp_In, 1, ReadNumber(token, k))); break;
                case 'o': layers.push_back(Layer(PanelType::Warp_Out, 1, ReadNumber(token, k))); break;
                case 'r': layers.push_back(Layer(PanelType::Ring, ReadNumber(token, k))); break;
                default: ADD_FAILURE() << "unknown modifier in " << token;
            }
        }
        stage.items[i] = item;
        stage.colors[i] = item == ItemType::None ? ColorType::None : color;
    }
    if (ownGravity) {
        stage.isUseGravity = true;
        for (auto& d : dirs) {
            const bool onlyMarker = d.size() == 1 && d[0] == DROP_DIR::List;
            if (d.empty() || onlyMarker) d.insert(d.begin(), DROP_DIR::U);
        }
        stage.DropDirs = dirs;
    }
    return stage;
}

namespace {

template <class T>
void RegisterItem(ItemType type) {
    platform::Templates::Register(std::string("Item_") + std::string(EnumRegistry::Name(type)),
                                  [](platform::GameObject& root) {
                                      // Pieces: a sprite child and a collider that takes the touches.
                                      platform::GameObject::Create("Sprite", root.transform())
                                          ->AddComponent<platform::SpriteRenderer>();
                                      root.AddComponent<platform::Collider2D>();
                                      T* item = root.AddComponent<T>();
                                      item->List_KindSprite = {"red", "yellow", "green", "blue", "purple", "orange"};
                                      item->CreateScore = 100;
                                      item->DestoryScore = 20;
                                  });
}

struct PanelFlags {
    bool itemExist = true, itemDrop = true, panelBrust = true, panelDestroy = true;
};

template <class T>
void RegisterPanel(PanelType type, PanelFlags f = {}) {
    platform::Templates::Register(std::string("Panel_") + std::string(EnumRegistry::Name(type)),
                                  [f](platform::GameObject& root) {
                                      T* p = root.AddComponent<T>();
                                      p->List_Sprite = {"l1", "l2", "l3", "l4", "l5"};
                                      p->ItemExist = f.itemExist;
                                      p->ItemDrop = f.itemDrop;
                                      p->PanelBrust = f.panelBrust;
                                      p->PanelDestroy = f.panelDestroy;
                                  });
}

const ItemType kItemKinds[] = {ItemType::Normal,  ItemType::Butterfly,  ItemType::Line_X,    ItemType::Line_Y,
                               ItemType::Line_C,  ItemType::Bomb,       ItemType::Rainbow,   ItemType::JellyBear,
                               ItemType::Mystery, ItemType::BonusCross, ItemType::BonusBomb,
                               // Stage objects.
                               ItemType::Spiral,  ItemType::Donut,      ItemType::TimeBomb,  ItemType::Chameleon,
                               ItemType::Key,     ItemType::JellyMon};

const PanelType kPanelKinds[] = {PanelType::Default_Full, PanelType::Default_Empty, PanelType::Fixed_Block,
                                 PanelType::Creator_Empty, PanelType::Warp_In,      PanelType::Warp_Out,
                                 PanelType::FoodArrive,    PanelType::JellyBearStart, PanelType::Ring,
                                 PanelType::ConveyerBelt,  PanelType::Ice_Cage,     PanelType::Lolly_Cage,
                                 PanelType::Bread_Block,   PanelType::IceCream_Block,
                                 // Stage-object layers.
                                 PanelType::IceCream_Creator, PanelType::MagicColor};

void RegisterTemplates() {
    platform::Templates::Register("Board", [](platform::GameObject& root) {
        Board* board = root.AddComponent<Board>();
        platform::GameObject* arrow = platform::GameObject::Create("Gravity", root.transform());
        board->m_GravityDisplayer = arrow->AddComponent<GravityDisplayer>();
    });
    RegisterItem<NormalItem>(ItemType::Normal);
    RegisterItem<ButterFlyItem>(ItemType::Butterfly);
    RegisterItem<LineXItem>(ItemType::Line_X);
    RegisterItem<LineYItem>(ItemType::Line_Y);
    RegisterItem<LineCItem>(ItemType::Line_C);
    RegisterItem<BombItem>(ItemType::Bomb);
    RegisterItem<RainbowItem>(ItemType::Rainbow);
    RegisterItem<JellyBearItem>(ItemType::JellyBear);
    RegisterItem<MysteryItem>(ItemType::Mystery);
    RegisterItem<BonusCrossItem>(ItemType::BonusCross);
    RegisterItem<BonusBombItem>(ItemType::BonusBomb);
    RegisterItem<SpiralItem>(ItemType::Spiral);
    RegisterItem<DonutItem>(ItemType::Donut);
    RegisterItem<TimeBombItem>(ItemType::TimeBomb);
    RegisterItem<ChameleonItem>(ItemType::Chameleon);
    RegisterItem<KeyItem>(ItemType::Key);
    RegisterItem<JellyMon>(ItemType::JellyMon);

    const PanelFlags solid{false, false, false, false};
    RegisterPanel<DefaultPanel>(PanelType::Default_Full);
    RegisterPanel<EmptyPanel>(PanelType::Default_Empty, {false, true, false, true});
    RegisterPanel<FixedPanel>(PanelType::Fixed_Block, solid);
    RegisterPanel<CreatorEmptyPanel>(PanelType::Creator_Empty, solid);
    RegisterPanel<WarpInPanel>(PanelType::Warp_In);
    RegisterPanel<WarpOutPanel>(PanelType::Warp_Out);
    RegisterPanel<FoodArvPanel>(PanelType::FoodArrive);
    RegisterPanel<Panel>(PanelType::JellyBearStart);
    RegisterPanel<RingPanel>(PanelType::Ring);
    RegisterPanel<ConveyerBeltPanel>(PanelType::ConveyerBelt);
    RegisterPanel<Panel>(PanelType::Ice_Cage, {true, false, true, true});
    RegisterPanel<Panel>(PanelType::Lolly_Cage, {true, false, true, true});
    RegisterPanel<Panel>(PanelType::Bread_Block, {false, false, true, true});
    RegisterPanel<IceCreamPanel>(PanelType::IceCream_Block, {false, false, true, true});
    RegisterPanel<IceCreamCreatorPanel>(PanelType::IceCream_Creator, {false, false, false, false});
    RegisterPanel<MagicColorPanel>(PanelType::MagicColor);
}

}  // namespace

void StageFixture::SetUp() {
    FrameDriver::SetUp();
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
    platform::PlayerPrefs::DeleteAll();
    GamePlayConfig::Reset();
    FirebaseManager::Instance().ClearSentEvents();
    platform::Attribution::Clear();
    RegisterTemplates();

    MakeObject("ObjectPool")->AddComponent<ObjectPool>();
    scene().BeginBuild();
    sound = MakeObject("SoundManager")->AddComponent<SoundManager>();
    for (const char* clip : {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup"})
        sound->List_Sound.push_back(platform::AudioClips::Define(clip, 60.0f));
    for (const char* clip : {"combo1", "combo2", "combo3", "combo4", "line", "bomb", "babydragon", "bonus_time",
                             "move_make", "tm", "collectjewel"})
        sound->List_Sound.push_back(platform::AudioClips::Define(clip, 0.05f));
    scene().EndBuild();
    game = MakeObject("GameManager")->AddComponent<GameManager>();

    auto* items = MakeObject("ItemManager")->AddComponent<ItemManager>();
    for (ItemType t : kItemKinds) items->List_Item.push_back({t, std::string("Item_") + std::string(EnumRegistry::Name(t))});
    auto* panels = MakeObject("PanelManager")->AddComponent<PanelManager>();
    for (PanelType t : kPanelKinds)
        panels->List_Panel.push_back({t, std::string("Panel_") + std::string(EnumRegistry::Name(t))});
    // Simple layers: the game's own templates (replacing the stand-ins above).
    PanelTemplates::Register();
    for (const PanelObj& row : PanelTemplates::Rows()) panels->List_Panel.push_back(row);

    missions = MakeObject("MissionManager")->AddComponent<MissionManager>();

    screen = AddScreen(MakeObject("UI_ThreeMatch"));
    platform::GameObject* top = MakeObject("Top_Point", screen->transform());
    platform::GameObject* bottom = MakeObject("Bottom_Point", screen->transform());
    top->transform()->SetPosition({0, 4.0f, 0});
    bottom->transform()->SetPosition({0, -4.0f, 0});
    screen->Top_Point = top;
    screen->Bottom_Point = bottom;

    popups = MakeObject("Popup_Manager")->AddComponent<Popup_Manager>();
    for (int i = 0; i < Popup_Manager::SlotCount; ++i) {
        platform::GameObject* slot = MakeObject("Popup_" + std::to_string(i), popups->transform());
        if (i == 4) slot->AddComponent<GameContinuePop>();
        if (i == 6) AddMissionPop(slot);
        slot->SetActive(false);
        popups->popup_list.emplace_back(slot);
    }

    platform::GameObject* field = MakeObject("GameField");
    border = MakeObject("Border")->AddComponent<Border>();
    driver = AddDriver(MakeObject("MatchManager"));
    driver->GameField = field;
    driver->m_Border = border;
    Step();  // first run: step table and cells
}

void StageFixture::TearDown() {
    FrameDriver::TearDown();
    platform::Templates::Clear();
    GamePlayConfig::Reset();
}

void StageFixture::LoadStage(const Stage& stage) {
    driver->StartGame(std::optional<Stage>(stage));
    Step();
}

MatchManager* StageFixture::AddDriver(platform::GameObject* object) { return object->AddComponent<MatchManager>(); }

UI_ThreeMatch* StageFixture::AddScreen(platform::GameObject* object) { return object->AddComponent<UI_ThreeMatch>(); }

void StageFixture::AddMissionPop(platform::GameObject* slot) { slot->AddComponent<MissionPop>(); }

MatchManager& StageFixture::Driver() const { return *driver; }

Board* StageFixture::Cell(int x, int y) const { return driver->GetBoard(x, y); }

Item* StageFixture::ItemAt(int x, int y) const {
    Board* b = Cell(x, y);
    return b ? b->m_Item.Get() : nullptr;
}

std::string GridWith(std::initializer_list<CellToken> cells, const char* fill) {
    std::vector<std::string> t(MatchDefine::CellCount, fill);
    for (const CellToken& c : cells) t[static_cast<size_t>(c.x + MatchDefine::MaxX * c.y)] = c.token;
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) out += t[i] + ((i + 1) % MatchDefine::MaxX == 0 ? "\n" : " ");
    return out;
}
