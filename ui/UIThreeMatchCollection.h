#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
class UISprite;
}  // namespace platform

// The collection bonuses of the in-stage screen: the player's upgrade levels shown as icons at stage start, the
// extra moves flown into the moves label after the last icon, and the extra score flown into the score label when
// bonus time comes (which then starts).
class UIThreeMatchCollection : public platform::Component {
public:
    enum class Collection : int { Move = 0, Gold = 1, Score = 2 };
    // The first stage from which the sequence runs.
    static constexpr int FirstStage = 20;
    static constexpr const char* PF_GetCollectionItem = "PF_GetCollectionItem";

    // The icons and their glows, index = kind; the cover over the gold icon.
    std::vector<platform::UISprite*> Collections;
    std::vector<platform::GameObject*> CollectionEffects;
    platform::GameObject* cover_collection_gold = nullptr;
    // The player's levels for moves, gold and score.
    std::vector<int> CollectionLevels = {0, 0, 0};
    // Per kind: the icon shows at stage start.
    std::vector<bool> CollectionAnimation;
    // Where the move and score tokens fly (the moves and score labels).
    platform::GameObject* MoveTarget = nullptr;
    platform::GameObject* ScoreTarget = nullptr;

    // Reads the levels from the save model; hides the gold cover.
    void ClearCollectionLevel();
    // Hides every icon and notes which ones are to show.
    void AllDisible();
    // Shows icon `index` and the ones after it one by one, then grants the move bonus. Only from the map's stage
    // 20 on, with a collection table and the board shown.
    void SetAnimation(int index);
    // Shows icon k (its level's picture) and grows it in.
    void EnableCollection(int k);
    // Flies the move bonus in (a move level above 0 only).
    void StartMoveAction();
    // Flies the score bonus in, then starts bonus time.
    void StartScoreAction();
    int ScoreActionCount = 0;

    // Runs `before`, flies `count` tokens from icon `target` to the label of `kind` (each runs `each` on arrival,
    // one every `time` s), then `after`; nothing at all for a level of 0 or less.
    platform::Routine GetCurrentCollectionEffect(int target, int count, float time, Collection kind, float sequence,
                                                 float scale, std::function<void()> before,
                                                 std::function<void()> each, std::function<void()> after);
    // The icon name of a kind's level in the collection table ("" when the table has none).
    static std::string IconOf(Collection kind, int level);
    // Registers the token template.
    static void RegisterTemplates();

    static constexpr float GrowTime = 0.4f;
    static constexpr float StartScale = 2.f;

protected:
    void OnEnable() override { ClearCollectionLevel(); }

private:
    void ShowGlow(int k, bool on);
    int LevelOf(Collection kind) const;
};
