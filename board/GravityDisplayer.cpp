/*
 * Plays a cell's arrow as a coroutine that fades and slides the sprite, then passes the wave to
 * the boards in GravityReference. Play starts Run and Disable starts FadeOut; each first stops
 * whatever AnimationRoutine holds, so the two do not write the sprite's colour together. The
 * board() lookup also stores this arrow on its board, which is where a neighbour's Run looks for
 * it.
 */
#include "board/GravityDisplayer.h"

#include <algorithm>

#include "board/Board.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

namespace {
constexpr float ArrowDepth = -10.f;
// Arrows draw over the pieces, under the effects (board sorting layer 4, see the stage scene).
constexpr int ArrowLayer = 4;
constexpr int ArrowOrder = 0;

// The arrow sprite points up; turn it to point the way the pieces move.
float TurnFor(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return 180;
        case DROP_DIR::L: return -90;
        case DROP_DIR::R: return 90;
        default: return 0;
    }
}
}  // namespace

// A renderer already on the object keeps its own settings; one created here starts at alpha 0, so
// nothing shows before Run.
void GravityDisplayer::Awake() {
    offset = {0, 0, ArrowDepth};
    target = GetComponent<platform::SpriteRenderer>();
    if (!target) {
        target = gameObject()->AddComponent<platform::SpriteRenderer>();
        target->SetSortingLayer(ArrowLayer);
        target->SetSortingOrder(ArrowOrder);
        target->SetSize({0.5f, 0.5f});
        target->SetColor(platform::Color::white().WithAlpha(0));
    }
}

// Cached after the first success; until the parent has a Board, each call looks again.
Board* GravityDisplayer::board() {
    if (!m_Board) {
        platform::Transform* up = transform()->parent();
        m_Board = up ? up->gameObject()->GetComponent<Board>() : nullptr;
        if (m_Board) m_Board->m_GravityDisplayer = this;
    }
    return m_Board;
}

// Run scales this by the position curve and adds the offset: for U the arrow goes from (0, 0, -10)
// to (0, -0.52, -10).
platform::Vector3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return {0, -SlideLength, 0};
        case DROP_DIR::D: return {0, SlideLength, 0};
        case DROP_DIR::L: return {SlideLength, 0, 0};
        case DROP_DIR::R: return {-SlideLength, 0, 0};
        default: return {0, 0, 0};
    }
}

void GravityDisplayer::Play() {
    // Counted before the guards, so refused requests are included.
    ++PlayCount;
    if (m_isPlay || !isActiveAndEnabled()) return;
    Board* cell = board();
    if (!cell) return;
    m_isPlay = true;
    // A fade begun by Disable may still be running here.
    StopCoroutine(AnimationRoutine);
    const DROP_DIR dir = cell->Drop_Dir();
    if (dir != DROP_DIR::U) useDefaultGravity = false;
    if (!m_targetTransform && target) m_targetTransform = target->transform();
    const int side = static_cast<int>(dir);
    // Any other side keeps the last sprite and turn, and GetDropPosition gives it no slide.
    if (target && side >= 0 && side < 4) {
        target->SetSprite(DropDirections[static_cast<size_t>(side)]);
        target->transform()->SetLocalEulerZ(TurnFor(dir));
    }
    AnimationRoutine = StartCoroutine(Run(0, RunTime, GetDropPosition(dir)));
}

platform::Routine GravityDisplayer::Run(float endAlpha, float duration, platform::Vector3 end) {
    if (m_targetTransform) m_targetTransform->SetLocalPosition(offset);
    bool passedOn = false;
    float t = 0;
    while (t < duration) {
        Board* cell = board();
        // While the panel is fixed the arrow holds its look, but t keeps advancing.
        if (target && cell && !cell->IsPanelFixed()) {
            target->SetColor(platform::Color::white().WithAlpha(alphaCurve.Evaluate(t / duration)));
            const float c = std::clamp(positionCurve.Evaluate(t / duration), 0.f, 1.f);
            if (m_targetTransform) m_targetTransform->SetLocalPosition(end * c + offset);
        }
        // With a 0.8 s run this first holds after 0.12 s; the flag keeps later frames from
        // repeating it.
        if (!passedOn && t > duration * PassOnShare) {
            passedOn = true;
            if (cell)
                for (Board* fed : cell->GravityReference())
                    if (GravityDisplayer* g = fed ? fed->m_GravityDisplayer.Get() : nullptr) g->Play();
        }
        co_await platform::WaitFrame();
        t += platform::Time::deltaTime();
    }
    // The loop ends without evaluating the curve at 1, so the final alpha is set here.
    if (target) target->SetColor(platform::Color::white().WithAlpha(endAlpha));
    AnimationRoutine = {};
    m_isPlay = false;
}

void GravityDisplayer::Disable() {
    StopCoroutine(AnimationRoutine);
    AnimationRoutine = StartCoroutine(FadeOut());
}

platform::Routine GravityDisplayer::FadeOut() {
    // Starting from the current alpha avoids a jump: from 0.6, the arrow is at 0.3 after 0.15 s.
    const float from = target ? target->alpha() : 0.f;
    float t = 0;
    while (t < FadeTime) {
        Board* cell = board();
        if (target && cell && !cell->IsPanelFixed())
            target->SetColor(platform::Color::white().WithAlpha(from + (0 - from) * (t / FadeTime)));
        co_await platform::WaitFrame();
        t += platform::Time::deltaTime();
    }
    if (target) target->SetColor(platform::Color::white().WithAlpha(0));
    AnimationRoutine = {};
}

void GravityDisplayer::OnDisable() {
    if (target) target->SetColor(platform::Color::clear());
    // The run stops with the object; a hidden arrow may play again once shown.
    AnimationRoutine = {};
    m_isPlay = false;
}
