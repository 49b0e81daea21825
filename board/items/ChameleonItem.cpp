/*
 * Plays a colour's change frames forwards or backwards on one frame player and passes each new
 * frame to the sprite renderer. Awake builds the per-colour table, ChangeFrames picks the row for
 * m_Color, the two animation methods load that row and start the player, and Update advances it.
 * The row is chosen at the moment of the call, so m_Color must already hold the wanted colour.
 */
#include "board/items/ChameleonItem.h"

#include <algorithm>
#include <cmath>

#include "board/effects/EffectManager.h"
#include "board/items/StageObjectSupport.h"
#include "core/sound/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

void ChameleonItem::Awake() {
    Item::Awake();
    FillChangeAnim();
}

void ChameleonItem::FillChangeAnim() {
    List_ChangeAnim = {List_ChangeSprite_1, List_ChangeSprite_2, List_ChangeSprite_3,
                       List_ChangeSprite_4, List_ChangeSprite_5, List_ChangeSprite_6};
}

const std::vector<std::string>& ChameleonItem::ChangeFrames() {
    static const std::vector<std::string> none;
    if (List_ChangeAnim.empty()) FillChangeAnim();
    // Colour value 1 reads row 0 and value 6 row 5; a value of 0 or 7 falls outside and gets the
    // shared empty list.
    const int i = static_cast<int>(m_Color) - 1;
    if (i < 0 || i >= static_cast<int>(List_ChangeAnim.size())) return none;
    return List_ChangeAnim[static_cast<size_t>(i)];
}

float ChameleonItem::GetAnimTime(int skipframe) const {
    if (SpriteAnim.framerate == 0.f) return 0.f;
    // With 12 frames at 20 per second and 2 skipped, this gives 0.5 s.
    const float t = static_cast<float>(static_cast<int>(SpriteAnim.frames.size()) - skipframe) / SpriteAnim.framerate;
    return std::max(0.f, t);
}

void ChameleonItem::Animation_Change(int skipframe) {
    SpriteAnim.frames = ChangeFrames();
    // A reverse run leaves the rate negative, so the sign is set afresh instead of being assumed.
    SpriteAnim.framerate = std::fabs(SpriteAnim.framerate);
    SpriteAnim.loop = false;
    SpriteAnim.Restart();
    SpriteAnim.frameIndex += skipframe;
    SpriteAnim.Play();
    // Shows the starting frame now, without waiting for the next tick in Update.
    ShowFrame();
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("magicbook_color_change", false, 1.f);
}

void ChameleonItem::Animation_Change_Reverse(int skipframe) {
    SpriteAnim.frames = ChangeFrames();
    SpriteAnim.framerate = -std::fabs(SpriteAnim.framerate);
    SpriteAnim.loop = false;
    SpriteAnim.Restart();
    SpriteAnim.frameIndex -= skipframe;
    SpriteAnim.Play();
    ShowFrame();
}

void ChameleonItem::ShowFrame() {
    if (const std::string* frame = SpriteAnim.Current(); frame && m_SpriteRender) m_SpriteRender->SetSprite(*frame);
}

void ChameleonItem::Update() {
    if (SpriteAnim.Tick(platform::Time::deltaTime())) ShowFrame();
}

void ChameleonItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine ChameleonItem::Co_Brust(Complete complete) {
    if (EffectManager* fx = StageObjectSupport::Effects(); fx && m_BrustEffect) fx->ChameleonEffect(transform()->position());
    if (complete) complete();
    co_await platform::WaitFrame();
}
