#pragma once
#include <optional>

#include "platform/time/Routine.h"
#include "platform/time/WaitFor.h"

// A wait a routine may skip: awaiting an empty pause goes straight on within the same frame; otherwise it is
// the wait it holds.
class Pause {
public:
    Pause() = default;
    explicit Pause(platform::WaitFor wait) : m_Wait(std::move(wait)) {}

    bool await_ready() const noexcept { return !m_Wait.has_value(); }
    void await_suspend(platform::Routine::Handle h) { m_Wait->await_suspend(h); }
    void await_resume() const noexcept {}

private:
    std::optional<platform::WaitFor> m_Wait;
};
