/*
 * Draws a stage's board as a grid of cells, each with a floor, a piece and layer sprites.
 * FillFromTemplates() collects the sprite names per kind, and FirstSettings() builds the cells
 * once and reuses them for later stages. Every Init() overload ends in the one taking an optional
 * stage, which clears the grid and hands a loaded stage to DisplayStagePreview(). That settles all
 * colours, draws cell by cell and finally centres the root on the cells that have a floor. The
 * sprite lists must be filled before a stage is drawn, or its cells stay blank.
 */
#include "ui/preview/StagePreview.h"

#include <array>
#include <cstdint>
#include <regex>

#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelTemplates.h"
#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"
#include "core/data/Stage.h"
#include "core/enums/EnumRegistry.h"
#include "core/json/JsonReader.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/widgets/UISprite.h"
#include "ui/preview/StagePreviewItem.h"

namespace {
constexpr float HalfCell = StagePreview::CellPitch / 2;
constexpr int LayerSlots = StagePreviewItem::PanelCount;

// Which of a cell's six layer sprites shows a layer kind: markings and underlays beneath the piece, blocks in its
// stead, cages over it.
int IndexOf(PanelType type) {
    // The result indexes a cell's Panels, so kinds with the same number share one sprite object.
    // Kinds not listed go to 2.
    switch (type) {
        case PanelType::Wafer_floor: case PanelType::Jam: case PanelType::Stele_Hide: case PanelType::MagicColor: return 0;
        case PanelType::ConveyerBelt: case PanelType::Warp_In: case PanelType::Warp_Out: case PanelType::FoodArrive:
        case PanelType::JellyBearStart: return 1;
        case PanelType::Ice_Cage: case PanelType::Lolly_Cage: case PanelType::Bottle_Cage: return 4;
        case PanelType::Fixed_Block: case PanelType::Cracker: case PanelType::IceCream_Block:
        case PanelType::IceCream_Creator: case PanelType::Bread_Block: case PanelType::S_Tree: return 3;
        default: return 2;
    }
}
// The colour each cell's piece starts with. A set colour stays; a piece whose colour the stage draws when it starts
// takes one of the stage's appearing colours, picked so that no three in a row or column match, as the stage's own
// set-up leaves its board. The pick is fixed by the cell, so a stage always previews the same.
std::array<int, MatchDefine::CellCount> StartColours(const Stage& stage) {
    std::vector<int> appearing;
    // Colours count from 1 while the flags count from 0: a flag at index 2 adds colour 3.
    for (size_t i = 0; i < stage.appearColor.size(); ++i)
        if (stage.appearColor[i]) appearing.push_back(static_cast<int>(i) + 1);
    std::array<int, MatchDefine::CellCount> out{};
    auto at = [&](int x, int y) { return out[static_cast<size_t>(x + StagePreview::Size * y)]; };
    // Cells are settled row by row, so the neighbours to the left and above are final when a cell
    // looks at them.
    for (int c = 0; c < MatchDefine::CellCount; ++c) {
        const int x = c % StagePreview::Size, y = c / StagePreview::Size;
        int colour = static_cast<int>(stage.colors[static_cast<size_t>(c)]);
        // Values outside 1 to MaxColor mean the stage leaves the colour open.
        const bool drawn = colour <= 0 || colour > MatchDefine::MaxColor;
        if (drawn && stage.items[static_cast<size_t>(c)] != ItemType::None && !appearing.empty()) {
            const size_t n = appearing.size();
            // Mixes the cell number into a starting position in the colour list. The unsigned
            // arithmetic wraps by definition, so a cell gets the same position on each run; c + 1
            // keeps cell 0 from yielding plain 0.
            uint64_t h = static_cast<uint64_t>(c + 1) * 0x9E3779B97F4A7C15ull;
            h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
            h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
            const size_t first = static_cast<size_t>((h ^ (h >> 31)) % n);
            // Tries each appearing colour once, wrapping round: with four colours and first 3 the
            // order is 3, 0, 1, 2. The row and the column can each rule out one colour, so three
            // colours are enough to find a fit; with fewer, the last one tried may stay although
            // it makes a line.
            for (size_t k = 0; k < n; ++k) {
                colour = appearing[(first + k) % n];
                const bool line = (x >= 2 && at(x - 1, y) == colour && at(x - 2, y) == colour) ||
                                  (y >= 2 && at(x, y - 1) == colour && at(x, y - 2) == colour);
                if (!line) break;
            }
        }
        out[static_cast<size_t>(c)] = colour;
    }
    return out;
}
}  // namespace

void StagePreview::Awake() {
    // Init() may have built the grid already; building it again would double the cells.
    if (m_Items.empty()) FirstSettings();
}

void StagePreview::FillFromTemplates() {
    m_ItemSprits.clear();
    m_PanelSprits.clear();
    for (const EnumEntry& e : EnumRegistry::Entries<ItemType>()) {
        const auto type = static_cast<ItemType>(e.value);
        const std::string key = "Item_" + std::string(e.name);
        if (!platform::Templates::Has(key)) continue;
        // The sprite names live on the components, so a probe of each kind is created, read and
        // destroyed at once to keep it out of the scene.
        platform::GameObject* probe = platform::Templates::Instantiate(key);
        if (!probe) continue;
        if (const Item* item = probe->GetComponent<Item>()) m_ItemSprits.push_back({type, item->List_KindSprite});
        platform::DestroyImmediate(probe);
    }
    for (const EnumEntry& e : EnumRegistry::Entries<PanelType>()) {
        const auto type = static_cast<PanelType>(e.value);
        const std::string key = PanelTemplates::NameOf(type);
        if (!platform::Templates::Has(key)) continue;
        platform::GameObject* probe = platform::Templates::Instantiate(key);
        if (!probe) continue;
        if (const Panel* panel = probe->GetComponent<Panel>()) m_PanelSprits.push_back({type, panel->List_Sprite, IndexOf(type)});
        platform::DestroyImmediate(probe);
    }
    Atlas.clear();
    for (const ItemSprite& s : m_ItemSprits) Atlas.insert(Atlas.end(), s.Sprites.begin(), s.Sprites.end());
    for (const PanelSprite& s : m_PanelSprits) Atlas.insert(Atlas.end(), s.Sprites.begin(), s.Sprites.end());
}

void StagePreview::FirstSettings() {
    static const std::regex digitsAndDashes("[\\d-]");
    for (const std::string& sprite : Atlas) {
        // Groups numbered variants under one key: "ice_cage-02" and "ice_cage-03" both become
        // "icecage".
        std::string base = std::regex_replace(sprite, digitsAndDashes, "");
        std::erase(base, '_');
        m_SpritNames[base].push_back(sprite);
    }
    if (!Root) Root = gameObject();
    for (int i = 0; i < Size; ++i)
        for (int j = 0; j < Size; ++j) {
            auto* cell = platform::GameObject::Create("Cell_" + std::to_string(j + Size * i), Root->transform());
            cell->transform()->SetLocalScale({1, 1, 1});
            // Rows go downwards, hence the negative y: row 2, column 3 sits at (3, -2) cell
            // pitches. m_Items is filled in the same row order as the stage's cell lists, so one
            // index serves both.
            cell->transform()->SetLocalPosition({CellPitch * j, -CellPitch * i, 0});
            StagePreviewItem* item = StagePreviewItem::Create(cell, CellPitch);
            m_Items.push_back(item);
            m_ItemsList[static_cast<size_t>(i)][static_cast<size_t>(j)] = item;
        }
}

void StagePreview::Clear() {
    for (StagePreviewItem* item : m_Items) item->AllDisable();
}

void StagePreview::Init() { Init(DataManager::LoadStage(StageIndex, 0)); }
void StagePreview::Init(const Stage& stage) { Init(std::optional<Stage>(stage)); }
void StagePreview::InitStageKey(const std::string& stageKey) { Init(DataManager::LoadStage(stageKey)); }
void StagePreview::Init(std::string_view stageData) { Init(DataManager::UnContractionStage(stageData)); }

void StagePreview::Init(const std::optional<Stage>& stage) {
    // A stage may be set before Awake() has run, so the grid is built here if needed.
    if (m_Items.empty()) FirstSettings();
    Clear();
    // A record that did not load (a short cell list among them) is a missing record: the grid stays empty.
    if (stage) DisplayStagePreview(*stage);
}

// Looks up the first sprite of a kind; an unknown kind or an empty list gives an empty name. The
// flag chooses the list because `type` is a bare number that could occur in either enum.
std::string StagePreview::GetSpriteName(int type, bool isItem) const {
    if (isItem) {
        for (const ItemSprite& s : m_ItemSprits)
            if (static_cast<int>(s.Itemtype) == type) return s.Sprites.empty() ? "" : s.Sprites[0];
    } else {
        for (const PanelSprite& s : m_PanelSprits)
            if (static_cast<int>(s.PanelType) == type) return s.Sprites.empty() ? "" : s.Sprites[0];
    }
    return "";
}

void StagePreview::DrawPiece(StagePreviewItem* cell, ItemType type, int colour) const {
    for (const ItemSprite& s : m_ItemSprits) {
        if (s.Itemtype != type) continue;
        // Colour 3 takes entry 2. A colour of 0 or below, or beyond the list, takes entry 0, so a
        // piece with a single sprite shows it in any colour.
        const size_t entry = colour > 0 && static_cast<size_t>(colour - 1) < s.Sprites.size() ? static_cast<size_t>(colour - 1) : 0;
        cell->DisplayItem(entry < s.Sprites.size() ? s.Sprites[entry] : "");
        return;
    }
    cell->DisplayItem("");
}

void StagePreview::DrawLayer(StagePreviewItem* cell, const PanelData& layer) const {
    const PanelSprite* found = nullptr;
    for (const PanelSprite& s : m_PanelSprits)
        if (s.PanelType == layer.paneltype) {
            found = &s;
            break;
        }
    // A kind without a usable sprite is skipped and leaves the cell as it is.
    if (!found || found->Sprites.empty() || found->Index < 0 || found->Index >= LayerSlots) return;
    platform::UISprite* sprite = cell->Panels[static_cast<size_t>(found->Index)];
    platform::Transform* t = sprite->transform();
    // The sprite objects are reused from stage to stage, so a turn or mirroring left by an earlier
    // belt has to be undone first.
    t->SetLocalEulerZ(0);
    t->SetLocalScale({1, 1, 1});
    size_t entry = 0;
    if (layer.paneltype == PanelType::ConveyerBelt) {
        // Belt data that cannot be read falls back to a default belt instead of dropping the
        // layer.
        const ConveyerBeltInfo belt = JsonReader::Read<ConveyerBeltInfo>(layer.addData).value_or(ConveyerBeltInfo{});
        const platform::Vector3 r = belt.GetRotation();
        t->SetLocalEulerZ(r.z);
        if (r.x != 0) t->SetLocalScale({1, -1, 1});  // the corner that bends the other way, mirrored
        entry = belt.IsStraight() ? 0 : 1;
    } else if (layer.defence > 0 && static_cast<size_t>(layer.defence) <= found->Sprites.size()) {
        // The remaining defence picks the sprite: defence 3 shows the third. With 0, or more than
        // there are sprites, the first one stays.
        entry = static_cast<size_t>(layer.defence - 1);
    }
    cell->DisplayPanel(entry < found->Sprites.size() ? found->Sprites[entry] : found->Sprites[0], found->Index);
}

void StagePreview::DisplayStagePreview(const Stage& stage) {
    const PanelSprite* floor = nullptr;
    for (const PanelSprite& s : m_PanelSprits)
        if (s.PanelType == PanelType::Default_Full) floor = &s;
    // Worked out for the whole board up front, since a cell's colour depends on its neighbours.
    const std::array<int, MatchDefine::CellCount> colours = StartColours(stage);
    for (int c = 0; c < MatchDefine::CellCount; ++c) {
        StagePreviewItem* cell = m_Items[static_cast<size_t>(c)];
        const ItemType type = stage.items[static_cast<size_t>(c)];
        const int colour = colours[static_cast<size_t>(c)];
        if (type != ItemType::None) DrawPiece(cell, type, colour);
        else cell->DisplayItem("");
        const auto& layers = stage.panels[static_cast<size_t>(c)].listinfo;
        if (layers.empty())
            for (int i = 0; i < LayerSlots; ++i) cell->DisplayPanel("", i);
        for (const PanelData& layer : layers) {
            switch (layer.paneltype) {
                case PanelType::Creator_Empty:
                // Blanks the whole cell, including the piece drawn just above, which is why pieces
                // come before layers.
                case PanelType::Default_Empty: cell->AllDisable(); break;
                case PanelType::Default_Full:
                    // Alternates two floor sprites by cell number; the second modulo keeps the
                    // index in range when there is only one.
                    if (floor && !floor->Sprites.empty()) cell->DisplayDefaultPanel(floor->Sprites[static_cast<size_t>(c) % 2 % floor->Sprites.size()]);
                    break;
                default: DrawLayer(cell, layer); break;
            }
        }
    }
    // Has to follow the loop, because it reads the floor sprites just drawn.
    RootCenter();
}

void StagePreview::RootCenter() {
    auto hasFloor = [this](int row, int col) {
        return !StagePreviewItem::NameOf(m_ItemsList[static_cast<size_t>(row)][static_cast<size_t>(col)]->DefaultPanel).empty();
    };
    auto columnEmpty = [&](int col) {
        for (int r = 0; r < Size; ++r)
            if (hasFloor(r, col)) return false;
        return true;
    };
    auto rowEmpty = [&](int row) {
        for (int c = 0; c < Size; ++c)
            if (hasFloor(row, c)) return false;
        return true;
    };
    // Counts the empty lines at each edge. The bounds stop the count on a board without any floor:
    // all four then equal Size, cancel out and leave the root at zero.
    int L = 0, R = 0, T = 0, B = 0;
    while (L < Size && columnEmpty(L)) ++L;
    while (R < Size && columnEmpty(Size - 1 - R)) ++R;
    while (T < Size && rowEmpty(T)) ++T;
    while (B < Size && rowEmpty(Size - 1 - B)) ++B;
    // Each empty line shifts the board's middle by half a cell. With two empty columns on the left
    // and none on the right, the root moves one full pitch left; one empty row on top moves it
    // half a pitch up.
    if (Root) Root->transform()->SetLocalPosition({-HalfCell * (L - R), HalfCell * (T - B), 0});
}
