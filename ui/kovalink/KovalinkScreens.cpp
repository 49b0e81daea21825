/*
 * Fills the hook and route tables through which the reward-point client, the adverts and the stage
 * result reach each other and the game's popups. Install sets the client's hooks first, then
 * attaches the icons, builds the two panels and sets the routes. Most callbacks look up the
 * client, manager or popup when they run and do nothing, or give false or null, if it is absent.
 * The toss hook instead keeps the component made while its layout was built.
 */
#include "ui/kovalink/KovalinkScreens.h"

#include <chrono>

#include "core/save/GameData.h"
#include "economy/ads/AdManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIPanel.h"
#include "services/kovalink/Kovalink_Icon.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "services/kovalink/Kovalink_Toss.h"
#include "ui/GameManager.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/kovalink/Kovalink_Popup.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"

namespace {

constexpr const char* InfoLayout = "UI_KovalinkInfo";
constexpr const char* TossLayout = "UI_KovalinkToss";

// Adds the action behind those the button already has. A null object or one without a UIButton is
// skipped, so callers can pass layout lookups unchecked.
void Click(platform::GameObject* button, std::function<void()> action) {
    if (auto* b = button ? button->GetComponent<platform::UIButton>() : nullptr) b->onClick.push_back(std::move(action));
}

Kovalink_Manager* Client() { return Kovalink_Manager::Instance(); }

// The first object named `name` below `root` (root included), hidden ones too.
platform::GameObject* FindNamed(platform::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    // The search is depth first: a match deep under the first child wins over a direct second
    // child.
    if (root->name() == name) return root;
    for (platform::Transform* child : root->transform()->Children())
        if (platform::GameObject* found = FindNamed(child->gameObject(), name)) return found;
    return nullptr;
}

void Notice(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    auto* notice = pm ? pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice) : nullptr;
    if (!notice) return;
    // The text and both callbacks are set before the slot is pushed, so the notice opens with its
    // new content. Without a notice component nothing opens and neither callback is handed on.
    notice->notice_setting(text, std::move(ok), std::move(cancel));
    Popup_Manager::PushSlot(Popup_Manager::SlotNotice);
}

// Posts points earned by an advert and, when they were granted, adds them to the popup's counters.
void PostAdvertPoints(int points) {
    Kovalink_Manager* client = Client();
    if (!client) return;
    // The popup is looked up when the reply comes, not when the post is sent. If 3 points were
    // asked and 1 granted, 1 is added and the differing amount makes SetPoint cover the advert
    // button.
    client->PostKL(points, [points](bool ok, int granted) {
        if (!ok) return;
        if (Kovalink_Popup* popup = Kovalink_Popup::Find())
            popup->SetPoint(Kovalink_Popup::KL_Type::AD, granted, granted != points);
    });
}

void BuildInfoPanel(Kovalink_Manager& client, platform::Transform* parent) {
    const auto built = platform::UILayout::Load(InfoLayout, parent, [&](platform::UIBinder& b) {
        Click(b.Object("LoginButton"), [] {
            if (Kovalink_Manager* c = Client()) c->OnClickKLInfoLogin();
        });
        Click(b.Object("CloseButton"), [] {
            if (Kovalink_Manager* c = Client()) c->CloseKLInfo();
        });
    });
    if (!built) {
        platform::Log::Error(built.error);
        return;
    }
    // The panel starts hidden and is handed to the client, whose ActiveKLInfo and CloseKLInfo the
    // icons and buttons call. After a failed load _Info stays as it was.
    built.root->SetActive(false);
    client._Info = built.root;
}

void BuildToss(platform::Transform* parent) {
    // Set inside the layout callback, which runs during Load and so may capture this local by
    // reference. It stays null when the layout has no RewardNotice.
    Kovalink_Toss* toss = nullptr;
    const auto built = platform::UILayout::Load(TossLayout, parent, [&](platform::UIBinder& b) {
        platform::GameObject* notice = b.Object("RewardNotice");
        if (!notice) return;
        toss = notice->AddComponent<Kovalink_Toss>();
        toss->_RewardNoticePop = notice;
        toss->_RewardNoticeLavel = b.Get<platform::UILabel>("RewardNoticeLabel");
        toss->_TweenAlpha = notice->GetComponent<platform::UIPanel>();
    });
    if (!built) {
        platform::Log::Error(built.error);
        return;
    }
    // Called after the fields are filled in.
    if (toss) toss->TossAlphaOnFinish();
    // The hook outlives this function, so it must copy the pointer; a reference to the local would
    // dangle.
    Kovalink_Manager::hooks.toss = [toss](int kl) {
        if (toss) toss->ActiveKLToss(kl);
    };
}

}  // namespace

Kovalink_Icon* KovalinkScreens::AttachIcon(platform::GameObject* group) {
    if (!group) return nullptr;
    auto* icon = group->GetComponent<Kovalink_Icon>();
    // An icon component already on the group is reused, but the click actions below are added at
    // each call, so a group should be attached once.
    if (!icon) icon = group->AddComponent<Kovalink_Icon>();
    // The binder looks the four parts up within this group, so the map and the result can use the
    // same part names.
    platform::UIBinder b(group, group->name());
    icon->_ActiveButton = b.Object("ActiveButton");
    icon->_DeactiveButton = b.Object("DeactiveButton");
    icon->_ActiveMaker = b.Object("ActiveMaker");
    icon->_DeActiveMaker = b.Object("DeActiveMaker");
    // The active button opens the points popup; the inactive one opens the information panel, with
    // no completion callback to tell.
    Click(icon->_ActiveButton, [] {
        if (Kovalink_Manager* c = Client()) c->OnClick_Open_KovalinkPopup();
    });
    Click(icon->_DeactiveButton, [] {
        if (Kovalink_Manager* c = Client()) c->ActiveKLInfo(nullptr);
    });
    return icon;
}

void KovalinkScreens::Install() {
    Kovalink_Manager* client = Client();
    if (!client) return;
    auto& hooks = Kovalink_Manager::hooks;
    hooks.networkDayOfMonth = [] {
        // Flooring to whole days drops the time, so 23:59 on the 15th still gives 15. The day type
        // converts explicitly to unsigned only, hence the two casts.
        const auto day = std::chrono::floor<std::chrono::days>(GameManager::GetNetworkTime());
        return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).day()));
    };
    // Returns a borrowed pointer, fetched anew at each call. The GameManager keeps ownership, and
    // the result is null before it or its save exists.
    hooks.gameData = []() -> GameData* {
        GameManager* gm = GameManager::Instance();
        return gm ? gm->m_GameData.get() : nullptr;
    };
    hooks.notice = Notice;
    hooks.inStage = [] {
        const GameManager* gm = GameManager::Instance();
        return gm && gm->GetGameState() == GAMESTATE::ThreeMatch;
    };
    hooks.resultShowing = [] {
        Popup_Manager* pm = Popup_Manager::INSTANCE;
        return pm && pm->IsOpen(GameResultPop::Slot);
    };
    hooks.resetPopup = [] {
        if (Kovalink_Popup* popup = Kovalink_Popup::Find()) popup->Reset_KL();
    };
    // Init runs before the push, so the stored counters, the day check and the account number are
    // up to date when the popup opens.
    hooks.openPopup = [] {
        if (Kovalink_Popup* popup = Kovalink_Popup::Find()) popup->Init();
        Popup_Manager::PushSlot(Kovalink_Popup::Slot);
    };
    hooks.advertPlaying = [] { return AdManager::Instance && AdManager::Instance->IsAdPlaying; };

    // The popup manager and the world map are looked up once, here. Either may be missing:
    // FindNamed and AttachIcon pass null along and that icon stays null.
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    UI_WorldMap* map = platform::Scene::Current().FindObjectOfType<UI_WorldMap>(true);
    client->_WorldMap_Icon = AttachIcon(FindNamed(map ? map->gameObject() : nullptr, "KovalinkIcon"));
    client->_GameResult_Icon = AttachIcon(FindNamed(pm ? pm->SlotObject(GameResultPop::Slot) : nullptr, "_KLIcon"));
    // Cleared first so that a repeated Install does not list an icon twice. Only icons that were
    // found go in, so the client's list holds no null from here.
    client->_KLIcons.clear();
    for (Kovalink_Icon* icon : {client->_WorldMap_Icon, client->_GameResult_Icon})
        if (icon) client->_KLIcons.push_back(icon->gameObject());
    // Both panels go under the parent of the result slot, as siblings of that popup. With no
    // result slot the parent is null.
    platform::GameObject* result = pm ? pm->SlotObject(GameResultPop::Slot) : nullptr;
    platform::Transform* overPopups = result ? result->transform()->parent() : nullptr;
    // An information panel from an earlier Install is kept.
    if (!client->_Info) BuildInfoPanel(*client, overPopups);
    BuildToss(overPopups);

    // True only when the client is set up but not logged in. Without a client, or before its
    // setup, the answer is false, so no login is asked for.
    AdManager::routes.rewardPointNeedsLogin = [] {
        const Kovalink_Manager* c = Client();
        return c && c->_isInit && !c->_isLogin;
    };
    // The advert's callback is moved on to the client, which from then on is responsible for
    // calling it.
    AdManager::routes.rewardPointInfo = [](std::function<void(bool)> done) {
        if (Kovalink_Manager* c = Client()) c->ActiveKLInfo(std::move(done));
    };
    AdManager::routes.postRewardPoints = PostAdvertPoints;
    GameResultPop::services.rewardPointReady = [] {
        const Kovalink_Manager* c = Client();
        return c && c->_isInit;
    };
    // The stage result gets the reply itself and reports the points through showPoints, whereas
    // PostAdvertPoints updates the popup in its own callback.
    GameResultPop::services.postPoints = [](int points, std::function<void(bool, int)> done) {
        if (Kovalink_Manager* c = Client()) c->PostKL(points, std::move(done));
    };
    // The Stage type also raises today's stage counter, which advert points leave alone.
    GameResultPop::services.showPoints = [](int granted, bool differs) {
        if (Kovalink_Popup* popup = Kovalink_Popup::Find())
            popup->SetPoint(Kovalink_Popup::KL_Type::Stage, granted, differs);
    };
    GameResultPop::services.rewardPointInfo = [] {
        if (Kovalink_Manager* c = Client()) c->ActiveKLInfo(nullptr);
    };
}
