#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

// An event of the scene that designers bind listeners to by name; raising it calls every listener in the order
// they were bound. A listener may bind or unbind others while the event is raised; changes apply to the next raise.
template <class Arg>
class SceneEvent {
public:
    using Listener = std::function<void(const Arg&)>;

    // The name the binding is known by (shown in logs and the editor).
    std::string name;

    // Binds a listener; returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id) { std::erase_if(listeners, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(const Arg& arg) const {
        const std::vector<Entry> now = listeners;
        for (const Entry& e : now) {
            if (e.fn) e.fn(arg);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};
