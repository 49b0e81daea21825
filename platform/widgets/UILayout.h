#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace platform {

class Transform;

// Finds the children a screen's class uses in a built layout, by name (anywhere below the root) or by path
// ("Popup/Title"), and remembers every one that is missing or lacks the asked component.
class UIBinder {
public:
    UIBinder(GameObject* root, std::string file) : top(root), fileName(std::move(file)) {}
    GameObject* Object(std::string_view name);
    template <class T>
    T* Get(std::string_view name) {
        GameObject* o = Object(name);
        if (!o) return nullptr;
        T* c = o->GetComponent<T>();
        if (!c) Fail(name, "has not the component the screen needs");
        return c;
    }
    bool ok() const { return failure.empty(); }
    // Takes the first failure of a binder over a part of the same layout (a row bound on its own).
    void Absorb(const UIBinder& part) {
        if (failure.empty()) failure = part.failure;
    }
    // "UI/<file>.json: child '<name>' ..." for the first missing child.
    const std::string& error() const { return failure; }

private:
    void Fail(std::string_view name, std::string_view why);
    GameObject* top;
    std::string fileName;
    std::string failure;
};

// Builds screens and popups from their layout files, assets/UI/<name>.json: a tree of named widgets with
// their type, position, size, pivot, anchors, depth, colour, sprite names and label text numbers (see
// assets/UI/README.md for the format). A file
// whose top node is of type "root" makes an interface root with its camera. A layout that names a sprite
// no rule of the sprite book knows, has an unknown type or a malformed value, or lacks a child its class
// binds, does not load: nothing stays in the scene and the error names the file and the child.
class UILayout {
public:
    struct Result {
        GameObject* root = nullptr;
        std::string error;
        explicit operator bool() const { return root != nullptr; }
    };
    using Bind = std::function<void(UIBinder&)>;

    // Builds the layout file under `parent` (null: a scene root), then lets `bind` find its children.
    static Result Load(std::string_view name, Transform* parent = nullptr, const Bind& bind = {});
    // The same from layout text; `file` names it in errors.
    static Result LoadText(std::string_view json, std::string_view file, Transform* parent = nullptr, const Bind& bind = {});
    // The names of the shipped layout files (without ".json"), sorted.
    static std::vector<std::string> Shipped();
};

}  // namespace platform
