/*
 * Builds a stage's demonstration from its saved description and plays it in a loop until the play
 * button closes it. Tutorial_Start shows the view, builds the phases or rewinds those already
 * there, and calls Actor, which starts the first section of the current phase. Calls to NextActor
 * then count up to the size of the running section and start the next one, and EndPase moves on to
 * the next phase or back to the first. PaseIndex, orderIndex, orderCount and the pase flag hold
 * the position, while isClose and phaseEnds block progress once the view is closed or a phase is
 * over.
 */
#include "ui/tutorial/TutorialManagerEditor.h"

#include "ui/GameManager.h"

#include "board/Board.h"
#include "core/data/DataManager.h"
#include "core/data/TutorialSaveInfo.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/tutorial/TutorialInfoEditor.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialPase.h"
#include "ui/tutorial/TutorialSetUp.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/orders/TutorialOrder.h"

namespace {

// Used when there is neither a match camera nor another main camera to copy the size from.
constexpr float DefaultViewHalfHeight = 6.4f;

void PlayClip(const char* clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}

void Show(const platform::Ref<platform::GameObject>& r, bool on) {
    if (platform::GameObject* o = r.Get()) o->SetActive(on);
}

}  // namespace

// The first object to wake becomes Instance and later ones leave it alone. Template lists that
// already have entries are kept; only empty ones get the defaults, after the templates are
// registered.
void TutorialManagerEditor::Awake() {
    if (!Instance) Instance = this;
    if (!CurrentInfo) CurrentInfo = GetComponent<TutorialInfoEditor>();
    if (!CurrentInfo) CurrentInfo = gameObject()->AddComponent<TutorialInfoEditor>();
    TutorialTemplates::Register();
    if (Items.empty()) Items = TutorialTemplates::Items();
    if (AnimationItems.empty()) AnimationItems = TutorialTemplates::AnimationItems();
    if (Panels.empty()) Panels = TutorialTemplates::Panels();
    if (Particles.empty()) Particles = TutorialTemplates::Particles();
}

void TutorialManagerEditor::Start() {
    if (!UIRootObj.Get()) TutorialSetUp::EnsureLayers(UI_ThreeMatch::Instance);
}

void TutorialManagerEditor::OnDestroy() {
    // A second manager being destroyed must not clear the reference to the first.
    if (Instance == this) Instance = nullptr;
}

// The board root is made once and reused on later calls, while the panels are loaded on each call
// that passes a parent. Without a parent only the root is prepared and the result is true.
bool TutorialManagerEditor::BuildLayer(platform::Transform* interfaceParent) {
    if (!RootObj.Get()) {
        platform::GameObject* root = platform::GameObject::Create("TutorialRoot");
        root->transform()->SetPosition({BoardOriginX, 0, -10});
        auto* cam = root->AddComponent<platform::Camera>();
        const GameManager* gm = GameManager::Instance();
        const platform::Camera* main = gm && gm->MatchCamera.Get() ? gm->MatchCamera.Get() : platform::Camera::Main();
        // Copying the size shows the demonstration's pieces at the scale of the real board. The
        // comparison with cam covers the case where the camera just added is itself returned as
        // the main one.
        cam->SetOrthographicSize(main && main != cam ? main->orthographicSize() : DefaultViewHalfHeight);
        cam->SetDepth(CameraDepth);
        cam->SetCullingMask(platform::RenderGroup::Board);
        // Without clearing, this camera draws over what is already on the screen instead of wiping
        // it.
        cam->SetClears(false);
        root->SetActive(false);
        RootObj = platform::Ref<platform::GameObject>(root);
    }
    if (!interfaceParent) return true;
    const platform::UILayout::Result built =
        platform::UILayout::Load(LayoutName, interfaceParent, [this](platform::UIBinder& b) {
            BGObj = platform::Ref<platform::GameObject>(b.Object("BGObj"));
            UIRootObj = platform::Ref<platform::GameObject>(b.Object("UIRootObj"));
            UIRootObjMini = platform::Ref<platform::GameObject>(b.Object("UIRootObjMini"));
            Text = b.Get<platform::UILabel>("Text");
            TextMini = b.Get<platform::UILabel>("TextMini");
            // Both panels have their own button with the same handler. It goes through Instance
            // rather than a captured pointer, so a click after the manager is gone does nothing.
            for (const char* name : {"PlayButton", "PlayButtonMini"})
                if (auto* button = b.Get<platform::UIButton>(name))
                    button->onClick.push_back([] {
                        if (Instance) Instance->OnPlayButton();
                    });
        });
    if (!built) {
        platform::Log::Error("the demonstration panels do not load: " + built.error);
        return false;
    }
    Show(BGObj, false);
    Show(UIRootObj, false);
    Show(UIRootObjMini, false);
    return true;
}

// ---- start and build ----------------------------------------------------------------------------------------------

void TutorialManagerEditor::Tutorial_Start(int stage, int /*start_page*/, int /*end_page*/) {
    const std::optional<TutorialSaveInfo> info = DataManager::LoadTutorial(stage);
    if (!info) return;
    Tutorial_Start(*info);
}

bool TutorialManagerEditor::ShowOnce(int stage) {
    const std::string key = std::string(ShownKey) + std::to_string(stage);
    if (SecurityPlayerPrefs::GetBool(key)) return false;
    const std::optional<TutorialSaveInfo> info = DataManager::LoadTutorial(stage);
    if (!info || !Tutorial_Start(*info)) return false;
    // The mark is stored only after a successful start, so a stage whose data is missing or does
    // not build is tried again next time.
    SecurityPlayerPrefs::SetBool(key, true);
    return true;
}

// Exactly LargeViewRows rows still use the small panel. The choice is kept in shownPanel so that
// closing hides the right one.
void TutorialManagerEditor::ShowView(int panelY) {
    const bool large = panelY > LargeViewRows;
    Show(UIRootObj, large);
    Show(UIRootObjMini, !large);
    shownPanel = large ? UIRootObj : UIRootObjMini;
    Show(RootObj, true);
    Show(BGObj, true);
}

bool TutorialManagerEditor::Tutorial_Start(const TutorialSaveInfo& info) {
    ShowView(info.PanelY);
    // While isTutorial is set the existing phases are rewound and replayed from the first;
    // otherwise they are built from info.
    if (isTutorial) {
        ResetTutorial();
        for (size_t i = 0; i < CurrentInfo->Pases.size(); ++i)
            if (TutorialPase* p = CurrentInfo->Pases[i].Get()) p->gameObject()->SetActive(i == 0);
        PaseIndex = 0;
    } else if (!Build(info)) {
        platform::Log::Error("the demonstration of stage " + std::to_string(info.Stage) + " does not build: " + loadError);
        // Build sets isTutorial before it can fail, so this call is needed to remove the phases
        // made so far and let the next start build again.
        Tutorial_End();
        Show(RootObj, false);
        Show(BGObj, false);
        Show(shownPanel, false);
        return false;
    }
    // Both must be cleared before Actor, since NextActor returns at once while either is set.
    isClose = false;
    phaseEnds = 0;
    Actor();
    // The board's static seed is touched only when the demonstration supplies colours, so an empty
    // list leaves an earlier seed in place.
    if (!CurrentInfo->List_Seed.empty()) {
        Board::isTutorialSeed = true;
        Board::List_Seed = CurrentInfo->List_Seed;
    }
    return true;
}

// Creates one copy of the phase template per entry and fills Pases and m_TextTableIndex in
// parallel, so that one PaseIndex serves both. A false result leaves the reason in loadError and
// the partial phases in Pases for the caller to remove.
bool TutorialManagerEditor::Build(const TutorialSaveInfo& info) {
    isTutorial = true;
    loadError.clear();
    CurrentInfo->Pases.clear();
    CurrentInfo->m_TextTableIndex.clear();
    platform::GameObject* root = RootObj.Get();
    if (!root) {
        loadError = "no board root";
        return false;
    }
    for (size_t i = 0; i < info.PaseInfos.size(); ++i) {
        const TutorialPaseInfo& p = info.PaseInfos[i];
        platform::GameObject* copy = platform::Templates::Instantiate(PaseObj, root->transform());
        TutorialPase* pase = copy ? copy->GetComponent<TutorialPase>() : nullptr;
        if (!pase) {
            loadError = "the phase template makes no phase";
            return false;
        }
        // Listed before Init runs, so that a phase failing halfway is still found and destroyed by
        // Tutorial_End.
        CurrentInfo->Pases.emplace_back(pase);
        CurrentInfo->m_TextTableIndex.push_back(p.TextTableIndex);
        if (!pase->Init(p, &loadError)) return false;
        // The links between orders can be resolved only once Init has created them.
        pase->FindNextOrders();
        copy->SetActive(i == 0);
    }
    CurrentInfo->List_Seed = info.List_Seed.value_or(std::vector<ColorType>{});
    PlayTimeSpeed = info.PlayTimeSpeed;
    PaseIndex = 0;
    InitInfo();
    CurrentInfo->m_Stage = info.Stage;
    // Here -1 stands for no item cover; for any other number its stored flag is set to false and
    // the number is kept until OnPlayButton resets it.
    if (info.OnItemCover != -1) {
        SecurityPlayerPrefs::SetBool("ItemCovers" + std::to_string(info.OnItemCover), false);
        OnCachItemIndex = info.OnItemCover;
    }
    return true;
}

void TutorialManagerEditor::InitInfo() {
    for (const auto& p : CurrentInfo->Pases)
        if (TutorialPase* pase = p.Get()) pase->InitInfo();
}

// ---- playing ------------------------------------------------------------------------------------------------------

TutorialPase* TutorialManagerEditor::CurrentPase() const {
    if (!CurrentInfo || PaseIndex < 0 || PaseIndex >= static_cast<int>(CurrentInfo->Pases.size())) return nullptr;
    return CurrentInfo->Pases[static_cast<size_t>(PaseIndex)].Get();
}

// Writes to both labels, whichever panel is showing, and leaves the old text when the phase has no
// caption number.
void TutorialManagerEditor::SetText() {
    if (!CurrentInfo || PaseIndex < 0 || PaseIndex >= static_cast<int>(CurrentInfo->m_TextTableIndex.size())) return;
    const std::string text =
        TableDataManager::GetLocalizeText(CurrentInfo->m_TextTableIndex[static_cast<size_t>(PaseIndex)]);
    if (Text) Text->SetText(text);
    if (TextMini) TextMini->SetText(text);
}

// Starts the current phase from its first section with fresh counters. The phase is made active
// before any of its orders play.
void TutorialManagerEditor::Actor() {
    orderCount = 0;
    orderIndex = 0;
    SetText();
    TutorialPase* pase = CurrentPase();
    if (!pase) return;
    pase->gameObject()->SetActive(true);
    NextActor(0);
}

// The index names the section to start. Index 0 starts without waiting; for a later one each call
// counts as one report from the running section. With three orders running, the first and second
// calls bring orderCount to 1 and 2 and return, and the third reaches 3 and starts the section.
void TutorialManagerEditor::NextActor(int index) {
    TutorialPase* p = CurrentPase();
    if (!p || isClose) return;
    if (phaseEnds > 0) return;  // the phase is over; reports still arriving from its last section change nothing
    const int sections = static_cast<int>(p->SectionrList.size());
    while (index < sections) {
        orderCount += 1;
        // After an empty section pase is true and there is nothing to wait for, so the count is
        // not checked.
        if (index != 0 && !pase) {
            const TutorialSection& running = p->SectionrList[static_cast<size_t>(orderIndex)];
            if (static_cast<int>(running.OrderList.size()) > orderCount) return;
        }
        TutorialSection& s = p->SectionrList[static_cast<size_t>(index)];
        if (!s.OrderList.empty()) {
            // The loop runs over a copy, so a change to the section's list while an order plays
            // cannot upset it. The counters below are set before the first Play because an order
            // may report back from inside that call.
            const std::vector<TutorialOrder*> orders = s.OrderList;
            pase = false;
            orderCount = 0;
            orderIndex = index;
            for (TutorialOrder* o : orders) o->Play();
            return;
        }
        // An empty section is skipped by going round again with the next index; if it was the
        // last, the loop ends and the phase is over.
        pase = true;
        orderCount = 0;
        index += 1;
    }
    // Past the last section: the phase is over. The switch waits for the delayed calls of this frame, so the order
    // whose report ended the phase is not hidden while its own steps are still running.
    ++phaseEnds;
    Invoke([this] { EndPase(); }, 0.f);
}

void TutorialManagerEditor::EndPase() {
    // Cleared before Actor below, or NextActor would take the new phase for one that is already
    // over.
    phaseEnds = 0;
    if (isClose || !CurrentInfo) return;
    SetText();
    TutorialPase* current = CurrentPase();
    // With three phases PaseIndex runs 0, 1, 2 and then 0 again, and every phase is rewound before
    // the repeat.
    if (PaseIndex + 1 < static_cast<int>(CurrentInfo->Pases.size())) {
        if (current) current->gameObject()->SetActive(false);
        PaseIndex += 1;
    } else {
        ResetTutorial();
        if (current) current->gameObject()->SetActive(false);
        PaseIndex = 0;
    }
    Actor();
}

void TutorialManagerEditor::ResetTutorial() {
    if (!CurrentInfo) return;
    for (const auto& p : CurrentInfo->Pases)
        if (TutorialPase* pase = p.Get()) pase->ResetPase();
}

// PaseOf gives the phase from the id alone, so only that phase is searched. A negative id, a phase
// beyond the list or a destroyed phase gives null.
TutorialItem* TutorialManagerEditor::FindIDToItem(int id) const {
    if (id < 0 || !CurrentInfo) return nullptr;
    const int phase = PaseOf(id);
    if (phase >= static_cast<int>(CurrentInfo->Pases.size())) return nullptr;
    const TutorialPase* p = CurrentInfo->Pases[static_cast<size_t>(phase)].Get();
    return p ? p->FindItem(id) : nullptr;
}

TutorialOrder* TutorialManagerEditor::FindIDToOrder(int id) const {
    if (id < 0 || !CurrentInfo) return nullptr;
    const int phase = PaseOf(id);
    if (phase >= static_cast<int>(CurrentInfo->Pases.size())) return nullptr;
    const TutorialPase* p = CurrentInfo->Pases[static_cast<size_t>(phase)].Get();
    if (!p) return nullptr;
    // Orders are compared one by one within that phase, and the first match wins if an id occurs
    // twice.
    for (TutorialOrder* o : p->AllOrders())
        if (o->ID == id) return o;
    return nullptr;
}

// ---- closing ------------------------------------------------------------------------------------------------------

void TutorialManagerEditor::Tutorial_End() {
    // Destroys the phases from last to first. The list itself keeps its entries until the next
    // Build clears it.
    if (CurrentInfo)
        for (auto it = CurrentInfo->Pases.rbegin(); it != CurrentInfo->Pases.rend(); ++it)
            if (TutorialPase* p = it->Get()) platform::Destroy(p->gameObject());
    isTutorial = false;
}

void TutorialManagerEditor::OnPlayButton() {
    PaseIndex = 0;
    Tutorial_End();
    Show(shownPanel, false);
    PlayClip("play_click");
    Show(RootObj, false);
    Show(BGObj, false);
    isClose = true;
    // Drops an EndPase that is still waiting, which would otherwise have reset phaseEnds itself;
    // hence the explicit zero that follows.
    CancelInvoke();
    phaseEnds = 0;
    ResetTutorial();
    if (CurrentInfo)
        for (size_t i = 0; i < CurrentInfo->Pases.size(); ++i)
            if (TutorialPase* p = CurrentInfo->Pases[i].Get()) p->gameObject()->SetActive(i == 0);
    OnCachItemIndex = -1;
    if (CloseAction) {
        // The callback is moved out and the member emptied before the call, so it runs once per
        // setting and may itself install a new one or start another demonstration.
        auto action = std::move(CloseAction);
        CloseAction = nullptr;
        action();
    }
}

void TutorialManagerEditor::Tutorial_Show() { PlayClip("popup"); }

void TutorialManagerEditor::Tutorial_Init(bool pageinit) {
    // Only a false argument has an effect: it makes the next Tutorial_Start build the phases anew
    // instead of rewinding them.
    if (!pageinit) isTutorial = false;
}

void TutorialManagerEditor::OnClick_Skip() {
    isTutorial = false;
    PlayClip("play_click");
}
