/*
 * Runs the monster from eating through selection to landing. Eaten pieces raise m_EatCnt, and
 * Update switches to the full look once the eating frames end. A tap on a full monster stores it
 * in the shared m_BurstJellyMon, and JellyMonDrop then flies it to a cell, with JellyMon_Fly
 * blocking further taps and drops meanwhile. LandOrLetGo ends the flight; Land blasts the target
 * and replaces the old monster by a fresh one there.
 */
#include "board/items/JellyMon.h"

#include "board/Board.h"
#include "board/StageScreen.h"
#include "board/StageTester.h"
#include "core/sound/SoundManager.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {
constexpr int TutorialStage = 323;
constexpr float FlyScale = 2.f;
constexpr float FlyHalf = 0.5f;
constexpr float FlyTime = 1.f;
constexpr float TowardViewer = 1.f;
constexpr int LandingRange = 1;

void PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip, false, 1.f);
}
void SetShown(platform::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

JellyMon::JellyMon() = default;

void JellyMon::ResetStatics() {
    m_BurstJellyMon = nullptr;
    JellyMon_Fly = false;
}

void JellyMon::Awake() {
    Item::Awake();
    FillEatAnim();
}

void JellyMon::FillEatAnim() {
    // The order is the colour order: colour value 1 reads entry 0, colour value 6 reads entry 5.
    List_EatAnim = {List_EatSprite_1, List_EatSprite_2, List_EatSprite_3,
                    List_EatSprite_4, List_EatSprite_5, List_EatSprite_6};
}

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    // The count goes to 0 before the base Init, so a SetSprite call made during it takes the
    // branch for a monster that is not full.
    m_EatCnt = 0;
    Item::Init(board, type, color, val, false);
    m_BurstJellyMon = nullptr;
    SetShown(TouchEffect, false);
    SetShown(m_Body, true);
    SetShown(m_FullBody, false);
}

void JellyMon::SetSprite(int index) {
    if (!m_IsFull()) {
        Item::SetSprite(index);
    } else {
        SetShown(m_Body, false);
        if (m_FullBodyAnim) m_FullBodyAnim->Play("Bear");
        SetShown(m_FullBody, true);
        Animation_FullSet(index);
    }
    if (List_EatAnim.empty()) FillEatAnim();
    if (index >= 0 && index < static_cast<int>(List_EatAnim.size())) SpriteAnim.frames = List_EatAnim[static_cast<size_t>(index)];
}

void JellyMon::Animation_FullSet(int index) {
    // Renderers and lists pair up by position; both arms share one list, hence its double entry.
    const std::vector<std::string>* lists[] = {&List_FullHead, &List_FullBody, &List_FullArm, &List_FullArm};
    for (size_t i = 0; i < m_FullBodyList.size() && i < 4; ++i) {
        const std::vector<std::string>& l = *lists[i];
        if (m_FullBodyList[i] && index >= 0 && index < static_cast<int>(l.size()))
            m_FullBodyList[i]->SetSprite(l[static_cast<size_t>(index)]);
    }
}

// A colour without an entry gets an empty frame list instead of an index out of range. EatAnim
// tells Update to watch for the end of the run.
void JellyMon::Animation_Eat() {
    EatAnim = true;
    if (List_EatAnim.empty()) FillEatAnim();
    const int i = static_cast<int>(m_Color) - 1;
    SpriteAnim.frames = i >= 0 && i < static_cast<int>(List_EatAnim.size()) ? List_EatAnim[static_cast<size_t>(i)]
                                                                             : std::vector<std::string>{};
    SpriteAnim.loop = false;
    SpriteAnim.Restart();
    SpriteAnim.Play();
    ShowFrame();
    PlaySound("jellymon_eat");
}

void JellyMon::Animation_Fly() {
    if (m_FullBodyAnim) m_FullBodyAnim->Play("Bear_Fly");
}

void JellyMon::Animation_Stop() { SpriteAnim.Pause(); }

void JellyMon::ShowFrame() {
    // Once the monster is full the frames still advance, but they no longer reach the base
    // renderer.
    if (const std::string* frame = SpriteAnim.Current(); frame && m_SpriteRender && !m_IsFull())
        m_SpriteRender->SetSprite(*frame);
}

void JellyMon::Update() {
    if (SpriteAnim.Tick(platform::Time::deltaTime())) ShowFrame();
    // Clearing the flag first makes the end of a run count once. With 11 eaten the full look
    // follows here; with 10 the monster just goes on.
    if (EatAnim && !SpriteAnim.IsPlaying()) {
        EatAnim = false;
        if (m_IsFull()) SetFullSprite();
    }
}

void JellyMon::SetFullSprite() {
    if (m_Color != ColorType::None) SetSprite(static_cast<int>(m_Color) - 1);
    SetShown(TouchEffect, true);
    const MatchManager* mm = MatchManager::Instance();
    // The flag is static and ResetStatics leaves it alone, so this branch is taken at most once
    // per program run, and only on the tutorial stage.
    if (firstFullJellyMon && mm && mm->m_StageIndex == TutorialStage) {
        firstFullJellyMon = false;
        StartCoroutine(Co_Tutorial());
    }
}

platform::Routine JellyMon::Co_Tutorial() { co_await platform::WaitFrame(); }

void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCnt = eatcnt;
    if (m_IsFull()) SetFullSprite();
}

void JellyMon::Brust(Complete /*complete*/) { StartCoroutine(Co_Brust()); }

platform::Routine JellyMon::Co_Brust() { co_await platform::WaitFrame(); }

void JellyMon::OnTouchRelease() {
    MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_MatchState != MatchState::Playing || mm->m_StepType != StepType::Wait) return;
    Item::OnTouchRelease();
    if (SwitchingTouch || !m_IsFull() || JellyMon_Fly) return;
    StageScreen* ui = StageScreen::Instance;
    // The selection is shared by the whole board: a tap on a full monster clears it even when a
    // different monster was selected.
    if (!m_BurstJellyMon) {
        m_BurstJellyMon = this;
        if (ui) ui->JellyMon_Select(true);
        mm->SetTouchState(TouchState::JellyMonDrop);
    } else {
        m_BurstJellyMon = nullptr;
        if (ui) ui->JellyMon_Select(false);
        mm->SetTouchState(TouchState::Switching);
    }
}

void JellyMon::JellyMonDrop(Board* bd) {
    JellyMon* monster = m_BurstJellyMon;
    if (SwitchingTouch || JellyMon_Fly || !bd || !monster) return;
    if (dynamic_cast<JellyMon*>(bd->m_Item.Get())) return;

    // Set before the flight starts, so a second drop or tap is refused until LandOrLetGo or Land
    // clears it.
    JellyMon_Fly = true;
    monster->Animation_Fly();
    SetShown(monster->TouchEffect, false);
    PlaySound("jellymon_jump");
    if (StageScreen* ui = StageScreen::Instance) ui->JellyMon_Select(false);

    platform::Transform* t = monster->transform();
    platform::Vector3 p = t->position();
    // Start and destination are both shifted by 1 in z, so the monster keeps its lifted depth
    // throughout the flight.
    p.z -= TowardViewer;
    t->SetPosition(p);
    platform::Vector3 dest = bd->GetBoardPos();
    dest.z -= TowardViewer;

    // Either object may be destroyed during the flight, so the callback holds Refs and checks them
    // on landing instead of keeping raw pointers.
    auto land = [self = platform::Ref<JellyMon>(monster), target = platform::Ref<Board>(bd)] {
        LandOrLetGo(self, target);
    };
    if (StageTester::Instant()) {
        t->SetPosition(dest);
        land();
        return;
    }
    using platform::Ease;
    using platform::TransformTweens;
    platform::Sequence seq = platform::TweenManager::CreateSequence(monster);
    // The scale grows to 2 in the first 0.5 and returns to 1 by 1.0, exactly when the move
    // arrives.
    seq.Insert(0.f, TransformTweens::Scale(t, FlyScale, FlyHalf).SetEase(Ease::OutCubic));
    seq.Insert(FlyHalf, TransformTweens::Scale(t, 1.f, FlyHalf).SetEase(Ease::InCubic));
    seq.Insert(0.f, TransformTweens::Move(t, dest, FlyTime).SetEase(Ease::Linear));
    seq.OnComplete(land);
}

void JellyMon::LandOrLetGo(const platform::Ref<JellyMon>& monster, const platform::Ref<Board>& cell) {
    JellyMon* m = monster.Get();
    Board* b = cell.Get();
    if (!m || !b) {
        // All three resets are needed: a flag left set would refuse every later drop, and the
        // touch state would stay in drop mode.
        JellyMon_Fly = false;
        m_BurstJellyMon = nullptr;
        if (MatchManager* mm = MatchManager::Instance()) mm->SetTouchState(TouchState::Switching);
        return;
    }
    m->Land(b);
}

void JellyMon::Land(Board* bd) {
    JellyMon_Fly = false;
    MatchManager* mm = MatchManager::Instance();
    if (mm) mm->SetTouchState(TouchState::Switching);
    // m_Board is still the cell the monster took off from, so jam is carried from there to the
    // landing cell.
    if (m_Board && m_Board->m_IsJamBoard) bd->JamPanelCreate(0);
    Animation_Stop();
    // The colour is drawn once and captured below, so the blasting monster and its replacement
    // match.
    const ColorType color = GetColorRandom(false);
    m_EatCnt = 0;
    SetColor(color);
    const platform::Ref<JellyMon> self(this);
    const platform::Ref<Board> target(bd);
    Complete done = [self, target, color] {
        // The blast may have let the monster fall out of the cell it took off from: it leaves wherever it stands.
        if (JellyMon* m = self.Get())
            if (MatchManager* driver = MatchManager::Instance())
                for (Board* b : driver->m_ListBoard)
                    if (b->m_Item.Get() == m) {
                        // The search ends here, since the monster must not be used after its cell
                        // has destroyed it.
                        b->ItemDestroy();
                        break;
                    }
        m_BurstJellyMon = nullptr;
        if (Board* b = target.Get()) b->GenItem(ItemType::JellyMon, color, 0, false, false, false);
    };
    AbilityManager* am = m_AbilityMgr ? m_AbilityMgr : AbilityManager::Instance();
    if (am) {
        am->Ability_JellyMon(bd, LandingRange, done);
    } else {
        // Without an ability manager there is no blast, but the monster still has to change cells
        // and the selection has to be cleared.
        done();
    }
}
