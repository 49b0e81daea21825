/*
 * Checks when component hooks run and how objects are shown, hidden, reparented, looked up, built
 * from templates and destroyed. Probes write their hooks into the fixture's log, which is cleared
 * between stages so that each comparison covers one action. Some actions, such as SetActive,
 * SetEnabled and DestroyImmediate, run hooks during the call itself, while Start, Update and the
 * effect of Destroy need a Step. Where an object may be gone, the tests read it through a Ref
 * taken beforehand and not through the raw pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "Probe.h"
#include "platform/log/Log.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Lifecycle : public FrameDriver {
protected:
    std::vector<std::string> log;
};

TEST_F(Lifecycle, HooksRunInOrderFromCreationToDestruction) {
    GameObject* o = MakeObject("o");
    Probe* p = o->AddComponent<Probe>(&log, "p");
    EXPECT_THAT(log, ElementsAre("p:Awake", "p:OnEnable"));
    log.clear();

    Step();  // Start comes before the first Update, in the first frame after coming up
    EXPECT_THAT(log, ElementsAre("p:Start", "p:Update"));
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("p:Update"));
    log.clear();

    o->SetActive(false);
    Step();
    o->SetActive(true);
    Step();
    // OnDisable and OnEnable come from the SetActive calls. The Step made while hidden adds
    // nothing, and the last Step gives the one Update.
    EXPECT_THAT(log, ElementsAre("p:OnDisable", "p:OnEnable", "p:Update"));  // no second Start
    log.clear();

    p->SetEnabled(false);
    EXPECT_THAT(log, ElementsAre("p:OnDisable"));
    Step();
    EXPECT_EQ(log.size(), 1u);  // a disabled component gets no Update
    p->SetEnabled(true);
    // Also drops the OnEnable line that SetEnabled(true) has just written.
    log.clear();

    Destroy(o);
    EXPECT_THAT(log, IsEmpty());
    Step();
    // The object still gets its Update in the frame that removes it; OnDisable and OnDestroy
    // follow.
    EXPECT_THAT(log, ElementsAre("p:Update", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(Lifecycle, HiddenObjectComesUpOnlyWhenFirstShown) {
    GameObject* parent = MakeObject("parent");
    parent->SetActive(false);
    GameObject* child = MakeObject("child", parent->transform());
    // The child is active itself, but its hidden parent holds back even Awake.
    child->AddComponent<Probe>(&log, "c");
    Step();
    EXPECT_THAT(log, IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("c:Awake", "c:OnEnable"));
    log.clear();

    // Destroying an object that never came up runs no hooks for it.
    GameObject* never = MakeObject("never", parent->transform());
    // The parent is shown by now, so the object must be hidden before the probe is added, or Awake
    // would run at once.
    never->SetActive(false);
    never->AddComponent<Probe>(&log, "n");
    DestroyImmediate(never);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsEveryParent) {
    struct Case {
        bool root, mid, leaf;
    };
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, true},
                          {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        GameObject* root = MakeObject("root");
        GameObject* mid = MakeObject("mid", root->transform());
        GameObject* leaf = MakeObject("leaf", mid->transform());
        root->SetActive(c.root);
        mid->SetActive(c.mid);
        leaf->SetActive(c.leaf);
        EXPECT_EQ(leaf->activeSelf(), c.leaf);
        EXPECT_EQ(mid->activeInHierarchy(), c.root && c.mid);
        // For {true, false, true} the leaf's own flag stays true, yet it is not active in the
        // hierarchy because mid is off.
        EXPECT_EQ(leaf->activeInHierarchy(), c.root && c.mid && c.leaf);
        DestroyImmediate(root);
    }
}

TEST_F(Lifecycle, ReparentingUnderAHiddenParentHidesTheObject) {
    GameObject* hidden = MakeObject("hidden");
    hidden->SetActive(false);
    GameObject* o = MakeObject("o");
    o->AddComponent<Probe>(&log, "o");
    log.clear();
    o->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    // The move alone disables the probe; nobody called SetActive on "o".
    EXPECT_THAT(log, ElementsAre("o:OnDisable"));
    o->transform()->SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(Lifecycle, UpdatesRunInTheOrderObjectsCameUp) {
    GameObject* later = MakeObject("later");
    later->SetActive(false);
    MakeObject("a")->AddComponent<Probe>(&log, "a");
    later->AddComponent<Probe>(&log, "later");
    MakeObject("b")->AddComponent<Probe>(&log, "b");
    // "later" was created first and got its probe before "b" existed, so neither creation order
    // nor the order of adding components would put it last.
    later->SetActive(true);  // comes up last
    log.clear();
    Step();
    // The first frame also holds the Start lines, so only the second is compared.
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a:Update", "b:Update", "later:Update"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    // Asks for the destruction in its Update and looks the victim up straight afterwards, while
    // the frame is still running.
    struct Killer : Component {
        GameObject* victim = nullptr;
        bool sawVictimAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            platform::Destroy(victim);
            sawVictimAfterDestroy = Scene::Current().Find("victim") != nullptr;
            // The object is gone after this frame, so keeping the pointer would make the next
            // Update use a dead object.
            victim = nullptr;
        }
    };
    GameObject* victim = MakeObject("victim");
    // Taken while the object lives, since the raw pointer can't tell afterwards whether it is
    // gone.
    Ref<GameObject> ref(victim);
    Killer* k = MakeObject("killer")->AddComponent<Killer>();
    k->victim = victim;
    Step();
    EXPECT_TRUE(k->sawVictimAfterDestroy);
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(scene().Find("victim"), nullptr);
}

TEST_F(Lifecycle, HandlesReadGoneAfterDestroyEvenWhenTheSlotIsReused) {
    GameObject* o = MakeObject("o");
    Probe* p = o->AddComponent<Probe>(&log, "p");
    Ref<GameObject> objectRef(o);
    Ref<Probe> probeRef(p);
    // A handle converted to the base type must follow the same component, so it too reads as null
    // after the destruction.
    Ref<Component> baseRef(probeRef);
    EXPECT_EQ(probeRef.Get(), p);
    DestroyImmediate(o);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_TRUE(baseRef == nullptr);
    for (int i = 0; i < 4; ++i) MakeObject("new");  // the freed slot is taken again
    EXPECT_FALSE(objectRef.Alive());
    EXPECT_FALSE(probeRef.Alive());
}

TEST_F(Lifecycle, ATokenTellsAReusedCopyFromTheSameOccupant) {
    GameObject* o = MakeObject("pooled");
    Ref<GameObject> first(o);
    EXPECT_TRUE(first.SameOccupant());
    o->SetActive(false);  // back to the pool
    o->SetActive(true);   // lent again
    Ref<GameObject> second(o);
    EXPECT_TRUE(first.Alive());
    // Hiding and showing the object ends the first occupancy. The older handle still reaches a
    // live object, but its token no longer matches. Equality looks at the object and not at the
    // token, so both handles still compare equal.
    EXPECT_FALSE(first.SameOccupant());
    EXPECT_TRUE(second.SameOccupant());
    EXPECT_TRUE(first == second);  // still the same object
}

TEST_F(Lifecycle, TemplatesBuildNamedTreesThatComeUpAfterTheBuilder) {
    struct Holder : Component {
        int value = 0;
        int valueAtAwake = -1;
        bool childFoundAtAwake = false;
        // Stores what is visible at the moment of coming up. The -1 would remain if Awake never
        // ran, and 0 would mean it ran before the builder set the value.
        void Awake() override {
            valueAtAwake = value;
            childFoundAtAwake = transform()->Find("Body/Mark") != nullptr;
        }
    };
    Templates::Register("Mark", [](GameObject&) {});
    Templates::Register("Piece", [](GameObject& root) {
        // Doesn't last: the finished object carries the name of its template, "Piece".
        root.SetName("renamed by mistake");
        root.AddComponent<Holder>()->value = 7;
        // Made after Holder was added, so Awake can find "Body/Mark" only if it waits for the
        // whole builder.
        GameObject* body = GameObject::Create("Body", root.transform());
        Instantiate("Mark", body->transform());
    });
    GameObject* parent = MakeObject("Field");
    GameObject* a = Instantiate("Piece", parent->transform());
    GameObject* b = Instantiate("Piece", parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Piece");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->Path(), "Field/Piece");
    Holder* h = a->GetComponent<Holder>();
    EXPECT_EQ(h->valueAtAwake, 7);
    EXPECT_TRUE(h->childFoundAtAwake);
    // Both pieces have the same path; the scene lookup gives the first one.
    EXPECT_EQ(scene().Find("Field/Piece/Body/Mark"), a->transform()->Find("Body/Mark")->gameObject());
    EXPECT_EQ(parent->GetComponentsInChildren<Holder>().size(), 2u);

    LogCapture capture;
    EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
    EXPECT_TRUE(capture.Contains("NoSuchTemplate"));
    // Templates are registered through static calls, so they are removed here to keep them out of
    // other tests.
    Templates::Clear();
}

TEST_F(Lifecycle, LookupsSkipHiddenObjectsUnlessAsked) {
    GameObject* root = MakeObject("root");
    GameObject* shown = MakeObject("shown", root->transform());
    GameObject* hidden = MakeObject("hidden", root->transform());
    Probe* hiddenProbe = hidden->AddComponent<Probe>(&log, "h");
    Probe* shownProbe = shown->AddComponent<Probe>(&log, "s");
    // Puts the hidden object ahead of the shown one, so a lookup that simply took the first match
    // would return the wrong probe.
    hidden->transform()->SetAsFirstSibling();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), shownProbe);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), hiddenProbe);
    EXPECT_EQ(FindObjectOfType<Probe>(), shownProbe);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(scene().Find("hidden"), nullptr);
    EXPECT_EQ(scene().Find("root/shown"), shown);
    // Unlike the scene's Find, a transform's Find also returns hidden children.
    EXPECT_EQ(root->transform()->Find("hidden"), hidden->transform());
}

TEST_F(Lifecycle, DestroyingFromInsideHooksIsSafe) {
    // A component that destroys its own object from OnDisable, and one whose Awake destroys itself.
    struct SelfDestroyer : Component {
        // Runs in the middle of SetActive(false), so that call has to finish although its object
        // is destroyed under it.
        void OnDisable() override { DestroyImmediate(gameObject()); }
    };
    struct AwakeKiller : Component {
        void Awake() override { DestroyImmediate(gameObject()); }
    };
    GameObject* o = MakeObject("o");
    o->AddComponent<SelfDestroyer>();
    Ref<GameObject> ref(o);
    o->SetActive(false);
    EXPECT_FALSE(ref.Alive());

    Templates::Register("Doomed", [](GameObject& root) { root.AddComponent<AwakeKiller>(); });
    // The object dies in its own Awake, before Instantiate returns, so the caller gets null and
    // not a dead pointer.
    EXPECT_EQ(Instantiate("Doomed"), nullptr);
    Templates::Clear();
    EXPECT_EQ(scene().ObjectCount(), 0);
}

}  // namespace
