/*
 * Builds a stage node of the world map, shows its stars, gold box and gate, and turns a tap on it
 * into a started stage. A press goes to MapScroll first; on release the node acts only if the map
 * was not dragged, then StageSelect checks whether the stage may be played and StartStage hands it
 * to GameManager. GameManager's m_isTouch is shared with the star animation, which clears it while
 * stars appear so that taps are ignored.
 */
#include "ui/map/StageItem.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"
#include "ui/GameMode.h"
#include "ui/GamePlayConfig.h"
#include "ui/StageItemManager.h"
#include "ui/map/GoldBox.h"
#include "ui/map/gateway.h"
#include "ui/map/MapLook.h"
#include "ui/map/MapScroll.h"
#include "ui/map/OpenGoldBox.h"
#include "ui/popups/Popup_Manager.h"

using platform::GameObject;

namespace {

constexpr float StarSpacing = 38.f;
constexpr float LabelSize = 44.f;
constexpr float LabelDrop = -4.f;

platform::SpriteRenderer* Sprite(GameObject* o, const char* name, float w, float h, int layer) {
    auto* s = o->AddComponent<platform::SpriteRenderer>();
    s->SetSprite(name);
    s->SetSize({w, h});
    s->SetGroup(platform::RenderGroup::World);
    s->SetSortingLayer(layer);
    return s;
}

void Show(const platform::Ref<platform::SpriteRenderer>& s, bool on) {
    // Switches the whole object, not just the renderer; an empty reference is passed over.
    if (platform::SpriteRenderer* r = s.Get()) r->gameObject()->SetActive(on);
}

void PlayEffect(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip);
}

}  // namespace

void StageItem::BuildTemplate(GameObject& root) {
    auto* item = root.AddComponent<StageItem>();
    GameObject* bg = GameObject::Create("BG", root.transform());
    item->BG = Sprite(bg, "button0", MapLook::NodeSize, MapLook::NodeSize, MapLook::Node);
    auto* hit = root.AddComponent<platform::Collider2D>();
    // The radius is half the node size, 56 map units, so the touch area is the circle inside the
    // square sprite.
    hit->SetCircle(MapLook::NodeSize / 2);
    hit->SetGroup(platform::RenderGroup::World);
    hit->SetSortingLayer(MapLook::Node);
    GameObject* label = GameObject::Create("StageNumber", root.transform());
    label->transform()->SetLocalPosition({0, LabelDrop, 0});
    auto* text = label->AddComponent<platform::TextRenderer>();
    text->SetFontSize(LabelSize);
    text->SetColor(platform::Color::white());
    text->SetGroup(platform::RenderGroup::World);
    text->SetSortingLayer(MapLook::NodeLabel);
    item->stageNumberLabel = text;
    for (int i = 0; i < Stars; ++i) {
        // For i = 0, 1, 2 this gives x = -38, 0, 38; y is -60 at the sides and -68 in the middle.
        const float x = (static_cast<float>(i) - 1.f) * StarSpacing;
        // A shallow smile of stars under the node.
        const float y = -MapLook::StarDrop - (i == 1 ? 8.f : 0.f);
        GameObject* back = GameObject::Create("StarBG_" + std::to_string(i + 1), root.transform());
        back->transform()->SetLocalPosition({x, y, 0});
        item->starbg[i] = Sprite(back, "UI_Star_Off", MapLook::StarSize, MapLook::StarSize, MapLook::Stars);
        GameObject* on = GameObject::Create("Star_" + std::to_string(i + 1), root.transform());
        on->transform()->SetLocalPosition({x, y, 0});
        auto* s = Sprite(on, "UI_Star_On", MapLook::StarSize, MapLook::StarSize, MapLook::Stars);
        // The lit star shares place and layer with its unlit one, so the higher order puts it in
        // front.
        s->SetSortingOrder(1);
        item->star[i] = s;
        // Both stay hidden until one of the star setters shows them.
        back->SetActive(false);
        on->SetActive(false);
    }
}

void StageItem::StageNumberSetting() {
    // m_stageNumber counts from 0, so stage 0 is labelled 1.
    if (platform::TextRenderer* t = stageNumberLabel.Get()) t->SetText(std::to_string(m_stageNumber + 1));
}

void StageItem::stagestarsetting(int cnt) {
    // StarDisplay later starts counting from this value, so it must be set before new stars are
    // animated.
    m_MaxStar = cnt;
    for (int i = 0; i < Stars; ++i) {
        Show(starbg[i], true);
        Show(star[i], i < cnt);
    }
}

void StageItem::DirachiveStarSetting(int cnt) {
    // Shows the count at once and leaves m_MaxStar alone, so a later StarDisplay still counts up
    // from the old value.
    m_nowStar = cnt;
    for (int i = 0; i < Stars; ++i) {
        Show(starbg[i], true);
        Show(star[i], i < cnt);
    }
}

void StageItem::aquiredStarSetting(int cnt) {
    // Must be set before the coroutine starts, which reads it to find how many stars to add.
    m_nowStar = cnt;
    StartCoroutine(StarDisplay(nullptr));
}

void StageItem::BGSetting(const std::string& iconName, bool graychk) {
    platform::SpriteRenderer* s = BG.Get();
    if (!s) return;
    s->SetSprite(iconName);
    // White is set explicitly so that a node grayed earlier gets its full colour back.
    s->SetColor(graychk ? platform::Color(0.55f, 0.55f, 0.55f, 1.f) : platform::Color::white());
}

void StageItem::GoldBoxSetting() {
    GameObject* closed = GameObject::Create("GoldBox", transform());
    closed->transform()->SetLocalPosition(StageItemManager::GoldBoxOffset);
    Sprite(closed, "Map_GoldBox", MapLook::GoldBoxSize, MapLook::GoldBoxSize, MapLook::GoldBox);
    GameObject* opened = GameObject::Create("OpenGoldBox", transform());
    opened->transform()->SetLocalPosition(StageItemManager::GoldBoxOffset);
    Sprite(opened, "Map_GoldBox_Open", MapLook::GoldBoxSize, MapLook::GoldBoxSize, MapLook::GoldBox);
    // Hidden before OpenGoldBox is added, because that component's OnEnable plays the sound,
    // blocks touch and leads on to the gift popup; this must wait for ChangeGoldBox.
    opened->SetActive(false);
    opened->AddComponent<OpenGoldBox>();
    closed->AddComponent<GoldBox>()->OpenGoldBox = opened;
    cgoldbox = closed;
    ogoldbox = opened;
}

void StageItem::GateWaySetting(int index) {
    GameObject* gate = GameObject::Create("GateWay", transform());
    gate->transform()->SetLocalPosition({0, 0, 0});
    auto* g = gate->AddComponent<gateway>();
    g->gatewaybg = Sprite(gate, "1_GateWay", MapLook::GateSize, MapLook::GateSize, MapLook::Gate);
    g->gatewaybgsetting(index);
    GameObject* label = GameObject::Create("NeedStar", gate->transform());
    auto* text = label->AddComponent<platform::TextRenderer>();
    text->SetFontSize(LabelSize);
    text->SetColor(platform::Color::white());
    text->SetGroup(platform::RenderGroup::World);
    text->SetSortingLayer(MapLook::Gate + 1);
    // Written once, so m_NeedStar must be set before this method is called.
    text->SetText(std::to_string(m_NeedStar));
    gate->SetActive(true);
}

void StageItem::ChangeGoldBox() {
    if (GameObject* c = cgoldbox.Get()) c->SetActive(false);
    // Activating the open box is what starts its OpenGoldBox sequence.
    if (GameObject* o = ogoldbox.Get()) o->SetActive(true);
}

platform::Routine StageItem::StarDisplay(std::function<void()> then) {
    GameManager* gm = GameManager::Instance();
    if (gm) gm->m_isTouch = false;
    const int from = m_MaxStar;
    // Raised before the first wait, with the old value kept in from. With 1 star before and 3 now,
    // stars 2 and 3 light up one after the other; with no gain the loop is skipped.
    m_MaxStar = std::max(m_MaxStar, m_nowStar);
    for (int i = 0; i < Stars; ++i) Show(starbg[i], true);
    // s counts stars from 1, hence star[s - 1]; the cap at Stars keeps the index inside the array.
    for (int s = from + 1; s <= std::min(m_MaxStar, Stars); ++s) {
        Show(star[s - 1], true);
        PlayEffect(StarSound);
        co_await platform::WaitSeconds(StageItemManager::StarInterval);
    }
    co_await platform::WaitFrame();
    // Looked up again because the manager may have changed or gone during the waits.
    if ((gm = GameManager::Instance())) gm->m_isTouch = true;
    // Runs after touch is back, so a callback that blocks touch itself is not overruled here.
    if (then) then();
}

void StageItem::OnPress(const platform::PointerEvent& e) {
    // Handing the press on also clears the scroll's moved flag, which OnRelease reads to tell a
    // tap from a drag.
    if (MapScroll* scroll = MapScroll::Instance) scroll->Press(e);
}

void StageItem::OnRelease(const platform::PointerEvent&) {
    const MapScroll* scroll = MapScroll::Instance;
    // Without a MapScroll each release counts as a tap.
    if (scroll && scroll->dragMoved()) return;
    StageSelect();
}

void StageItem::StageSelect() {
    GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    if (!gm || !map) return;
    if (!gm->m_isTouch) return;
    // Called before laststagechk is read. When that flag is set, newstageclear is dropped, so it
    // no longer stops the tap two lines on.
    map->laststageitemhck();
    if (map->laststagechk) gm->newstageclear = false;
    if (gm->newstageclear) return;
    // Stages after TotalnowStage are locked; the one equal to it can be played.
    if (m_stageNumber > map->TotalnowStage) return;
    // A beforeStart that returns true takes over the tap, and the stage is not started from here.
    if (beforeStart && beforeStart(*this)) return;
    StartStage();
}

// Does not repeat the touch and lock checks of StageSelect, so another caller has to make them
// first.
void StageItem::StartStage() {
    GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    if (!gm || !map) return;
    map->nowplaystage = m_stageNumber;
    map->nowPart = stagePart;
    PlayEffect(PlaySound);
    gm->newstageclear = false;
    map->stageclickchk = true;
    // For the furthest open stage, stageclickchk set just above is turned off again, nextplaychk
    // is set and the map sections are hidden; replaying an earlier stage leaves them showing.
    if (m_stageNumber == map->TotalnowStage) {
        map->stageclickchk = false;
        map->nextplaychk = true;
        for (const platform::Ref<GameObject>& section : map->part)
            if (GameObject* s = section.Get()) s->SetActive(false);
    }
    // The mission flags, mode and state are all set before GameStart runs at the end.
    gm->m_specialmissionchk = false;
    gm->m_specialmissionstart = false;
    GamePlayConfig::GameMode = GameMode::Stage;
    gm->SetGameState(GAMESTATE::ThreeMatch);
    if (Popup_Manager* popups = Popup_Manager::INSTANCE) popups->Popup_Pop(-1);
    // nowplaystage counts from 0 and GameStart is given the number from 1: the node with
    // m_stageNumber 4 starts 5.
    gm->GameStart(map->nowplaystage + 1, 0);
}
