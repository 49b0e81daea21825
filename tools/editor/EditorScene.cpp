/*
 * Assembles the stage editor's scene: it registers the templates, loads the "EditorScreen" layout,
 * puts the EditorManager on its root, fills the palette groups and wires the buttons. BuildCell is
 * the recipe for one grid cell, registered as a template; it creates the cell's images and labels,
 * mostly hidden, and hands them to the EBoard and its DropEBoard. Templates have to be registered
 * before anything else is built, because both the palette and the cells take sprite names from
 * them.
 */
#include "tools/editor/EditorScene.h"

#include <functional>
#include <string>

#include "engine/StageScene.h"
#include "platform/input/Collider2D.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "tools/editor/BackUserEditor.h"
#include "tools/editor/CompManager.h"
#include "tools/editor/DropEBoard.h"
#include "tools/editor/EBoard.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/EditorPalette.h"

namespace {
constexpr float Cell = EBoard::CellSize;
constexpr float Half = Cell / 2;
constexpr float SlotSize = 72.f;
// Pieces are drawn small, so the layers under them show around them.
constexpr float PieceSize = 46.f;
constexpr float ArrowSize = 34.f;
constexpr float MarkSize = 28.f;
constexpr float TextSize = 22.f;

// Depths of a cell's images, lowest first.
enum Depth : int { Ground = 2, Floor, Bottom, Cover, Under, Piece, Upper, Top, Marker, Texts, Focus, Arrows };

// Starts hidden and without a sprite name, so a freshly built cell shows just its ground sprite.
platform::UISprite* Image(platform::GameObject* parent, const char* name, int depth, float size, platform::Vector3 at) {
    platform::GameObject* o = platform::GameObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(at);
    auto* s = o->AddComponent<platform::UISprite>();
    s->SetSize({size, size});
    s->SetDepth(depth);
    o->SetActive(false);
    return s;
}

platform::UILabel* Text(platform::GameObject* parent, const char* name, platform::Vector3 at) {
    platform::GameObject* o = platform::GameObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(at);
    auto* l = o->AddComponent<platform::UILabel>();
    l->SetSize({Cell - 8, TextSize + 6});
    l->SetFontSize(TextSize);
    l->SetDepth(Texts);
    l->SetOutline(platform::Color::black(), 2);
    o->SetActive(false);
    return l;
}

void BuildCell(platform::GameObject& cellRoot) {
    platform::GameObject* root = &cellRoot;
    auto* ground = root->AddComponent<platform::UISprite>();
    ground->SetSpriteName("Editor_Gap");
    ground->SetSize({Cell - 2, Cell - 2});
    // The top-left pivot makes the cell's origin its corner: x runs right from 0 to Cell and y
    // down from 0 to -Cell. The child positions below rely on this.
    ground->SetPivot({0, 1});
    ground->SetDepth(Ground);
    root->AddComponent<platform::Collider2D>();
    EBoard* cell = root->AddComponent<EBoard>();
    const platform::Vector3 mid{Half, -Half, 0};
    cell->PanelD_Spr1 = EditorPalette::FloorSprite(0);
    cell->PanelD_Spr2 = EditorPalette::FloorSprite(1);
    // The lookup builds a probe from the belt's panel template, which therefore has to be
    // registered before a cell is made.
    cell->ConveyerBelt1 = EditorPalette::PanelSprite(PanelType::ConveyerBelt, 1);
    cell->ConveyerBelt2 = EditorPalette::PanelSprite(PanelType::ConveyerBelt, 2);
    cell->ConveyerBelt3 = "Editor_BeltEnd";
    struct Slot {
        // A reference, so the loop writes into the cell's own EImage members and not into copies.
        EImage& image;
        const char* name;
        int depth;
        float size;
    };
    for (const Slot& s : {Slot{cell->PanelD_Img, "PanelD_Img", Floor, Cell - 4}, Slot{cell->PanelB_Img, "PanelB_Img", Bottom, SlotSize},
                          Slot{cell->PanelF_Img, "PanelF_Img", Cover, SlotSize}, Slot{cell->PanelUn_Img, "PanelUn_Img", Under, SlotSize},
                          Slot{cell->Item_Img, "Item_Img", Piece, PieceSize}, Slot{cell->PanelUp_Img, "PanelUp_Img", Upper, SlotSize},
                          Slot{cell->PanelT_Img, "PanelT_Img", Top, MarkSize + 8}, Slot{cell->Etc_Img, "Etc_Img", Focus, SlotSize}}) {
        s.image.sprite = Image(root, s.name, s.depth, s.size, mid);
        s.image.position = mid;
    }
    cell->PanelUn_Img_Sub.sprite = Image(root, "PanelUn_Img_Sub", Marker, MarkSize, mid);
    cell->PanelB_Text.label = Text(root, "PanelB_Text", {Half, -Cell + 14, 0});
    cell->PanelT_Text.label = Text(root, "PanelT_Text", {Half, -14, 0});

    // The overlay is given no position of its own, so the arrows use the cell's corner-based
    // coordinates: y = -14 is 14 below the top edge, y = -Cell + 14 is 14 above the bottom one.
    platform::GameObject* drops = platform::GameObject::Create("Drop_EBoard", root->transform());
    DropEBoard* overlay = drops->AddComponent<DropEBoard>();
    struct Arrow {
        EImage& image;
        const char* name;
        platform::Vector3 at;
        float turn;
        const char* sprite;
    };
    for (const Arrow& a : {Arrow{overlay->Drop_U, "Drop_U", {Half, -14, 0}, 0, "Editor_Arrow_Up"},
                           Arrow{overlay->Drop_D, "Drop_D", {Half, -Cell + 14, 0}, 180, "Editor_Arrow_Down"},
                           Arrow{overlay->Drop_L, "Drop_L", {14, -Half, 0}, 90, "Editor_Arrow_Left"},
                           Arrow{overlay->Drop_R, "Drop_R", {Cell - 14, -Half, 0}, -90, "Editor_Arrow_Right"},
                           Arrow{overlay->Drop_Last, "Drop_Last", {Half, -Half, 0}, 0, "Editor_Focus"}}) {
        a.image.sprite = Image(drops, a.name, Arrows, ArrowSize, a.at);
        a.image.position = a.at;
        // Turn and sprite name are only stored in the EImage; the sprite itself is not turned or
        // named here.
        a.image.rotation = {0, 0, a.turn};
        a.image.spriteName = a.sprite;
    }
    cell->Drop_EBoard = overlay;
    // Hidden as a whole until a drop-direction entry is selected in the palette.
    drops->SetActive(false);
}

// A layout without the named button is accepted; the action is then dropped.
void Bind(platform::UIBinder& find, const char* name, std::function<void()> action) {
    if (auto* button = find.Get<platform::UIButton>(name)) button->onClick.push_back(std::move(action));
}
}  // namespace

void EditorScene::RegisterTemplates() {
    StageScene::RegisterTemplates();
    platform::Templates::Register(EditorManager::EBoard_Prefab, BuildCell);
}

// Returns null when the layout does not load, so callers have to check the result.
EditorManager* EditorScene::Build(platform::Scene& scene, int stage) {
    RegisterTemplates();
    // Static state outlives a scene; without these resets a second visit to the editor would start
    // with leftovers from the first.
    EBoard::ResetStroke();
    CompManager::ResetStatics();
    scene.BeginBuild();
    const platform::UILayout::Result layout = platform::UILayout::Load("EditorScreen");
    if (!layout) {
        // BeginBuild has to be matched on this early return too.
        scene.EndBuild();
        platform::Log::Error("the stage editor does not load: " + layout.error);
        return nullptr;
    }
    platform::GameObject* root = layout.root;
    auto* editor = root->AddComponent<EditorManager>();
    // Set 0 is A, just as LastSet, 25, is Z.
    editor->SetStage(0, stage);
    platform::UIBinder find(root, "EditorScreen");
    for (const EditorPalette::Group& group : EditorPalette::Groups()) {
        platform::GameObject* node = find.Object("Group_" + group.name);
        if (!node) continue;
        EditorPalette::Fill(node, group);
        node->AddComponent<platform::Collider2D>();
        node->AddComponent<CompManager>();
    }
    // The lambdas hold a bare pointer to the manager. It sits on the root of the same layout tree
    // the buttons are looked up in, so they belong together.
    Bind(find, "Load", [editor] { editor->LoadStage(); });
    Bind(find, "Save", [editor] { editor->SaveStage(); });
    Bind(find, "New", [editor] { editor->NewStage(); });
    Bind(find, "Play", [editor] { editor->PlayGame(); });
    Bind(find, "AutoPlay", [editor] { editor->AutoPlayGame(); });
    auto* back = root->AddComponent<BackUserEditor>();
    Bind(find, "Back", [back] { back->OnBackUserEditorButtonCkil(); });
    scene.EndBuild();
    return editor;
}
