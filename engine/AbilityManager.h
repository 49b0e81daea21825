#pragma once
#include <functional>
#include <vector>

#include "board/StageState.h"
#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "core/enums/MissionKind.h"
#include "core/enums/SQR_DIR.h"
#include "platform/object/Component.h"
#include "engine/ability/Pause.h"
#include "platform/time/Routine.h"

class Board;
class Item;
namespace platform {
class GameObject;
template <typename T>
class Ref;
}  // namespace platform
class MatchManager;
class EffectManager;

// The stage's effect runner: turns each special-piece burst and each two-piece combination into a timed routine
// that it hosts. The entry points start the routines; the Co_ operations build them and are overridable.
class AbilityManager : public platform::Component {
public:
    using Complete = std::function<void()>;

    // The runner: the registered one, else the component of the scene object named "AbilityManager", else null.
    static AbilityManager* Instance();

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    static constexpr float SerialBrustDelay = 0.06f;
    float BC_adddelay = 0.03f;

    // Single special pieces.
    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    // The bomb's blast; `complete` is the bomb's burst completion, reported by the routine.
    void Ability_Bomb(Board* board, Item* item, int range, Complete complete);
    // A butterfly flight from `board`; `combine` is the special kind it carries (None: a plain hit).
    void Ability_Butterfly(Board* board, ColorType color, ItemType combine);
    void Ability_BonusCross(Board* board);
    void Ability_BonusBomb(Board* board, int range);
    // The colour burst of a rainbow set off on its own, in a colour drawn from the colours in play.
    void Ability_Rainbow(Board* board, Complete complete);
    // The ghost blast; `iscombine` when the ghost was swapped into a partner.
    void Ability_Ghost(Board* board, Complete complete, bool iscombine);

    // Combinations; the swapped pair is Item::Swap_A (dragged) and Item::Swap_B.
    void Ability_ButterflyButterfly(Board* board, ColorType color);
    void Ability_LineXButterfly();
    void Ability_LineYButterfly();
    void Ability_CrossButterfly();
    void Ability_BombButterfly(Board* board);
    void Ability_LineLine();
    void Ability_CrossLine();
    void Ability_BombLine(ColorType color, Complete complete);
    void Ability_BombCross(ColorType color, Complete complete);
    void Ability_BombBomb(Board* board, int range, Complete complete);
    // The colour burst in the colour of the partner piece.
    void Ability_RainbowNormal(Board* board, Complete complete);
    void Ability_RainbowButterfly(Board* board);
    void Ability_RainbowLine(Board* board);
    void Ability_RainbowCross(Board* board);
    void Ability_RainbowBomb(Board* board);
    // `complete` may be empty.
    void Ability_RainbowRainbow(Board* board, Complete complete);

    // Blocker blasts. A finished cake at its top-left cell `board`; `complete` removes the cake's four layers.
    void Ability_CakePanel(Board* board, Complete complete);
    // A full jelly monster landing on `board`: the landing cell and the cells within `range` burst; `complete`
    // puts the new monster into the cell once the landing cell's burst has ended; the board then matches again.
    void Ability_JellyMon(Board* board, int range, Complete complete);

    // The routines behind the entry points, in the order of their slots.
    virtual platform::Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    virtual platform::Routine Co_Ability_LineX(Board* board, ColorType color);
    virtual platform::Routine Co_Ability_LineY(Board* board, ColorType color);
    // (Shot_Dir, slot 4, below.)
    virtual platform::Routine Co_Ability_LineLine();
    virtual platform::Routine Co_Ability_Cross(Board* board, ColorType color);
    virtual platform::Routine Co_Ability_Bomb(Board* board, Item* item, int range, Complete complete);
    // Three rows, then three columns through the dragged-onto cell, in wide sweeps; holds SpecialEffect 2.8 s.
    virtual platform::Routine Co_Ability_BombLine(ColorType color, Complete complete);
    // (BigShot_Dir, slot 9, below.)
    // The two bands of three diagonals through the dragged-onto cell; holds SpecialEffect 2.8 s.
    virtual platform::Routine Co_Ability_BombCross(ColorType color, Complete complete);
    // The 5 x 5 square around the dragged-onto cell (`range` rings), whichever cell is passed.
    virtual platform::Routine Co_Ability_BombBomb(Board* board, int range, Complete complete);
    // Every piece of `color` but the rainbow's own bursts in one frame; `complete` ends the rainbow's burst.
    virtual platform::Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete);
    // Turns every plain piece (or piece of kind `type`) of the partner's colour into `type`, then bursts them.
    virtual platform::Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type, float delay);
    // The whole board, ring by ring from the dragged-onto cell; `complete` may be empty.
    virtual platform::Routine Co_Ability_RainbowRainbow(Board* board, Complete complete);
    virtual platform::Routine Co_Ability_BonusCross(Board* board);
    virtual platform::Routine Co_Ability_BonusBomb(Board* board, int range);
    // Boosters, started by the in-stage screen as its own routines (so they stop with the screen); `complete` is
    // not called by the hammer and the cross bomb. The colour thunder strikes every piece of the cell's colour.
    virtual platform::Routine Hammer(Board* board, Complete complete);
    virtual platform::Routine CrossBomb(Board* board, Complete complete);
    virtual platform::Routine ColorThunder(Board* board, Complete complete);
    virtual platform::Routine Co_Ability_CakePanel(Board* board, Complete complete);
    virtual platform::Routine Co_Ability_JellyMon(Board* board, int range, Complete complete);
    // Turns up to three plain pieces into bombs that burst 0.5 s later; `iscombine` first bursts the partner.
    virtual platform::Routine Co_Ability_Ghost(Board* board, Complete complete, bool iscombine);
    // The row, the column and both diagonals through the dragged-onto cell.
    platform::Routine Co_Ability_CrossLine();

    // Shared mechanics of the sequences.
    // The ray of the line and cross pieces: bursts `board` and every cell beyond it in `dir`, 0.06 s apart, up to
    // the grid edge or a spiral piece or tree layer (which take the hit); carries jam while cells can take it.
    virtual platform::Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam);
    // As Shot_Dir with a shorter first pause (0.03 s straight, 0.042 s diagonal); other directions do nothing.
    virtual platform::Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam);
    // Shakes every piece's sprite by the same random offset (0.02 to `power`) for 6 frames, then puts them back.
    platform::Routine Co_Shake(float power);
    // The butterfly's target for a flight from a jam cell or not (null: none); drawn from the candidates of the
    // stage goals, else a key piece, a destroyable layer, any piece that can burst.
    Board* GetFlyTargetBoard(bool isJam);
    // The cells that serve a goal of `kind`, in index order (cake quarters counted one by one).
    std::vector<Board*> GetMissionTargetBoards(MissionKind kind) const;

    // Cell burst modes of the sequences: (rangebrust, sound, comboscore), delay 0.
    static void RayBrust(Board* board);
    static void ScoringBrust(Board* board);
    static void DirectBrust(Board* board);

    // Raised while a finished cake's rings burst, so cake layers refuse splash damage meanwhile.
    static inline bool& IsCakeAbility = StageState::Current().IsCakeAbility;

    // Pauses of the wide sweeps after their first cell.
    static constexpr float BigShotStraightDelay = 0.03f;
    static constexpr float BigShotDiagonalDelay = 0.042f;

protected:
    // The one seam between the effect rules and their presentation: clear in the live game, whose routines show
    // effects, shake the board, play sounds and wait; the auto-play tester's runner sets it, and the same rules
    // then run unseen and silent, never waiting longer than a frame at a time.
    bool instant = false;
    // The delay step of the rays and the bonus cross (the tester's runner has its own).
    float serialBrustDelay = SerialBrustDelay;
    // A pause of the live presentation: `seconds` live; instant, the next frame (`frameWhenInstant`) or none.
    Pause Wait(float seconds, bool frameWhenInstant) const;
    // The effect facade, null when instant (no effect is shown).
    EffectManager* Fx() const;
    // Plays effect clip `clip` at full volume, unless instant.
    void Sound(const char* clip) const;
    // Starts a board shake of `power`, unless instant.
    void Shake(float power);
    // The cells a ray may run over from `board` in `dir`: to the grid edge live; instant, up to and including the
    // first that stops it as the board stands now (under the tester a burst ends within the call, so the splash of
    // one cell could take a spiral off the board before the ray got there).
    std::vector<Board*> RayCells(Board* board, SQR_DIR dir) const;
    // Where a butterfly acts on `target` (at the flight's end live, at once instant): the cell is freed, takes
    // jam when the flight came from jam, and is hit as `combine` says; `fly` goes back to the pool after.
    void ButterflyLands(Board* target, platform::Ref<Item> fly, platform::Ref<platform::GameObject> trail, bool jam,
                        ColorType color, ItemType combine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static inline AbilityManager* m_Instance = nullptr;

private:
    platform::Routine Co_BigSweep(ColorType color, Complete complete, bool diagonal);
    platform::Routine Co_LinesFromB(bool cross);
};
