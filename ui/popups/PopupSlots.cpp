/*
 * Builds the interface's popups, one per slot number, from layout files and hands them to the
 * popup manager. EntryOf pairs a slot with its layout name and a Maker, a function that adds the
 * slot's class to the loaded object and connects its children. Build loads the dimmer, then for
 * each slot loads the layout, reads its motion, installs the animations, runs the Maker and hides
 * the result. The manager is reset once its list is full, and last come two service hooks that
 * were still unset.
 */
#include "ui/popups/PopupSlots.h"

#include <functional>
#include <optional>
#include <string>

#include "economy/collection/CollectionPop.h"
#include "economy/purchase/AD_Free.h"
#include "economy/rewards/ADPresentPopup.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/FreeRewardPop.h"
#include "economy/rewards/Special_Gift.h"
#include "economy/shop/ShopPop.h"
#include "economy/shop/SpecialItemPop.h"
#include "economy/shop/SpecialItemPop2.h"
#include "economy/shop/SuperSale.h"
#include "economy/starreward/StarRewardBox.h"
#include "economy/starreward/UI_StarRewardPopup.h"
#include "economy/trucks/FoodTruckSalePop.h"
#include "economy/trucks/MyBestTruckPop.h"
#include "economy/trucks/RandomBoxTruckPop.h"
#include "economy/trucks/RewardtruckPop.h"
#include "economy/trucks/TruckAlbumPop.h"
#include "economy/trucks/TruckInfoPop.h"
#include "platform/object/GameObject.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/menu/GameinfoPop.h"
#include "ui/menu/GateWayPop.h"
#include "ui/menu/LanguagePop.h"
#include "ui/menu/OptionPop.h"
#include "ui/gameservice/Game_Center.h"
#include "ui/kovalink/Kovalink_Popup.h"
#include "ui/menu/Rate.h"
#include "ui/menu/SharePop.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/GameOverPop.h"
#include "ui/popups/GameQuitPop.h"
#include "ui/popups/ItemBuyPop.h"
#include "ui/popups/MissionRewardPop.h"
#include "ui/popups/PausePop.h"
#include "ui/popups/SpecialMissionPop.h"
#include "ui/popups/StageClearPop.h"
#include "ui/preview/StagePreviewPop.h"
#include "ui/result/GameResultPop.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/OneButtonPopup.h"
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/PopupMotion.h"
#include "ui/popups/PopupSlotRules.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/SlotHolderPop.h"

using platform::GameObject;
using platform::UIBinder;

namespace {
// A slot's class: adds it to the slot object and binds its children.
using Maker = std::function<void(GameObject*, UIBinder&)>;

// The usual Maker: T is added to the popup's root object and finds its children through the
// binder, so T needs a Bind that takes a UIBinder.
template <class T>
Maker Bound() {
    return [](GameObject* o, UIBinder& b) { o->AddComponent<T>()->Bind(b); };
}

// A class of a later screen, or a scene slot: the holder closes by the close button.
template <class T>
Maker Held(bool child) {
    return [child](GameObject* o, UIBinder& b) {
        BackClickPop* pop = nullptr;
        if constexpr (std::is_same_v<T, SlotHolderPop>) {
            auto* holder = o->AddComponent<SlotHolderPop>();
            // Tells the holder whether its slot opens as a child popup; the value comes from the
            // caller, as the holder is not given its slot number here.
            holder->childClose = child;
            pop = holder;
            // Without a CloseButton in the layout no click handler is attached. The handler keeps
            // a plain pointer to the holder, which sits on the same popup as the button.
            if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([holder] { holder->ExitClick(); });
            return;
        } else {
            pop = o->AddComponent<T>();
        }
        if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([pop] { pop->BackButtonClick(); });
    };
}

// The star box's holder: its first child is the view.
Maker StarRewardView() {
    return [](GameObject* o, UIBinder& b) {
        // With no child there is nothing to carry the view, so the slot is left without a class
        // and no error is raised here.
        if (o->transform()->childCount() == 0) return;
        // The view goes on the child and not on the slot's root, yet binds through the binder made
        // for the whole popup.
        o->transform()->GetChild(0)->gameObject()->AddComponent<UI_StarRewardPopup>()->Bind(b);
    };
}

// What a slot is made from. The layout points at a string literal, so an Entry can be copied or
// outlive the call that made it; `make` is run after that layout has been loaded.
struct Entry {
    const char* layout;
    Maker make;
};

// The slot constants are case labels, so two classes claiming the same number do not compile. A
// class for a further slot gets its line here, otherwise the slot falls through to the plain
// holder at the end.
Entry EntryOf(int slot) {
    switch (slot) {
        case OptionPop::Slot: return {"Popup_Option", Bound<OptionPop>()};
        case GameinfoPop::Slot: return {"Popup_Gameinfo", Bound<GameinfoPop>()};
        case Rate::Slot: return {"Popup_Rate", Bound<Rate>()};
        case GateWayPop::Slot: return {"Popup_GateWay", Bound<GateWayPop>()};
        case LanguagePop::Slot: return {"Popup_Language", Bound<LanguagePop>()};
        case Popup_Manager::SlotNotice: return {"Popup_Notice", Bound<NoticePop>()};
        case SharePop::Slot: return {"Popup_Share", Bound<SharePop>()};
        case OneButtonPopup::Slot: return {"Popup_OneButton", Bound<OneButtonPopup>()};
        case TwoButtonPopup::Slot: return {"Popup_TwoButton", Bound<TwoButtonPopup>()};
        case OneImageButtonPopup::Slot: return {"Popup_OneImageButton", Bound<OneImageButtonPopup>()};
        case TwoImageButtonPopup::Slot: return {"Popup_TwoImageButton", Bound<TwoImageButtonPopup>()};
        case Popup_Manager::SlotPurchaseNotice: return {"Popup_PurchaseNotice", Bound<GPP_NoticePop>()};
        case Popup_Manager::SlotDailyReward: return {"Popup_DailyReward", Bound<DailyRewardPop>()};
        case Popup_Manager::SlotSpecialGift: return {"Popup_SpecialGift", Bound<Special_Gift>()};
        case FreeRewardPop::Slot: return {"Popup_FreeReward", Bound<FreeRewardPop>()};
        case GameContinuePop::Slot: return {"Popup_Continue", Bound<GameContinuePop>()};
        case GameQuitPop::Slot: return {"Popup_Quit", Bound<GameQuitPop>()};
        case GameOverPop::Slot: return {"Popup_GameOver", Bound<GameOverPop>()};
        case ItemBuyPop::Slot: return {"Popup_ItemBuy", Bound<ItemBuyPop>()};
        case StageClearPop::Slot: return {"Popup_StageClear", Bound<StageClearPop>()};
        case PausePop::Slot: return {"Popup_Pause", Bound<PausePop>()};
        case GameResultPop::Slot: return {"Popup_GameResult", Bound<GameResultPop>()};
        case SpecialMissionPop::Slot: return {"Popup_SpecialMission", Bound<SpecialMissionPop>()};
        case MissionRewardPop::Slot: return {"Popup_MissionReward", Bound<MissionRewardPop>()};
        case StagePreviewPop::Slot: return {"Popup_StagePreview", Bound<StagePreviewPop>()};
        case Popup_Manager::SlotMission: return {"Popup_Mission", Bound<MissionPop>()};
        case ShopPop::Slot: return {"Popup_Shop", Bound<ShopPop>()};
        case AD_Free::Slot: return {"Popup_AdFree", Bound<AD_Free>()};
        case SuperSale::Slot: return {"Popup_SuperSale", Bound<SuperSale>()};
        case SpecialItemPop::Slot: return {"Popup_SpecialItem", Bound<SpecialItemPop>()};
        case SpecialItemPop2::Slot: return {"Popup_SpecialItem2", Bound<SpecialItemPop2>()};
        case Kovalink_Popup::Slot: return {"Popup_Kovalink", Bound<Kovalink_Popup>()};
        case CollectionPop::Slot: return {"Popup_Collection", Bound<CollectionPop>()};
        case StarRewardBox::Slot: return {"Popup_StarReward", StarRewardView()};
        case Game_Center::Slot: return {"Popup_GameCenter", Bound<Game_Center>()};
        case TruckInfoPop::Slot: return {"Popup_TruckInfo", Bound<TruckInfoPop>()};
        case FoodTruckSalePop::Slot: return {"Popup_TruckSale", Bound<FoodTruckSalePop>()};
        // Two slots show the same album. Each still gets its own object, as Build loads the layout
        // once per slot.
        case TruckAlbumPop::Slot:
        case TruckAlbumPop::SecondSlot: return {"Popup_TruckAlbum", Bound<TruckAlbumPop>()};
        case RewardtruckPop::Slot: return {"Popup_RewardTruck", Bound<RewardtruckPop>()};
        case MyBestTruckPop::Slot: return {"Popup_MyBestTruck", Bound<MyBestTruckPop>()};
        case RandomBoxTruckPop::Slot: return {"Popup_RandomBoxTruck", Bound<RandomBoxTruckPop>()};
        // The truck tutorial is scene content: a picture and its OK button.
        case Popup_Manager::SlotTruckTutorial: return {"Popup_TruckTutorial", Held<SlotHolderPop>(false)};
        case ADPresentPopup::Slot: return {"Popup_ADPresent", Bound<ADPresentPopup>()};
        default: break;
    }
    // Slots with no class of their own share one holder layout. The flag follows the slot's rule:
    // Child gives true, while Parents and Keep give false, and so do numbers outside the rule
    // table, whose rule is Keep.
    return {"Popup_Holder", Held<SlotHolderPop>(PopupSlotRules::Of(slot).kind == PopupSlotRule::Kind::Child)};
}

// Slots whose popup answers no back key.
bool NoBackKey(int slot) {
    // Listing a slot here matters where Build finds a SlotHolderPop on the popup's root, since
    // that is the component whose backKey is set from it.
    switch (slot) {
        case 3: case 16: case 23: case 25: case 28: case 29: case 30: case 31: case 39: case 40: case 47: case 48:
        case 49: case 51: case 53: case 54: case 55: case 56: case 58: return true;
        default: return false;
    }
}
}  // namespace

// Gives the bare layout name; Build adds the "UI/" folder and the ".json" ending itself.
std::string PopupSlots::LayoutOf(int slot) { return EntryOf(slot).layout; }

// Stops at the first failure and returns false. The popups finished before it stay in popup_list
// and the manager's Init is not reached, so the manager should not be used after a false return.
bool PopupSlots::Build(Popup_Manager* manager, platform::Transform* parent, std::string* error) {
    const platform::UILayout::Result dimmer = platform::UILayout::Load("Popup_Dimmer", parent);
    if (!dimmer) {
        if (error) *error = dimmer.error;
        return false;
    }
    manager->popup_bg = dimmer.root;
    // The dimmer takes the touches meant for the screen under the popups, without a pressed look.
    if (auto* veil = dimmer.root->GetComponentInChildren<platform::UIButton>(true)) veil->pressedTint = {1, 1, 1, 1};
    // SlotObject uses the slot number as an index into this list. It must therefore start empty
    // and grow by one entry per slot in order, or a second Build would leave the earlier popups at
    // the front.
    manager->popup_list.clear();
    for (int slot = 0; slot < Popup_Manager::SlotCount; ++slot) {
        const Entry entry = EntryOf(slot);
        // The layout's text, read once for its widgets and its motion.
        const std::string file = std::string("UI/") + entry.layout + ".json";
        const std::optional<std::string> text = platform::TextAssets::Load(file);
        const platform::UILayout::Result r = text ? platform::UILayout::LoadText(*text, file, parent)
                                                  : platform::UILayout::Load(entry.layout, parent);
        if (!r) {
            if (error) *error = r.error;
            return false;
        }
        GameObject* popup = r.root;
        // Named by slot number because several slots can share one layout; the two albums would
        // otherwise be hard to tell apart.
        popup->SetName("Popup_" + std::to_string(slot));
        PopupMotionPlan motion;
        std::string why;
        if (!PopupMotionPlan::Read(*text, motion, &why)) {
            // The file name goes in front of the motion's own message, as in "UI/Popup_Shop.json:
            // motion.open.seconds is negative".
            if (error) *error = file + ": " + why;
            return false;
        }
        // The plan is a local of this iteration, so the pointer passed here is good only for the
        // length of the call.
        PopupAnimations::Install(popup, slot == Popup_Manager::SlotMission, &motion);
        UIBinder binder(popup, entry.layout);
        entry.make(popup, binder);
        // Has to come after the Maker, which is what adds the holder.
        if (auto* holder = popup->GetComponent<SlotHolderPop>()) holder->backKey = !NoBackKey(slot);
        // Asked after the Maker has run, so that its lookups have already gone through the binder.
        if (!binder.ok()) {
            if (error) *error = binder.error();
            return false;
        }
        // Popups wait hidden in the list until the manager shows them.
        popup->SetActive(false);
        manager->popup_list.emplace_back(popup);
    }
    // Init hides the dimmer and sets its starting depth, and walks popup_list, so both must be in
    // place by now.
    manager->Init();
    StagePreviewPop::InstallMapHook();
    // The car port's return and the reward truck's close bring the result's buttons back.
    if (!Popup_Manager::services.resultButtons)
        Popup_Manager::services.resultButtons = [] {
            // The popup is looked up at call time and not captured, so the hook does not hold on
            // to a popup that a later Build replaces. A hook set before Build is kept.
            if (GameResultPop* result = GameResultPop::Find(GameResultPop::Slot)) result->playbuttondisplay();
        };
    // Gold paid while the shop is open is counted up on the shop's own label.
    if (!Popup_Manager::services.shopAddMyGold)
        Popup_Manager::services.shopAddMyGold = [] {
            // Both the manager and its shop slot may be absent when gold arrives; then nothing is
            // counted.
            if (Popup_Manager* pm = Popup_Manager::INSTANCE)
                if (ShopPop* shop = pm->SlotComponent<ShopPop>(ShopPop::Slot)) shop->AddMyGold();
        };
    return true;
}
