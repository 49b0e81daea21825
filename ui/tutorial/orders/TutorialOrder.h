#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TutorialOrderInfo.h"
#include "core/enums/ColorType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class TutorialExpansionEffect;
class TutorialItem;
namespace platform {
class GameObject;
}

// A timed action on a demonstration object. Played, it starts its kind's action and the shared steps: its effect
// (when it names one), a wait of its time, then its chained order and its report to the section scheduler.
class TutorialOrder : public platform::Component {
public:
    int ID = 0;
    int Order = 0;
    float Time = 1.f;
    int ParticleIndex = 0;
    ColorType Color = ColorType::RED;
    TutorialOrder* NextOrder = nullptr;
    int NextOrderID = -1;
    bool isNotUseOrder = false;
    // The effect copy of the last play and its burst component.
    platform::Ref<platform::GameObject> particle;
    TutorialExpansionEffect* m_TutorialLine = nullptr;

    // Back to the captured start: effects returned, the chain reset, the object shown.
    virtual void ResetOrder();
    virtual void Play();
    // The kind's action, followed by the shared steps.
    virtual void Actor();
    virtual TutorialOrderInfo GetOrderInfo() const;
    // Copies the shared fields and reads the kind's parameters; false with `error` when they do not read.
    virtual bool Init(const TutorialOrderInfo& info, std::string* error);
    // Resolves the chained order (and a kind's targets) through the player.
    virtual void FindNextOrder();
    virtual const char* TypeName() const = 0;

    // The time scaled by the player's speed.
    float GetTime() const;
    // The start state was captured (the kinds that capture one reset to it only then).
    bool captured = false;
    // The effect copies lent and not yet given back.
    int LentEffects() const;

    // A new order of the named kind on the object; null when the name is no kind.
    static TutorialOrder* Create(std::string_view type, platform::GameObject* object);
    static const std::vector<std::string>& KindNames();

protected:
    void Start() override;
    // Captures the kind's start state when the object first runs (or at its first play, if that comes sooner).
    virtual void Capture() {}
    // The kind's parameter record as JSON text, and its reading.
    virtual std::string AddData() const { return {}; }
    virtual bool ReadAddData(const std::string& /*json*/, std::string* /*error*/) { return true; }
    // Runs once the shared steps have ended (after the chain and the report).
    virtual void OnBaseEnd() {}
    void StartBase();
    TutorialItem* OwnItem() const;
    void ReturnEffects();

private:
    static platform::Routine Co_Base(TutorialOrder* self);
    platform::GameObject* LendEffect();
    struct Lent {
        platform::Ref<platform::GameObject> object;
    };
    bool Holds(const platform::GameObject* copy) const;
    std::vector<Lent> lent;
    bool resetting = false;
};
