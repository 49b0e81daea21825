#include "ui/popups/Popup_Manager.h"

void Popup_Manager::Popup_Push() {
    if (!OpenSlots.empty() && OpenSlots.back() == popup_index) return;
    OpenSlots.push_back(popup_index);
    PushHistory.push_back(popup_index);
    if (platform::GameObject* go = popup_list.size() > static_cast<size_t>(popup_index) && popup_index >= 0
                                        ? popup_list[static_cast<size_t>(popup_index)].Get()
                                        : nullptr)
        go->SetActive(true);
}

void Popup_Manager::Popup_Pop() {
    if (OpenSlots.empty()) return;
    const int slot = OpenSlots.back();
    OpenSlots.pop_back();
    if (platform::GameObject* go = popup_list.size() > static_cast<size_t>(slot) ? popup_list[static_cast<size_t>(slot)].Get()
                                                                               : nullptr)
        go->SetActive(false);
}

void Popup_Manager::Init() {
    while (!OpenSlots.empty()) Popup_Pop();
}
