#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"
#include "core/enums/GAMESTATE.h"

// Named repeating timers: each calls its action once per delay while the game is in the timer's state.
class CustomStopWatch : public platform::Component {
public:
    struct Watch {
        platform::RoutineHandle stopWatch;  // the running routine (empty once stopped)
        float timer = 0;                    // seconds accumulated
        bool isAlways = false;              // runs in every game state
        GAMESTATE isState = GAMESTATE::Main;
        std::function<void()> action;
        uint64_t serial = 0;                // tells a replaced timer of the same name apart
    };

    static inline CustomStopWatch* instance = nullptr;
    // Every timer by name; kept when the component goes (their routines end with it).
    static inline std::map<std::string, Watch, std::less<>> Timer;

    // Replaces a timer of the same name, then starts one: each step ends it when the game state is not `_isState`
    // (unless `_isAlways`), else waits `_delay` s, adds `_delay` to its time and calls `_action` (may be empty).
    void StartTimer(const std::string& _name, GAMESTATE _isState, float _time, float _delay,
                    std::function<void()> _action, bool _isAlways);
    // Stops the timer's routine; the entry stays. An unknown name does nothing.
    void StopTimer(std::string_view _name);
    // Stops the timer and removes its entry. An unknown name does nothing.
    void StopRemoveTimer(std::string_view _name);

    // Where the timers read the current game state (the game manager installs its own; Main until then).
    static void SetGameStateSource(std::function<GAMESTATE()> source);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Co_Timer(std::string name, uint64_t serial, float delay);
    static inline uint64_t nextSerial = 1;
};
