#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"

namespace platform {

// A text field: a press on its widget focuses it (and takes the focus from any other field); while focused,
// typed text is appended (up to `characterLimit` characters, 0: no limit), Backspace removes the last
// character and Enter submits. The label on the child named "Label" shows the value, or `placeholder` while
// it is empty.
class UIInputField : public Component, public PointerHandler {
public:
    std::string placeholder;
    int characterLimit = 0;
    std::vector<std::function<void(const std::string&)>> onSubmit;
    std::vector<std::function<void(const std::string&)>> onChange;

    const std::string& value() const { return text; }
    void SetValue(std::string v);

    bool focused() const;
    void Focus();
    void Unfocus();
    // The focused field, or null.
    static UIInputField* Focused();

    void OnPress(const PointerEvent& e) override;

protected:
    void Awake() override;
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override { Unfocus(); }
    void OnDestroy() override { Unfocus(); }

private:
    void Show();
    std::string text;
};

}  // namespace platform
