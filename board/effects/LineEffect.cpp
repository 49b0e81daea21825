/*
 * Plays line-clearing visuals by switching on child sprites and tweening their scale, alpha and
 * position. Beam and big-shot plays share one path: record the play, move the whole object to the
 * board position at a fixed depth, start the tweens, then schedule the return. Beams also launch
 * shot heads, which move in local space and so depend on that placement coming first. The
 * combination charge is split over two calls, and the second continues from the pose the first
 * leaves behind. OnDisable hides the sprites so that a reused copy starts blank.
 */
#include "board/effects/LineEffect.h"

#include "board/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/anim/ParticleRandom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {
constexpr float BeamDepth = -1.5f;
constexpr float BigDepth = -2.5f;
constexpr float ShotStart = 0.15f;
constexpr float ShotDepth = -0.5f;
constexpr float CrossBeamStretch = 1.4f;
constexpr float HalfSpread = 0.38f;
constexpr const char* ReadySound = "bigshot_ready";

using platform::Ease;
using platform::TransformTweens;
using platform::TweenManager;

// The colour's entry of a sprite list (RED 0 to ORANGE 5), or -1.
int SpriteIndex(ColorType c) {
    const int i = static_cast<int>(c) - static_cast<int>(ColorType::RED);
    // Rejects None and other values outside the six colours, so callers can index the sprite lists
    // after testing for a non-negative result.
    return i >= 0 && i < 6 ? i : -1;
}

platform::Tween Alpha(platform::SpriteRenderer* sr, float to, float time) {
    return TweenManager::To<float>([sr] { return sr->alpha(); }, [sr](float a) { sr->SetAlpha(a); }, to, time, sr);
}

void Hide(platform::SpriteRenderer* sr) {
    if (sr) sr->gameObject()->SetActive(false);
}

void PlayReady() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(ReadySound);
}
}  // namespace

void LineEffect::Reset(platform::Vector3 pos) { transform()->SetPosition(pos); }

// A play switches on just the sprites it needs, a row two of the four heads for instance, so
// leftovers from an earlier play would show up beside them if they were not hidden here.
void LineEffect::OnDisable() {
    for (platform::SpriteRenderer* sr : {LineX, LineY, LineCL, LineCR, BigShotCenter}) Hide(sr);
    for (platform::SpriteRenderer* sr : LineShot) Hide(sr);
    for (platform::SpriteRenderer* sr : LineShotBig) Hide(sr);
}

void LineEffect::Played(const char* name, platform::Vector3 pos, ColorType color) {
    if (EffectManager* fx = EffectManager::Instance) fx->Record(name, pos, color, 0, PlayTime);
}

// Prepares a beam for stretching. An earlier play ends with the sprite at zero scale and zero
// alpha, so scale and colour are both put back before it is shown. With None, the body sprite is
// drawn at random from the list.
void LineEffect::Beam(platform::SpriteRenderer* sr, ColorType color) {
    if (!sr) return;
    std::string sprite;
    if (color == ColorType::None) sprite = m_ListLineSpr[static_cast<size_t>(platform::ParticleRandom::Range(0, 6))];
    else if (int i = SpriteIndex(color); i >= 0) sprite = m_ListLineSpr[static_cast<size_t>(i)];
    sr->SetSprite(sprite);
    sr->transform()->SetLocalScale({1, 1, 1});
    sr->SetColor(platform::Color::white());
    sr->gameObject()->SetActive(true);
}

void LineEffect::LineXEffect(platform::Vector3 pos, ColorType color) {
    LineBeamEffect("LineXEffect", pos, color, LineX, LineType::LineX);
}

void LineEffect::LineYEffect(platform::Vector3 pos, ColorType color) {
    LineBeamEffect("LineYEffect", pos, color, LineY, LineType::LineY);
}

// One line piece's beam: it stretches along its axis and fades in its second half, then hides; the shots fly out.
void LineEffect::LineBeamEffect(const char* name, platform::Vector3 pos, ColorType color, platform::SpriteRenderer* beam,
                                LineType type) {
    Played(name, pos, color);
    Reset({pos.x, pos.y, BeamDepth});
    Beam(beam, color);
    if (beam) {
        platform::SpriteRenderer* sr = beam;
        // The stretch runs from 0 to 0.9 s and the fade from 0.45 to 0.9 s, so both end before the
        // copy returns at PlayTime, 1.0 s.
        TweenManager::CreateSequence(this)
            .Insert(0, TransformTweens::ScaleY(sr->transform(), scale_y, scale_time).SetEase(Ease::Linear))
            .Insert(scale_time / 2, Alpha(sr, 0, scale_time / 2))
            .OnComplete([sr] {
                sr->transform()->SetLocalScale({0, 0, 0});
                Hide(sr);
            });
    }
    LineShotEffect(color, type, false);
    SetRestoreTime(PlayTime);
}

void LineEffect::LineCEffect(platform::Vector3 pos, ColorType color, bool bonus) {
    Played(bonus ? "LineCEffectBonus" : "LineCEffect", pos, color);
    Reset({pos.x, pos.y, BeamDepth});
    // Diagonals are stretched 1.4 times further than straight beams: 30 becomes 42 over 0.9 s, and
    // the bonus form's 7 becomes 9.8 over 0.45 s.
    const float length = (bonus ? scale_y_bonus : scale_y) * CrossBeamStretch;
    const float time = bonus ? scale_time_bonus : scale_time;
    platform::Sequence seq = TweenManager::CreateSequence(this);
    for (platform::SpriteRenderer* sr : {LineCL, LineCR}) {
        if (!sr) continue;
        Beam(sr, color);
        seq.Insert(0, TransformTweens::ScaleY(sr->transform(), length, time).SetEase(Ease::Linear))
            .Insert(time / 2, Alpha(sr, 0, time / 2));
    }
    // The renderers are captured by value because the callback runs long after this call has
    // returned; either may be null, so both are checked again.
    seq.OnComplete([l = LineCL, r = LineCR] {
        for (platform::SpriteRenderer* sr : {l, r}) {
            if (!sr) continue;
            sr->transform()->SetLocalScale({0, 0, 0});
            Hide(sr);
        }
    });
    // CrossLT stands for both diagonals here, since LineShotEffect sends out all four heads for
    // either cross type.
    LineShotEffect(color, LineType::CrossLT, bonus);
    SetRestoreTime(PlayTime);
}

// Launches one head from `at` to `to`, both relative to the effect's centre, and hides it on
// arrival. Colour and position are set on each launch because the renderers are reused. A turn of
// 0 goes with upward flight, 90 with left, -90 with right and 180 with down.
void LineEffect::Shot(platform::SpriteRenderer* sr, platform::Vector3 at, float turn, platform::Vector3 to,
                      float time) {
    if (!sr) return;
    sr->gameObject()->SetActive(true);
    sr->SetColor(platform::Color::white());
    sr->transform()->SetLocalPosition(at);
    sr->transform()->SetEulerZ(turn);
    TransformTweens::LocalMove(sr->transform(), to, time).SetEase(Ease::Linear).OnComplete([sr] { Hide(sr); });
}

void LineEffect::LineShotEffect(ColorType color, LineType type, bool bonus) {
    const int i = SpriteIndex(color);
    const std::string sprite = i >= 0 ? m_ListLineShotSpr[static_cast<size_t>(i)] : std::string();
    for (platform::SpriteRenderer* sr : LineShot)
        if (sr) sr->SetSprite(sprite);
    const float s = ShotStart, z = ShotDepth;
    switch (type) {
        case LineType::LineX:
            Shot(LineShot[0], {-s, 0, z}, 90, {-shotmove, 0, z}, shottime);
            Shot(LineShot[1], {s, 0, z}, -90, {shotmove, 0, z}, shottime);
            break;
        case LineType::LineY:
            Shot(LineShot[2], {0, s, z}, 0, {0, shotmove, z}, shottime);
            Shot(LineShot[3], {0, -s, z}, 180, {0, -shotmove, z}, shottime);
            break;
        case LineType::CrossLT:
        case LineType::CrossRT: {
            const float d = bonus ? shotmove_small : shotmove;
            const float t = bonus ? shottime_small : shottime;
            Shot(LineShot[0], {-s, s, z}, 45, {-d, d, -1}, t);
            Shot(LineShot[1], {s, s, z}, -45, {d, d, -1}, t);
            Shot(LineShot[2], {-s, -s, z}, 135, {-d, -d, -1}, t);
            Shot(LineShot[3], {s, -s, z}, -135, {d, -d, -1}, t);
            break;
        }
        default: break;
    }
}

void LineEffect::BigShot(platform::SpriteRenderer* sr, float turn, platform::Vector3 to) {
    Shot(sr, {0, 0, 0}, turn, to, shottime);
}

// Unlike LineShotEffect, each cross type here flies a single diagonal: CrossLT runs upper left to
// lower right, CrossRT upper right to lower left. The two directions of a combination use
// different renderers, 0 and 1 against 2 and 3, so launching the second pair does not take sprites
// from the first.
void LineEffect::LineShotBigEffect(platform::Vector3 pos, ColorType color, LineType type) {
    Played("LineShotBigEffect", pos, color);
    Reset({pos.x, pos.y, BigDepth});
    const int i = SpriteIndex(color);
    const std::string sprite = i >= 0 ? m_ListLineShotSpr[static_cast<size_t>(i)] : std::string();
    for (platform::SpriteRenderer* sr : LineShotBig)
        if (sr) sr->SetSprite(sprite);
    const float d = shotmove;
    switch (type) {
        case LineType::LineX:
            BigShot(LineShotBig[0], 90, {-d, 0, 0});
            BigShot(LineShotBig[1], -90, {d, 0, 0});
            break;
        case LineType::LineY:
            BigShot(LineShotBig[2], 0, {0, d, 0});
            BigShot(LineShotBig[3], 180, {0, -d, 0});
            break;
        case LineType::CrossLT:
            BigShot(LineShotBig[0], 45, {-d, d, -1});
            BigShot(LineShotBig[1], -135, {d, -d, -1});
            break;
        case LineType::CrossRT:
            BigShot(LineShotBig[2], -45, {d, d, -1});
            BigShot(LineShotBig[3], 135, {-d, -d, -1});
            break;
        default: break;
    }
    SetRestoreTime(BigShotTime);
}

// Grows the centre from nothing to scale 2, slides its halves 0.38 apart to each side, then
// squeezes them to half width and back. The steps take 0.25, 0.25, 0.3, 0.2 and 0.2 s, 1.2 s in
// all, with the ready sound at 0.5 s as the halves finish parting.
void LineEffect::CombineBrust_Sprite1(platform::Vector3 pos, ColorType color, bool cross) {
    Played("CombineBrust_Sprite1", pos, color);
    Reset({pos.x, pos.y, BigDepth});
    if (!BigShotCenter || !BigShotCenterPosition || !m_bigLR[0] || !m_bigLR[1]) return;
    if (int i = SpriteIndex(color); i >= 0) BigShotCenter->SetSprite(m_ListLineBigSpr[static_cast<size_t>(i)]);
    BigShotCenter->gameObject()->SetActive(true);
    BigShotCenter->SetColor(platform::Color::white());
    BigShotCenter->transform()->SetLocalScale({0, 0, 0});
    // Clears the offsets and squeeze of an earlier charge, so the halves start joined at the
    // centre.
    for (platform::Transform* half : m_bigLR) {
        half->SetLocalPosition({0, 0, 0});
        half->SetLocalScale({1, 1, 1});
    }
    // The tilt belongs to the parent pose that CombineBrust_Sprite2 later turns from: 45 goes on
    // to 135 and 0 to 90, a quarter turn either way.
    BigShotCenterPosition->SetLocalEulerZ(cross ? 45.f : 0.f);
    platform::Transform* l = m_bigLR[0];
    platform::Transform* r = m_bigLR[1];
    TweenManager::CreateSequence(this)
        .Append(TransformTweens::Scale(BigShotCenter->transform(), 2, 0.25f).SetEase(Ease::OutBack))
        .Append(TransformTweens::LocalMoveX(l, -HalfSpread, 0.25f).SetEase(Ease::OutBack))
        .Join(TransformTweens::LocalMoveX(r, HalfSpread, 0.25f).SetEase(Ease::OutBack).OnComplete(PlayReady))
        .AppendInterval(0.3f)
        .Append(TransformTweens::ScaleX(l, 0.5f, 0.2f))
        .Join(TransformTweens::ScaleX(r, 0.5f, 0.2f))
        .Append(TransformTweens::ScaleX(l, 1, 0.2f).SetEase(Ease::OutBack))
        .Join(TransformTweens::ScaleX(r, 1, 0.2f).SetEase(Ease::OutBack));
}

// Needs CombineBrust_Sprite1 to have run on this same copy, because it neither shows the centre
// nor sets its sprite, scale or starting angle. After 0.2 s it turns for 0.5 s, and the ready
// sound follows at 0.7 s. The squeeze then repeats, the halves close up, and the centre shrinks to
// nothing and hides 2.4 s after the call.
void LineEffect::CombineBrust_Sprite2(platform::Vector3 pos, ColorType color, bool cross) {
    Played("CombineBrust_Sprite2", pos, color);
    Reset({pos.x, pos.y, BigDepth});
    if (!BigShotCenter || !BigShotCenterPosition || !m_bigLR[0] || !m_bigLR[1]) return;
    platform::Transform* l = m_bigLR[0];
    platform::Transform* r = m_bigLR[1];
    platform::SpriteRenderer* center = BigShotCenter;
    TweenManager::CreateSequence(this)
        .AppendInterval(0.2f)
        .Append(TransformTweens::LocalRotateZ(BigShotCenterPosition, cross ? 135.f : 90.f, 0.5f)
                    .SetEase(Ease::OutCubic)
                    .OnComplete(PlayReady))
        .AppendInterval(0.3f)
        .Append(TransformTweens::ScaleX(l, 0.5f, 0.2f))
        .Join(TransformTweens::ScaleX(r, 0.5f, 0.2f))
        .Append(TransformTweens::ScaleX(l, 1, 0.2f).SetEase(Ease::OutBack))
        .Join(TransformTweens::ScaleX(r, 1, 0.2f).SetEase(Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(TransformTweens::Scale(center->transform(), 2, 0.35f))
        .Join(TransformTweens::LocalMoveX(l, 0, 0.35f))
        .Join(TransformTweens::LocalMoveX(r, 0, 0.35f))
        .Append(TransformTweens::Scale(center->transform(), 0, 0.15f))
        .OnComplete([center] { Hide(center); });
}
