#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

// The popup framework: numbered slots and the stack of open popups.
class Popup_Manager : public platform::Component {
public:
    static constexpr int SlotCount = 61;
    static inline Popup_Manager* INSTANCE = nullptr;

    // The slot the next Popup_Push opens.
    int popup_index = 0;
    // The slot objects, index = slot number.
    std::vector<platform::Ref<platform::GameObject>> popup_list;
    // Cleared at each stage start by number or key.
    bool add_displaychk = false;
    // The remove-adverts offer is due at the next world-map entry.
    bool addfree_popupchk = false;
    // Open slots, the last is in front.
    std::vector<int> OpenSlots;
    // Every slot opened, in order.
    std::vector<int> PushHistory;

    // Opens slot popup_index; ignored when it is the slot in front.
    void Popup_Push();
    // Closes the popup in front.
    void Popup_Pop();
    // Closes every open popup and empties the stack.
    void Init();
    // The component T of slot `index`, or null.
    template <class T>
    T* SlotComponent(int index) const;

protected:
    void Awake() override { INSTANCE = this; }
    void OnDestroy() override {
        if (INSTANCE == this) INSTANCE = nullptr;
    }
};

#include "platform/object/GameObject.h"

template <class T>
T* Popup_Manager::SlotComponent(int index) const {
    if (index < 0 || index >= static_cast<int>(popup_list.size())) return nullptr;
    platform::GameObject* go = popup_list[static_cast<size_t>(index)].Get();
    return go ? go->GetComponent<T>() : nullptr;
}
