/*
 * Shows the player's upgrade icons one after another at stage start and flies the bonus tokens to
 * their labels. SetAnimation looks for the next kind flagged to show and hands it to
 * EnableCollection, whose finished tween calls SetAnimation again with the following index, until
 * the chain ends in StartMoveAction. The move and score bonuses share one coroutine,
 * GetCurrentCollectionEffect, and differ in their timing, sounds and callbacks. CollectionLevels,
 * copied from the save model, decides what is shown and granted. The match manager's
 * isCollectionTime flag is raised for the score flight and must be lowered again before bonus time
 * starts.
 */
#include "ui/UIThreeMatchCollection.h"

#include "core/pool/ObjectPool.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "core/util/Singleton.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

constexpr int Kinds = 3;
constexpr float TokenSize = 56.f;

void Play(const char* clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}

GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

}  // namespace

void UIThreeMatchCollection::RegisterTemplates() {
    platform::Templates::Register(PF_GetCollectionItem, [](platform::GameObject& root) {
        auto* s = root.AddComponent<platform::UISprite>();
        // This picture is only the default: a flight replaces it with the icon's own sprite when
        // the icon has one.
        s->SetSpriteName("UI_Icon_Star");
        s->SetSize({TokenSize, TokenSize});
        s->SetDepth(1200);
    });
}

// The level is a position among the rows of this kind, counted from 0, so the order of rows in the
// table matters. For Score and level 2, rows of other types are skipped and the third Score row
// gives the icon. A level beyond the last row gives an empty name.
std::string UIThreeMatchCollection::IconOf(Collection kind, int level) {
    int n = 0;
    for (const ::Collection& row : Singleton<TableDataManager>::Instance()->m_Collection) {
        if (row.type != static_cast<int>(kind)) continue;
        if (n++ == level) return row.icon;
    }
    return {};
}

int UIThreeMatchCollection::LevelOf(Collection kind) const {
    const auto k = static_cast<size_t>(kind);
    return k < CollectionLevels.size() ? CollectionLevels[k] : 0;
}

void UIThreeMatchCollection::ShowGlow(int k, bool on) {
    if (k >= 0 && k < static_cast<int>(CollectionEffects.size()) && CollectionEffects[static_cast<size_t>(k)])
        CollectionEffects[static_cast<size_t>(k)]->SetActive(on);
}

void UIThreeMatchCollection::ClearCollectionLevel() {
    // The order must match the Collection enum, since LevelOf uses the kind as the index. Without
    // a save model the previous levels stay in place.
    if (const GameData* gd = Save()) CollectionLevels = {gd->AddMoveLevel, gd->AddGoldLevel, gd->AddScoreLevel};
    if (cover_collection_gold) cover_collection_gold->SetActive(false);
}

void UIThreeMatchCollection::AllDisible() {
    // The levels are read again first because the flags below come from them: levels 2, 0 and 1
    // give the flags true, false and true.
    ClearCollectionLevel();
    CollectionAnimation.assign(Kinds, false);
    for (int k = 0; k < Kinds; ++k) {
        if (k < static_cast<int>(Collections.size()) && Collections[static_cast<size_t>(k)]) {
            platform::UISprite* icon = Collections[static_cast<size_t>(k)];
            icon->gameObject()->SetActive(false);
            icon->transform()->SetLocalScale({StartScale, StartScale, 1});
        }
        ShowGlow(k, false);
        CollectionAnimation[static_cast<size_t>(k)] = LevelOf(static_cast<Collection>(k)) > 0;
    }
}

void UIThreeMatchCollection::SetAnimation(int index) {
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance;
    MatchManager* mm = MatchManager::Instance();
    platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
    // The stage number is one above TotalnowStage, so with FirstStage at 20 a value of 19 passes
    // and 18 does not. Without a screen it is 0, which also stops here. The test is repeated on
    // each chained call, so the sequence ends quietly if the board is hidden between two icons.
    const int next = ui ? ui->TotalnowStage() + 1 : 0;
    if (next < FirstStage || Singleton<TableDataManager>::Instance()->m_Collection.empty() || !field ||
        !field->activeInHierarchy())
        return;
    // Only a fresh start resets the icons. Doing it for a later index would hide the icons that
    // the chain has already shown.
    if (index <= 0) {
        index = 0;
        mm->isCollectionTime = false;
        AllDisible();
    }
    if (GameData* gd = Save(); gd && cover_collection_gold)
        cover_collection_gold->SetActive(gd->SSD_GetData(mm->m_StageIndex).BestStartCnt > 0);
    // Only the first flagged kind is started here; its tween carries the chain on. With the flags
    // true, false and true, icon 0 grows in, the call with index 1 skips to icon 2, and that one
    // ends in StartMoveAction.
    for (int k = index; k < Kinds; ++k) {
        if (k < static_cast<int>(CollectionAnimation.size()) && CollectionAnimation[static_cast<size_t>(k)]) {
            EnableCollection(k);
            return;
        }
    }
    StartMoveAction();
}

void UIThreeMatchCollection::EnableCollection(int k) {
    const int level = LevelOf(static_cast<Collection>(k));
    platform::UISprite* icon = k < static_cast<int>(Collections.size()) ? Collections[static_cast<size_t>(k)] : nullptr;
    // Runs when the icon has finished, or at once when there is nothing to show, so a missing icon
    // cannot stall the chain. The last kind goes straight to the move bonus.
    auto next = [this, k] {
        Play("activecollection");
        if (k + 1 < Kinds) SetAnimation(k + 1);
        else StartMoveAction();
    };
    if (!icon || level <= 0) {
        next();
        return;
    }
    icon->gameObject()->SetActive(true);
    const std::string name = IconOf(static_cast<Collection>(k), level);
    if (!name.empty()) icon->SetSpriteName(name);
    icon->SetAlpha(0);
    platform::Transform* t = icon->transform();
    t->SetLocalScale({StartScale, StartScale, 1});
    // The icon starts at twice its size and settles to 1 while it fades in; Join runs the fade
    // alongside the scaling instead of after it.
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    seq.Append(platform::TransformTweens::Scale(t, 1.f, GrowTime).SetEase(platform::Ease::InOutBack));
    seq.Join(platform::TweenManager::To([icon] { return icon->alpha(); },
                                        [icon](float v) { icon->SetAlpha(v); }, 1.f, GrowTime, t));
    seq.OnComplete(next);
}

void UIThreeMatchCollection::StartMoveAction() {
    if (LevelOf(Collection::Move) <= 0) return;
    StartCoroutine(GetCurrentCollectionEffect(
        static_cast<int>(Collection::Move), 1, 0.5f, Collection::Move, 0.5f, 1.f,
        [this] {
            ShowGlow(0, true);
            Play("object_down");
        },
        [] {
            if (MatchManager* mm = MatchManager::Instance()) mm->CollectionAddMove();
            Play("collectjewel");
        },
        [this] {
            ShowGlow(0, false);
            if (MatchManager* mm = MatchManager::Instance()) mm->isCollectionTime = false;
        }));
}

void UIThreeMatchCollection::StartScoreAction() {
    ++ScoreActionCount;
    MatchManager* mm = MatchManager::Instance();
    // Held while the bonus flies in, so the screen's buttons wait for bonus time.
    if (mm) mm->isCollectionTime = true;
    StartCoroutine(GetCurrentCollectionEffect(
        static_cast<int>(Collection::Score), 1, 0.7f, Collection::Score, 0.5f, 1.f,
        [this] {
            ShowGlow(2, true);
            Play("object_down");
        },
        [] {
            if (MatchManager* m = MatchManager::Instance()) m->CollectionAddScore();
            Play("collectjewel");
        },
        [this] {
            ShowGlow(2, false);
            if (MatchManager* m = MatchManager::Instance()) {
                // The flag drops before bonus time is started, in the same order as the branch for
                // level 0 below. The wait of 0.7 s outlasts the 0.5 s flight, so the score is
                // added first.
                m->isCollectionTime = false;
                m->CollectionBonusTime();
            }
        }));
    // A score level of 0 grants nothing; bonus time must still start.
    if (LevelOf(Collection::Score) <= 0 && mm) {
        // At this level the coroutine leaves before any callback, so its `after` does not start
        // bonus time a second time.
        mm->isCollectionTime = false;
        mm->CollectionBonusTime();
    }
}

// The callbacks are taken by value because they must outlive the caller's statement while the
// coroutine is suspended. `after` follows `count` waits of `time` seconds and does not wait for
// the tokens, so `time` should exceed `sequence` where `after` relies on the last arrival.
platform::Routine UIThreeMatchCollection::GetCurrentCollectionEffect(int target, int count, float time,
                                                                     Collection kind, float sequence, float /*scale*/,
                                                                     std::function<void()> before,
                                                                     std::function<void()> each,
                                                                     std::function<void()> after) {
    if (LevelOf(kind) <= 0) co_return;
    if (before) before();
    for (int i = 0; i < count; ++i) {
        platform::UISprite* icon =
            target >= 0 && target < static_cast<int>(Collections.size()) ? Collections[static_cast<size_t>(target)] : nullptr;
        ObjectPool* pool = ObjectPool::Instance;
        platform::GameObject* token = nullptr;
        if (icon && pool && platform::Templates::Has(PF_GetCollectionItem))
            token = pool->GetObject(PF_GetCollectionItem, icon->transform());
        if (token) {
            if (auto* s = token->GetComponent<platform::UISprite>()) {
                s->RefreshPanel();
                if (!icon->spriteName().empty()) s->SetSpriteName(icon->spriteName());
            }
            // A pooled token still has the state its last flight left, so scale, place and
            // rotation are set again before it moves.
            token->transform()->SetLocalScale({1, 1, 1});
            token->transform()->SetPosition(icon->transform()->position());
            token->transform()->SetLocalEulerZ(0);
            platform::GameObject* goal = kind == Collection::Score ? ScoreTarget : kind == Collection::Move ? MoveTarget : nullptr;
            const platform::Vector3 to = goal ? goal->transform()->position() : platform::Vector3{0, 0, 0};
            // The token is held through a Ref and tested on arrival, and the pool is looked up
            // again, since either may be gone by then. The bonus itself is granted regardless.
            platform::Ref<platform::GameObject> ref(token);
            platform::TransformTweens::Move(token->transform(), to, sequence).OnComplete([each, ref] {
                if (each) each();
                if (ref && ObjectPool::Instance) ObjectPool::Instance->Restore(ref.Get());
            });
        } else {
            // No icon to fly from: the bonus still arrives after the flight's time.
            Invoke([each] { if (each) each(); }, sequence);
        }
        co_await platform::WaitSeconds(time);
    }
    if (after) after();
}
