/*
 * Runs guided tutorials page by page over the stage screen. StartTutorial or ClearTutorial picks
 * the entry for a stage out of the lists LoadBook filled, and Begin shows its first page through
 * NextPase. A page ends by the Next button, by a touch inside a window or by the board's swap
 * event, and all three lead to Co_PageEnd. That coroutine lets Init tear the page down, waits for
 * the board to settle, then shows the next page or calls TutorialEnd. CurrentInfo and PageIndex
 * hold the position, and pageEnding admits one page end at a time.
 */
#include "ui/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "core/data/DataManager.h"
#include "core/pool/ObjectPool.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialSetUp.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/tutorial/TutorialBook.h"
#include "ui/tutorial/TutorialDim.h"
#include "ui/tutorial/TutorialInfos.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/UIMask.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// The manager's subscription to the per-move event while a swap page is up.
struct SwapPageTick {
    // Held as a Ref, so a tick that outlives its manager does nothing. The functor has a named
    // type because Subscribe finds its own entries by that type.
    platform::Ref<TutorialManager> manager;
    void operator()() const {
        if (TutorialManager* m = manager.Get()) m->TutorialPageEnd();
    }
};

// Does nothing while the stage screen is missing or hidden, so it can serve as a late callback
// after a how-to-play closes.
void StartCollection() {
    UI_ThreeMatch* screen = UI_ThreeMatch::Instance;
    if (screen && screen->gameObject()->activeInHierarchy() && screen->m_Collection) screen->m_Collection->SetAnimation(0);
}

GameObject* Get(const platform::Ref<GameObject>& r) { return r.Get(); }

// Accepts an unbound reference, which lets Init run before the layer has been built.
void Show(const platform::Ref<GameObject>& r, bool on) {
    if (GameObject* o = r.Get()) o->SetActive(on);
}

}  // namespace

// PlaceBoardWindows and PlaceScreenWindows use the UIMask of each pooled PF_Mask object unchecked,
// so this template has to keep adding one.
void TutorialManager::RegisterTemplates() {
    platform::Templates::Register(PF_Mask, [](GameObject& root) { root.AddComponent<UIMask>(); });
}

void TutorialManager::Awake() {
    // A second manager removes itself before it touches the popup services, which stay with the
    // first.
    if (Instance && Instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject()->scene()->DontDestroyOnLoad(gameObject());
    if (!platform::Templates::Has(PF_Mask)) RegisterTemplates();
    // These hooks look up Instance on each call instead of capturing this, so they answer false or
    // do nothing once the manager is gone.
    Popup_Manager::services.tutorialShown = [] { return Instance && Instance->isTutorial; };
    Popup_Manager::services.tutorialPlaying = [] { return Instance && Instance->IsPlay; };
    Popup_Manager::services.skipTutorial = [] {
        if (Instance) Instance->OnClick_Skip();
    };
}

void TutorialManager::OnDestroy() {
    // A rejected duplicate must not clear the hooks and the subscription that belong to the live
    // manager.
    if (Instance != this) return;
    Subscribe(false);
    Instance = nullptr;
    Popup_Manager::services.tutorialShown = nullptr;
    Popup_Manager::services.tutorialPlaying = nullptr;
    Popup_Manager::services.skipTutorial = nullptr;
}

// Turns each book entry into a child object with a TutorialInfos. The lists keep plain pointers to
// those components, which live under this manager's transform. Entries are appended, so a second
// call would double them.
bool TutorialManager::LoadBook() {
    std::string error;
    const std::optional<TutorialBook> book = DataManager::LoadFromResource<TutorialBook>(BookAsset);
    if (!book) {
        platform::Log::Error(std::string("the guided tutorials do not load: ") + BookAsset);
        return false;
    }
    auto make = [this](const TutorialBook::Entry& e, std::vector<TutorialInfos*>& list, const char* kind) {
        GameObject* o = GameObject::Create(std::string(kind) + std::to_string(e.m_Stage), transform());
        auto* infos = o->AddComponent<TutorialInfos>();
        infos->m_Stage = e.m_Stage;
        infos->TutorialInfo = e.TutorialInfo;
        list.push_back(infos);
    };
    for (const TutorialBook::Entry& e : book->Start_TutoInfo) make(e, Start_TutoInfo, "Start_");
    for (const TutorialBook::Entry& e : book->Clear_TutoInfo) make(e, Clear_TutoInfo, "Clear_");
    return true;
}

// Loads the layout under the given parent and binds its parts by name. The click handlers go
// through Instance, so a button that outlives the manager is harmless to press.
bool TutorialManager::BuildLayer(platform::Transform* parent) {
    const platform::UILayout::Result built =
        platform::UILayout::Load(LayoutName, parent, [this](platform::UIBinder& b) {
            Root = platform::Ref<GameObject>(b.Object("Root"));
            TalkBox = platform::Ref<GameObject>(b.Object("TalkBox"));
            TalkLabel = b.Get<platform::UILabel>("TalkLabel");
            Character = platform::Ref<GameObject>(b.Object("Character"));
            Btn_Next = platform::Ref<GameObject>(b.Object("Btn_Next"));
            NextLabel = b.Get<platform::UILabel>("NextLabel");
            Btn_Skip = platform::Ref<GameObject>(b.Object("Btn_Skip"));
            Finger = platform::Ref<GameObject>(b.Object("Finger"));
            Arrow = platform::Ref<GameObject>(b.Object("Arrow"));
            GotoEditorMode = platform::Ref<GameObject>(b.Object("GotoEditorMode"));
            if (GameObject* dim = b.Object("Dim")) dim->AddComponent<TutorialDim>();
        });
    if (!built) {
        platform::Log::Error("the tutorial layer does not load: " + built.error);
        return false;
    }
    if (auto* next = Get(Btn_Next) ? Btn_Next.Get()->GetComponent<platform::UIButton>() : nullptr)
        next->onClick.push_back([] {
            if (Instance) Instance->OnClick_Next();
        });
    if (auto* skip = Get(Btn_Skip) ? Btn_Skip.Get()->GetComponent<platform::UIButton>() : nullptr)
        skip->onClick.push_back([] {
            if (Instance) Instance->OnClick_Skip();
        });
    // The layer stays hidden until NextPase shows it for a page.
    if (GameObject* root = Root.Get()) root->SetActive(false);
    return true;
}

// ---- requests -----------------------------------------------------------------------------------------------------

void TutorialManager::StartTutorial(int stage) {
    // Remembered for TutorialEnd, which starts the collection sequence after a stage-start
    // tutorial but not after a clear one.
    isStageStartTuto = true;
    for (TutorialInfos* infos : Start_TutoInfo) {
        if (infos && infos->m_Stage == stage) {
            Begin(infos);
            return;
        }
    }
    // Without a guided tutorial, a stage that brings something new shows its how-to-play once; the collection
    // sequence follows when it closes.
    if (TutorialManagerEditor* player = TutorialManagerEditor::Instance; player && player->ShowOnce(stage)) {
        player->CloseAction = StartCollection;
        return;
    }
    StartCollection();
}

// True only when the stage has a clear tutorial whose shown mark is not yet stored, which is the
// same pair of conditions ClearTutorial applies.
bool TutorialManager::existClearTutorial(int stage) const {
    if (SecurityPlayerPrefs::GetBool(std::string(ClearKey) + std::to_string(stage))) return false;
    return std::any_of(Clear_TutoInfo.begin(), Clear_TutoInfo.end(),
                       [stage](const TutorialInfos* i) { return i && i->m_Stage == stage; });
}

void TutorialManager::ClearTutorial(int stage) {
    isStageStartTuto = false;
    const std::string key = std::string(ClearKey) + std::to_string(stage);
    if (SecurityPlayerPrefs::GetBool(key)) return;
    for (TutorialInfos* infos : Clear_TutoInfo) {
        if (infos && infos->m_Stage == stage) {
            // Tells Co_PageEnd not to wait for the board between pages. TutorialEnd resets it.
            m_IsClear = true;
            // The mark is stored before the first page shows, so a tutorial broken off halfway
            // does not come back.
            SecurityPlayerPrefs::SetBool(key, true);
            Begin(infos);
            return;
        }
    }
}

void TutorialManager::Begin(TutorialInfos* info) {
    // The layer is made over the stage screen once that screen is up, the first time a tutorial runs.
    if (!Root.Get()) TutorialSetUp::EnsureLayers(UI_ThreeMatch::Instance);
    CurrentInfo = info;
    IsPlay = true;
    PageIndex = 0;
    if (!info->TutorialInfo.empty()) NextPase(0);
}

// Zero when no tutorial is current, which makes NextPase reject every page number.
int TutorialManager::PageCount() const { return CurrentInfo ? static_cast<int>(CurrentInfo->TutorialInfo.size()) : 0; }

// ---- pages --------------------------------------------------------------------------------------------------------

void TutorialManager::FitLayer() {
    GameObject* root = Root.Get();
    if (!root || !root->transform()->parent()) return;
    const platform::UIRoot* ui = platform::UIRoot::Find(root);
    if (!m_UICamera && ui) m_UICamera = ui->camera();
    // The board's camera (on the game's own start the map's camera is the main one).
    const GameManager* gm = GameManager::Instance();
    const platform::Camera* world = gm && gm->MatchCamera.Get() ? gm->MatchCamera.Get() : platform::Camera::Main();
    if (!m_UICamera || !world || world == m_UICamera) return;
    // The layer's origin sits over the world's origin and 70.3 of its units cover one cell.
    const platform::Transform* parent = root->transform()->parent();
    // Carries a point from the board's world through the screen into the layer's parent space, as
    // the two are drawn by different cameras.
    auto toParent = [&](const Vector3& w) {
        const platform::Vector2 ui2 = m_UICamera->ScreenToWorld(world->WorldToScreen(w));
        return parent->InverseTransformPoint({ui2.x, ui2.y, 0});
    };
    const Vector3 o = toParent({0, 0, 0});
    const Vector3 c = toParent({CellWorld, 0, 0});
    // Measures how long one board cell is in parent units and scales the layer to match. If a cell
    // spans 35.15 units and CellLayer is 70.3, the scale is 0.5.
    const float s = std::hypot(c.x - o.x, c.y - o.y) / CellLayer;
    // A degenerate measurement keeps the previous placement rather than collapsing the layer.
    if (s <= 0 || !std::isfinite(s)) return;
    root->transform()->SetLocalPosition({o.x, o.y, 0});
    root->transform()->SetLocalScale({s, s, 1});
}

// Sets up one page in full: buttons, talk box, character, windows, finger, arrow and board seeds.
// It assumes Init has cleared the previous page, because windows are appended to List_Mask. A page
// number out of range is ignored.
void TutorialManager::NextPase(int page) {
    if (!CurrentInfo || page < 0 || page >= PageCount()) return;
    const TutorialInfo& info = CurrentInfo->TutorialInfo[static_cast<size_t>(page)];
    Show(GotoEditorMode, false);
    Show(Btn_Next, info.IsOnNextButton);
    Show(Btn_Skip, info.IsOnSkipButton);
    Show(Arrow, info.IsOnArrowPoint);
    Show(Finger, info.IsOnFingerPoint);
    Show(Root, true);
    FitLayer();
    Sound("popup");

    if (GameObject* box = TalkBox.Get()) {
        box->transform()->SetLocalPosition({TalkBoxStartX, info.TextBox_Hight, 0});
        // The slide-out moves the box in y, so it must be stopped or it would drag the box away
        // from the height just set.
        talkOut.Kill();
        talkIn.Kill();
        talkIn = platform::TransformTweens::LocalMoveX(box->transform(), 0, TalkBoxInTime).SetEase(platform::Ease::OutSine);
    }
    if (TalkLabel) TalkLabel->SetText(TableDataManager::GetLocalizeText(info.m_TextTableIndex));
    if (GameObject* ch = Character.Get()) {
        ch->SetActive(info.isCharacterShow);
        ch->transform()->SetLocalPosition(info.IsCharacterReverse ? CharacterReversePos : CharacterPos);
        // A scale of -1 in x mirrors the character to face the other way.
        ch->transform()->SetLocalScale(info.IsCharacterReverse ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
    }

    std::vector<Vector3> boardPoints, screenPoints;
    touchCells.clear();
    PlaceBoardWindows(info, boardPoints);
    // FingerSetting turns the finger on whatever the page flag said, and a later call replaces an
    // earlier one, so screen points win over board points.
    if (!boardPoints.empty()) FingerSetting(boardPoints);
    PlaceScreenWindows(info, screenPoints);
    if (!screenPoints.empty()) FingerSetting(screenPoints);
    TouchPoints = boardPoints;
    TouchPoints.insert(TouchPoints.end(), screenPoints.begin(), screenPoints.end());
    // The dim takes its windows from List_Mask, so this has to follow both placement calls.
    if (auto* dim = Root.Get() ? Root.Get()->GetComponentInChildren<TutorialDim>(true) : nullptr) {
        dim->windows.clear();
        for (const auto& w : List_Mask) {
            if (GameObject* o = w.Get()) dim->windows.emplace_back(o->GetComponent<UIMask>());
        }
    }

    if (info.IsOnArrowPoint && !info.List_MaskInfos.empty()) {
        if (GameObject* arrow = Arrow.Get()) {
            // The arrow hangs at the corner of the first screen window and bobs ArrowDrop below
            // it. Init kills the endless loop.
            const TutorialVector& p = info.List_MaskInfos.front().StartPos;
            arrow->transform()->SetLocalPosition({p.x, p.y, 0});
            arrowBob.Kill();
            arrowBob = platform::TransformTweens::LocalMoveY(arrow->transform(), p.y - ArrowDrop, ArrowTime)
                           .SetEase(platform::Ease::InOutQuad)
                           .SetLoops(-1, platform::LoopType::Yoyo);
        }
    }

    // The number of touch points decides how the page ends: none leaves the Next button, one waits
    // for a touch in a window, and two or more teach a swap and also listen for the board's move
    // event.
    const size_t n = TouchPoints.size();
    if (n == 1) {
        IsTouchTuto = true;
        Show(Btn_Next, false);
    } else if (n == 0) {
        Show(Btn_Next, true);
        if (GameObject* next = Btn_Next.Get()) next->transform()->SetLocalPosition(ButtonRight);
    } else {
        IsTouchTuto = true;
        Subscribe(true);
        Show(Btn_Next, false);
        int ax = 0, ay = 0, bx = 0, by = 0;
        MatchManager* mm = MatchManager::Instance();
        // Only board windows fill touchCells, so a page whose two touches are both screen windows
        // forces no move.
        if (info.ForceMatch > 0 && mm && TaughtSwap(ax, ay, bx, by))
            mm->TutorialForceMove(mm->GetBoard(ax, ay), mm->GetBoard(bx, by), info.ForceMatch);
    }
    // PageIndex counts from zero: of three pages, index 2 gives 2 + 1 = 3 and gets the last-page
    // label.
    if (NextLabel) NextLabel->SetTextNumber(PageIndex + 1 == PageCount() ? NextTextLast : NextTextMore);
    if (GameObject* skip = Btn_Skip.Get()) {
        skip->SetActive(true);
        const bool nextShown = Btn_Next.Get() && Btn_Next.Get()->activeSelf();
        skip->transform()->SetLocalPosition(!info.IsOnNextButton && nextShown ? ButtonCentre : ButtonRight);
    }
    if (!info.List_Seed.empty()) {
        // Both are static and are written only for a page that brings seeds; a page without them
        // leaves the board's earlier values alone.
        Board::isTutorialSeed = true;
        Board::List_Seed = info.List_Seed;
    }
}

// Opens one cell-sized window per listed board cell. Columns grow to the right and rows downward,
// hence fx + c but fy - r.
void TutorialManager::PlaceBoardWindows(const TutorialInfo& page, std::vector<Vector3>& points) {
    GameObject* root = Root.Get();
    ObjectPool* pool = ObjectPool::Instance;
    if (!root || !pool) return;
    MatchManager* mm = MatchManager::Instance();
    // Stands in for the field's origin when there is no match manager or game field to read it
    // from.
    float fx = NoDriverField, fy = NoDriverField;
    if (mm && mm->GameField.Get()) {
        const Vector3 field = mm->GameField.Get()->transform()->position();
        fx = field.x / CellWorld;
        fy = field.y / CellWorld;
    }
    for (const BoardInfo& b : page.List_MaskBoard) {
        const int c = static_cast<int>(b.coordinate.x);
        const int r = static_cast<int>(b.coordinate.y);
        GameObject* o = pool->GetObject(PF_Mask, root->transform());
        if (!o) continue;
        o->transform()->SetLocalScale({1, 1, 1});
        // This is the window's lower left corner. With CellLayer 70.3, half of it 35.15, the field
        // at cell (-4, 3) and no offset, column 2 and row 1 give x = -2 * 70.3 - 35.15 = -175.75
        // and y = 2 * 70.3 - 35.15 = 105.45. addPos.y is subtracted, so it pushes down like a row.
        const Vector3 pos{(fx + c) * CellLayer - HalfCellLayer + b.addPos.x, (fy - r) * CellLayer - HalfCellLayer - b.addPos.y, 0};
        o->transform()->SetLocalPosition(pos);
        auto* mask = o->GetComponent<UIMask>();
        mask->size = {CellLayer, CellLayer};
        mask->cell = mm ? mm->GetBoard(c, r) : nullptr;
        mask->Build();
        List_Mask.emplace_back(o);
        if (b.touch) {
            // Adding half a cell to the corner gives the cell's centre, where the finger points.
            // The cell is recorded in the same order, which TaughtSwap depends on.
            points.push_back({pos.x + HalfCellLayer, pos.y + HalfCellLayer, TouchDepth});
            touchCells.emplace_back(c, r);
        }
    }
}

// Opens windows at positions given in layer units. EndPos is used as the width and height, not as
// a second corner: StartPos (100, 50) with EndPos (80, 40) puts the touch point at (140, 70).
void TutorialManager::PlaceScreenWindows(const TutorialInfo& page, std::vector<Vector3>& points) {
    GameObject* root = Root.Get();
    ObjectPool* pool = ObjectPool::Instance;
    if (!root || !pool) return;
    for (const MaskInfo& m : page.List_MaskInfos) {
        GameObject* o = pool->GetObject(PF_Mask, root->transform());
        if (!o) continue;
        o->transform()->SetLocalScale({1, 1, 1});
        o->transform()->SetLocalPosition({m.StartPos.x, m.StartPos.y, 0});
        auto* mask = o->GetComponent<UIMask>();
        mask->size = {m.EndPos.x, m.EndPos.y};
        // A pooled window may still refer to the board cell of its previous use.
        mask->cell = nullptr;
        mask->Build();
        List_Mask.emplace_back(o);
        if (m.touch) points.push_back({m.StartPos.x + m.EndPos.x / 2, m.StartPos.y + m.EndPos.y / 2, TouchDepth});
    }
}

// Animates the finger as a tap on one point or as a slide from the first point to the second;
// further points are ignored. Both earlier animations are killed first, since they would go on
// moving the same transform.
void TutorialManager::FingerSetting(const std::vector<Vector3>& points) {
    GameObject* finger = Finger.Get();
    if (!finger || points.empty()) return;
    finger->SetActive(true);
    platform::Transform* t = finger->transform();
    fingerTap.Kill();
    fingerSeq.Kill();
    // The touch points stand in front of the layer; the finger is drawn on it.
    const Vector3 p0{points[0].x, points[0].y, 0};
    t->SetLocalPosition(p0);
    auto* sprite = finger->GetComponent<platform::UISprite>();
    if (points.size() == 1) {
        // The finger's own tap: a small press toward the cell and back.
        if (sprite) sprite->SetAlpha(1);
        fingerTap = platform::TransformTweens::LocalMoveY(t, p0.y - 12.f, 0.4f)
                        .SetEase(platform::Ease::InOutQuad)
                        .SetLoops(-1, platform::LoopType::Yoyo);
        return;
    }
    const Vector3 p1{points[1].x, points[1].y, 0};
    fingerSeq = platform::TweenManager::CreateSequence(t);
    // Runs at the start of every loop, because the previous pass left the finger at p1 and faded
    // out.
    fingerSeq.AppendCallback([t, sprite, p0] {
        t->SetLocalPosition(p0);
        if (sprite) sprite->SetColor({1, 1, 1, 1});
    });
    fingerSeq.Append(platform::TransformTweens::LocalMove(t, p1, FingerSlideTime).SetEase(platform::Ease::Linear));
    // Inserted at the moment the slide ends, so the finger fades at its goal. Without a sprite an
    // equal pause keeps the loop just as long.
    if (sprite)
        fingerSeq.Insert(FingerSlideTime, platform::TweenManager::To([sprite] { return sprite->alpha(); },
                                                                       [sprite](float a) { sprite->SetAlpha(a); }, 0.f,
                                                                       FingerFadeTime, sprite));
    else
        fingerSeq.AppendInterval(FingerFadeTime);
    fingerSeq.SetLoops(-1, platform::LoopType::Restart);
}

// Gives the first two touched cells in page order. The outputs are left untouched when it returns
// false.
bool TutorialManager::TaughtSwap(int& ax, int& ay, int& bx, int& by) const {
    if (touchCells.size() < 2) return false;
    ax = touchCells[0].first, ay = touchCells[0].second;
    bx = touchCells[1].first, by = touchCells[1].second;
    return true;
}

// ---- touches ------------------------------------------------------------------------------------------------------

void TutorialManager::Update() {
    time += platform::Time::deltaTime();
    const bool held = platform::Input::PointerHeld();
    // The frame of release counts too, so a short tap is still tested. pointerWasHeld is kept up
    // to date even while no page waits for a touch.
    const bool released = pointerWasHeld && !held;
    pointerWasHeld = held;
    // The interval keeps a held pointer from running the test, which searches every collider in
    // the scene, on each frame. TouchTest resets the timer.
    if (IsPlay && IsTouchTuto && (held || released) && time > TouchInterval) TouchTest();
}

// Passes a touch inside a window on to the topmost button under the pointer and then ends the
// page. A touch outside the windows, or over no button, leaves the page up.
void TutorialManager::TouchTest() {
    GameObject* root = Root.Get();
    if (!root) return;
    time = 0;
    const platform::UIRoot* ui = platform::UIRoot::Find(root);
    platform::Camera* cam = m_UICamera ? m_UICamera : (ui ? ui->camera() : nullptr);
    if (!cam) return;
    const platform::Vector2 world = cam->ScreenToWorld(platform::Input::PointerPosition());
    const bool inWindow = std::any_of(List_Mask.begin(), List_Mask.end(), [&](const platform::Ref<GameObject>& w) {
        const GameObject* o = w.Get();
        const UIMask* m = o ? o->GetComponent<UIMask>() : nullptr;
        return m && o->activeInHierarchy() && m->ContainsWorld(world);
    });
    if (!inWindow) return;
    platform::UIButton* best = nullptr;
    // A button without a widget counts as depth 0, and one at -10 or lower is never picked. On
    // equal depth the first one found stays.
    int bestDepth = -10;
    for (platform::Collider2D* c : platform::FindObjectsOfType<platform::Collider2D>()) {
        if (!c->isActiveAndEnabled() || !cam->Shows(c->group()) || !c->OverlapPoint(world)) continue;
        auto* button = c->GetComponent<platform::UIButton>();
        // The layer's own buttons are passed over, so that only controls belonging to the screen
        // beneath are pressed here.
        if (!button || c->gameObject()->transform()->IsChildOf(root->transform())) continue;
        const auto* sprite = c->GetComponent<platform::UIWidget>();
        const int depth = sprite ? sprite->depth() : 0;
        if (depth > bestDepth) {
            bestDepth = depth;
            best = button;
        }
    }
    if (!best) return;
    // Iterates over a copy, as a handler may change the button's list or close the screen that
    // owns it.
    for (const auto& handler : std::vector<std::function<void()>>(best->onClick)) {
        if (handler) handler();
    }
    OnClick_Next();
}

// ---- page ends ----------------------------------------------------------------------------------------------------

void TutorialManager::OnClick_Next() {
    if (pageEnding) return;  // one page end at a time: a second Next during the slide-out is ignored
    Sound("play_click");
    StartPageEnd();
}

// The same guarded page end as Next but without the click sound, for swaps reported by the match
// manager.
void TutorialManager::TutorialPageEnd() {
    if (pageEnding) return;
    StartPageEnd();
}

void TutorialManager::StartPageEnd() {
    // Raised before the coroutine starts, so that nothing it sets off can begin a second page end.
    // The stored handle is what OnClick_Skip and TutorialForceQuit cancel.
    pageEnding = true;
    pageEnd = StartCoroutine(Co_PageEnd(this));
}

// Slides the box out, tears the page down and moves on once the board is at rest. The pause also
// means that Init, which removes the swap subscription, does not run from inside the event that
// called for the page end.
platform::Routine TutorialManager::Co_PageEnd(TutorialManager* self) {
    if (GameObject* box = self->TalkBox.Get()) {
        self->talkIn.Kill();
        self->talkOut = platform::TransformTweens::LocalMoveY(box->transform(), TalkBoxOutY, TalkBoxOutTime)
                            .SetEase(platform::Ease::Linear);
    }
    co_await platform::WaitSeconds(PageEndWait);
    self->Init();
    // After a clear there is no further board step to wait for, so the next page follows directly.
    if (!self->m_IsClear) {
        while (true) {
            MatchManager* mm = MatchManager::Instance();
            if (!mm || !mm->isActiveAndEnabled() || mm->m_StepType == StepType::Wait) break;
            // The taught move finished the stage, so the remaining pages are dropped.
            if (mm->m_StepType == StepType::Clear) {
                self->pageEnding = false;
                self->TutorialEnd();
                co_return;
            }
            co_await platform::WaitFrame();
        }
    }
    // Lowered before the next step, or the new page's Next and touches would be ignored.
    self->pageEnding = false;
    // After the last page Init has already dropped CurrentInfo and zeroed the index, so this value
    // is short-lived: TutorialEnd sets it back to 0.
    self->PageIndex += 1;
    if (self->CurrentInfo) self->NextPase(self->PageIndex);
    else self->TutorialEnd();
}

// Takes down all that a page put up and decides whether another page follows. It does not advance
// PageIndex, and it neither clears IsPlay nor calls EndAction; those belong to Co_PageEnd and
// TutorialEnd.
void TutorialManager::Init() {
    Subscribe(false);
    IsTouchTuto = false;
    Show(GotoEditorMode, false);
    Show(Root, false);
    Show(Btn_Skip, false);
    Show(Btn_Next, false);
    arrowBob.Kill();
    Show(Arrow, false);
    fingerSeq.Kill();
    fingerTap.Kill();
    Show(Finger, false);
    // Has to be judged before the index moves on: on the third of three pages, 2 + 1 >= 3 holds
    // and the tutorial is let go.
    if (CurrentInfo && PageIndex + 1 >= PageCount()) {
        CurrentInfo = nullptr;
        PageIndex = 0;
        isTutorial = false;
    } else {
        isTutorial = CurrentInfo != nullptr;
    }
    MatchManager* mm = MatchManager::Instance();
    GameManager* gm = GameManager::Instance();
    // Logged at every page teardown as long as the stage has never been cleared.
    if (mm && gm && gm->m_GameData && gm->m_GameData->SSD_GetData(mm->m_StageIndex).TotalClearCnt == 0) {
        const bool first = gm->m_GameData->GamePlayFirst;
        FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE_LEVEL,
                                             first ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user,
                                             first ? "tutorial" : "Tutorial", mm->m_StageIndex);
    }
    // Held back while further pages remain.
    if (!isTutorial && mm) mm->ShowGravity();
    ObjectPool* pool = ObjectPool::Instance;
    for (const auto& w : List_Mask) {
        // Windows return to the pool and are not destroyed, which is why the placement methods
        // reset scale, size and cell each time.
        if (GameObject* o = w.Get(); o && pool) pool->Restore(o);
    }
    List_Mask.clear();
    TouchPoints.clear();
    touchCells.clear();
    // The dim must forget the windows as well, or it would keep following masks that the pool may
    // hand out for another page.
    if (GameObject* root = Root.Get())
        if (auto* dim = root->GetComponentInChildren<TutorialDim>(true)) dim->windows.clear();
}

// Resets the tutorial state whatever page it was on, then starts what was waiting for it.
// CurrentInfo is dropped here too, because a skip can arrive with pages left.
void TutorialManager::TutorialEnd() {
    CurrentInfo = nullptr;
    PageIndex = 0;
    isTutorial = m_IsClear = IsPlay = false;
    if (UI_ThreeMatch::Instance && isStageStartTuto) {
        // Cleared at once, so that one stage start leads to one collection sequence.
        isStageStartTuto = false;
        // The stage's how-to-play follows its guided tutorial, once; the collection sequence waits for it.
        MatchManager* mm = MatchManager::Instance();
        TutorialManagerEditor* player = TutorialManagerEditor::Instance;
        if (mm && player && player->ShowOnce(mm->m_StageIndex)) player->CloseAction = StartCollection;
        else StartCollection();
    }
    // Called last, when the state is already reset, so the callback can start another tutorial.
    if (EndAction) EndAction();
}

void TutorialManager::OnClick_Skip() {
    // A running page end is cancelled, so it can neither show a page nor end a tutorial already gone.
    if (pageEnding) {
        StopCoroutine(pageEnd);
        pageEnding = false;
    }
    // The cancelled coroutine no longer looks after the slide it began, so the tween is stopped
    // here.
    talkOut.Kill();
    // Init has to come first, since it reads CurrentInfo and PageIndex, which TutorialEnd wipes.
    Init();
    TutorialEnd();
    Sound("play_click");
}

// Ends the tutorial as a skip does but silently, for callers other than the player's click.
void TutorialManager::TutorialForceQuit() {
    if (pageEnding) {
        StopCoroutine(pageEnd);
        pageEnding = false;
    }
    Init();
    TutorialEnd();
}

void TutorialManager::goToOtherMode(int /*state*/) {
    if (StageItemManager::Instance) StageItemManager::Instance->playExitchk = true;
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (pm) pm->Popup_Pop(-1);
    GameManager* gm = GameManager::Instance();
    // popup_index is read after the pop above, so the match ends only if the index is still not
    // zero on the stage screen.
    if (gm && gm->GetGameState() == GAMESTATE::ThreeMatch && pm && pm->popup_index != 0)
        if (MatchManager* mm = MatchManager::Instance()) mm->EndGame();
    if (gm) gm->m_playnextdir = false;
}

// Takes out this manager's entry and those of destroyed managers before adding, so repeated calls
// leave a single entry. Other subscribers stay, because target returns null for a callable of
// another type.
void TutorialManager::Subscribe(bool on) {
    auto& list = MatchManager::SwitchingApply;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const std::function<void()>& f) {
                                  const SwapPageTick* tick = f.target<SwapPageTick>();
                                  return tick && (!tick->manager.Get() || tick->manager.Get() == this);
                              }),
               list.end());
    if (on) list.push_back(SwapPageTick{platform::Ref<TutorialManager>(this)});
}

void TutorialManager::Sound(const char* clip) const {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}
