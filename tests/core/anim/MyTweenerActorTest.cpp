/*
 * Tests the actor that plays a group of tweeners together with the pictures around them, either
 * repeating or once. The group's play time comes from its tweener: a ping-pong one counts there
 * and back plus a tenth of a second, the others used here count their plain duration. A one-off
 * play shows the pictures at the start and switches them off at the end, so the tests switch them
 * off by hand first to see who turns them on.
 */
#include <gtest/gtest.h>

#include "core/anim/AnimFixture.h"
#include "core/anim/MyTweenerActor.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tintable.h"
#include "platform/widgets/tweeners/TweenScale.h"

namespace {
// Stands for an interface sprite: takes a colour, is neither a world sprite nor text.
class WidgetSprite : public platform::Component, public platform::Tintable {
public:
    platform::Color tintColor() const override { return tint; }
    void SetTintColor(const platform::Color& c) override { tint = c; }
    platform::Color tint;
};

class MyTweenerActorTest : public AnimFixture {
protected:
    // A ping-pong group of `duration` s with one picture, set up before it comes up.
    MyTweenerActor* Group(bool loop, float duration = 0.5f) {
        platform::GameObject* o = MakeHidden("group");
        picture = o->AddComponent<platform::SpriteRenderer>();
        tweener = o->AddComponent<platform::TweenScale>();
        tweener->style = platform::UITweener::Style::PingPong;
        tweener->duration = duration;
        tweener->to = {2, 2, 1};
        auto* a = o->AddComponent<MyTweenerActor>();
        // Set while the object is off, because a looping group starts playing without a call to
        // Actor.
        a->IsLoop = loop;
        o->SetActive(true);
        return a;
    }
    // These two point into the group made last; another call to Group replaces them.
    platform::SpriteRenderer* picture = nullptr;
    platform::TweenScale* tweener = nullptr;
};
}  // namespace

TEST_F(MyTweenerActorTest, APingPongGroupRepeatsEveryTwiceItsDurationAndATenth) {
    MyTweenerActor* a = Group(true);
    Step();
    EXPECT_NEAR(a->RepeatTime, 1.1f, 1e-5f);
    ASSERT_TRUE(a->IsPlay());
    // Reset at the start of each play: 0.25 s into the second play the factor is 0.5 again (not 0.7).
    const auto trace = Trace(1.45f, [&] { return tweener->tweenFactor(); });
    // The play time is 2 * 0.5 + 0.1 = 1.1 s. With a reset, 0.25 s later the factor is 0.25 / 0.5
    // = 0.5; without one, 1.35 s into a ping-pong of period 1 s would give 0.35 / 0.5 = 0.7. The
    // tolerance is a little over two frames.
    EXPECT_NEAR(ValueAt(trace, 1.1f + 0.25f), 0.5f, 0.08f);
    // The search begins at 1.05 because the factor also reaches 0 at 1.0 s, when the ping-pong
    // comes back by itself.
    const float restart = FirstTime(trace, [](float f) { return f < 0.05f; }, 1.05f);
    EXPECT_NEAR(restart, 1.1f, 2.5f * Frame);
}

TEST_F(MyTweenerActorTest, AOneOffPlayShowsItsPicturesThenHidesThemAndStopsItsTweeners) {
    MyTweenerActor* a = Group(false, 0.4f);   // a once-style first tweener would give 0.4; ping-pong gives 0.9
    Step();
    picture->SetEnabled(false);
    a->Actor();
    EXPECT_TRUE(picture->enabled());
    EXPECT_TRUE(tweener->enabled());
    const auto trace = Trace(1.2f, [&] { return a->IsPlay() ? 1.f : 0.f; });
    // 2 * 0.4 + 0.1 = 0.9 s. If the play never ended, FirstTime would give -1 and fail here as
    // well.
    EXPECT_NEAR(FirstTime(trace, [](float v) { return v == 0.f; }), 0.9f, 2.5f * Frame);
    EXPECT_FALSE(picture->enabled());
    EXPECT_FALSE(tweener->enabled());
}

TEST_F(MyTweenerActorTest, ASharedGroupWaitsSwitchedOffAndAGroupWithoutPicturesDoesNothing) {
    platform::GameObject* o = MakeHidden("shared");
    o->AddComponent<platform::SpriteRenderer>();
    auto* t = o->AddComponent<platform::TweenScale>();
    t->duration = 0.3f;
    auto* shared = o->AddComponent<MyTweenerActor>();
    shared->IsPublicObj = true;
    o->SetActive(true);
    Step();
    EXPECT_FALSE(t->enabled());
    // The style is left at its default, so the duration counts once and nothing is added.
    EXPECT_NEAR(shared->RepeatTime, 0.3f, 1e-6f);

    platform::GameObject* bare = MakeHidden("bare");
    bare->AddComponent<platform::TweenScale>();
    auto* empty = bare->AddComponent<MyTweenerActor>();
    bare->SetActive(true);
    Step();
    empty->Actor();
    // The group has a tweener but no picture, and that alone keeps Actor from starting a play.
    EXPECT_FALSE(empty->IsPlay());
}

TEST_F(MyTweenerActorTest, InterfaceSpritesAreShownInPlaceOfSpriteRenderers) {
    platform::GameObject* o = MakeHidden("badge");
    auto* world = o->AddComponent<platform::SpriteRenderer>();
    platform::GameObject* child = MakeObject("icon", o->transform());
    auto* widget = child->AddComponent<WidgetSprite>();
    child->AddComponent<platform::TweenScale>()->duration = 0.2f;
    auto* a = o->AddComponent<MyTweenerActor>();
    o->SetActive(true);
    Step();
    world->SetEnabled(false);
    widget->SetEnabled(false);
    a->Actor();
    EXPECT_TRUE(widget->enabled());
    // Once the group holds an interface sprite, its world sprites are left as they were, here
    // switched off.
    EXPECT_FALSE(world->enabled());
    // Longer than the 0.2 s play, so the widget must be hidden again by now.
    StepSeconds(0.3f);
    EXPECT_FALSE(a->IsPlay());
    EXPECT_FALSE(widget->enabled());
}
