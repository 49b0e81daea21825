/*
 * Fills the reward popup in one of its two modes and handles the advert that doubles the daily
 * reward. Init picks the mode: the advert mode shows the current free-reward row and grants its
 * booster, while the daily mode draws a table row into DailyRewardtype, DailyRewardcnt and
 * itemtype. The doubling button appears at once if an advert is ready, otherwise a coroutine waits
 * for one. Both modes finish by laying out the reward row again, because the pictures and the
 * shown widgets have changed.
 */
#include "economy/rewards/DailyRewardPop.h"

#include <string>

#include "core/display/BoosterIcon.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Parent_Pop.h"

using platform::GameObject;

namespace {
// A reference whose object is missing from the layout or already destroyed is passed over.
void Show(const platform::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

template <class W>
void ShowWidget(const platform::Ref<W>& w, bool on) {
    if (W* widget = w.Get()) widget->gameObject()->SetActive(on);
}

// Without an advert manager this is false, so the daily mode goes on waiting instead of offering.
bool AdvertReady() {
    const AdManager* ads = AdManager::Instance;
    return ads && ads->IsAdReady();
}

void LogExposure() {
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location,
                                         DailyRewardPop::ExposureEvent, -1);
}
}  // namespace

void DailyRewardPop::Bind(platform::UIBinder& b) {
    DailyRewardSpr = b.Get<platform::UISprite>("DailyRewardSpr");
    DailyRewardTruckSpr = b.Get<platform::UISprite>("DailyRewardTruckSpr");
    DailyRewardLabel = b.Get<platform::UILabel>("DailyRewardLabel");
    title = b.Get<platform::UILabel>("title");
    RewardCover = b.Object("RewardCover");
    AdsRewardBtn = b.Object("AdsRewardBtn");
    RewardGrid = b.Get<platform::UIGrid>("RewardGrid");
    if (auto* button = b.Get<platform::UIButton>("AdsRewardBtn")) button->onClick.push_back([this] { OnClickAddReward(); });
    // Both buttons take the same path as the back key.
    for (const char* close : {"CloseButton", "OkButton"})
        if (auto* button = b.Get<platform::UIButton>(close)) button->onClick.push_back([this] { BackButtonClick(); });
}

void DailyRewardPop::Init() {
    // FreeCoinMovie raises this flag just before it pushes slot 0, so it is already set when a
    // video reward opens the popup.
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->m_adsRewardchk) AdvertRewardSetting();
    else DailyRewardSetting();
}

void DailyRewardPop::AdvertRewardSetting() {
    if (platform::UILabel* t = title.Get()) t->SetTextNumber(AdvertTitle);
    Show(RewardCover, false);
    Show(AdsRewardBtn, false);
    ShowWidget(DailyRewardSpr, true);
    ShowWidget(DailyRewardTruckSpr, false);
    ShowWidget(DailyRewardLabel, true);

    GameManager* gm = GameManager::Instance();
    const TableDataManager* tables = TableDataManager::Instance();
    // Without a game manager or save data the index becomes -1, and the range check below then
    // leaves the popup without a reward row.
    const int index = gm && gm->m_GameData ? gm->m_GameData->FreeRewardnowindex : -1;
    if (index < 0 || index >= static_cast<int>(tables->m_FreeRewardlist.size())) return;
    const FreeReward& row = tables->m_FreeRewardlist[static_cast<size_t>(index)];
    platform::UISprite* sprite = DailyRewardSpr.Get();
    if (row.type == Booster) {
        // One booster, whatever the number the row shows.
        const int booster = row.kind - 1;
        if (booster >= 0) {
            auto& items = gm->m_GameData->MyItemCnt;
            // A save with fewer item slots is grown with zeros first, so the index below is valid.
            if (items.size() <= static_cast<size_t>(booster)) items.resize(static_cast<size_t>(booster) + 1, 0);
            SaturatingAddTo(items[static_cast<size_t>(booster)], 1);
            SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(booster), items[static_cast<size_t>(booster)]);
        }
        if (sprite) sprite->SetSpriteName(BoosterIcon(row.kind - 1));
    } else if (row.type == Gold) {
        // The video's caller paid the gold; the popup only shows it.
        if (sprite) sprite->SetSpriteName("gold_0" + std::to_string(row.kind));
    }
    if (platform::UILabel* label = DailyRewardLabel.Get()) label->SetText(std::to_string(row.reward));
    // Has to follow the sprite name, since the size is taken from the picture now set.
    if (sprite) sprite->MakePixelPerfect();
    GridReposition();
}

void DailyRewardPop::DailyRewardSetting() {
    if (platform::UILabel* t = title.Get()) t->SetTextNumber(DailyTitle);
    Show(RewardCover, false);
    const TableDataManager* tables = TableDataManager::Instance();
    // Picks one of rows 0 to 10, each equally likely.
    const int drawn = platform::Random::Range(0, DailyRows);
    ShowWidget(DailyRewardSpr, true);
    ShowWidget(DailyRewardTruckSpr, false);
    platform::UISprite* sprite = DailyRewardSpr.Get();
    // A shorter table than the draw's range offers nothing new: the last reward stays as it was.
    if (drawn < static_cast<int>(tables->m_DailyReward.size())) {
        const DailyReward& row = tables->m_DailyReward[static_cast<size_t>(drawn)];
        DailyRewardtype = row.type;
        if (row.type == Booster) {
            // For a booster row reward1 is the booster itself and goes to BoosterIcon unchanged,
            // unlike the free-reward kind, which is reduced by one.
            itemtype = row.reward1;
            DailyRewardcnt = 1;
            if (sprite) sprite->SetSpriteName(BoosterIcon(itemtype));
            ShowWidget(DailyRewardLabel, false);
        } else if (row.type == Gold) {
            if (sprite) sprite->SetSpriteName(DailyGoldSprite);
            const StageItemManager* map = StageItemManager::Instance;
            const int cleared = map ? map->TotalnowStage : 0;
            // Twenty cleared stages still give reward1; the twenty-first switches to reward2.
            // Without a stage map the count is 0, so the early amount applies.
            DailyRewardcnt = cleared <= EarlyStages ? row.reward1 : row.reward2;
            ShowWidget(DailyRewardLabel, true);
        }
    }
    if (platform::UILabel* label = DailyRewardLabel.Get()) label->SetText(std::to_string(DailyRewardcnt));
    if (sprite) sprite->MakePixelPerfect();
    // Ends a wait left from an earlier opening; otherwise two waits could finish and log the
    // exposure twice.
    StopAllCoroutines();
    if (AdvertReady()) {
        OfferDoubling();
    } else {
        Show(AdsRewardBtn, false);
        StartCoroutine(Co_WaitAdvert());
    }
    GridReposition();
}

// Logs the exposure when the button really appears, so an opening that ends before an advert is
// ready is not counted.
void DailyRewardPop::OfferDoubling() {
    Show(AdsRewardBtn, true);
    LogExposure();
}

platform::Routine DailyRewardPop::Co_WaitAdvert() {
    co_await platform::WaitUntil([] { return AdvertReady(); });
    Show(RewardCover, false);
    OfferDoubling();
    GridReposition();
}

void DailyRewardPop::OnClickAddReward() {
    // Logged on the tap itself, so the event counts choices, whether or not the advert is watched.
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, ChoiceEvent, -1);
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    // The popup may be closed and destroyed before the advert answers; the reference then gives
    // null and nothing is doubled.
    platform::Ref<DailyRewardPop> self(this);
    ads->Ad_Show(
        [self](bool granted) {
            DailyRewardPop* pop = self.Get();
            if (!granted || !pop) return;
            // Changes the amount and its label but pays nothing here: 50 becomes 100, a single
            // booster 2.
            pop->DailyRewardcnt *= 2;
            if (platform::UILabel* label = pop->DailyRewardLabel.Get()) label->SetText(std::to_string(pop->DailyRewardcnt));
            Show(pop->RewardCover, true);
            // Hiding the button keeps the same reward from being doubled again.
            Show(pop->AdsRewardBtn, false);
            pop->GridReposition();
        },
        nullptr, AdvertPoints);
}

void DailyRewardPop::BackButtonClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}

// The grid places the shown rewards side by side; the row is then centred on the popup.
void DailyRewardPop::GridReposition() {
    platform::UIGrid* grid = RewardGrid.Get();
    if (!grid) return;
    grid->Reposition();
    int shown = 0;
    // Adds 1 for an active child and 0 for a hidden one, so hidden rewards take no width.
    for (platform::Transform* child : grid->transform()->Children()) shown += child->gameObject()->activeSelf();
    // Three shown cells of 100 with gaps of 10 make 3 * 100 + 2 * 10 = 320; a single cell has no
    // gap.
    const float width = shown * grid->cellSize.x + (shown > 1 ? (shown - 1) * grid->spacing.x : 0.f);
    platform::Transform* t = grid->transform();
    const platform::Vector3 p = t->localPosition();
    const platform::UIWidget* area = grid->GetComponent<platform::UIWidget>();
    const float left = area ? area->localMin().x : 0.f;
    // Puts the row's left edge at minus half its width, whatever the widget's pivot. With width
    // 320 and a left edge at -50, x is -160 + 50 = -110, and the edge lands at -160.
    t->SetLocalPosition({-width * 0.5f - left, p.y, p.z});
}
