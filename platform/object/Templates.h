#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;
class Transform;

// Named object templates, registered at start-up. A builder fills a fresh root object (already named like the
// template) with components and children; the tree comes up (Awake, OnEnable) when the builder returns.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers or replaces the template of that name.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Builds a copy under parent (a root when null), named like the template. Unknown name: logs an error and
    // returns null; null as well when the copy destroyed itself at once.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    // Forgets every template.
    static void Clear();
};

inline GameObject* Instantiate(std::string_view name, Transform* parent = nullptr) {
    return Templates::Instantiate(name, parent);
}

}  // namespace platform
