/*
 * Keeps a list of callbacks under ids that count up from 1, and runs them in the order they were
 * added.
 */
#include "platform/object/StaticResets.h"

#include <utility>
#include <vector>

namespace platform {
namespace {
struct Entry {
    int id;
    StaticResets::Reset reset;
};
struct State {
    std::vector<Entry> entries;
    int nextId = 1;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

int StaticResets::Register(Reset reset) {
    State& s = S();
    s.entries.push_back({s.nextId, std::move(reset)});
    return s.nextId++;
}

void StaticResets::Unregister(int id) {
    std::erase_if(S().entries, [id](const Entry& e) { return e.id == id; });
}

void StaticResets::RunAll() {
    // Copy: a reset may register or unregister others.
    const std::vector<Entry> entries = S().entries;
    // A reset unregistered during this pass still runs; one registered during it waits for the
    // next pass.
    for (const Entry& e : entries) {
        if (e.reset) e.reset();
    }
}

}  // namespace platform
