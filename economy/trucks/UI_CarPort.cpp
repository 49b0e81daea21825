/*
 * Runs the car-port screen: Bind wires the layout's parts, StartUI resets the bays and texts on
 * entry, and MoveToWorldMap picks the screen to go back to. Popups open behind the port are kept
 * in covered, which is filled one frame after StartUI and put back by MoveToWorldMap before the
 * game state changes. The way back follows the GameManager flags playstatechk and gameresultchk,
 * which are cleared once used.
 */
#include "economy/trucks/UI_CarPort.h"

#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "economy/trucks/BGManager.h"
#include "economy/trucks/CarPortManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/CursorManager.h"
#include "economy/trucks/DataLoad.h"
#include "economy/trucks/TruckTexts.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"

void UI_CarPort::Awake() {
    m_Instance = this;
    m_GameState = GAMESTATE::CarPort;
}

void UI_CarPort::OnDestroy() {
    UI_Base::OnDestroy();
    // Clears the pointer only while it still names this screen, so a newer one registered in Awake
    // is kept.
    if (m_Instance == this) m_Instance = nullptr;
    WorldMapUI::hideCarPortSale = nullptr;
}

bool UI_CarPort::Bind(platform::GameObject* layoutRoot) {
    platform::UIBinder b(layoutRoot, LayoutName);
    auto* port = layoutRoot->AddComponent<CarPortManager>();
    port->Bind(b);
    if (platform::GameObject* cursorObject = b.Object("Cursor")) {
        auto* cursor = cursorObject->AddComponent<CursorManager>();
        cursor->mSprite = cursorObject->GetComponent<platform::UISprite>();
        // Hidden at first, as nothing is carried yet.
        if (cursor->mSprite) cursor->mSprite->SetEnabled(false);
        if (GameManager* gm = GameManager::Instance()) cursor->uiCamera = gm->UICamera.Get();
    }
    if (platform::GameObject* backdrop = b.Object("Backdrop")) {
        auto* bg = backdrop->AddComponent<BGManager>();
        if (auto* button = backdrop->GetComponent<platform::UIButton>()) {
            // A white tint leaves the colours as they are, so the backdrop does not change when
            // pressed.
            button->pressedTint = {1, 1, 1, 1};
            button->onClick.push_back([bg] { bg->OnClick(); });
        }
    }
    if (auto* back = b.Get<platform::UIButton>("BackButton")) back->onClick.push_back([this] { MoveToWorldMap(); });
    layoutRoot->AddComponent<DataLoad>();
    // The hook looks the manager up on each call instead of capturing it, so it does nothing when
    // there is no port.
    WorldMapUI::hideCarPortSale = [] {
        if (CarPortManager* p = CarPortManager::Instance; p && p->SuperSaleIcon) p->SuperSaleIcon->SetActive(false);
    };
    // The parts that were found stay wired even when a missing child makes this return false.
    if (!b.ok()) platform::Log::Error(b.error());
    return b.ok();
}

void UI_CarPort::StartUI() {
    GameManager* gm = GameManager::Instance();
    CarPortManager* port = CarPortManager::Instance;
    if (port && port->m_truckshop) {
        const StageItemManager* map = StageItemManager::Instance;
        // With 99 stages the shop is hidden, with 100 it shows; it also shows when there is no
        // StageItemManager.
        port->m_truckshop->SetActive(!(map && map->TotalnowStage < TruckShopStage));
    }
    if (port) {
        // The port starts with the first grade's truck in its first bay and as its best truck.
        const auto& rows = TableDataManager::Instance()->m_Foodtruck;
        const FoodTruckinfo* first = rows.empty() ? nullptr : &rows.front();
        // Trucks flagged as moving keep their info; the null row goes to each other bay past the
        // first.
        for (size_t i = 0; i < port->m_MyFoodTruckList.size(); ++i)
            if (!port->m_MyFoodTruckList[i]->m_isFoodTruckMove) port->m_MyFoodTruckList[i]->SetInfo(i == 0 ? first : nullptr);
        if (port->m_myBestFoodTruck) port->m_myBestFoodTruck->SetInfo(first);
        if (port->m_mytruckname) port->m_mytruckname->SetText(first ? TruckTexts::NameOf(first->grade) : "");
        for (CarPortTruck* truck : port->m_MyFoodTruckList) truck->StopTruck();
        if (port->m_myBestFoodTruck) port->m_myBestFoodTruck->StopTruck();
    }
    if (gm) gm->m_startCarport = false;
    // The interface camera may come up after the port was built.
    if (CursorManager* cursor = CursorManager::instance; cursor && !cursor->uiCamera && gm)
        cursor->uiCamera = gm->UICamera.Get();
    StartCoroutine(CO_CoverPopups());
}

platform::Routine UI_CarPort::CO_CoverPopups() {
    // The button that opened the port may still close its own popup in this frame.
    co_await platform::WaitFrame();
    CoverPopups(true);
}

void UI_CarPort::CoverPopups(bool hide) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm) return;
    platform::GameObject* dimmer = pm->popup_bg.Get();
    if (hide) {
        // Leaves covered as it is, so hiding again over an empty stack does not lose the popups
        // already saved.
        if (pm->popup_stack.empty()) return;
        // They leave the stack while the port is in front, so the port's own popups stack and close as over an
        // empty screen; they come back under whatever is still open when the port is left.
        covered = pm->popup_stack;
        pm->popup_stack.clear();
        pm->beforeindex = -1;
        for (int slot : covered)
            if (platform::GameObject* o = pm->SlotObject(slot)) o->SetActive(false);
        if (dimmer) dimmer->SetActive(false);
        return;
    }
    // Nothing was put away, so the dimmer must stay as it is too.
    if (covered.empty()) return;
    // Saved slots go in at the front: with 3 and 5 saved and 14 still open the stack becomes 3, 5,
    // 14.
    pm->popup_stack.insert(pm->popup_stack.begin(), covered.begin(), covered.end());
    for (int slot : covered)
        if (platform::GameObject* o = pm->SlotObject(slot)) o->SetActive(true);
    // Emptied so that a second return does not insert the same slots again.
    covered.clear();
    if (dimmer) {
        dimmer->SetActive(true);
        platform::GameObject* top = pm->SlotObject(pm->Top());
        auto* panel = top ? top->GetComponent<platform::UIPanel>() : nullptr;
        // One depth below the top popup, the dimmer covers the popups under it but not the top
        // one: a top panel at 40 puts it at 39.
        if (auto* own = dimmer->GetComponent<platform::UIPanel>(); own && panel) own->SetDepth(panel->depth() - 1);
    }
}

void UI_CarPort::MoveToWorldMap() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("button_click", false, 1.f);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The saved popups return first, so a game-over popup pushed below comes after them on the
    // stack.
    CoverPopups(false);
    // Either flag leads back to the stage. If both are set, gameresultchk decides: the result's
    // buttons return and no game-over popup is pushed.
    if (gm->playstatechk || gm->gameresultchk) {
        gm->SetGameState(GAMESTATE::ThreeMatch);
        if (gm->gameresultchk) {
            if (GameResultPop* result = GameResultPop::Find(Popup_Manager::SlotResultAlias)) result->playbuttondisplay();
        } else {
            Popup_Manager::PushSlot(SlotGameOver);
        }
    } else {
        gm->SetGameState(GAMESTATE::WorldMap);
    }
    // Each flag serves one return; left set, a later exit meant for the map would lead to the
    // stage again.
    gm->playstatechk = false;
    gm->gameresultchk = false;
}
