/*
 * Animates the butterfly piece and starts its flight through the ability runner. Colour selects a
 * frame list, a coroutine replays the idle frames, and Update advances the player and copies its
 * current frame to the sprite. Idle and fly share one player, so each sets its frames, rate and
 * loop flag again, and Animation_Fly stops the idle coroutine first. The frame tables are static
 * and shared by all butterflies.
 */
#include "board/items/ButterFlyItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

void ButterFlyItem::Awake() {
    Item::Awake();
    if (List_IdleFrameInfo.empty())
        List_IdleFrameInfo = {List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
                              List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6};
    if (List_FlyFrameInfo.empty())
        List_FlyFrameInfo = {List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3,
                             List_FlyAnimSprite_4, List_FlyAnimSprite_5, List_FlyAnimSprite_6};
}

const ButterFlyItem::Frames* ButterFlyItem::FramesOf(const std::vector<Frames>& table) const {
    // Colour value 1 picks slot 0; value 0 gives -1 and so nullptr, in which case callers keep the
    // frames already loaded.
    const int i = static_cast<int>(m_Color) - 1;
    return i >= 0 && i < static_cast<int>(table.size()) ? &table[static_cast<size_t>(i)] : nullptr;
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    // The base always receives false for copy, whatever the caller passed.
    Item::Init(board, type, color, val, false);
    // A reused piece may still be running its old idle loop; stopping it first prevents two loops
    // from restarting the same player.
    Animation_Stop();
    if (gameObject()->activeInHierarchy()) StartCoroutine(Animation_Idle());
}

void ButterFlyItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    // Completion does not wait for the flight.
    if (complete) complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    if (combinetype == ItemType::Butterfly)
        if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_ButterflyButterfly(m_Board, m_Color);
    if (complete) complete();
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    if (const Frames* idle = FramesOf(List_IdleFrameInfo)) SpriteAnim.frames = *idle;
}

void ButterFlyItem::Animation_Stop() {
    SpriteAnim.Pause();
    // This ends all coroutines of the piece, not only the idle loop.
    StopAllCoroutines();
}

platform::Routine ButterFlyItem::Animation_Idle() {
    if (const Frames* idle = FramesOf(List_IdleFrameInfo)) SpriteAnim.frames = *idle;
    SpriteAnim.framerate = static_cast<float>(FrameRate);
    SpriteAnim.loop = false;
    for (;;) {
        SpriteAnim.Restart();
        SpriteAnim.Play();
        ShowFrame();
        // The wait runs from the start of a play, not its end: 20 frames at 20 per second take 1
        // s, leaving about 3 s of rest.
        co_await platform::WaitSeconds(IdleInterval);
    }
}

void ButterFlyItem::Animation_Fly() {
    // An idle loop left running would restart the player every 4 seconds in the middle of the
    // flight.
    Animation_Stop();
    if (const Frames* fly = FramesOf(List_FlyFrameInfo)) SpriteAnim.frames = *fly;
    SpriteAnim.framerate = static_cast<float>(FrameRate);
    SpriteAnim.loop = true;
    SpriteAnim.Restart();
    SpriteAnim.Play();
    // Shows the first frame at once; Update sets a sprite only when Tick returns true.
    ShowFrame();
}

void ButterFlyItem::ShowFrame() {
    if (const std::string* frame = SpriteAnim.Current(); frame && m_SpriteRender && SpriteAnim.IsPlaying())
        m_SpriteRender->SetSprite(*frame);
}

void ButterFlyItem::Update() {
    if (SpriteAnim.Tick(platform::Time::deltaTime()) && m_SpriteRender)
        if (const std::string* frame = SpriteAnim.Current()) m_SpriteRender->SetSprite(*frame);
}
