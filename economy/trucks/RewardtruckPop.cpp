/*
 * Init resets the popup, picks the layout by grade, fills the truck and its rows at once and
 * leaves CO_Effect to play the stars and then bring in the buttons. The grade is read anew from
 * GameManager each time. The OK button closes the popup, while the car port button changes the
 * game state and pops it. Bind belongs once before Init, since each run appends the click handlers
 * again.
 */
#include "economy/trucks/RewardtruckPop.h"

#include "core/table/TableDataManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/bridge/GeneralShare.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr platform::Vector3 CarPortAtOther{0, -20, 0}, OkAtOther{0, -220, 0};
constexpr platform::Vector3 CarPortAtBasic{0, 41, 0}, OkAtBasic{0, -148, 0};

void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Place(platform::GameObject* o, const platform::Vector3& at) {
    if (o) o->transform()->SetLocalPosition(at);
}
// A button the layout lacks is passed over, and the other handlers are still attached.
void OnClick(platform::UIBinder& b, const char* name, std::function<void()> action) {
    if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back(std::move(action));
}
}  // namespace

void RewardtruckPop::Bind(platform::UIBinder& b) {
    BindShared(b);
    fadebg = b.Object("fadebg");
    basictruck = b.Object("basictruck");
    othertruck = b.Object("othertruck");
    carportbtn = b.Object("carportbtn");
    oklabel = b.Get<platform::UILabel>("okbtn/oklabel");
    // The press animation's state is built here; carportmoveclick later looks this Animator up and
    // sets the same BUTTON_PRESS flag, so the two names must match.
    if (carportbtn) {
        auto* press = carportbtn->AddComponent<platform::Animator>();
        press->AddState("Idle", 1.f, true);
        press->AddBool("BUTTON_PRESS");
    }
    OnClick(b, "okbtn", [this] { BackButtonClick(); });
    OnClick(b, "carportbtn", [this] { carportmoveclick(); });
    OnClick(b, "ShareButton", [this] { OnShareButton(); });
}

void RewardtruckPop::Init() {
    if (MyTruck) MyTruck->StopTruck();
    gradecnt = icondisplaycnt = 0;
    tutorialstatus = false;
    ClearRows();
    StopStars();
    for (platform::GameObject* o : {okbtn, fadebg, basictruck, othertruck}) Show(o, false);
    const GameManager* gm = GameManager::Instance();
    const int grade = gm ? gm->rewardTruckgrade : 0;
    truckGrade = grade;
    // Grade 0, also used without a GameManager, takes the basic layout. From grade 1 on both
    // buttons sit lower, OK at y -220 instead of -148.
    if (grade >= 1) {
        Show(othertruck, true);
        Place(carportbtn, CarPortAtOther);
        Place(okbtn, OkAtOther);
    } else {
        Show(basictruck, true);
        Place(carportbtn, CarPortAtBasic);
        Place(okbtn, OkAtBasic);
    }
    Show(carportbtn, false);
    // An effect left from an earlier Init would otherwise advance the same star index and show the
    // buttons too early.
    StopAllCoroutines();
    StartCoroutine(CO_Effect());
    if (oklabel) oklabel->SetText(TableDataManager::GetLocalizeText(OkText));
    ShowTruck(grade);
    TruckinfoSetting();
}

platform::Routine RewardtruckPop::CO_Effect() {
    co_await platform::WaitSeconds(EffectWait);
    for (int i = 0; i < Stars; ++i) {
        NextStar();
        co_await platform::WaitSeconds(StarStep);
    }
    // Both buttons, hidden by Init, appear about 0.8 s after it (0.5 + 3 x 0.1).
    Show(carportbtn, true);
    Show(okbtn, true);
}

void RewardtruckPop::buttonclick() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (gm->GetGameState() == GAMESTATE::CarPort) {
        OnShareButton();
        return;
    }
    gm->SetGameState(GAMESTATE::CarPort);
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Init();
}

void RewardtruckPop::carportmoveclick() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (carportbtn)
        if (auto* press = carportbtn->GetComponent<platform::Animator>()) press->SetBool("BUTTON_PRESS", true);
    gm->gameresultchk = true;
    gm->SetGameState(GAMESTATE::CarPort);
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm) return;
    pm->Popup_Pop();
    // The flag asks for one more popup to be popped beneath this one. Init resets it, so it has to
    // be set after Init, and it holds for one press.
    if (tutorialstatus) {
        pm->Popup_Pop();
        tutorialstatus = false;
    }
}

void RewardtruckPop::OnShareButton() { GeneralShare().shareText("MyGameApp", "Message"); }

platform::Routine RewardtruckPop::CO_Fade() {
    Show(fadebg, true);
    co_await platform::WaitSeconds(FadeWait);
    if (GameManager* gm = GameManager::Instance()) gm->SetGameState(GAMESTATE::CarPort);
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop();
}
