/*
 * Creates the objects of the movie and logo scenes and the screens that the main scene adds, and
 * connects them by plain pointers and callbacks. Small helpers make placed objects, sprites, texts
 * and fades, while BuildRoot turns a stored layout into a bound screen. BuildMovie and BuildLogo
 * open and close the scene's build themselves and bring their own camera. BuildMain expects a
 * build its caller has already opened, and BuildPopups follows once that build is closed. A layout
 * that fails to load is logged and left out, and the rest is still built.
 */
#include "app/StartUpScreens.h"

#include <string>

#include "economy/purchase/InAppPurchaser.h"
#include "economy/trucks/CarPortManager.h"
#include "economy/trucks/UI_CarPort.h"
#include "engine/StageScene.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/log/Log.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/tweeners/TweenAlpha.h"
#include "platform/widgets/tweeners/TweenScale.h"
#include "services/crosspromo/Quorvane.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/flow/Loading.h"
#include "ui/flow/GoogleLogo.h"
#include "ui/flow/Splash.h"
#include "ui/flow/Timechk.h"
#include "ui/flow/UI_Main.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/map/MapPartData.h"
#include "ui/map/WorldMapBuilder.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;

// World units of the interface camera: centred on 0, 0; 12.8 high, about 7.2 wide on a phone.
constexpr float ScreenWidth = 7.4f;
// Slightly more than the view, so the loading cover reaches 0.2 past its upper and lower edges.
constexpr float ScreenHeight = 13.2f;
constexpr float LogoFadeTime = 0.4f;
constexpr float MovieGrowTime = 1.2f;
constexpr float MovieStartScale = 0.55f;
constexpr uint32_t LogoBackdrop = 0xffffff;
constexpr uint32_t TitleBackdrop = 0x2b3a67;
constexpr uint32_t TitleText = 0xffe08a;
constexpr uint32_t LabelColour = 0xffffff;
constexpr uint32_t DimColour = 0x000000;
constexpr float DimAlpha = 0.5f;
constexpr int BackdropLayer = -10;
constexpr int OverLayer = 5;
// Lowest layer of the loading overlay: its cover is on 20, the two pictures on 21 and the label on
// 22, above the defaults of 0 for Sprite and 1 for Text.
constexpr int OverlayLayer = 20;

// The position is relative to the parent; with a null parent x and y are scene coordinates.
GameObject* At(const std::string& name, Transform* parent, float x, float y) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition({x, y, 0});
    return o;
}

// The group matters for visibility: the camera from IntroCamera draws the Interface group alone.
// Alpha is set separately because the rgb number carries none.
platform::SpriteRenderer* Sprite(GameObject* o, const std::string& sprite, float w, float h, uint32_t rgb,
                                 int layer = 0, float alpha = 1.f) {
    auto* s = o->AddComponent<platform::SpriteRenderer>();
    s->SetSprite(sprite);
    s->SetSize({w, h});
    Color c = Color::FromRgb(rgb);
    c.a = alpha;
    s->SetColor(c);
    s->SetGroup(platform::RenderGroup::Interface);
    s->SetSortingLayer(layer);
    return s;
}

// The default layer is one above that of Sprite, so a caption lies over its plate without naming a
// layer.
platform::TextRenderer* Text(GameObject* o, const std::string& text, float size, uint32_t rgb, int layer = 1) {
    auto* t = o->AddComponent<platform::TextRenderer>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(Color::FromRgb(rgb));
    t->SetSortingLayer(layer);
    return t;
}

// The tween is returned switched off, so the fade waits until someone enables it. BuildMovie does
// so at once; BuildLogo passes its two fades to Splash.
platform::TweenAlpha* Fade(GameObject* o) {
    auto* t = o->AddComponent<platform::TweenAlpha>();
    t->from = 0.f;
    t->to = 1.f;
    t->duration = LogoFadeTime;
    t->SetEnabled(false);
    return t;
}

// A screen root built from its layout, drawn by the stage scene's interface camera (same view), so its own
// camera stays off.
template <class Root>
Root* BuildRoot(const char* layout) {
    const platform::UILayout::Result built = platform::UILayout::Load(layout);
    // Callers get null for a layout that does not load and have to test for it before using the
    // screen.
    if (!built) {
        platform::Log::Error(built.error);
        return nullptr;
    }
    if (auto* cam = built.root->GetComponent<platform::Camera>()) {
        cam->SetOrthographicSize(StageScene::ViewHalfHeight);
        cam->SetEnabled(false);
    }
    Root* root = built.root->AddComponent<Root>();
    root->Bind(built.root);
    return root;
}

// The Loading component sits on the outer object and the visible parts under the child "root", so
// hiding root leaves the component's own object active.
Loading* BuildOverlay() {
    GameObject* o = GameObject::Create("Loading");
    GameObject* root = At("root", o->transform(), 0, 0);
    Sprite(root, "UI_Panel_Cover", ScreenWidth, ScreenHeight, DimColour, OverlayLayer, DimAlpha);
    auto* overlay = o->AddComponent<Loading>();
    overlay->root = root;
    overlay->loading1 = Sprite(At("loading1", root->transform(), 0, 0), "ring", 1.0f, 1.0f, 0xffffff,
                               OverlayLayer + 1)->gameObject();
    overlay->loading2 = Sprite(At("loading2", root->transform(), 0, 0), "star", 1.0f, 1.0f, 0xffe066,
                               OverlayLayer + 1)->gameObject();
    GameObject* label = At("loading3", root->transform(), 0, -0.9f);
    // The text starts empty. label_text and loading3 point at the same label, one at its text
    // component and the other at its object.
    overlay->label_text = Text(label, "", 0.34f, LabelColour, OverlayLayer + 2);
    overlay->loading3 = label;
    return overlay;
}

// The camera of the movie and logo scenes: the interface over a plain background.
platform::Camera* IntroCamera(Color background) {
    // The movie and logo scenes build no other camera here, so this one has to clear the view and
    // supply the background.
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<platform::Camera>();
    cam->SetOrthographicSize(StageScene::ViewHalfHeight);
    cam->SetCullingMask(platform::RenderGroup::Interface);
    cam->SetClears(true);
    cam->SetBackgroundColor(background);
    return cam;
}

// The interface root of the popups: over every screen, keeping the whole 720 × 1280 design in view.
constexpr const char* PopupRoot = R"({"name": "PopupRoot", "type": "root", "manualWidth": 720, "manualHeight": 1280,
 "fitWidth": true, "fitHeight": true, "cameraDepth": 20})";

}  // namespace

void StartUpScreens::BuildPopups() {
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    // Without a popup manager there are no slots to fill, and the call ends without an error.
    if (!popups) return;
    // A slot may refer to nothing, hence the test. Destroying at once, not at a later point, means
    // the old slots are gone before the new popups are built.
    for (const platform::Ref<GameObject>& slot : popups->popup_list)
        if (GameObject* g = slot.Get()) platform::DestroyImmediate(g);
    // Cleared after the loop that walks it and before PopupSlots::Build gets the same manager,
    // which would otherwise still list destroyed objects.
    popups->popup_list.clear();
    const platform::UILayout::Result root = platform::UILayout::LoadText(PopupRoot, "PopupRoot");
    // One text serves both steps: it holds the root's load error or, when the root did load,
    // whatever PopupSlots::Build writes into it.
    std::string error = root.error;
    if (root) {
        // Drawn by the stage scene's interface camera with the screens under them, in the same view.
        if (auto* cam = root.root->GetComponent<platform::Camera>()) {
            cam->SetOrthographicSize(StageScene::ViewHalfHeight);
            cam->SetEnabled(false);
        }
        PopupSlots::Build(popups, root.root->transform(), &error);
    }
    if (!error.empty()) platform::Log::Error("the popups do not load: " + error);
}

void StartUpScreens::BuildMovie(platform::Scene& scene) {
    scene.BeginBuild();
    IntroCamera(Color::white());
    // The opening picture: the title plate growing in on white.
    GameObject* card = At("Movie", nullptr, 0, 0.4f);
    Sprite(card, "UI_Title", 5.6f, 2.2f, 0xffffff, 0);
    Text(At("name", card->transform(), 0, 0.05f), "Tessaloom", 0.78f, TitleText);
    Text(At("note", card->transform(), 0, -1.7f), "a puzzle journey", 0.34f, TitleBackdrop);
    // Fade gives a switched-off tween of 0.4 s; both settings are changed so that the picture
    // fades in over the same 1.2 s in which it grows.
    platform::TweenAlpha* fade = Fade(card);
    fade->duration = MovieGrowTime;
    fade->SetEnabled(true);
    // The two texts are children of the card and scale with it: the note starts 1.7 * 0.55 = 0.935
    // below the card's centre and ends 1.7 below.
    auto* grow = card->AddComponent<platform::TweenScale>();
    grow->from = {MovieStartScale, MovieStartScale, 1};
    grow->to = platform::Vector3::one();
    grow->duration = MovieGrowTime;
    GameObject::Create("GoogleLogo")->AddComponent<GoogleLogo>();
    scene.EndBuild();
}

void StartUpScreens::BuildLogo(platform::Scene& scene) {
    scene.BeginBuild();
    platform::Camera* cam = IntroCamera(Color::FromRgb(LogoBackdrop));
    GameObject::Create("Timechk")->AddComponent<Timechk>();
    // Both logos are centred on the same spot and would overlap if shown together; Splash receives
    // both objects and both fades.
    GameObject* publisher = At("QuorvaneLogo", nullptr, 0, 0.3f);
    Sprite(publisher, "UI_Panel_Logo", 4.2f, 1.6f, 0x26304a, 0);
    Text(At("name", publisher->transform(), 0, 0.1f), "QUORVANE", 0.6f, 0xffffff);
    Text(At("note", publisher->transform(), 0, -1.3f), "presents", 0.32f, 0x26304a);
    GameObject* developer = At("companylogo", nullptr, 0, 0.3f);
    Sprite(developer, "circle", 2.2f, 2.2f, 0xf0a030, 0);
    Text(At("name", developer->transform(), 0, 0), "Q7M", 0.6f, 0xffffff);
    Text(At("note", developer->transform(), 0, -1.6f), "game studio", 0.32f, 0x404658);
    auto* splash = GameObject::Create("Splash")->AddComponent<Splash>();
    // These pointers are filled in before EndBuild closes the build. Nothing here starts the
    // fades.
    splash->mainCamera = cam;
    splash->QuorvaneLogo = publisher;
    splash->companylogo = developer;
    splash->alphaAnimQV = Fade(publisher);
    splash->alphaAnimQ7M = Fade(developer);
    scene.EndBuild();
}

// Both arguments may be null. Without a game manager the screens and callbacks are still set up,
// but the promotion panel and the list of roots are skipped.
void StartUpScreens::BuildMain(GameManager* gm, UI_ThreeMatch* stage) {
    auto* nodes = GameObject::Create("StageItemManager")->AddComponent<StageItemManager>();
    GameObject::Create("InAppPurchaser")->AddComponent<InAppPurchaser>();
    BuildOverlay();
    std::string mapError;
    const std::vector<MapPartData> parts = MapPartData::LoadAll(&mapError);
    // A map error does not stop the start-up: the scenery is built from the parts that LoadAll
    // returned.
    if (!mapError.empty()) platform::Log::Error(mapError);
    WorldMapBuilder::Build(parts, nodes, gm);
    UI_WorldMap* map = BuildRoot<UI_WorldMap>(UI_WorldMap::LayoutName);
    // WorldMapUI joins UI_WorldMap on the same object, so it exists only if the map's layout
    // loaded.
    if (map) map->gameObject()->AddComponent<WorldMapUI>()->Bind(map->gameObject());
    UI_Main* title = BuildRoot<UI_Main>(UI_Main::LayoutName);
    UI_CarPort* carPort = BuildRoot<UI_CarPort>(UI_CarPort::LayoutName);
    // The link needs both screens; if either failed to load, the map's ui_carport is not set here.
    if (map && carPort) map->ui_carport = carPort->gameObject();
    // These callbacks outlive this call, so they capture no pointers and look the instance up each
    // time. When there is none, the call does nothing.
    Popup_Manager::services.carPortToWorldMap = [] {
        if (UI_CarPort* port = UI_CarPort::Instance()) port->MoveToWorldMap();
    };
    GameResultPop::services.addToCarPort = [](int grade) {
        if (CarPortManager* port = CarPortManager::Instance) port->AddFoodTruck(grade);
    };
    if (!gm) return;
    std::string panelError;
    gm->qvUI = Quorvane::Quorvane::Build(nullptr, &panelError);
    if (!panelError.empty()) platform::Log::Error(panelError);
    // The panel does not come through BuildRoot, so its camera gets the same treatment here: the
    // stage's view height, then switched off.
    if (gm->qvUI)
        if (auto* cam = gm->qvUI->ParentObject->GetComponent<platform::Camera>()) {
            cam->SetOrthographicSize(StageScene::ViewHalfHeight);
            cam->SetEnabled(false);
        }
    // Emptied first, so roots from an earlier build do not stay in the list.
    gm->m_UIRootInfo.clear();
    // The casts give the braced list a single element type. A root that failed to load is left out
    // and later ones move up: without the map, the car port is at index 1 instead of 2.
    for (UI_Base* root : {static_cast<UI_Base*>(title), static_cast<UI_Base*>(map), static_cast<UI_Base*>(carPort)})
        if (root) gm->m_UIRootInfo.push_back(root);
    if (stage) gm->m_UIRootInfo.push_back(stage);
}
