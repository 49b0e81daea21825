#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/object/Component.h"

namespace platform {

// A state machine of named, timed states driven by parameters (bool, int, float, trigger). The code that builds
// a template registers the states, parameters and transitions; the first state added is the default one.
// On a scene object it advances by the frame time while shown and goes back to its default state when hidden
// (Rebind), so a pooled copy shown again starts clean. State events run when a play passes their time.
class Animator : public Component {
public:
    enum class Test { IfTrue, IfFalse, Trigger, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Test test = Test::IfTrue;
        float threshold = 0.f;
    };
    // What layer 0 plays now.
    struct StateInfo {
        std::string name;
        float length = 0.f;
        float normalizedTime = 0.f;  // plays done so far: 0 at the start, 1 at the end of the first play
        bool loop = false;
        bool IsName(std::string_view n) const { return name == n; }
    };

    Animator();
    ~Animator() override;

    // Registers a state; a name registered twice keeps the first. The first state becomes the default state.
    AnimatorState& AddState(const std::string& name, float length, bool loop = false);
    AnimatorState* FindState(std::string_view name);
    // Moves from `from` (empty: from any other state) to `to` when every condition holds; with atEnd, only once the
    // state has played through once. Triggers that a taken transition tests are consumed.
    void AddTransition(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                       bool atEnd = false);

    void AddBool(const std::string& name, bool value = false);
    void AddInteger(const std::string& name, int value = 0);
    void AddFloat(const std::string& name, float value = 0.f);
    void AddTrigger(const std::string& name);
    // Setters declare a missing parameter with the given value; getters of a missing parameter read zero/false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Starts the named state at normalizedTime (0 = its beginning); an unknown name changes nothing and is logged.
    void Play(std::string_view state, float normalizedTime = 0.f);
    StateInfo GetCurrentStateInfo(int layer = 0) const;
    // True when a non-looping state has played through (or there is no state).
    bool IsFinished() const;

    // Play speed multiplier (1 = real time).
    void SetSpeed(float s) { speed = s; }
    float Speed() const { return speed; }
    // Advances the current state by dt seconds, raising its events and taking transitions.
    void Advance(float dt);
    // Back to the default state at its beginning with every parameter at its declared value.
    void Rebind();

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Parameter;
    struct Transition;
    Parameter& Param(const std::string& name, int kind);
    const Parameter* FindParam(std::string_view name) const;
    bool Holds(const Condition& c) const;
    bool TryTransition();
    void Enter(AnimatorState* state, float time);
    void RaiseEvents(float from, float to, bool inclusiveStart);

    std::vector<std::unique_ptr<AnimatorState>> states;
    std::vector<Transition> transitions;
    std::map<std::string, Parameter, std::less<>> params;
    AnimatorState* current = nullptr;
    float time = 0.f;        // seconds into the current state (grows past the length while looping)
    bool entered = false;    // events at time 0 not yet raised for this entry
    float speed = 1.f;
    unsigned playCount = 0;  // changes whenever a state is entered, so events can tell a state change
};

}  // namespace platform
