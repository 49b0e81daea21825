/*
 * Runs the in-stage screen: it loads the layout, binds its named objects to fields, and resets
 * them for each stage. Awake builds the layout once; StartUI then shows the screen and fetches the
 * managers, UI_Init clears the state of the previous stage, and EndUI hides the screen. Each frame
 * Update arms a waiting booster and colours the moves label during the few-moves warning. The
 * colour tables, the scale pulse and the pooled objects at the end serve the rest of the screen.
 * Many objects may be absent from the layout, so their fields are tested before use.
 */
#include "ui/UI_ThreeMatch.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "board/effects/EffectManager.h"
#include "core/display/LocalizedLabels.h"
#include "core/pool/ObjectPool.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Cheat.h"
#include "economy/rewards/RewardBox.h"
#include "economy/rewards/UI_ADPresent.h"
#include "engine/MatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/stage/GoalItem.h"
#include "ui/stage/UIBlock.h"

namespace {

constexpr int StageText = 151;
constexpr int MoveTitleText = 701;
constexpr int ScoreTitleText = 702;
constexpr int SpecialStageFrom = 10000;
constexpr int SpecialStageDigits = 10;
constexpr int GoalIcons = 4;
constexpr int Boosters = 3;
constexpr float TopBGY = 9.f;
// Safe-area insets used on wide screens, and the bottom inset's scale.
constexpr float WideTopInset = 0.f;
constexpr float WideBottomInset = 50.f;
constexpr float InsetScale = 1.25f;
// The view's half height in world units (the board camera's and the interface camera's).
constexpr float ViewHalfHeight = 6.4f;
// Few-moves warning: the moves label pulses red while it plays.
constexpr float HurryPulse = 0.5f;

// A named child below `parent` (names repeat from icon to icon, so they are looked up under their own parent).
template <class T>
T* Under(platform::UIBinder& b, platform::GameObject* parent, const std::string& path, const char* leaf) {
    // With no parent the lookup counts as a missing child too, so callers can pass a null object
    // and get null back.
    platform::Transform* t = parent ? parent->transform()->Find(leaf) : nullptr;
    if (!t) {
        b.Object(path + "/" + leaf);  // notes the missing child
        return nullptr;
    }
    // A GameObject is the child itself and not a component on it, so this case has to be split off
    // at compile time.
    if constexpr (std::is_same_v<T, platform::GameObject>) {
        return t->gameObject();
    } else {
        T* c = t->gameObject()->GetComponent<T>();
        // The result is dropped; the call goes through the binder by full path so that the missing
        // component is noted like a missing child.
        if (!c) b.Get<T>(path + "/" + leaf);
        return c;
    }
}

}  // namespace

// ---- lifecycle --------------------------------------------------------------------------------------------------

void UI_ThreeMatch::Awake() {
    Instance = this;
    StageScreen::Instance = this;
    LocalizedLabels::Install();
    BuildLayout();
    if (Editor_Mode_btns) Editor_Mode_btns->SetActive(false);
}

void UI_ThreeMatch::OnDestroy() {
    UI_Base::OnDestroy();
    // Each pointer is cleared only while it still refers to this object, so a screen that has
    // already taken over is not unregistered by the old one's end.
    if (Instance == this) Instance = nullptr;
    if (StageScreen::Instance == this) StageScreen::Instance = nullptr;
}

void UI_ThreeMatch::Start() {
    if (ObjectPool* pool = ObjectPool::Instance) {
        // The templates come first because the pools below are created by template name.
        RegisterTemplates();
        pool->CreatePool(PF_GetMissionItem, 20);
        pool->CreatePool(PF_ScoreText, 20);
    }
}

void UI_ThreeMatch::OnEnable() { SafeArea(); }

void UI_ThreeMatch::SafeArea() {
    if (!platform::UIRoot::adaptiveWide) return;
    platform::Log::Info("SafeAreaSize: " + std::to_string(static_cast<int>(WideTopInset)) + " _ " +
                        std::to_string(static_cast<int>(WideBottomInset)));
    // The offsets are assigned and not added, so running this on every enable does not make them
    // grow. The bottom anchor is raised by 50 * 1.25 = 62.5; the top one moves the opposite way,
    // hence the minus sign.
    if (_ThreeMatchTopAnchor) _ThreeMatchTopAnchor->pixelOffset = {0, -WideTopInset};
    if (_ThreeMatchBottomAnchor) _ThreeMatchBottomAnchor->pixelOffset = {0, WideBottomInset * InsetScale};
}

void UI_ThreeMatch::BuildLayout() {
    // The binding callback runs inside Load, so the fields and lists may already be filled when
    // the result is tested below.
    platform::UILayout::Result built = platform::UILayout::Load(
        LayoutName, transform(), [this](platform::UIBinder& b) {
            using platform::UILabel;
            using platform::UISprite;
            ThreeMatch_Obj = b.Object("ThreeMatch_Obj");
            _ThreeMatchTopAnchor = b.Get<platform::UIScreenAnchor>("Top_Anchor");
            _ThreeMatchBottomAnchor = b.Get<platform::UIScreenAnchor>("Bottom_Anchor");
            if (platform::GameObject* o = b.Object("BOTTOM_UI")) BOTTOM_UI = o->transform();
            if (platform::GameObject* o = b.Object("TruckPoint")) TruckPoint = o->transform();
            m_TopBG = b.Get<UISprite>("m_TopBG");
            m_TimeRecord = b.Object("m_TimeRecord");
            m_Time = b.Get<UILabel>("m_Time");
            Bottom_UI_NoEditor = b.Object("Bottom_UI_NoEditor");
            Bottom_UI_Editor = b.Object("Bottom_UI_Editor");
            Stage = b.Get<UILabel>("Stage");
            MoveLabel = b.Get<UILabel>("MoveLabel");
            MoveTitle = b.Get<UILabel>("MoveTitle");
            ScoreTitle = b.Get<UILabel>("ScoreTitle");
            ScoreGauge = b.Get<UISprite>("ScoreGauge");
            ScoreLabel = b.Get<UILabel>("ScoreLabel");
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i + 1);
                if (platform::GameObject* o = b.Object("Score" + n + "_trm")) Score_trm[i] = o->transform();
                if (platform::GameObject* o = b.Object("Star" + n + "BG_trm")) StarBG_trm[i] = o->transform();
                StarObj[i] = b.Object("Star" + n);
            }
            for (int i = 0; i < GoalIcons; ++i) {
                const std::string n = "Goal" + std::to_string(i + 1);
                platform::GameObject* o = b.Object(n);
                // A missing goal leaves no gap: without Goal2, index 1 of the list holds Goal3.
                // Code that walks this list must not take the index for the number in the name.
                if (!o) continue;
                auto* goal = o->AddComponent<GoalItem>();
                goal->m_Sprite = Under<UISprite>(b, o, n, "Icon");
                goal->m_Label = Under<UILabel>(b, o, n, "Count");
                goal->m_Check = Under<UISprite>(b, o, n, "Check");
                // The place given by the layout is kept with the goal, read here before anything
                // has moved it.
                goal->m_LocalPos = o->transform()->localPosition();
                m_ListGoalItem.push_back(goal);
            }
            for (int i = 0; i < Boosters; ++i) {
                const std::string n = "C_Item" + std::to_string(i + 1);
                platform::GameObject* o = b.Object(n);
                // Unlike the goals, a missing booster still adds an entry, a null one, to each of
                // the five lists. Index i therefore means booster i + 1 in all of them, and users
                // must test the entry for null.
                List_CashItemButton.push_back(o);
                List_CashItemLabel.push_back(Under<UILabel>(b, o, n, "Badge/Count"));
                List_CashItemPlus.push_back(Under<platform::GameObject>(b, o, n, "Plus"));
                m_Covers.push_back(Under<platform::GameObject>(b, o, n, "Cover"));
                m_ItmeEffect.push_back(Under<platform::GameObject>(b, o, n, "Effect"));
            }
            UI_Block = b.Object("UI_Block");
            if (UI_Block) {
                auto* block = UI_Block->AddComponent<UIBlock>();
                block->Top_spr = b.Get<UISprite>("Top_spr");
                block->Bottom_spr = b.Get<UISprite>("Bottom_spr");
            }
            UI_JellyMonText = b.Object("UI_JellyMonText");
            Editor_Mode_btns = b.Object("Editor_Mode_btns");
            spr_button_cheat = b.Object("spr_button_cheat");
            cheatClear = b.Object("cheatClear");
            cheatGameClear = b.Object("cheatGameClear");
            ADRewardObj = b.Object("ADRewardObj");
            RewardBoxObj = b.Object("RewardBoxObj");
            if (platform::GameObject* c = b.Object("Collections")) {
                m_Collection = c->AddComponent<UIThreeMatchCollection>();
                for (int k = 0; k < 3; ++k) {
                    // Nulls are added as well, so that the index stays equal to the kind.
                    m_Collection->Collections.push_back(b.Get<UISprite>("Collection" + std::to_string(k)));
                    m_Collection->CollectionEffects.push_back(b.Object("CollectionEffect" + std::to_string(k)));
                }
                m_Collection->cover_collection_gold = b.Object("cover_collection_gold");
                // The token targets are taken from the labels bound further up, so this block has
                // to stay below those lines.
                if (MoveLabel) m_Collection->MoveTarget = MoveLabel->gameObject();
                if (ScoreLabel) m_Collection->ScoreTarget = ScoreLabel->gameObject();
            }
            for (const char* name : {"Pause", "Button_Editor", "Button_Start", "Button_End", "C_Item1", "C_Item2",
                                     "C_Item3"}) {
                platform::GameObject* o = b.Object(name);
                // The buttons in this list share one handler, and the captured object tells it
                // which of them was pressed. The cheat buttons have handlers of their own below.
                if (auto* button = o ? o->GetComponent<platform::UIButton>() : nullptr)
                    button->onClick.push_back([this, o] { ButtonClick(o); });
            }
            if (auto* button = b.Get<platform::UIButton>("spr_button_cheat"))
                button->onClick.push_back([this] { clickButtonCheat(); });
            if (auto* button = b.Get<platform::UIButton>("cheatClear"))
                button->onClick.push_back([this] { clickButtonCheatClear(); });
            if (auto* button = b.Get<platform::UIButton>("cheatGameClear"))
                button->onClick.push_back([] {
                    if (MatchManager* mm = MatchManager::Instance()) mm->ClearCheatMode();
                });
        });
    if (!built) {
        buildError = built.error;
        platform::Log::Error(built.error);
        // The binder may have filled these lists before the load failed. They are emptied so that
        // no later loop reaches entries of a layout that is not in use. Returning here also skips
        // setting layoutRoot, and Pooled gives out nothing without it.
        m_ListGoalItem.clear();
        List_CashItemButton.clear();
        List_CashItemLabel.clear();
        List_CashItemPlus.clear();
        m_Covers.clear();
        m_ItmeEffect.clear();
        return;
    }
    layoutRoot = built.root;
    // The advert rewards: the gift box and the balloon, which lights the booster buttons' highlights.
    m_ADPresent = UI_ADPresent::Build(ADRewardObj);
    m_RewardBox = RewardBox::Build(RewardBoxObj);
    // The highlights are matched to the boosters by index, and the shorter list sets the limit.
    // Only existing slots are overwritten, so Build must already have sized the reward box's list.
    if (m_RewardBox)
        for (size_t i = 0; i < m_RewardBox->ChshItemEffects.size() && i < m_ItmeEffect.size(); ++i)
            m_RewardBox->ChshItemEffects[i] = m_ItmeEffect[i];
    // The stage's interface camera shows the screen; the layout's own camera only sizes it to the same view.
    if (auto* cam = layoutRoot->GetComponent<platform::Camera>()) {
        cam->SetOrthographicSize(ViewHalfHeight);
        // With an empty culling mask this camera draws no objects, and without clearing it leaves
        // the picture of the other cameras intact.
        cam->SetCullingMask(0);
        cam->SetClears(false);
    }
    // The layout is computed after the camera's size has changed, so that it is based on the new
    // view.
    if (auto* root = layoutRoot->GetComponent<platform::UIRoot>()) root->Layout();
    // The moves box's few-moves warning.
    if (MoveLabel) {
        // The states are used as a marker: Update asks which one is playing and colours the label
        // itself. A renamed state must be renamed there and in UI_Init too.
        m_5moveAnim = MoveLabel->gameObject()->AddComponent<platform::Animator>();
        m_5moveAnim->AddState("HurryUp_Idle", 1.f, true);
        m_5moveAnim->AddState("HurryUp", HurryPulse, true);
    }
    // The star art stands upright inside its turned background.
    for (platform::Transform* bg : StarBG_trm)
        if (bg)
            for (platform::Transform* child : bg->Children()) child->SetLocalEulerZ(85.f);
}

void UI_ThreeMatch::Update() {
    // This comes before the early return so that it also runs when the moves label is missing.
    ArmBoosterOnStart();
    if (!m_5moveAnim || !MoveLabel) return;
    const bool hurry = m_5moveAnim->GetCurrentStateInfo().IsName("HurryUp");
    if (hurry) {
        hurryTime += platform::Time::deltaTime();
        // The factor k swings from 1 to 0 and back every 0.5 s. At time 0 the cosine is 1 and the
        // label is white; at 0.25 s it is -1, k is 0 and the colour is the full red of 1, 0.35,
        // 0.3.
        const float k = 0.5f + 0.5f * std::cos(hurryTime * 6.2832f / HurryPulse);
        MoveLabel->SetColor(platform::Color(1.f, 0.35f + 0.65f * k, 0.3f + 0.7f * k, 1.f));
    } else if (hurryUp) {
        // hurryUp still holds the state of the previous frame, so white is restored once, on the
        // first frame after the warning. After that the label's colour is left alone.
        MoveLabel->SetColor(platform::Color::white());
    }
    hurryUp = hurry;
}

// ---- screen switching -------------------------------------------------------------------------------------------

void UI_ThreeMatch::StartUI() {
    GameMgr = GameManager::Instance();
    MatchMgr = MatchManager::Instance();
    if (_isFixScale && GameMgr)
        if (platform::Camera* cam = GameMgr->MatchCamera.Get()) cam->SetOrthographicSize(ViewHalfHeight);
    if (ThreeMatch_Obj) ThreeMatch_Obj->SetActive(true);
    // The old stage's title is blanked here; UI_Init writes the new one.
    if (Stage) Stage->SetText("");
    if (m_TimeRecord) m_TimeRecord->SetActive(false);
    if (m_TopBG) m_TopBG->transform()->SetLocalPosition({0, TopBGY, 0});
    if (Bottom_UI_Editor) Bottom_UI_Editor->SetActive(false);
    if (Bottom_UI_NoEditor) {
        // Switching it off and on makes the objects below go through being enabled again, even if
        // the bar was already active.
        Bottom_UI_NoEditor->SetActive(false);
        Bottom_UI_NoEditor->SetActive(true);
    }
    if (m_Collection) m_Collection->AllDisible();
    // Without a game manager this is false, so the cheat buttons are hidden.
    const bool cheats = GameMgr && GameMgr->isCheatModeOn;
    for (platform::GameObject* o : {spr_button_cheat, cheatClear, cheatGameClear})
        if (o) o->SetActive(cheats);
}

void UI_ThreeMatch::EndUI() {
    // Reset on leaving, so that a booster chosen for this stage is not carried into the next one.
    boosterOnStart = -1;
    if (ThreeMatch_Obj) ThreeMatch_Obj->SetActive(false);
}

int UI_ThreeMatch::TotalnowStage() const {
    // The fallback of 0 also keeps the collection sequence from running, since SetAnimation needs
    // a stage of 20 or more.
    return StageItemManager::Instance ? StageItemManager::Instance->TotalnowStage : 0;
}

// ---- stage start ------------------------------------------------------------------------------------------------

void UI_ThreeMatch::UI_Init() {
    // The same screen object serves one stage after another, so what it showed last has to be
    // forgotten before the new stage reports its values.
    ShownScore = 0;
    ShownGoals.clear();
    ComboBanner = -1;
    HurryUpShown = false;
    MovePulseCount = 0;
    if (m_Collection) m_Collection->AllDisible();
    if (m_Time) m_Time->SetText("00:00.0");
    if (Stage) {
        MatchManager* mm = MatchManager::Instance();
        const int index = mm ? mm->m_StageIndex : 0;
        // Index 10003 gives "LEVEL S3", from the remainder by 10. Index 12 gives "12", a space and
        // the localized word. The comparison is strict, so 10000 itself counts as an ordinary
        // stage.
        Stage->SetText(index > SpecialStageFrom ? "LEVEL S" + std::to_string(index % SpecialStageDigits)
                                                : std::to_string(index) + " " +
                                                      TableDataManager::GetLocalizeText(StageText));
    }
    if (MoveTitle) MoveTitle->SetTextNumber(MoveTitleText);
    if (ScoreTitle) ScoreTitle->SetTextNumber(ScoreTitleText);
    for (int i = 0; i < Boosters; ++i) CashItemUpdate(i);
    CashUseCnt = {0, 0, 0};
    if (ADRewardObj) ADRewardObj->SetActive(true);
    if (m_ADPresent) m_ADPresent->Init();
    if (RewardBoxObj) {
        // Switched off and on so that the reward box is enabled afresh for each stage, even if it
        // was still active from the last one.
        RewardBoxObj->SetActive(false);
        RewardBoxObj->SetActive(true);
    }
    InputBlocked = false;
    JellyMonHintShown = false;
    SelectCashItem = CashItem::None;
    SelectedBooster = -1;
    if (UI_Block) UI_Block->SetActive(false);
    if (UI_JellyMonText) UI_JellyMonText->SetActive(false);
    // If the last stage ended during the warning, this change of state is what makes Update turn
    // the label white again.
    if (m_5moveAnim) m_5moveAnim->Play("HurryUp_Idle");
    // Called last, once the use counts and the booster selection have been cleared, so that the
    // covers are worked out from the new stage's state.
    CoversUpdate();
}

void UI_ThreeMatch::VisibleAdRewardBox() {
    // The count goes up even when there is no advert object to show the box.
    ++AdRewardBoxCount;
    if (m_ADPresent) m_ADPresent->AppearADRewardBox();
}

// ---- colours ----------------------------------------------------------------------------------------------------

platform::Color UI_ThreeMatch::TextColor(ColorType type) {
    // A type without a case here gets white text.
    switch (type) {
        case ColorType::RED: return platform::Color::FromRgb(0xff2828);
        case ColorType::YELLOW: return platform::Color::FromRgb(0xffff00);
        case ColorType::GREEN: return platform::Color::FromRgb(0x10e410);
        case ColorType::BLUE: return platform::Color::FromRgb(0x00a0ff);
        case ColorType::PURPLE: return platform::Color::FromRgb(0xff00ff);
        case ColorType::ORANGE: return platform::Color::FromRgb(0xff7d00);
        default: return platform::Color::FromRgb(0xffffff);
    }
}

// The partner of TextColor: each listed colour returns in the same hue at about half the
// brightness, for example green 10e410 becomes 087208. A new colour needs a case in both switches,
// or its text is white with a dark grey outline.
platform::Color UI_ThreeMatch::OutlineColor(ColorType type) {
    switch (type) {
        case ColorType::RED: return platform::Color::FromRgb(0x7d1414);
        case ColorType::YELLOW: return platform::Color::FromRgb(0x7d7d00);
        case ColorType::GREEN: return platform::Color::FromRgb(0x087208);
        case ColorType::BLUE: return platform::Color::FromRgb(0x00507d);
        case ColorType::PURPLE: return platform::Color::FromRgb(0x7d007d);
        case ColorType::ORANGE: return platform::Color::FromRgb(0x7d3c00);
        default: return platform::Color::FromRgb(0x383a3a);
    }
}

// ---- shared helpers ---------------------------------------------------------------------------------------------

void UI_ThreeMatch::Punch(platform::Transform* t, float to, float up, float down) {
    // Headless auto-play: nobody sees the pulse.
    if (!t || EffectManager::Unseen()) return;
    // A pulse still running on this transform is stopped first, or the two would pull its scale in
    // different directions. The new one starts from the scale reached so far and ends at 1, so
    // this suits only objects whose resting scale is 1.
    platform::TweenManager::Kill(t);
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    seq.Append(platform::TransformTweens::Scale(t, to, up));
    seq.Append(platform::TransformTweens::Scale(t, 1.f, down));
}

platform::GameObject* UI_ThreeMatch::Pooled(const char* name) {
    ObjectPool* pool = ObjectPool::Instance;
    // Null is a normal result here, without a pool or a loaded layout, and callers have to test
    // for it.
    if (!pool || !layoutRoot) return nullptr;
    // Repeated on each call so that the name is known to the pool even if Start has not run yet or
    // found no pool.
    RegisterTemplates();
    platform::GameObject* o = pool->GetObject(name, layoutRoot->transform());
    if (!o) return nullptr;
    // The object has just been placed under this screen's root, so its widgets must look up the
    // panel they now belong to.
    for (platform::UIWidget* w : o->GetComponentsInChildren<platform::UIWidget>()) w->RefreshPanel();
    // An earlier use may have left the object scaled or turned. Its position is not reset, so the
    // caller has to set it.
    o->transform()->SetLocalScale({1, 1, 1});
    o->transform()->SetLocalEulerZ(0);
    return o;
}
