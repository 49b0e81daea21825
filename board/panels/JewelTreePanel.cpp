/*
 * Grows one jewel on the tree per accepted hit and, when the tree is full, turns the jewels into
 * pieces that fly onto plain pieces of the board. Brust starts the coroutine Co_Jewel, and
 * `isCo_Jewel` keeps a second one from starting until it ends. `JewelCnt` carries the progress
 * from hit to hit, and Jewel_Init sets it back once the pieces have appeared. The answer passed to
 * `complete` is false on each path, and for an accepted hit it comes only at the end of the
 * coroutine.
 */
#include "board/panels/JewelTreePanel.h"

#include <memory>

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace {
constexpr float JewelGrowTime = 0.3f;
constexpr float JewelShownPause = 0.2f;
constexpr float CandyPause = 0.3f;
constexpr float TreeOnTime = 1.519f;
constexpr float PiecesShownPause = 0.5f;
constexpr float FlightHalf = 0.4f;
constexpr float FlightScale = 2.0f;
// Subtracted from z to lift pieces in front of the board.
constexpr float TowardViewer = 1.0f;

bool Instant() { return StageTester::Instant(); }
// Instant play drops the waits but runs the same steps.
float Pause(float t) { return Instant() ? 0.f : t; }
}  // namespace

void JewelTreePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
    // A reused tree must not start with the flag set, or it would refuse its hits.
    isCo_Jewel = false;
    Jewel_Init();
}

void JewelTreePanel::Jewel_Init() {
    JewelCnt = 0;
    for (platform::SpriteRenderer* jewel : m_ListJewel)
        if (jewel) jewel->gameObject()->SetActive(false);
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (isCo_Jewel) {
        if (complete) complete(false, this);
        return;
    }
    StartCoroutine(Co_Jewel(std::move(complete)));
}

platform::Routine JewelTreePanel::Co_Jewel(Complete complete) {
    using platform::Ease;
    using platform::TransformTweens;
    isCo_Jewel = true;
    EffectManager* fx = EffectManager::Instance;
    // `JewelCnt` is still the count before this hit, so it is the index of the next jewel. A
    // missing jewel is skipped, but the hit counts all the same.
    if (JewelCnt < static_cast<int>(m_ListJewel.size())) {
        if (platform::SpriteRenderer* jewel = m_ListJewel[static_cast<size_t>(JewelCnt)]) {
            platform::Transform* t = jewel->transform();
            jewel->gameObject()->SetActive(true);
            if (Instant()) {
                t->SetLocalScale({1, 1, 1});
            } else {
                t->SetLocalScale({0, 0, 0});
                TransformTweens::Scale(t, 1.f, JewelGrowTime).SetEase(Ease::Linear);
            }
            if (fx) fx->JewelTreeEffect(t->position());
        }
    }
    ++JewelCnt;
    co_await platform::WaitSeconds(Pause(JewelShownPause));
    PlayClip("cre_candy2");
    co_await platform::WaitSeconds(Pause(CandyPause));
    // A hit that does not fill the tree keeps it busy for 0.2 + 0.3 = 0.5 s. The flag is cleared
    // before the answer, so a hit made from within `complete` is accepted.
    if (JewelCnt < JewelMax) {
        isCo_Jewel = false;
        if (complete) complete(false, this);
        co_return;
    }
    // The last hit waits 0.5 + 1.519 + 0.5 = 2.519 s before the flights, which add 0.8 s.
    co_await platform::WaitSeconds(Pause(TreeOnTime));

    // The four pieces of the stage appear on the jewels.
    std::vector<platform::Ref<Item>> pieces;
    const Stage* stage = m_Board ? m_Board->m_CSD : nullptr;
    for (int i = 0; i < JewelMax; ++i) {
        // Without a stage the pieces are Line_X of colour Rnd.
        const ItemType kind = stage ? stage->JewelTreeItem[static_cast<size_t>(i)] : ItemType::Line_X;
        const ColorType color = stage ? stage->JewelTreeItemColor[static_cast<size_t>(i)] : ColorType::Rnd;
        Item* piece = m_Board ? m_Board->CreateItem(kind, color) : nullptr;
        // A piece that could not be made leaves no gap in the list, so from here on an index in
        // `pieces` need not match a jewel's.
        if (!piece) continue;
        if (i < static_cast<int>(m_ListJewel.size()) && m_ListJewel[static_cast<size_t>(i)]) {
            platform::Transform* jewel = m_ListJewel[static_cast<size_t>(i)]->transform();
            platform::Vector3 at = jewel->position();
            at.z -= TowardViewer;
            piece->transform()->SetPosition(at);
            piece->transform()->SetLocalScale(jewel->localScale());
        }
        if (fx) fx->ItemChangeEffect(piece->transform()->position());
        pieces.emplace_back(piece);
    }
    // The jewels are hidden only now, because the loop above reads their positions and scales.
    Jewel_Init();
    PlayClip("tm");
    co_await platform::WaitSeconds(Pause(PiecesShownPause));

    // They fly onto plain pieces of the board and become them.
    MatchManager* mm = MatchManager::Instance();
    const std::vector<Board*> found = mm ? mm->GetNormalItemBoards(JewelMax) : std::vector<Board*>{};
    std::vector<platform::Ref<Board>> targets;
    // The shorter list decides: with 2 plain pieces found and 4 made, 2 fly and the other 2 are
    // just destroyed at the end.
    for (size_t i = 0; i < found.size() && i < pieces.size(); ++i) targets.emplace_back(found[i]);
    if (!targets.empty()) PlayClip("blockchange");
    // The count is shared because a flight's callback may run after this coroutine is gone.
    auto landed = std::make_shared<size_t>(0);
    for (size_t i = 0; i < targets.size(); ++i) {
        Board* target = targets[i].Get();
        Item* piece = pieces[i].Get();
        // Marks the cell as busy for the flight; the loop after the wait clears it.
        target->m_ItemBrusting = true;
        platform::Vector3 dest = target->GetBoardPos();
        dest.z -= TowardViewer;
        // A piece with no flight is counted as landed here, or the wait below would never end.
        if (Instant() || !piece) {
            if (piece) piece->transform()->SetPosition(dest);
            ++*landed;
            continue;
        }
        platform::Transform* t = piece->transform();
        platform::Sequence seq = platform::TweenManager::CreateSequence(t);
        // The piece grows to twice its size by 0.4 s and shrinks back to 1 by 0.8 s, just as the
        // steady move ends.
        seq.Insert(0.f, TransformTweens::Scale(t, FlightScale, FlightHalf).SetEase(Ease::OutCubic));
        seq.Insert(FlightHalf, TransformTweens::Scale(t, 1.f, FlightHalf).SetEase(Ease::InCubic));
        seq.Insert(0.f, TransformTweens::Move(t, dest, 2 * FlightHalf).SetEase(Ease::Linear));
        // A piece taken back meanwhile ends its flight too.
        seq.OnKill([landed] { ++*landed; });
    }
    while (*landed < targets.size()) co_await platform::WaitFrame();

    for (size_t i = 0; i < targets.size(); ++i) {
        Board* target = targets[i].Get();
        if (!target) continue;
        if (const Item* piece = pieces[i].Get()) {
            // The cell makes its own piece of the same type and colour; the flown one is only for
            // show and is destroyed below.
            target->GenItem(piece->m_ItemType, piece->m_Color, 0, false, false, false);
            if (fx) fx->ItemChangeEffect(target->GetBoardPos());
        }
        // Cleared even when the flown piece was lost, so the cell does not stay marked; the
        // matching pass then looks at it again.
        target->m_ItemBrusting = false;
        target->m_MatchingCheck = true;
    }
    if (!targets.empty()) PlayClip("tm");
    for (const platform::Ref<Item>& piece : pieces)
        if (Item* p = piece.Get()) p->Destroy();
    // The tree takes hits again only after the flown pieces are destroyed.
    isCo_Jewel = false;
    if (complete) complete(false, this);
}
