/*
 * Places special pieces on an otherwise empty board and watches their sprites, labels and effects
 * while the game is stepped frame by frame. Sprite sequences are recorded as a list of changes,
 * which is compared with the expected names in order. The time bomb and the full jelly monster are
 * instead checked by reading their state between steps. Several tests also call Init or change the
 * colour on a piece already in use, to see that its earlier look gives way to the new one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/ChameleonItem.h"
#include "board/items/GhostItem.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/StageScene.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "support/StageFixture.h"

namespace {

using I = ItemType;

// The packaged piece templates on a board without pieces; a piece is placed on (x, 4).
class AnimatedPieces : public StageFixture {
protected:
    // The first count has to be in the stage before it is loaded, because bombs placed later start
    // from it. Seven leaves two ticks before the warning at five.
    void SetUp() override {
        StageFixture::SetUp();
        Stage stage = StageFromText(GridWith({}, "-"));
        stage.TimeBomb_FirstCount = 7;
        LoadStage(stage);
    }

public:
    // Generates the piece straight on its cell in row 4. The result is null when the generated
    // item is not a T, so callers name the class that matches the item type.
    template <class T>
    T* Place(ItemType type, ColorType color, int x = 4) {
        return dynamic_cast<T*>(Cell(x, 4)->GenItem(type, color, 0, false, false, false));
    }
    // The sprites `renderer` shows over `seconds`, each change once, starting with the one shown now.
    std::vector<std::string> Shown(const platform::SpriteRenderer* renderer, float seconds,
                                   const std::function<void()>& start = {}) {
        // The current sprite is stored before `start` runs, so the list opens with the resting
        // look even if the action swaps the sprite at once.
        std::vector<std::string> out{renderer->sprite()};
        if (start) start();
        // Sixty steps count as one second and the fraction is cut off: 0.225 seconds gives 13, and
        // the loop then looks at the sprite 14 times, since it includes both ends.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i <= frames; ++i) {
            // Comparing with the last stored name folds a sprite held for many frames into one
            // entry, while a sprite that comes back later is listed again.
            if (renderer->sprite() != out.back()) out.push_back(renderer->sprite());
            Step();
        }
        return out;
    }
    static void TickAllBombs() {
        // Runs over a copy of the callback list, so a callback that adds or removes entries cannot
        // invalidate the loop.
        for (const auto& tick : std::vector<std::function<void()>>(MatchManager::SwitchingApply)) tick();
    }
};

TEST_F(AnimatedPieces, TheTimeBombShowsItsCountOverThePieceAndWarnsFromFive) {
    auto* bomb = Place<TimeBombItem>(I::TimeBomb, ColorType::RED);
    ASSERT_NE(bomb, nullptr);
    platform::TextRenderer* label = bomb->m_TextMesh;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->transform()->parent(), bomb->transform()) << "the label moves with the bomb";
    EXPECT_EQ(label->group(), platform::RenderGroup::Board) << "drawn by the board's camera";
    EXPECT_GT(label->sortingLayer(), StageScene::PieceLayer) << "drawn over the piece";
    EXPECT_EQ(label->text(), "7") << "a new bomb starts from the stage's first count";
    ASSERT_NE(bomb->BurstEffect, nullptr);
    EXPECT_FALSE(bomb->BurstEffect->activeSelf());

    // The first tick takes the count from 7 to 6 and must leave the effect off. The second reaches
    // 5 and must turn it on.
    TickAllBombs();
    EXPECT_EQ(label->text(), "6");
    EXPECT_FALSE(bomb->BurstEffect->activeSelf());
    TickAllBombs();
    EXPECT_EQ(label->text(), "5");
    EXPECT_TRUE(bomb->BurstEffect->activeSelf()) << "the warning from five";
    StepSeconds(0.2f);
    EXPECT_GT(bomb->transform()->localScale().x, 1.1f) << "and the bomb pulses";

    bomb->m_TimeBombCnt(12);
    EXPECT_EQ(label->text(), "12") << "every count written through the setter shows";
    // Init runs again on the same bomb, and the 3 passed in must replace the 12 just written
    // rather than fall back to the stage's 7.
    bomb->Init(Cell(4, 4), I::TimeBomb, ColorType::RED, 3, true);
    EXPECT_EQ(label->text(), "3") << "a bomb carried by a belt keeps its count";
}

TEST_F(AnimatedPieces, FramePlayersStepThroughTheirFramesOnThePiece) {
    struct Case {
        const char* name;
        // Places the piece and returns the renderer to watch. It may also fill the second argument
        // with the action that begins the animation; an idle animation leaves it empty, and Shown
        // then just watches.
        std::function<const platform::SpriteRenderer*(AnimatedPieces&, std::function<void()>&)> setUp;
        float seconds;
        std::vector<std::string> expected;
    };
    // The cases share one board and their pieces stay on it, so each uses its own column: 4, 1, 2,
    // 3 and 5. A new case needs a free one.
    const Case cases[] = {
        {"butterfly_idle",
         [](AnimatedPieces& t, std::function<void()>&) {
             return t.Place<ButterFlyItem>(I::Butterfly, ColorType::GREEN)->m_SpriteRender;
         },
         4.3f,
         {"Item_Butterfly_green", "Item_Butterfly_green_Idle1", "Item_Butterfly_green_Idle2",
          "Item_Butterfly_green_Idle1", "Item_Butterfly_green", "Item_Butterfly_green_Idle1",
          "Item_Butterfly_green_Idle2", "Item_Butterfly_green_Idle1", "Item_Butterfly_green"}},
        {"butterfly_flight",
         [](AnimatedPieces& t, std::function<void()>& start) {
             auto* b = t.Place<ButterFlyItem>(I::Butterfly, ColorType::BLUE, 1);
             // The pointer is captured by value because the action runs after this function has
             // returned.
             start = [b] { b->Animation_Fly(); };
             return b->m_SpriteRender;
         },
         0.225f,
         {"Item_Butterfly_blue", "Item_Butterfly_blue_Fly1", "Item_Butterfly_blue_Fly2", "Item_Butterfly_blue_Fly1",
          "Item_Butterfly_blue_Fly2", "Item_Butterfly_blue_Fly1"}},
        {"ghost_blast",
         [](AnimatedPieces& t, std::function<void()>& start) {
             auto* g = t.Place<GhostItem>(I::Ghost, ColorType::None, 2);
             start = [g] {
                 // The blast sprite is set before the frames start, and the expected list has it
                 // directly after the resting ghost.
                 g->SetBrustSprite();
                 g->Animation_play();
             };
             return g->m_SpriteRender;
         },
         0.45f,
         {"Item_Ghost", "Item_Ghost_Brust", "Item_Ghost_Brust_1", "Item_Ghost_Brust_2", "Item_Ghost_Brust_1",
          "Item_Ghost_Brust"}},
        {"chameleon_change",
         [](AnimatedPieces& t, std::function<void()>& start) {
             auto* c = t.Place<ChameleonItem>(I::Chameleon, ColorType::RED, 3);
             start = [c] { c->Animation_Change(1); };
             return c->m_SpriteRender;
         },
         0.4f,
         {"Item_Chameleon_red", "Item_Chameleon_red_Change1", "Item_Chameleon_red_Change2",
          "Item_Chameleon_red_Change3"}},
        {"jelly_monster_eating",
         [](AnimatedPieces& t, std::function<void()>& start) {
             auto* m = t.Place<JellyMon>(I::JellyMon, ColorType::YELLOW, 5);
             start = [m] { m->Animation_Eat(); };
             return m->m_SpriteRender;
         },
         0.6f,
         {"Item_JellyMon_yellow", "Item_JellyMon_yellow_Eat1", "Item_JellyMon_yellow_Eat2", "Item_JellyMon_yellow_Eat1",
          "Item_JellyMon_yellow_Eat2", "Item_JellyMon_yellow"}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a case without an action does not repeat the previous
        // one.
        std::function<void()> start;
        const platform::SpriteRenderer* renderer = c.setUp(*this, start);
        ASSERT_NE(renderer, nullptr) << c.name;
        EXPECT_EQ(Shown(renderer, c.seconds, start), c.expected) << c.name;
    }
}

TEST_F(AnimatedPieces, TheChameleonChangesBackwardsIntoItsNewColour) {
    auto* c = Place<ChameleonItem>(I::Chameleon, ColorType::RED);
    c->Animation_Change(1);
    // Waits slightly longer than the forward change lasts, so the recording below opens on its
    // final frame, the red Change3.
    StepSeconds(c->GetAnimTime(1) + 0.05f);
    const std::vector<std::string> back = Shown(c->m_SpriteRender, 0.4f, [c] {
        // The colour changes before the reverse playback starts, so the frames on the way back are
        // blue. The list goes from red Change3 straight to blue Change2.
        c->SetColor(ColorType::BLUE);
        c->Animation_Change_Reverse(1);
    });
    EXPECT_EQ(back, (std::vector<std::string>{"Item_Chameleon_red_Change3", "Item_Chameleon_blue_Change2",
                                              "Item_Chameleon_blue_Change1", "Item_Chameleon_blue"}));
}

TEST_F(AnimatedPieces, AFullJellyMonsterShowsItsWholeBodyAndTouchEffectUntilItStartsAgain) {
    auto* m = Place<JellyMon>(I::JellyMon, ColorType::PURPLE);
    ASSERT_TRUE(m->m_Body && m->m_FullBody && m->TouchEffect && m->m_FullBodyAnim);
    ASSERT_EQ(m->m_FullBodyList.size(), 4u);
    // Brings the eat count to its maximum without animating. The eating animation started next has
    // to finish before the whole body replaces the normal one, hence the checks after one step and
    // again after 0.6 seconds.
    for (int i = 0; i < JellyMon::MaxEatCnt; ++i) m->EatCount();
    m->Animation_Eat();
    Step();
    EXPECT_FALSE(m->m_FullBody->activeSelf()) << "full only once the eleventh bite has been chewed";
    StepSeconds(0.6f);
    EXPECT_FALSE(m->m_Body->activeSelf());
    EXPECT_TRUE(m->m_FullBody->activeInHierarchy());
    EXPECT_TRUE(m->TouchEffect->activeInHierarchy());
    const std::vector<std::string> parts = {m->m_FullBodyList[0]->sprite(), m->m_FullBodyList[1]->sprite(),
                                            m->m_FullBodyList[2]->sprite(), m->m_FullBodyList[3]->sprite()};
    EXPECT_EQ(parts, (std::vector<std::string>{"Item_JellyMonFull_Head_purple", "Item_JellyMonFull_Body_purple",
                                               "Item_JellyMonFull_Arm_purple", "Item_JellyMonFull_Arm_purple"}));
    EXPECT_TRUE(m->m_FullBodyAnim->GetCurrentStateInfo().IsName("Bear"));
    // Its arms wave while it waits.
    const float armY = m->m_FullBodyList[2]->transform()->localPosition().y;
    StepSeconds(0.5f);
    EXPECT_NE(m->m_FullBodyList[2]->transform()->localPosition().y, armY);

    // Starting the same object again with a count of 0 must undo the full state: the normal body
    // returns, and the whole body and touch effect go off.
    m->Init(Cell(4, 4), I::JellyMon, ColorType::RED, 0, false);
    EXPECT_TRUE(m->m_Body->activeSelf());
    EXPECT_FALSE(m->m_FullBody->activeSelf());
    EXPECT_FALSE(m->TouchEffect->activeSelf());
}

}  // namespace
