/*
 * Edits a UTF-8 string from the frame's typed input while the field holds the focus. One static
 * pointer records the focused field, so focusing one takes the focus from another. Update applies
 * Backspace, then typed text, then reports a change, then Enter, so submit handlers get the text
 * with this frame's typing in it.
 */
#include "platform/widgets/UIInputField.h"

#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/UIEvents.h"
#include "platform/widgets/UILabel.h"

namespace platform {
namespace {

UIInputField*& Current() {
    static UIInputField* focused = nullptr;
    return focused;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte character such
// as C3 A9 counts as one.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}

}  // namespace

void UIInputField::Awake() {
    if (!GetComponent<Collider2D>()) gameObject()->AddComponent<Collider2D>()->SetGroup(RenderGroup::Interface);
    if (auto* w = GetComponent<UIWidget>()) w->RefreshPanel();
    Show();
}

// Neither applies characterLimit nor runs the onChange handlers.
void UIInputField::SetValue(std::string v) {
    text = std::move(v);
    Show();
}

bool UIInputField::focused() const { return Current() == this; }
UIInputField* UIInputField::Focused() { return Current(); }

void UIInputField::Focus() {
    Current() = this;
    Show();
}

void UIInputField::Unfocus() {
    // Disabling or destroying a field also comes through here; without this test it would clear
    // another field's focus.
    if (Current() != this) return;
    Current() = nullptr;
    Show();
}

void UIInputField::OnPress(const PointerEvent& e) {
    if (!UIEvents::TouchAllowed()) return;
    if (const auto* w = GetComponent<UIWidget>(); w && !w->ContainsWorld(e.world)) return;
    Focus();
}

void UIInputField::Update() {
    if (!focused()) return;
    const std::string before = text;
    if (Input::TextKeyDown(Input::TextKey::Backspace) && !text.empty()) {
        // Steps back to the character's lead byte: for 61 C3 A9, i goes from 2 to 1 and erase
        // leaves 61.
        size_t i = text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) --i;
        text.erase(i);
    }
    for (size_t i = 0; i < Input::TypedText().size();) {
        size_t n = i + 1;
        while (n < Input::TypedText().size() && (static_cast<unsigned char>(Input::TypedText()[n]) & 0xc0) == 0x80) ++n;
        // Checked per whole character, so the limit cannot split one; the rest of this frame's
        // typing is dropped.
        if (characterLimit > 0 && CodePoints(text) >= characterLimit) break;
        text += Input::TypedText().substr(i, n - i);
        i = n;
    }
    if (text != before) {
        Show();
        // Iterates over a copy, since a handler may change the list.
        const auto handlers = onChange;
        for (const auto& h : handlers) h(text);
    }
    if (Input::TextKeyDown(Input::TextKey::Enter)) {
        const auto handlers = onSubmit;
        for (const auto& h : handlers) h(text);
    }
}

void UIInputField::Show() {
    Transform* t = transform()->Find("Label");
    auto* label = t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
    if (!label) return;
    label->SetText(text.empty() && !focused() ? placeholder : text);
}

}  // namespace platform
