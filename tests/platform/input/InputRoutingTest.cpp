/*
 * Checks the way from injected pointer, wheel and key events to the objects that receive them.
 * Events wait in a queue until Step runs a frame; then the cameras and colliders decide which
 * object is hit, and its handler is called. Recorder components write those calls into the
 * fixture's shared log, so one list shows both the targets and their order. Two tests about
 * collider shapes ask OverlapPoint directly and need no event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what reaches it as "name:Event".
class Recorder : public Component, public PointerHandler {
public:
    // The log belongs to the fixture and is only pointed to. Several recorders share it, which is
    // what makes the order between objects visible.
    Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    // Press and release also keep the whole event, so a test can look at its position and button;
    // an enter leaves the kept event alone.
    void OnPress(const PointerEvent& e) override { Add("Press"); last = e; }
    void OnRelease(const PointerEvent& e) override { Add("Release"); last = e; }
    void OnDragEnter(const PointerEvent&) override { Add("DragEnter"); }
    PointerEvent last;

private:
    void Add(const char* what) { log->push_back(name + ":" + what); }
    std::vector<std::string>* log;
    std::string name;
};

class InputRouting : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        // A fixed screen size keeps the mapping between world and screen points the same for each
        // test, since positions pass through the camera.
        Screen::SetSize(540, 960);
        camera = MakeCamera("camera", 0, AllGroups);
    }
    Camera* MakeCamera(const char* name, float depth, uint32_t mask) {
        GameObject* o = MakeObject(name);
        // Cells are 0.72 apart, so the camera stands over cell (4, 4): 4 * 0.72 = 2.88. Its
        // negative z is on the near side, where smaller values win.
        o->transform()->SetPosition({2.88f, -2.88f, -10});
        Camera* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(4.8f);
        c->SetDepth(depth);
        c->SetCullingMask(mask);
        return c;
    }
    // A one-cell piece at board cell (x, y).
    Recorder* Piece(const std::string& name, int x, int y, RenderGroup group = Board) {
        GameObject* o = MakeObject(name);
        // Rows count downwards while world y grows upwards, hence the minus sign. Cell below must
        // use the same formula, or the injected points would miss the pieces.
        o->transform()->SetPosition({0.72f * x, -0.72f * y, 0});
        o->AddComponent<Collider2D>()->SetGroup(group);
        // The recorder sits on the same object as the collider, which is how a hit finds its
        // handler.
        return o->AddComponent<Recorder>(&log, name);
    }
    static Vector2 Cell(int x, int y) { return {0.72f * x, -0.72f * y}; }
    Camera* camera = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputRouting, PressAndItsReleaseGoToThePressedObjectEnterGoesToTheEnteredOne) {
    Recorder* a = Piece("a", 4, 4);
    Piece("b", 5, 4);
    Piece("c", 5, 5);
    Input::InjectPressWorld(Cell(4, 4));
    Input::InjectMoveWorld(Cell(4, 4) + Vector2{0.2f, 0});  // still over a: no enter
    Input::InjectMoveWorld(Cell(5, 4));
    Input::InjectMoveWorld(Cell(5, 5));
    Input::InjectReleaseWorld(Cell(5, 5));
    EXPECT_THAT(log, IsEmpty());  // queued until the frame's input step
    Step();
    // One Step works through the whole queue in order. The release goes to a although the pointer
    // is over c by then, because the press fixed its target.
    EXPECT_THAT(log, ElementsAre("a:Press", "b:DragEnter", "c:DragEnter", "a:Release"));
    EXPECT_NEAR(a->last.world.x, Cell(5, 5).x, 0.02f);  // the release carries where it happened
    EXPECT_NEAR(a->last.world.y, Cell(5, 5).y, 0.02f);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputRouting, MovingWithoutAPressSendsNoDragEnter) {
    Piece("a", 0, 0);
    Piece("b", 1, 0);
    Input::InjectMoveWorld(Cell(0, 0));
    Input::InjectMoveWorld(Cell(1, 0));
    Input::InjectReleaseWorld(Cell(1, 0));  // a release without a press is ignored
    Step();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputRouting, TopmostColliderWins) {
    // Same place: the higher sorting order of the object's sprite wins over a later, lower one.
    Recorder* high = Piece("high", 2, 2);
    high->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    Piece("low", 2, 2)->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(1);
    // Same sorting: the nearer z wins.
    Piece("far", 3, 3)->transform()->SetPosition({0.72f * 3, -0.72f * 3, 1});
    // The winner is made between the other two, so neither the first-made nor the last-made object
    // could win by accident.
    Piece("near", 3, 3)->transform()->SetPosition({0.72f * 3, -0.72f * 3, -1});
    Piece("ties", 3, 3)->transform()->SetPosition({0.72f * 3, -0.72f * 3, 0.5f});
    for (Vector2 at : {Cell(2, 2), Cell(3, 3)}) {
        Input::InjectPressWorld(at);
        Input::InjectReleaseWorld(at);
    }
    Step();
    EXPECT_THAT(log, ElementsAre("high:Press", "high:Release", "near:Press", "near:Release"));
}

TEST_F(InputRouting, HigherCameraWinsAndCullsByGroup) {
    Piece("boardPiece", 1, 1, Board);
    Piece("button", 1, 1, Interface);
    // Each camera now sees one group. At the same point the camera of depth 5 is asked before the
    // one of depth 0, so the button takes the first click.
    camera->SetCullingMask(Board);
    Camera* ui = MakeCamera("ui", 5, Interface);
    Input::InjectPressWorld(Cell(1, 1));
    Input::InjectReleaseWorld(Cell(1, 1));
    Step();
    ui->gameObject()->SetActive(false);  // the interface camera hidden: its colliders are out of reach
    // The same point now reaches boardPiece, since the remaining camera's mask leaves the button's
    // group out.
    Input::InjectPressWorld(Cell(1, 1));
    Input::InjectReleaseWorld(Cell(1, 1));
    Step();
    EXPECT_THAT(log, ElementsAre("button:Press", "button:Release", "boardPiece:Press", "boardPiece:Release"));
}

TEST_F(InputRouting, HiddenOrDisabledTargetsGetNothing) {
    Recorder* a = Piece("a", 0, 0);
    Recorder* b = Piece("b", 1, 0);
    b->gameObject()->GetComponent<Collider2D>()->SetEnabled(false);
    Input::InjectPressWorld(Cell(0, 0));
    Input::InjectMoveWorld(Cell(1, 0));
    // The press has to be delivered before the object is hidden, since events only take effect in
    // a Step. The move in the same frame finds a disabled collider and enters nothing.
    Step();
    a->gameObject()->SetActive(false);  // hidden while pressed: its release is dropped
    Input::InjectReleaseWorld(Cell(1, 0));
    Step();
    EXPECT_THAT(log, ElementsAre("a:Press"));
}

TEST_F(InputRouting, ReleaseOfADestroyedPressTargetIsDropped) {
    Recorder* a = Piece("a", 0, 0);
    Input::InjectPressWorld(Cell(0, 0));
    Step();
    Destroy(a->gameObject());
    // This frame lets the destruction take effect before the release is queued, so the release
    // meets a press target that no longer exists.
    Step();
    Input::InjectReleaseWorld(Cell(0, 0));
    Step();
    EXPECT_THAT(log, ElementsAre("a:Press"));
    // The pointer must count as up even though no handler heard the release; otherwise later moves
    // would look like a drag.
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputRouting, BackKeyIsDownForOneFrame) {
    Input::InjectBack();
    // Injecting alone changes nothing yet: the key reads as down only after the Step that takes it
    // from the queue, and the Step after that clears it.
    EXPECT_FALSE(Input::BackKeyDown());
    Step();
    EXPECT_TRUE(Input::BackKeyDown());
    Step();
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(InputRouting, CharacterKeysAreDownForOneFrameAndOthersAreIgnored) {
    // Both keys arrive in one frame and both must read as down, so a later key does not push out
    // an earlier one.
    Input::InjectKey('r');
    Input::InjectKey('7');
    Input::InjectKey('R');  // not a key name: only lowercase letters and digits
    Step();
    EXPECT_TRUE(Input::KeyDown('r'));
    EXPECT_TRUE(Input::KeyDown('7'));
    EXPECT_FALSE(Input::KeyDown('n'));
    EXPECT_FALSE(Input::KeyDown('R'));
    EXPECT_FALSE(Input::BackKeyDown());
    Step();
    EXPECT_FALSE(Input::KeyDown('r'));
}

// A collider scaled to nothing, itself or through a parent, takes no touch (not every touch).
TEST_F(InputRouting, CollidersScaledToNothingCoverNoPoint) {
    GameObject* parent = MakeObject("parent");
    GameObject* o = MakeObject("shrunk", parent->transform());
    o->transform()->SetLocalPosition({5, 5, 0});
    auto* c = o->AddComponent<Collider2D>();
    c->SetBox({1, 1});
    // Shows that the collider can be hit at normal scale, so the misses below come from the
    // scaling alone.
    EXPECT_TRUE(c->OverlapPoint({5, 5}));
    // A zero on either axis is enough to leave the box without area. Such a scale cannot be
    // inverted, so carrying a point into the collider's own space would divide by zero.
    for (const Vector3& scale : {Vector3{0, 0, 1}, Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
        o->transform()->SetLocalScale(scale);
        EXPECT_FALSE(c->OverlapPoint({0, 0})) << scale.x << " " << scale.y;
        EXPECT_FALSE(c->OverlapPoint({5, 5})) << scale.x << " " << scale.y;
        // The object's own scale is restored first, so the next check fails or passes on the
        // parent's scale alone.
        o->transform()->SetLocalScale(Vector3::one());
        parent->transform()->SetLocalScale(scale);
        // The parent stands at the origin, so a zero scale there pulls the child from (5, 5) to
        // (0, 0); that is the point to try.
        EXPECT_FALSE(c->OverlapPoint({0, 0})) << "through its parent";
        parent->transform()->SetLocalScale(Vector3::one());
    }
}

TEST_F(InputRouting, CircleAndTurnedBoxCollidersFollowTheirShape) {
    GameObject* o = MakeObject("round");
    o->AddComponent<Collider2D>()->SetCircle(0.5f);
    // (0.34, 0.34) is about 0.48 from the centre and inside the radius of 0.5. (0.4, 0.4) is about
    // 0.57 away and outside, though a square around the circle would contain it.
    EXPECT_TRUE(o->GetComponent<Collider2D>()->OverlapPoint({0.34f, 0.34f}));
    EXPECT_FALSE(o->GetComponent<Collider2D>()->OverlapPoint({0.4f, 0.4f}));
    GameObject* box = MakeObject("box");
    box->transform()->SetLocalEulerZ(45);
    box->transform()->SetLocalScale({2, 2, 1});
    auto* c = box->AddComponent<Collider2D>();
    c->SetBox({1, 1});
    EXPECT_TRUE(c->OverlapPoint({0, 1.3f}));   // a corner of the turned, doubled box
    // The doubled box has sides of 2 and corners about 1.41 from its centre, which the turn puts
    // on the axes. This point is about 1.34 out towards the middle of a side, which is only 1
    // away. Without the turn both results would be the other way round.
    EXPECT_FALSE(c->OverlapPoint({0.95f, 0.95f}));
}

}  // namespace

namespace {

// Takes the right and middle buttons too, and remembers which one each event named.
class EveryButton : public Recorder {
public:
    using Recorder::Recorder;
    // Opting in here is what lets the right button through; plain recorders keep the default and
    // hear only the left one.
    bool TakesEveryButton() const override { return true; }
};

TEST_F(InputRouting, RightButtonsReachOnlyHandlersThatTakeThemAndWheelAndControlAreRead) {
    Recorder* plain = Piece("plain", 1, 1);
    GameObject* o = MakeObject("every");
    o->transform()->SetPosition({0.72f * 3, -0.72f * 3, 0});
    o->AddComponent<Collider2D>()->SetGroup(Board);
    EveryButton* every = o->AddComponent<EveryButton>(&log, "every");
    Input::InjectPressWorld(Cell(1, 1));
    Input::InjectReleaseWorld(Cell(1, 1));
    Step();
    EXPECT_EQ(plain->last.button, PointerButton::Left);
    // Clears the left click, so the list checked below holds only what the right button caused.
    log.clear();
    // InjectPress takes screen points, unlike InjectPressWorld, so the cells are converted through
    // the camera first.
    const Vector2 plainAt = camera->WorldToScreen({Cell(1, 1).x, Cell(1, 1).y, 0});
    const Vector2 everyAt = camera->WorldToScreen({Cell(3, 3).x, Cell(3, 3).y, 0});
    Input::InjectPress(plainAt, PointerButton::Right);
    Input::InjectRelease(plainAt, PointerButton::Right);
    Input::InjectPress(everyAt, PointerButton::Right);
    Input::InjectRelease(everyAt, PointerButton::Left);  // not the held button: ignored
    Input::InjectRelease(everyAt, PointerButton::Right);
    Step();
    EXPECT_THAT(log, ElementsAre("every:Press", "every:Release"));
    EXPECT_EQ(every->last.button, PointerButton::Right);

    EXPECT_EQ(Input::WheelDelta(), 0.f);
    Input::InjectWheel(1);
    // Wheel turns queued for one frame add up, 1 + 1 = 2, instead of the last one replacing the
    // first.
    Input::InjectWheel(1);
    Input::InjectLeftControl(true);
    Step();
    EXPECT_EQ(Input::WheelDelta(), 2.f);
    EXPECT_TRUE(Input::LeftControlHeld());
    Input::InjectLeftControl(false);
    Step();
    EXPECT_EQ(Input::WheelDelta(), 0.f) << "a reading lasts one frame";
    EXPECT_FALSE(Input::LeftControlHeld());
}

}  // namespace
