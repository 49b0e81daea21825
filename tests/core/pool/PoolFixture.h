#pragma once
#include <string>

#include "support/FrameDriver.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/StandingCopy.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/time/WaitFor.h"

namespace pooltest {

// Counts its object's show/hide hooks and keeps a routine and a delayed call running while shown.
class Probe : public platform::Component {
public:
    int enables = 0;
    int disables = 0;
    int routineTicks = 0;
    int delayedCalls = 0;
    void StartWork() {
        StartCoroutine(Tick(this));
        Invoke([this] { ++delayedCalls; }, 0.5f);
    }

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }

private:
    static platform::Routine Tick(Probe* self) {
        for (;;) {
            co_await platform::WaitFrame();
            ++self->routineTicks;
        }
    }
};

// Stands for the board cell: the pool recognises the cells' pool by a standing component.
class CellStandIn : public platform::Component, public StandingCopy {};
// Named as the board cell is, but not standing: its pool is restored as any other.
class Board : public platform::Component {};

// A fresh scene with a pool object and the templates "Piece", "Effect" and "Cell".
class PoolFixture : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Templates::Register("Piece", [](platform::GameObject& root) {
            root.AddComponent<Probe>();
            platform::GameObject::Create("Shadow", root.transform());
        });
        platform::Templates::Register("Cell", [](platform::GameObject& root) { root.AddComponent<CellStandIn>(); });
        platform::Templates::Register("Named", [](platform::GameObject& root) { root.AddComponent<Board>(); });
        poolObject = MakeObject("ObjectPool");
        pool = poolObject->AddComponent<ObjectPool>();
    }
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Templates::Clear();
    }
    int ChildCount(platform::GameObject* o) const { return o->transform()->childCount(); }
    int PoolSize(const std::string& name) const {
        auto it = pool->objectPools.find(name);
        return it == pool->objectPools.end() ? -1 : static_cast<int>(it->second.size());
    }

    platform::GameObject* poolObject = nullptr;
    ObjectPool* pool = nullptr;
};

}  // namespace pooltest
