/*
 * Checks the arithmetic between local and world values in a tree of transforms, and the upkeep of
 * the tree itself: reparenting, sibling order and the refusal of loops. Objects are built in the
 * fixture's scene and read back directly, with no frame stepped, so changes must show at once.
 */
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "platform/object/Scene.h"

using namespace platform;

namespace {

// Compares with a margin because turning by an angle leaves small float errors, so exact equality
// would fail.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformMaths : public FrameDriver {};

TEST_F(TransformMaths, WorldValuesComposeThroughParents) {
    struct Case {
        Vector3 parentPos;
        float parentRot;
        Vector3 parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {{10, -5, 1}, 0, {1, 1, 1}, {1, 2, 3}, {11, -3, 4}},
        {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},        // counter-clockwise about the view axis
        {{0, 0, 0}, 0, {2, 0.5f, 1}, {1, 4, 0}, {2, 2, 0}},
        {{1, 1, 0}, 180, {2, 2, 1}, {1, 1, 0}, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        GameObject* parent = MakeObject("parent");
        parent->transform()->SetLocalPosition(c.parentPos);
        parent->transform()->SetLocalEulerZ(c.parentRot);
        parent->transform()->SetLocalScale(c.parentScale);
        GameObject* child = MakeObject("child", parent->transform());
        child->transform()->SetLocalPosition(c.childLocal);
        // A child's position is scaled, then turned, then moved by its parent. In the last case
        // (1, 1) doubles to (2, 2), turns by 180 degrees to (-2, -2) and moves by (1, 1) to (-1,
        // -1).
        ExpectNear(child->transform()->position(), c.expectedWorld);
        // Setting the world position back gives the same local position.
        child->transform()->SetPosition(c.expectedWorld);
        ExpectNear(child->transform()->localPosition(), c.childLocal);
        ExpectNear(parent->transform()->InverseTransformPoint(c.expectedWorld), c.childLocal);
        DestroyImmediate(parent);
    }
}

TEST_F(TransformMaths, SetParentKeepsWorldOrLocalValues) {
    GameObject* parent = MakeObject("parent");
    parent->transform()->SetLocalPosition({5, 5, 0});
    parent->transform()->SetLocalEulerZ(30);
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* a = MakeObject("a");
    a->transform()->SetLocalPosition({1, 2, 0});
    a->transform()->SetLocalEulerZ(45);
    a->transform()->SetLocalScale({1, 3, 1});
    GameObject* b = MakeObject("b");
    b->transform()->SetLocalPosition({1, 2, 0});

    // With true the world values stay and the local ones are worked out anew: the angle becomes 45
    // - 30 = 15. The parent scales x and y alike, so the child's scale of (1, 3) survives the turn
    // without skew.
    a->transform()->SetParent(parent->transform(), true);
    ExpectNear(a->transform()->position(), {1, 2, 0});
    EXPECT_NEAR(a->transform()->eulerZ(), 45, 1e-4f);
    ExpectNear(a->transform()->lossyScale(), {1, 3, 1});
    EXPECT_NEAR(a->transform()->localEulerZ(), 15, 1e-4f);

    // With false the local values stay and the object moves in the world: (1, 2) doubles to (2,
    // 4), turns by 30 degrees to about (-0.27, 4.46) and lands near (4.73, 9.46).
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(b->transform()->localPosition(), {1, 2, 0});
    ExpectNear(b->transform()->position(), parent->transform()->TransformPoint({1, 2, 0}));
}

TEST_F(TransformMaths, SiblingOrderAndLoopsRefused) {
    GameObject* parent = MakeObject("parent");
    GameObject* a = MakeObject("a", parent->transform());
    GameObject* b = MakeObject("b", parent->transform());
    GameObject* c = MakeObject("c", parent->transform());
    // The order becomes c, a, b, which moves "a" from index 0 to 1.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Now c, b, a.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(parent->transform()->GetChild(2), a->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // One past the last child gives null.
    EXPECT_EQ(parent->transform()->GetChild(3), nullptr);

    parent->transform()->SetParent(b->transform());  // would make a loop: refused
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), parent->transform());
}

}  // namespace
